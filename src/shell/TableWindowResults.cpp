// The table window keeps the results of the readings: it records each draw, pictures the
// opened table and opens the result list.
#include "results/ReadingResults.h"
#include "results/ResultListWindow.h"
#include "shell/TableWindow.h"
#include "table/BarSurface.h"
#include "table/LabelButton.h"
#include "table/WindowPlacement.h"

namespace vellorin {

void TableWindow::recordResult(const Casting& casting, const Reading& reading) {
    results_->record(casting, reading);
}

void TableWindow::writeResultPicture(const Casting& casting, const Reading&) {
    results_->writePictureAndPage(casting);
}

void TableWindow::showResultList() {
    openResultList();
}

// A closed list lingers until it is deleted; it no longer counts as open.
ResultListWindow* TableWindow::resultList() const {
    return resultListWindow && resultListWindow->isVisible() ? resultListWindow.data() : nullptr;
}

void TableWindow::openResultList() {
    if (ResultListWindow* list = resultList()) {
        bringForward(*list);
        return;
    }
    resultListWindow = new ResultListWindow(
        *results_, program, this, castingBar->backgroundPicture(), commandBar->backgroundPicture());
    // The command stays marked while its window is open.
    LabelButton* button = commandButton(Command::ResultList);
    button->showSelectedLook(true);
    connect(resultListWindow, &QObject::destroyed, button,
            [button] { button->showSelectedLook(false); });
    resultListWindow->show();
}

} // namespace vellorin

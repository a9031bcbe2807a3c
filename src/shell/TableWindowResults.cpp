// The table window keeps the results of the readings: it records each draw, pictures the
// opened table and opens the result list.
#include "engine/CastingEngine.h"
#include "results/ReadingResults.h"
#include "results/ResultListWindow.h"
#include "shell/TableWindow.h"
#include "widgets/BarSurface.h"

namespace vellorin {

void TableWindow::recordResult(const Casting& casting, const Reading& reading) {
    results_->record(casting, reading, engine_->currentSlot());
}

void TableWindow::writeResultPicture(const Casting& casting, const Reading&) {
    results_->writePictureAndPage(casting);
}

void TableWindow::showResultList() {
    openResultList();
}

ResultListWindow* TableWindow::resultList() const {
    return resultListWindow;
}

void TableWindow::openResultList() {
    toolWindows->showOnce(resultListWindow, commandButton(Command::ResultList), [this] {
        return new ResultListWindow(*results_, program, this, castingBar->backgroundPicture(),
                                    commandBar->backgroundPicture());
    });
}

} // namespace vellorin

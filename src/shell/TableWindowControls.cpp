// What the engine asks of the table window: the start button and the casting buttons as a
// reading drives them, and the results it keeps (each draw recorded, the opened table
// pictured, the result list opened).
#include "engine/CastingEngine.h"
#include "results/ReadingResults.h"
#include "shell/CastingBar.h"
#include "shell/TableWindow.h"
#include "widgets/LabelButton.h"

namespace vellorin {

void TableWindow::setStartCaption(const QString& caption) {
    commandBar->startButton()->setText(caption);
}

void TableWindow::showStartButtonPressed() {
    commandBar->showStartPressed();
}

void TableWindow::showStartButtonRaised() {
    commandBar->showStartRaised();
}

void TableWindow::showStartButtonSelected(bool selected) {
    commandBar->startButton()->showSelectedLook(selected);
}

void TableWindow::showCastingPressed(int slot) {
    if (const int button = castingBar->buttonOf(slot))
        castingBar->showPressed(button);
}

void TableWindow::showCastingRaised(int slot) {
    if (const int button = castingBar->buttonOf(slot))
        castingBar->showRaised(button);
}

void TableWindow::showChosenCasting(int slot) {
    castingBar->showChosen(castingBar->buttonOf(slot));
}

void TableWindow::recordResult(const Casting& casting, const Reading& reading) {
    results_->record(casting, reading, engine_->currentSlot());
}

void TableWindow::writeResultPicture(const Casting& casting, const Reading&) {
    results_->writePictureAndPage(casting);
}

void TableWindow::showResultList() {
    openResultList();
}

} // namespace vellorin

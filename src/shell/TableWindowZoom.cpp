// The table window's bars as the table's zoom grows them.
#include "datafiles/CastingFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/TableGeometry.h"
#include "engine/CastingEngine.h"
#include "shell/TableWindow.h"
#include "table/TableWidget.h"
#include "widgets/BarSurface.h"
#include "widgets/Bevel.h"
#include "widgets/LabelButton.h"

namespace vellorin {

// The table takes its size first, and with it its zoom, which the bars' fonts and buttons
// follow.
void TableWindow::layOutBars() {
    dockBars();
    if (barFontsZoom != barZoom())
        applyWindowFonts();
    placeBarButtons();
    for (int i = 5 * castingBarPage_ + 1; i <= 5 * castingBarPage_ + 5; ++i)
        drawBevel(BevelPlace::Bar, castingBar, castingButtons[i], BevelLook::Raised);
}

// A new zoom changes the table's size in its own pixels: the casting on it keeps to the
// table's centre as on a resize (a layout being arranged stays where the user puts it).
void TableWindow::followTableZoom() {
    if (!layoutEditing && engine_)
        engine_->followTableResize();
    layOutBars();
    for (LabelButton* button : commandButtons)
        if (button->isVisibleTo(commandBar))
            drawBevel(BevelPlace::Bar, commandBar, button, BevelLook::Raised);
    castingBar->update();
    commandBar->update();
}

// The casting was read for the table as it was; a zoom fitted to it changes the table's size
// in its own pixels, and a casting kept centred moves with the table's centre.
void TableWindow::fitTableTo(CastingRead& read) {
    if (read.status != CastingRead::Status::Read)
        return;
    const TableGeometry before = measureTable(table->tableSize());
    table->fitCasting(read.casting.savedTableSize);
    const TableGeometry after = measureTable(table->tableSize());
    if (program.settings.autoAdjustPositions == 1)
        moveCastingBy(read.casting, QPoint(after.tableCentreX - before.tableCentreX,
                                           after.tableCentreY - before.tableCentreY));
}

} // namespace vellorin

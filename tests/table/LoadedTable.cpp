/*
 * Sets up a fresh rune casting in the global program state and writes the two rune back pictures,
 * in BMP files, to the scratch folder. The window is created only by loadWindow. The destructor
 * drops it before clearing the state again.
 */
#include "LoadedTable.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace vellorin::testing {

LoadedTable::LoadedTable() {
    // Clears what an earlier test left in the global state.
    program() = ProgramState{};
    program().casting.castingDeckKind = 1;
    writePicture("RUNE/RUNE_P/RUNE_P26.BMP", {41, 71});
    writePicture("RUNE/RUNE_L/RUNE_L26.BMP", {71, 41});
}

LoadedTable::~LoadedTable() {
    // The window is destroyed before the state it was loaded from is cleared.
    window.reset();
    program() = ProgramState{};
}

void LoadedTable::writePicture(const QString& relative, QSize size) const {
    const QString path = folder.path(relative);
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The format follows the name's extension: a ".bmp" name in any case gives BMP, and every
    // other name gives PNG.
    const bool bmp = relative.endsWith(".BMP", Qt::CaseInsensitive);
    ASSERT_TRUE(picture.save(path, bmp ? "BMP" : "PNG")) << relative.toStdString();
}

MAIN_P& LoadedTable::loadWindow() {
    window = std::make_unique<MAIN_P>();
    window->load();
    return *window;
}

void LoadedTable::position(int i, int x, int y, int horizontal) {
    CastingDefinition& casting = program().casting;
    casting.positionX[i] = x;
    casting.positionY[i] = y;
    // The flag is narrowed to the 16-bit type the casting field holds.
    casting.positionHorizontal[i] = static_cast<std::int16_t>(horizontal);
}

} // namespace vellorin::testing

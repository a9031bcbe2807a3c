#pragma once

#include "shell/MAIN_P.h"
#include "startup/ProgramState.h"
#include "support/RecordingSound.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"

#include <QSize>
#include <QString>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin::testing {

// A main window loaded in a scratch program folder for a rune casting, with instant
// settings (no delay, no frames, no movement), its messages and sounds recorded. The rune
// backs are odd-sized files, 41 x 71 and 71 x 41, so that every centring drops a half pixel.
class LoadedTable : public ::testing::Test {
protected:
    LoadedTable();
    ~LoadedTable() override;

    // Writes a picture file below the program folder, creating its folder. Names not
    // ending in ".BMP" hold PNG content: the toolkit writes no GIF, and pictures load by
    // their content.
    void writePicture(const QString& relative, QSize size) const;

    // Loads the window once the test has set the settings it needs.
    MAIN_P& loadWindow();

    // Places casting position i (1 horizontal).
    static void position(int i, int x, int y, int horizontal = 0);

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    RecordingSound sound;
    std::unique_ptr<MAIN_P> window;
};

} // namespace vellorin::testing

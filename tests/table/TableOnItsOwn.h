#pragma once

#include "datafiles/SettingsRecord.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "table/TableWidget.h"

#include <QSize>
#include <QString>

#include <gtest/gtest.h>
#include <memory>

namespace vellorin::testing {

// A table widget as its own window in a scratch program folder, its messages recorded.
// The rune backs are odd-sized files, 41 x 71 and 71 x 41, so that every centring drops a
// half pixel.
class TableOnItsOwn : public ::testing::Test {
protected:
    TableOnItsOwn();
    ~TableOnItsOwn() override;

    // Writes a picture file below the program folder, creating its folder. Names not
    // ending in ".BMP" hold PNG content: the toolkit writes no GIF, and pictures load by
    // their content.
    void writePicture(const QString& relative, QSize size, QColor colour = Qt::darkGreen) const;

    // Shows the table, 800 x 480, once the test has set the settings it needs.
    TableWidget& showTable();

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    SettingsRecord settings;
    std::unique_ptr<TableWidget> table;
};

} // namespace vellorin::testing

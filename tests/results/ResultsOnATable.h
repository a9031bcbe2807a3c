#pragma once

#include "ResultFixtures.h"
#include "datafiles/ProgramData.h"
#include "results/ReadingResults.h"
#include "support/ScratchProgramFolder.h"
#include "support/ScriptedMessages.h"
#include "table/TableWidget.h"

#include <gtest/gtest.h>

namespace vellorin::testing {

// The results of readings on a table of 800 x 480 in a scratch program folder, with the
// numbered meanings and the messages scripted.
class ResultsOnATable : public ::testing::Test {
protected:
    ResultsOnATable() {
        program.meanings = numberedMeanings();
        table.resize(800, 480);
        table.show();
    }

    // The three-rune reading with its cards laid out on the table.
    CastingReading layOutReading() {
        CastingReading laidOut = threeRuneReading();
        for (int position = 1; position <= 3; ++position) {
            table.showBack(position, DeckKind::Rune, Placement::Vertical);
            table.moveCard(position, {100 * position, 200});
            table.showCard(position);
        }
        return laidOut;
    }

    ScratchProgramFolder folder;
    ScriptedMessages messages;
    ProgramData program;
    TableWidget table{program.settings, nullptr};
    ReadingResults results{program, table};
};

} // namespace vellorin::testing

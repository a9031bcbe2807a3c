#pragma once

#include "datafiles/MeaningFile.h"
#include "datafiles/ProgramData.h"
#include "datafiles/SettingsFile.h"
#include "support/FolderCopy.h"
#include "support/ScratchProgramFolder.h"

#include <gtest/gtest.h>

namespace vellorin::testing {

// The built program folder's data, runes and pictures copied into `folder`, and the settings
// and meanings read from them as the program reads them at start.
inline ::testing::AssertionResult loadShippedProgram(const ScratchProgramFolder& folder,
                                                     ProgramData& program) {
    const QString built = QStringLiteral(VELLORIN_PROGRAM_DIR);
    for (const char* part : {"DATA", "PICT", "RUNE"})
        if (!copyFolder(built + u'/' + QLatin1String(part), folder.path(QLatin1String(part))))
            return ::testing::AssertionFailure() << "could not copy the built " << part;
    if (!loadSettings(program.settings))
        return ::testing::AssertionFailure() << "the shipped settings did not load";
    for (int file = 1; file <= 4; ++file)
        loadMeanings(file, program.meanings);
    return ::testing::AssertionSuccess();
}

} // namespace vellorin::testing

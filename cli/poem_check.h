#pragma once

#include "model/result.h"
#include "model/sheet.h"
#include "prosody/rhyme_dictionary.h"

#include <QString>
#include <QStringList>

#include <array>

namespace yinjian {

// One run of the writing window's own operations without a window: lay a
// pattern, fill the line boxes, mark, keep the rhyme groups, check.
struct PoemCheckRequest {
    QString dataDir;
    RhymeSystem system = RhymeSystem::Pingshui;
    QString patternName;  // taken from gl.dat when not empty
    QString rhythmTable;  // in the stored notation, used when no pattern name is given
    QStringList lines;    // at most 28
};

struct PoemCheck {
    Sheet sheet;                                // after the check
    std::array<QString, kSheetLines> rhymes;    // the result rows of the marking run
    int judged = 0;                             // positions judged
    int fits = 0;                               // of them, those that fit
};

Result<PoemCheck> RunPoemCheck(const PoemCheckRequest& request);

}  // namespace yinjian

#pragma once

#include "model/pattern_library.h"
#include "model/sheet.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QString>
#include <QStringList>

#include <array>

namespace yinjian {

// One run of the writing window's own operations without a window: lay a
// pattern, fill the line boxes, mark, keep the rhyme groups, check.
struct PoemCheck {
    Sheet sheet;                              // after the check
    std::array<QString, kSheetLines> rhymes;  // the result rows of the marking run
    int judged = 0;                           // positions judged
    int fits = 0;                             // of them, those that fit
};

// The lines are at most 28.
PoemCheck CheckPoem(const Pattern& pattern, const QStringList& lines, const RhymeDictionary& dictionary,
                    RhymeSystem system);

}  // namespace yinjian

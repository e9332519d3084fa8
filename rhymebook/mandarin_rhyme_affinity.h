#pragma once

#include "rhymebook/readings.h"

#include <QHash>

namespace yinjian {

// How the old rhyme groups sound today: of the characters of a Pingshui
// group, the share that a 中华新韵 group lists too. A polyphone's Mandarin
// readings are told apart by it (调 of 萧 is tiáo, of 尤 zhōu).
class MandarinRhymeAffinity {
public:
    MandarinRhymeAffinity() = default;
    MandarinRhymeAffinity(const ReadingIndex& pingshui, const ReadingIndex& mandarin);

    // 0 to 1.
    double of(int pingshuiGroup, int mandarinGroup) const;

private:
    QHash<int, QHash<int, int>> shared_;
    QHash<int, int> listed_;
};

}  // namespace yinjian

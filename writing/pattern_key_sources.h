#pragma once

#include "patterns/pattern_search.h"

#include <QString>

namespace yinjian {

// The search keys' sources in a data folder: the tune index for aliases and
// spellings, the new-rhyme dictionary's readings for the pinyin of names the
// index does not know. Missing files give no keys of their kind.
PatternKeySources PatternKeySourcesIn(const QString& dataDir);

}  // namespace yinjian

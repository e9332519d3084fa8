#pragma once

#include "rhymebook/readings.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QString>

#include <optional>

namespace yinjian {

// The Mandarin sound of the reading as a poet says it, e.g. "shēng" for the
// level reading of 胜: from the reading itself with 中华新韵, from the first
// 中华新韵 reading of the same tone with 平水韵. Empty when none is known.
QString MandarinSoundOf(const QString& character, const Reading& reading, RhymeSystem system,
                        const std::optional<ReadingIndex>& mandarin);

}  // namespace yinjian

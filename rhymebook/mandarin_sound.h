#pragma once

#include "rhymebook/mandarin_rhyme_affinity.h"
#include "rhymebook/readings.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QString>

#include <optional>

namespace yinjian {

// The Mandarin sound of the reading as a poet says it, e.g. "shēng" for the
// level reading of 胜: from the reading itself with 中华新韵 and 中华通韵;
// with 平水韵 from the 中华新韵 reading whose rhyme the reading's group is
// heard in, of the same tone where there is one. Empty when none is known.
QString MandarinSoundOf(const QString& character, const Reading& reading, RhymeSystem system,
                        const std::optional<ReadingIndex>& mandarin, const MandarinRhymeAffinity& affinity);

}  // namespace yinjian

#pragma once

#include "prosody/judgement.h"

#include <QString>

namespace yinjian {

// The Mandarin sound of the reading as a poet says it, e.g. "shēng" for the
// level reading of 胜: from the reading itself with 中华新韵; with 平水韵
// from the 中华新韵 reading whose rhyme the reading's group is heard in,
// of the same tone where there is one. Empty when none is known.
QString MandarinSoundOf(const QString& character, const Reading& reading, const RhymeBooks& books);

}  // namespace yinjian

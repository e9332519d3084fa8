#pragma once

#include "model/sheet.h"

#include <QStringList>

namespace yinjian {

// The lines written so far, re-laid along the rows of the pattern laid on
// the sheet, as a click on a pattern or 识别格律 leaves them: the same
// characters, marks and annotations, a row's worth to a line box; what lies
// past the 28th box goes into it. Nothing changes without a pattern or a
// line.
void LayLinesAlongPattern(Sheet& sheet);

}  // namespace yinjian

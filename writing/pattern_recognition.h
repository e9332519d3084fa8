#pragma once

#include "model/result.h"
#include "writing/writing_state.h"

#include <QString>

namespace yinjian {

// "识别格律": the pattern of the lines the poet wrote, recognised against the
// window's pattern library and laid as a click on its name would lay it
// (a 排律 with the rows it fills), the lines then laid along its rows. The
// value is what the window says: which pattern it is and the runner-up, or
// that two tie or that none fits well, the best being laid all the same. Fails, leaving the sheet as it was, when
// the Pingshui dictionary cannot be read.
Result<QString> LayRecognisedPattern(WritingState& state, const QString& dataDir);

}  // namespace yinjian

#pragma once

#include "model/sheet.h"

namespace yinjian {

// "清空写作栏": empty lines, title back to "标题未定"; every row stays.
void ClearLines(Sheet& sheet);

// "全部清空": every row, heading and the title empty (not "标题未定"); the
// current work and the text source stay.
void ClearAll(Sheet& sheet);

// Double click on the pattern heading: the title becomes the pattern's name
// and "." for the user to go on typing after.
void TitleFromPattern(Sheet& sheet);

}  // namespace yinjian

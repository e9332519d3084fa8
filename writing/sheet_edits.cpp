#include "writing/sheet_edits.h"

namespace yinjian {

void ClearLines(Sheet& sheet)
{
    for (SheetLine& line : sheet.lines)
        line.text.clear();
    sheet.title = kUntitled;
}

void ClearAll(Sheet& sheet)
{
    for (SheetLine& line : sheet.lines)
        line = SheetLine{};
    sheet.title.clear();
    sheet.patternHeading.clear();
    sheet.rhythmTable.clear();
    sheet.toneHeading.clear();
    sheet.resultHeading.clear();
}

void TitleFromPattern(Sheet& sheet)
{
    sheet.title = sheet.patternHeading + u'.';
}

}  // namespace yinjian

#include "cli/poem_check.h"

#include "check/check.h"
#include "check/marking.h"
#include "check/pattern_layout.h"
#include "model/symbols.h"

namespace yinjian {

PoemCheck CheckPoem(const Pattern& pattern, const QStringList& lines, const RhymeDictionary& dictionary,
                    RhymeSystem system)
{
    PoemCheck check;
    Sheet& sheet = check.sheet;
    LayPattern(sheet, pattern);
    for (qsizetype i = 0; i < lines.size() && i < kSheetLines; ++i)
        sheet.lines[static_cast<std::size_t>(i)].text = lines.at(i);
    sheet.source = TextSource::Lines;
    MarkSheetWith(sheet, dictionary, system);
    for (std::size_t i = 0; i < sheet.lines.size(); ++i)
        check.rhymes[i] = sheet.lines[i].result;
    if (sheet.title.isEmpty())
        sheet.title = kUntitled;
    CheckSheet(sheet);

    for (const SheetLine& slot : sheet.lines) {
        check.judged += static_cast<int>(slot.result.size());
        check.fits += static_cast<int>(slot.result.count(QChar(sym::Fits)));
    }
    return check;
}

}  // namespace yinjian

#include "writing/lines_along_pattern.h"

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"

namespace yinjian {

void LayLinesAlongPattern(Sheet& sheet)
{
    const QStringList rows = LaidPatternRows(sheet);
    QStringList written;
    for (const SheetLine& slot : sheet.lines)
        written.append(slot.text);
    const QString text = written.join(u'\n');
    if (rows.isEmpty() || text.trimmed().isEmpty())
        return;
    const QStringList laid = LayAlongRows(rows, text);
    for (qsizetype i = 0; i < kSheetLines; ++i)
        sheet.lines[std::size_t(i)].text = i + 1 < kSheetLines ? laid.value(i) : laid.mid(i).join(QString());
}

}  // namespace yinjian

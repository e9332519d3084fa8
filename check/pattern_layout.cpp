#include "check/pattern_layout.h"

#include "model/characters.h"
#include "model/symbols.h"

namespace yinjian {

// The cuts work on views: copying the rest after every row would make a
// long field with many rows take quadratic time.
QStringList CutRhythmTable(const QString& rhythmTable)
{
    QStringList lines;
    QStringView rest = rhythmTable;
    for (;;) {
        const qsizetype dash = rest.indexOf(sym::RowSeparator);
        if (dash < 0) {
            lines.append(rest.toString());
            return lines;
        }
        lines.append(rest.first(dash).toString());
        rest = TrimSpaces(rest.sliced(dash + 1));
    }
}

QStringList CutModelText(const QString& modelText)
{
    QStringList lines;
    if (modelText.isEmpty())
        return lines;
    const auto withoutLineBreaks = [](QString line) { return line.remove(QStringLiteral("\r\n")); };
    QStringView rest = modelText;
    for (;;) {
        const qsizetype dash = rest.indexOf(sym::RowSeparator);
        if (dash < 0)
            break;
        lines.append(withoutLineBreaks(rest.first(dash).toString()));
        rest = TrimSpaces(rest.sliced(dash + 1));
    }
    const QString last = withoutLineBreaks(rest.toString());
    if (!last.isEmpty())
        lines.append(last);
    return lines;
}

void LayPattern(Sheet& sheet, const Pattern& pattern)
{
    sheet.patternHeading = pattern.name;
    sheet.rhythmTable = pattern.rhythmTable;
    for (SheetLine& slot : sheet.lines) {
        slot.pattern.clear();
        slot.modelText.clear();
    }
    const QStringList rows = CutRhythmTable(pattern.rhythmTable);
    for (qsizetype i = 0; i < rows.size() && i < kSheetLines; ++i)
        sheet.lines[static_cast<std::size_t>(i)].pattern = rows.at(i);
    const QStringList texts = CutModelText(pattern.modelText);
    for (qsizetype i = 0; i < texts.size() && i < kSheetLines; ++i)
        sheet.lines[static_cast<std::size_t>(i)].modelText = texts.at(i);
}

QStringList LaidPatternRows(const Sheet& sheet)
{
    QStringList shown;
    for (const SheetLine& slot : sheet.lines)
        shown.append(slot.pattern);
    QStringList rows = CutRhythmTable(sheet.rhythmTable);
    QStringList firstRows = rows.mid(0, kSheetLines);
    while (firstRows.size() < kSheetLines)
        firstRows.append(QString());
    if (firstRows != shown)
        rows = shown;
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

}  // namespace yinjian

#include "prosody/pattern_layout.h"

#include "model/characters.h"
#include "model/symbols.h"

QStringList CutRhythmTable(const QString& rhythmTable)
{
    QStringList lines;
    QString rest = rhythmTable;
    for (;;) {
        const qsizetype dash = rest.indexOf(sym::RowSeparator);
        if (dash < 0) {
            lines.append(rest);
            return lines;
        }
        lines.append(rest.left(dash));
        rest = TrimSpaces(rest.mid(dash + 1));
    }
}

QStringList CutModelText(const QString& modelText)
{
    QStringList lines;
    if (modelText.isEmpty())
        return lines;
    const auto withoutLineBreaks = [](QString line) { return line.remove(QStringLiteral("\r\n")); };
    QString rest = modelText;
    for (;;) {
        const qsizetype dash = rest.indexOf(sym::RowSeparator);
        if (dash < 0)
            break;
        lines.append(withoutLineBreaks(rest.left(dash)));
        rest = TrimSpaces(rest.mid(dash + 1));
    }
    const QString last = withoutLineBreaks(rest);
    if (!last.isEmpty())
        lines.append(last);
    return lines;
}

void LayPattern(Sheet& sheet, const Pattern& pattern)
{
    sheet.patternHeading = pattern.name;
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

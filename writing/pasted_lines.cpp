#include "writing/pasted_lines.h"

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"

#include <algorithm>

namespace yinjian {

namespace {

bool EndsSentence(QChar c)
{
    static const QString kMarks = QStringLiteral("，。？！；,?!;");
    return kMarks.contains(c);
}

}  // namespace

QStringList PastedLines(const QString& text)
{
    QStringList lines;
    QString piece;
    const auto finish = [&] {
        if (!piece.trimmed().isEmpty())
            lines.append(piece.trimmed());
        piece.clear();
    };
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            finish();
            continue;
        }
        piece.append(c);
        if (EndsSentence(c))
            finish();
    }
    finish();
    return lines;
}

PastedPlace PasteIntoLines(Sheet& sheet, int line, int selectionStart, int selectionEnd, const QString& text)
{
    // With a pattern laid, a pasted poem fills the rows as the pattern divides them.
    const QStringList rows = LaidPatternRows(sheet).mid(line);
    QStringList pieces = rows.isEmpty() ? PastedLines(text) : LayAlongRows(rows, text);
    while (!rows.isEmpty() && !pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    if (pieces.isEmpty())
        pieces.append(QString());
    const QString& current = sheet.lines[static_cast<std::size_t>(line)].text;
    const QString before = current.left(selectionStart);
    const QString after = current.mid(selectionEnd);

    const int lastLine = std::min<int>(line + static_cast<int>(pieces.size()) - 1, kSheetLines - 1);
    const qsizetype fitting = lastLine - line + 1;
    QStringList filled = pieces.mid(0, fitting);
    filled.last() += pieces.mid(fitting).join(QString());
    filled.first().prepend(before);
    const auto cursor = static_cast<int>(filled.last().size());
    filled.last().append(after);
    for (qsizetype k = 0; k < filled.size(); ++k)
        sheet.lines[static_cast<std::size_t>(line + k)].text = filled.at(k);
    return {lastLine, cursor};
}

}  // namespace yinjian

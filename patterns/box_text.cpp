#include "patterns/box_text.h"

#include "model/characters.h"
#include "model/symbols.h"

namespace yinjian {

namespace {

const QString kBoxLineBreak = QStringLiteral("\r\n");

}  // namespace

QString BoxTextOf(const QString& stored)
{
    const QString value = TrimSpaces(stored);
    QString box;
    qsizetype rowStart = 0;
    for (qsizetype dash = value.indexOf(sym::RowSeparator); dash >= 0;
         dash = value.indexOf(sym::RowSeparator, rowStart)) {
        box += TrimSpaces(value.mid(rowStart, dash - rowStart)) + kBoxLineBreak;
        rowStart = dash + 1;
    }
    const bool endsWithSeparator = !value.isEmpty() && rowStart == value.size();
    if (!endsWithSeparator)
        box += TrimSpaces(value.mid(rowStart)) + kBoxLineBreak;
    return box;
}

QString StoredTextOf(const QString& boxText)
{
    QString stored = boxText;
    stored.replace(kBoxLineBreak, QString(sym::RowSeparator));
    return TrimSpaces(stored);
}

Pattern PatternFromBoxes(const PatternBoxes& boxes)
{
    return {TrimSpaces(boxes.name), StoredTextOf(boxes.rhythmTable), StoredTextOf(boxes.modelText)};
}

}  // namespace yinjian

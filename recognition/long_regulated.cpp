#include "recognition/long_regulated.h"

#include "check/pattern_layout.h"
#include "model/symbols.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

QString LongRegulatedRhythmTable(const QString& regulatedRhythmTable, int lines)
{
    QStringList rows = CutRhythmTable(regulatedRhythmTable);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    if (rows.size() != kRegulatedLines)
        return QString();
    QStringList extended;
    for (int i = 0; i < lines; ++i)
        extended.append(rows.at(i < kRegulatedLines ? i : 4 + (i - 4) % 4));
    return extended.join(QChar(sym::RowSeparator));
}

QString LongRegulatedName(const QString& regulatedName)
{
    if (regulatedName.startsWith(u"五律·"))
        return u"五言排律"_s + regulatedName.mid(2);
    if (regulatedName.startsWith(u"七律·"))
        return u"七言排律"_s + regulatedName.mid(2);
    return QString();
}

}  // namespace yinjian

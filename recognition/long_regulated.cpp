#include "recognition/long_regulated.h"

#include "check/pattern_layout.h"
#include "model/symbols.h"

#include <QStringList>

#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

// Past its eight lines a 排律 goes on with the last two couplets, again and again.
constexpr int kRepeatedFrom = 4;
constexpr int kRepeatedLines = 4;

}  // namespace

QString LongRegulatedRhythmTable(const QString& regulatedRhythmTable, int lines)
{
    QStringList rows = CutRhythmTable(regulatedRhythmTable);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    if (rows.size() != kRegulatedLines)
        return QString();
    QStringList extended;
    for (int i = 0; i < lines; ++i)
        extended.append(rows.at(i < kRegulatedLines ? i : kRepeatedFrom + (i - kRepeatedFrom) % kRepeatedLines));
    return extended.join(QChar(sym::RowSeparator));
}

QString LongRegulatedName(const QString& regulatedName)
{
    // The class of an eight-line form, and of the 排律 that extends it.
    static const std::array<std::pair<QString, QString>, 2> extendedClasses = {{
        {u"五律"_s, u"五言排律"_s},
        {u"七律"_s, u"七言排律"_s},
    }};
    for (const auto& [eightLines, extended] : extendedClasses) {
        if (regulatedName.startsWith(eightLines + u'·'))
            return extended + regulatedName.mid(eightLines.size());
    }
    return QString();
}

}  // namespace yinjian

#include "check/rows_of_text.h"

#include <QChar>
#include <QString>

#include <cmath>
#include <limits>
#include <vector>

namespace yinjian {

namespace {

// What a row of the wrong length costs: its characters more or fewer weigh
// most, then the row itself, so that the difference gathers in one row;
// the poem's own punctuation decides where: a row ending where the poet
// wrote no break, or a clause end the poet wrote inside a row, costs a
// little, a 读 inside a row less. Rows a little longer than asked are the
// most an alignment stretches a row to, the last row taking what is left.
constexpr double kPerCharacter = 3;
constexpr double kPerRow = 2;
constexpr double kCutWithoutBreak = 1;
constexpr double kStopInsideRow = 1;
constexpr double kPauseInsideRow = 0.3;
constexpr double kLaterRowsFirst = 1e-3;
constexpr int kStretch = 8;

enum class Break {
    None,
    Pause,
    Stop
};

// The poem as positions: each character that takes one with the marks and
// annotations after it, and the break those marks make.
struct Positions {
    QString lead;  // before the first character
    QStringList pieces;
    std::vector<Break> breaks;  // after each piece
};

bool IsOpeningBracket(char32_t c)
{
    return c == U'(' || c == U'（' || c == U'[' || c == U'【';
}

bool IsClosingBracket(char32_t c)
{
    return c == U')' || c == U'）' || c == U']' || c == U'】';
}

// As the judgement counts them: no punctuation, blank or symbol.
bool TakesPosition(char32_t c)
{
    return !QChar::isPunct(c) && !QChar::isSpace(c) && !QChar::isSymbol(c);
}

Break BreakOf(char32_t c)
{
    if (c == U'、')
        return Break::Pause;
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Punctuation_Other || category == QChar::Punctuation_Dash || c == U'|' || QChar::isSpace(c))
        return Break::Stop;
    return Break::None;
}

// Opening quotes and title marks belong to the character they open.
bool OpensText(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote;
}

Positions PositionsOf(QStringView text)
{
    Positions positions;
    QString opening;
    int depth = 0;
    for (const char32_t c : text.toUcs4()) {
        QString& tail = positions.pieces.isEmpty() ? positions.lead : positions.pieces.last();
        if (IsOpeningBracket(c) || IsClosingBracket(c) || depth > 0) {
            depth = IsOpeningBracket(c) ? depth + 1 : IsClosingBracket(c) && depth > 0 ? depth - 1
                                                                                       : depth;
            tail += QString::fromUcs4(&c, 1);
        } else if (TakesPosition(c)) {
            positions.pieces.append(opening + QString::fromUcs4(&c, 1));
            positions.breaks.push_back(Break::None);
            opening.clear();
        } else if (OpensText(c)) {
            opening += QString::fromUcs4(&c, 1);
        } else {
            if (!positions.pieces.isEmpty() && BreakOf(c) > positions.breaks.back())
                positions.breaks.back() = BreakOf(c);
            if (c != U'\n' && c != U'\r' && c != U'|')
                tail += QString::fromUcs4(&c, 1);
        }
    }
    (positions.pieces.isEmpty() ? positions.lead : positions.pieces.last()) += opening;
    return positions;
}

// The row ends, as counts of characters, that cost the least.
std::vector<int> AlignedEnds(const std::vector<int>& lengths, const std::vector<Break>& breaks)
{
    const int rows = static_cast<int>(lengths.size());
    const int count = static_cast<int>(breaks.size());
    // inside[k]: what the break after the first k characters costs inside a row.
    std::vector<double> inside(std::size_t(count) + 1, 0);
    for (int k = 1; k < count; ++k) {
        const Break b = breaks[std::size_t(k - 1)];
        inside[std::size_t(k)] = inside[std::size_t(k - 1)]
                                 + (b == Break::Stop ? kStopInsideRow : b == Break::Pause ? kPauseInsideRow
                                                                                          : 0);
    }
    const auto endCost = [&](int end) {
        return end > 0 && end < count && breaks[std::size_t(end - 1)] == Break::None ? kCutWithoutBreak : 0;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const auto at = [count](int row, int end) { return std::size_t(row) * std::size_t(count + 1) + std::size_t(end); };
    std::vector<double> cost(std::size_t(rows + 1) * std::size_t(count + 1), infinity);
    std::vector<int> start(cost.size(), 0);
    cost[at(0, 0)] = 0;
    for (int row = 0; row < rows; ++row) {
        const int length = lengths[std::size_t(row)];
        const bool last = row == rows - 1;
        for (int from = 0; from <= count; ++from) {
            if (cost[at(row, from)] == infinity)
                continue;
            const int first = last ? count : from;
            const int final = last ? count : std::min(count, from + length + kStretch);
            for (int end = first; end <= final; ++end) {
                const int written = end - from;
                const double misfit = written == length ? 0
                                                        : kPerCharacter * std::abs(written - length) + kPerRow + kLaterRowsFirst * (rows - row);
                const double within = end - 1 > from ? inside[std::size_t(end - 1)] - inside[std::size_t(from)] : 0;
                const double total = cost[at(row, from)] + misfit + within + endCost(end);
                if (total < cost[at(row + 1, end)]) {
                    cost[at(row + 1, end)] = total;
                    start[at(row + 1, end)] = from;
                }
            }
        }
    }
    std::vector<int> ends(std::size_t(rows), count);
    for (int row = rows, end = count; row > 0; --row) {
        ends[std::size_t(row - 1)] = end;
        end = start[at(row, end)];
    }
    return ends;
}

}  // namespace

QStringList LayAlongRows(const QStringList& rows, QStringView text)
{
    // A table's final "-" leaves an empty last row, which takes nothing.
    qsizetype used = rows.size();
    while (used > 0 && rows.at(used - 1).isEmpty())
        --used;
    if (used == 0)
        return QStringList(rows.size(), QString());
    const Positions positions = PositionsOf(text);
    std::vector<int> lengths;
    int total = 0;
    for (qsizetype row = 0; row < used; ++row) {
        lengths.push_back(static_cast<int>(rows.at(row).toUcs4().size()));
        total += lengths.back();
    }
    std::vector<int> ends;
    if (total == positions.pieces.size()) {
        for (int sum = 0; const int length : lengths)
            ends.push_back(sum += length);
    } else {
        ends = AlignedEnds(lengths, positions.breaks);
    }
    QStringList lines;
    for (int row = 0, from = 0; row < used; ++row) {
        const int end = ends[std::size_t(row)];
        QString line = row == 0 ? positions.lead : QString();
        for (int k = from; k < end; ++k)
            line += positions.pieces.at(k);
        lines.append(line.trimmed());
        from = end;
    }
    while (lines.size() < rows.size())
        lines.append(QString());
    return lines;
}

}  // namespace yinjian

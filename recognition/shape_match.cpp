#include "recognition/shape_match.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace yinjian {

namespace {

constexpr double kMissingBreak = 1.0;
constexpr double kMissingPause = 0.3;
constexpr double kExtraBreak = 0.3;
constexpr double kPerCharacter = 0.5;
// With no break written at all the shape says nothing either way.
constexpr double kUnknownShape = 0.5;

struct ToneCount {
    int judged = 0;
    int fits = 0;

    void judge(Tone asked, Tone read)
    {
        if (read == Tone::None || asked == Tone::Either)
            return;
        ++judged;
        fits += Overlaps(asked, read);
    }
    double share() const { return judged == 0 ? kUnknownShape : double(fits) / judged; }
};

double ShapeFromBreakCost(double cost, std::size_t formBreaks)
{
    return std::max(0.0, 1.0 - cost / double(std::max<std::size_t>(formBreaks, 1)));
}

}  // namespace

ShapeMatch MatchSameLength(const PoemShape& poem, const FormShape& form, const ToneTable& tones)
{
    ShapeMatch match;
    // Breaks before the end: both lists are ascending.
    const std::size_t poemInner = poem.breaks.size() - 1;
    const std::size_t formInner = form.breaks.size() - 1;
    if (poemInner == 0) {
        match.shape = kUnknownShape;
    } else {
        std::size_t i = 0;
        std::size_t j = 0;
        double cost = 0;
        while (i < poemInner || j < formInner) {
            if (j == formInner || (i < poemInner && poem.breaks[i] < form.breaks[j])) {
                cost += kExtraBreak;
                ++i;
            } else if (i == poemInner || form.breaks[j] < poem.breaks[i]) {
                cost += form.pauses[j] ? kMissingPause : kMissingBreak;
                ++j;
            } else {
                ++i;
                ++j;
            }
        }
        match.shape = ShapeFromBreakCost(cost, formInner);
    }
    ToneCount count;
    for (int k = 0; k < form.length(); ++k)
        count.judge(form.positions[std::size_t(k)], tones.tonesOf(poem.characters[std::size_t(k)]));
    match.tones = count.share();
    match.misfits = count.judged - count.fits;
    return match;
}

ShapeMatch MatchAligned(const PoemShape& poem, const FormShape& form, const ToneTable& tones)
{
    // Phrase and row spans as ends; starts are the previous end.
    const std::vector<int>& a = poem.breaks;
    const std::vector<int>& b = form.breaks;
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const auto span = [](const std::vector<int>& ends, std::size_t i, std::size_t count) {
        return ends[i + count - 1] - (i == 0 ? 0 : ends[i - 1]);
    };
    enum Step : std::uint8_t {
        None,
        OneToOne,
        TwoToOne,
        OneToTwo,
        SkipPhrase,
        SkipRow
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Kept between calls: a search aligns one poem with many forms.
    thread_local std::vector<double> cost;
    thread_local std::vector<Step> step;
    cost.assign((n + 1) * (m + 1), infinity);
    step.assign((n + 1) * (m + 1), None);
    const auto at = [m](std::size_t i, std::size_t j) { return i * (m + 1) + j; };
    cost[at(0, 0)] = 0;
    const double perCharacter = kPerCharacter;
    for (std::size_t i = 0; i <= n; ++i) {
        for (std::size_t j = 0; j <= m; ++j) {
            const double here = cost[at(i, j)];
            if (here == infinity)
                continue;
            const auto relax = [&](std::size_t ni, std::size_t nj, double added, Step how) {
                if (ni <= n && nj <= m && here + added < cost[at(ni, nj)]) {
                    cost[at(ni, nj)] = here + added;
                    step[at(ni, nj)] = how;
                }
            };
            if (i < n && j < m)
                relax(i + 1, j + 1, perCharacter * std::abs(span(a, i, 1) - span(b, j, 1)), OneToOne);
            if (i + 1 < n && j < m)
                relax(i + 2, j + 1, kExtraBreak + perCharacter * std::abs(span(a, i, 2) - span(b, j, 1)), TwoToOne);
            if (i < n && j + 1 < m)
                relax(i + 1, j + 2, (form.pauses[j] ? kMissingPause : kMissingBreak) + perCharacter * std::abs(span(a, i, 1) - span(b, j, 2)), OneToTwo);
            if (i < n)
                relax(i + 1, j, perCharacter * span(a, i, 1), SkipPhrase);
            if (j < m)
                relax(i, j + 1, perCharacter * span(b, j, 1), SkipRow);
        }
    }

    ShapeMatch match;
    match.shape = ShapeFromBreakCost(cost[at(n, m)], m - 1);
    // Along the alignment, characters are compared from the ends of the
    // spans: in variant forms phrases mostly differ by characters leading in.
    ToneCount count;
    for (std::size_t i = n, j = m; i > 0 || j > 0;) {
        const Step how = step[at(i, j)];
        const std::size_t phrases = how == TwoToOne ? 2 : how == SkipRow ? 0
                                                                         : 1;
        const std::size_t rows = how == OneToTwo ? 2 : how == SkipPhrase ? 0
                                                                         : 1;
        if (phrases > 0 && rows > 0) {
            const int poemEnd = a[i - 1];
            const int formEnd = b[j - 1];
            const int common = std::min(span(a, i - phrases, phrases), span(b, j - rows, rows));
            for (int k = 1; k <= common; ++k) {
                count.judge(form.positions[std::size_t(formEnd - k)],
                            tones.tonesOf(poem.characters[std::size_t(poemEnd - k)]));
            }
        }
        i -= phrases;
        j -= rows;
    }
    match.tones = count.share();
    match.misfits = count.judged - count.fits;
    return match;
}

double AlignedScoreBound(const PoemShape& poem, const FormShape& form)
{
    ShapeMatch best;
    // Every character more or less costs, and so does every phrase more or
    // less: it is joined to another (a pause at least) or left over.
    const int phrases = static_cast<int>(poem.breaks.size()) - static_cast<int>(form.breaks.size());
    const double cost = std::max(kPerCharacter * std::abs(poem.length() - form.length()),
                                 std::min(kExtraBreak, kMissingPause) * std::abs(phrases));
    best.shape = ShapeFromBreakCost(cost, form.breaks.size() - 1);
    best.tones = 1;
    return best.score();
}

}  // namespace yinjian

#include "recognition/regulated_reading.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

namespace {

// A joint left unjoined weighs as much as one position off the rules: the
// fault is one, however many tones it moves.
constexpr int kUnjoinedCost = 1;
constexpr int kQuatrainLines = 4;

const std::array<QString, 6> kRegulatedClasses = {u"五绝"_s, u"七绝"_s, u"五律"_s, u"七律"_s, u"五言排律"_s, u"七言排律"_s};

// The reader's test of a 律句: the even positions and the line's end
// (一三五不论，二四六分明).
bool ReaderJudges(int positionInLine, int lineLength)
{
    return positionInLine % 2 == 1 || positionInLine == lineLength - 1;
}

int Misfits(const PoemShape& poem, int from, const Tone* asked, int count, int lineLength,
            const ToneTable& tones)
{
    int misfits = 0;
    for (int k = 0; k < count; ++k) {
        if (!ReaderJudges(k % lineLength, lineLength))
            continue;
        const Tone read = tones.tonesOf(poem.characters[std::size_t(from + k)]);
        if (read != Tone::None && asked[k] != Tone::Either && !Overlaps(asked[k], read))
            ++misfits;
    }
    return misfits;
}

// Both rhymes of a 绝句 (the ends of its second and fourth lines) can only
// be read oblique.
bool RhymesOblique(const PoemShape& poem, int lineLength, const ToneTable& tones)
{
    for (const int line : {2, 4}) {
        if (tones.tonesOf(poem.characters[std::size_t(line * lineLength - 1)]) != Tone::Oblique)
            return false;
    }
    return true;
}

}  // namespace

QString RegulatedClass(const QString& patternName)
{
    const QString head = patternName.section(u'·', 0, 0);
    return std::find(kRegulatedClasses.begin(), kRegulatedClasses.end(), head) != kRegulatedClasses.end() ? head
                                                                                                          : QString();
}

bool IsRegulatedVerse(const QString& patternName)
{
    return !RegulatedClass(patternName).isEmpty();
}

CoupletChart CoupletChartOf(const FormShape& eightLineForm)
{
    CoupletChart chart;
    const int lineLength = eightLineForm.breaks.front();
    for (int i = 0; i < 2; ++i) {
        const auto from = eightLineForm.positions.begin() + (2 + 2 * i) * lineLength;
        chart.couplets[i].assign(from, from + 2 * lineLength);
    }
    return chart;
}

RegulatedReading ReadAsRegulated(const PoemShape& poem, const FormShape& form, const CoupletChart& chart,
                                 const ToneTable& tones)
{
    RegulatedReading reading;
    const int lineLength = form.breaks.front();
    const int couplets = static_cast<int>(form.breaks.size()) / 2;
    const int coupletLength = 2 * lineLength;
    if (form.breaks.size() == std::size_t(kQuatrainLines) && RhymesOblique(poem, lineLength, tones)) {
        reading.oblique = true;
        return reading;
    }
    const auto chartIndex = [&](int couplet) {
        const auto from = form.positions.begin() + couplet * coupletLength;
        for (int i = 0; i < 2; ++i) {
            if (std::equal(from, from + coupletLength, chart.couplets[i].begin(), chart.couplets[i].end()))
                return i;
        }
        return -1;
    };
    const int joined = couplets > 1 ? chartIndex(1) : -1;
    if (couplets < 2 || joined < 0 || chart.couplets[0].size() != std::size_t(coupletLength)) {
        reading.misfits = Misfits(poem, 0, form.positions.data(), form.length(), lineLength, tones);
        return reading;
    }
    // The cheapest run of couplets: each either joined to the one before
    // (the other of the two) or not, the first as the form opens.
    struct Way {
        int cost;
        int unjoined;
    };
    const auto coupletMisfits = [&](int couplet, int kind) {
        return Misfits(poem, couplet * coupletLength, chart.couplets[kind].data(), coupletLength, lineLength, tones);
    };
    std::array<Way, 2> ways;
    for (int kind = 0; kind < 2; ++kind) {
        const int unjoined = kind == joined ? 0 : 1;
        ways[std::size_t(kind)] = {coupletMisfits(1, kind) + kUnjoinedCost * unjoined, unjoined};
    }
    for (int couplet = 2; couplet < couplets; ++couplet) {
        std::array<Way, 2> next;
        for (int kind = 0; kind < 2; ++kind) {
            const Way& fromJoined = ways[std::size_t(1 - kind)];
            const Way& fromUnjoined = ways[std::size_t(kind)];
            const Way best = fromJoined.cost <= fromUnjoined.cost + kUnjoinedCost
                                 ? fromJoined
                                 : Way{fromUnjoined.cost + kUnjoinedCost, fromUnjoined.unjoined + 1};
            next[std::size_t(kind)] = {best.cost + coupletMisfits(couplet, kind), best.unjoined};
        }
        ways = next;
    }
    const Way& best = ways[0].cost <= ways[1].cost ? ways[0] : ways[1];
    reading.misfits = Misfits(poem, 0, form.positions.data(), coupletLength, lineLength, tones) + best.cost;
    reading.unjoinedCouplets = best.unjoined;
    return reading;
}

}  // namespace yinjian

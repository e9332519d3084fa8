#include "recognition/recognition.h"

#include "recognition/long_regulated.h"
#include "recognition/shape_match.h"

#include <algorithm>
#include <functional>

namespace yinjian {

namespace {

// A same-length form this good ends the search; below it, forms of other
// lengths are aligned too (a variant form, a lost or added character).
constexpr double kSameLengthEnough = 0.9;
constexpr double kAlignedLengthRange = 0.25;
constexpr double kTieMargin = 1e-9;
// Forms that cannot come this near the best are not worth aligning, nor
// those whose shape cannot fit at all.
constexpr double kAlignedReach = 0.15;
constexpr double kAlignedFloor = 0.6;
// A poem in the very shape of a regulated form is that form unless a ci tune
// fits this many positions more: one or two tones off the rules are what a
// poet's 拗 or an edition's variant make of regulated verse.
constexpr int kClearlyMoreFits = 3;

bool IsEightLineRegulatedName(const QString& name)
{
    return !LongRegulatedName(name).isEmpty();
}

// Any of the regulated forms, 绝句 and 排律 included.
bool IsRegulatedVerse(const QString& name)
{
    return IsEightLineRegulatedName(name) || name.startsWith(u"五绝·") || name.startsWith(u"七绝·")
        || name.startsWith(u"五言排律") || name.startsWith(u"七言排律");
}

// Line lengths alike, 5 or 7, and more than eight lines, an even count.
int LongRegulatedLineLength(const PoemShape& poem)
{
    const std::size_t lines = poem.breaks.size();
    if (lines <= std::size_t(kRegulatedLines) || lines % 2 != 0)
        return 0;
    const int lineLength = poem.breaks.front();
    if (lineLength != 5 && lineLength != 7)
        return 0;
    for (std::size_t i = 1; i < lines; ++i) {
        if (poem.breaks[i] - poem.breaks[i - 1] != lineLength)
            return 0;
    }
    return lineLength;
}

}  // namespace

PatternRecogniser::PatternRecogniser(const std::vector<Pattern>& patterns, TuneIndex tunes)
    : tunes_(std::move(tunes))
{
    for (const Pattern& pattern : patterns) {
        FormShape shape = ShapeOfPattern(pattern.rhythmTable, pattern.modelText);
        if (pattern.name.isEmpty() || shape.length() == 0)
            continue;
        const int index = static_cast<int>(forms_.size());
        formsByLength_[shape.length()].push_back(index);
        if (IsEightLineRegulatedName(pattern.name) && shape.breaks.size() == std::size_t(kRegulatedLines))
            regulatedForms_.push_back(index);
        forms_.push_back({pattern.name, pattern.rhythmTable, std::move(shape)});
    }
}

bool PatternRecogniser::sameTune(const QString& a, const QString& b) const
{
    if (a == b)
        return true;
    const QString tune = tunes_.tuneOf(a);
    return !tune.isEmpty() && tune == tunes_.tuneOf(b);
}

void PatternRecogniser::addLongRegulated(const PoemShape& poem, std::vector<Form>& forms) const
{
    const int lineLength = LongRegulatedLineLength(poem);
    if (lineLength == 0)
        return;
    const int lines = static_cast<int>(poem.breaks.size());
    for (const int index : regulatedForms_) {
        const Form& form = forms_[std::size_t(index)];
        if (form.shape.breaks.front() != lineLength)
            continue;
        const QString rows = LongRegulatedRhythmTable(form.rhythmTable, lines);
        forms.push_back({LongRegulatedName(form.name), rows, ShapeOfPattern(rows)});
    }
}

Recognition PatternRecogniser::recognise(const PoemShape& poem, const ToneTable& tones) const
{
    Recognition recognition;
    if (poem.length() == 0) {
        recognition.poor = true;
        return recognition;
    }
    struct Scored {
        const Form* form;
        double score;
        int misfits;
    };
    std::vector<Scored> scored;
    std::vector<Form> longRegulated;
    addLongRegulated(poem, longRegulated);
    const auto matchSameLength = [&](const Form& form) {
        const ShapeMatch match = MatchSameLength(poem, form.shape, tones);
        scored.push_back({&form, match.score(), match.misfits});
    };
    for (const Form& form : longRegulated)
        matchSameLength(form);
    const auto sameLength = formsByLength_.constFind(poem.length());
    if (sameLength != formsByLength_.cend()) {
        for (const int index : *sameLength)
            matchSameLength(forms_[std::size_t(index)]);
    }
    const auto best = [&scored] {
        double top = 0;
        for (const Scored& s : scored)
            top = std::max(top, s.score);
        return top;
    };
    if (best() < kSameLengthEnough) {
        // Nearest lengths first; a form that cannot beat the scores already
        // kept for the candidates is not aligned at all.
        std::vector<double> kept;
        for (const Scored& s : scored)
            kept.push_back(s.score);
        const auto bar = [&kept] {
            const std::size_t keep = 2 * kRecognitionCandidates;
            if (kept.empty())
                return kAlignedFloor;
            std::nth_element(kept.begin(), kept.begin() + long(std::min(keep, kept.size()) - 1), kept.end(),
                             std::greater<>());
            if (kept.size() > keep)
                kept.resize(keep);
            const double best = *std::max_element(kept.begin(), kept.end());
            return std::max({kAlignedFloor, kept.size() < keep ? 0.0 : kept.back(), best - kAlignedReach});
        };
        const int range = int(poem.length() * kAlignedLengthRange);
        for (int distance = 1; distance <= range; ++distance) {
            for (const int length : {poem.length() - distance, poem.length() + distance}) {
                const auto forms = formsByLength_.constFind(length);
                if (forms == formsByLength_.cend())
                    continue;
                for (const int index : *forms) {
                    const Form& form = forms_[std::size_t(index)];
                    if (AlignedScoreBound(poem, form.shape) <= bar())
                        continue;
                    const ShapeMatch match = MatchAligned(poem, form.shape, tones);
                    scored.push_back({&form, match.score(), match.misfits});
                    kept.push_back(match.score());
                }
            }
        }
    }

    // Regulated verse is written far more often than the few ci tunes cut in
    // its very shape (阳关曲, 怨回纥 …): at an equal score it is the reading.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& x, const Scored& y) {
        if (x.score != y.score)
            return x.score > y.score;
        const bool xRegulated = IsRegulatedVerse(x.form->name);
        if (xRegulated != IsRegulatedVerse(y.form->name))
            return xRegulated;
        return x.form->name < y.form->name;
    });
    // The ci tunes cut in a regulated form's shape (竹枝, 浪淘沙, 阳关曲,
    // 瑞鹧鸪 …) take the poem only by fitting clearly better; fitting it
    // somewhat better, they leave it undecided, the regulated form first.
    bool regulatedOrTune = false;
    const auto regulated = std::find_if(scored.begin(), scored.end(), [&poem](const Scored& s) {
        return IsRegulatedVerse(s.form->name) && s.form->shape.breaks == poem.breaks;
    });
    if (regulated != scored.end() && regulated != scored.begin()) {
        const int misfits = regulated->misfits;
        const bool clearlyBetter = std::any_of(scored.begin(), regulated, [misfits](const Scored& s) {
            return misfits - s.misfits >= kClearlyMoreFits;
        });
        if (!clearlyBetter) {
            regulatedOrTune = std::any_of(scored.begin(), regulated, [misfits](const Scored& s) {
                return s.misfits < misfits && !IsRegulatedVerse(s.form->name);
            });
            std::rotate(scored.begin(), regulated, regulated + 1);
        }
    }

    QList<QString> named;
    for (const Scored& s : scored) {
        if (named.contains(s.form->name))
            continue;
        named.append(s.form->name);
        recognition.candidates.append({s.form->name, s.score, s.form->rhythmTable});
        if (recognition.candidates.size() == kRecognitionCandidates)
            break;
    }
    if (recognition.candidates.isEmpty()) {
        recognition.poor = true;
        return recognition;
    }
    recognition.tie = regulatedOrTune;
    const double top = recognition.candidates.front().score;
    for (qsizetype i = 1; i < recognition.candidates.size(); ++i) {
        const RecognitionCandidate& other = recognition.candidates.at(i);
        if (top - other.score > kTieMargin)
            break;
        const QString& front = recognition.candidates.front().patternName;
        if (!sameTune(front, other.patternName) && !(IsRegulatedVerse(front) && !IsRegulatedVerse(other.patternName)))
            recognition.tie = true;
    }
    recognition.poor = top < kPoorScore;
    return recognition;
}

}  // namespace yinjian

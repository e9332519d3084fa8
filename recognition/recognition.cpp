#include "recognition/recognition.h"

#include "recognition/long_regulated.h"
#include "recognition/shape_match.h"

#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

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

bool IsEightLineRegulatedName(const QString& name)
{
    return !LongRegulatedName(name).isEmpty();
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

bool HasChineseText(const PoemShape& poem)
{
    return std::any_of(poem.characters.begin(), poem.characters.end(), [](char32_t c) {
        return c == U'□' || QChar::script(c) == QChar::Script_Han;
    });
}

}  // namespace

QString RecognitionReason(const Recognition& recognition)
{
    if (recognition.candidates.isEmpty())
        return QString();
    const QString form = RegulatedClass(recognition.candidates.front().patternName);
    switch (recognition.chosenBy) {
    case RecognitionRule::BestScore:
        return QString();
    case RecognitionRule::ObliqueQuatrain:
        return u"形同%1而押仄韵，按仄韵古绝论"_s.arg(form)
               + (recognition.outweighedTune.isEmpty() ? QString() : u"，不取词调“%1”"_s.arg(recognition.outweighedTune));
    case RecognitionRule::RegulatedShape:
        break;
    }
    const int moreFits = recognition.regulatedMisfits - recognition.tuneMisfits;
    QString reason = u"形同%1，词调须多合三处方取词调（“%2”"_s.arg(form, recognition.outweighedTune)
                     + (moreFits > 0 ? u"只多合 %1 处"_s.arg(moreFits) : u"并不多合"_s);
    if (recognition.unjoinedCouplets > 0)
        reason += u"，失粘只算一处"_s;
    reason += u"，一三五不论"_s;
    return reason + u"）"_s;
}

PatternRecogniser::PatternRecogniser(const std::vector<Pattern>& patterns, TuneIndex tunes)
    : tunes_(std::move(tunes))
{
    for (const Pattern& pattern : patterns) {
        FormShape shape = ShapeOfPattern(pattern.rhythmTable, pattern.modelText);
        if (pattern.name.isEmpty() || shape.length() == 0)
            continue;
        const int index = static_cast<int>(forms_.size());
        formsByLength_[shape.length()].push_back(index);
        if (IsEightLineRegulatedName(pattern.name) && shape.breaks.size() == std::size_t(kRegulatedLines)) {
            regulatedForms_.push_back(index);
            couplets_.insert(shape.breaks.front(), CoupletChartOf(shape));
        }
        forms_.push_back({pattern.name, pattern.rhythmTable, std::move(shape)});
    }
}

bool PatternRecogniser::sameTune(const QString& a, const QString& b) const
{
    if (a == b)
        return true;
    const QString form = RegulatedClass(a);
    if (!form.isEmpty())
        return form == RegulatedClass(b);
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

void PatternRecogniser::scoreSameLength(const PoemShape& poem, const ToneTable& tones,
                                        const std::vector<Form>& longRegulated, std::vector<Scored>& scored) const
{
    const auto match = [&](const Form& form) {
        const ShapeMatch matched = MatchSameLength(poem, form.shape, tones);
        scored.push_back({&form, matched.score(), matched.misfits});
    };
    for (const Form& form : longRegulated)
        match(form);
    const auto sameLength = formsByLength_.constFind(poem.length());
    if (sameLength != formsByLength_.cend()) {
        for (const int index : *sameLength)
            match(forms_[std::size_t(index)]);
    }
}

// Nearest lengths first; a form that cannot beat the scores already kept
// for the candidates is not aligned at all.
void PatternRecogniser::scoreNearLengths(const PoemShape& poem, const ToneTable& tones,
                                         std::vector<Scored>& scored) const
{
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
// its very shape (阳关曲, 瑞鹧鸪, 竹枝, 浪淘沙 …): such a poem is the
// regulated form, read as its reader would (a 失粘 one fault, a 仄韵 绝句 a
// 古绝), unless a tune fits clearly more of its positions.
void PatternRecogniser::preferRegulatedForm(const PoemShape& poem, const ToneTable& tones,
                                            std::vector<Scored>& scored, Recognition& recognition) const
{
    const CoupletChart chart = couplets_.value(poem.breaks.front());
    auto regulated = scored.end();
    RegulatedReading reading;
    for (auto it = scored.begin(); it != scored.end(); ++it) {
        if (!IsRegulatedVerse(it->form->name) || it->form->shape.breaks != poem.breaks)
            continue;
        const RegulatedReading read = ReadAsRegulated(poem, it->form->shape, chart, tones);
        if (regulated == scored.end() || read.misfits < reading.misfits) {
            regulated = it;
            reading = read;
        }
    }
    if (regulated == scored.end())
        return;
    if (reading.oblique)
        recognition.chosenBy = RecognitionRule::ObliqueQuatrain;
    auto tune = scored.end();
    for (auto it = scored.begin(); it != regulated; ++it) {
        if (!IsRegulatedVerse(it->form->name) && (tune == scored.end() || it->misfits < tune->misfits))
            tune = it;
    }
    if (tune != scored.end()) {
        if (reading.misfits - tune->misfits >= kClearlyMoreFits) {
            recognition.chosenBy = RecognitionRule::BestScore;
            return;
        }
        if (!reading.oblique)
            recognition.chosenBy = RecognitionRule::RegulatedShape;
        recognition.outweighedTune = tune->form->name;
        recognition.regulatedMisfits = reading.misfits;
        recognition.tuneMisfits = tune->misfits;
        recognition.unjoinedCouplets = reading.unjoinedCouplets;
    }
    std::rotate(scored.begin(), regulated, regulated + 1);
}

void PatternRecogniser::decideTie(Recognition& recognition) const
{
    const double top = recognition.candidates.front().score;
    const QString& front = recognition.candidates.front().patternName;
    for (qsizetype i = 1; i < recognition.candidates.size(); ++i) {
        const RecognitionCandidate& other = recognition.candidates.at(i);
        if (top - other.score > kTieMargin)
            break;
        if (!sameTune(front, other.patternName) && !(IsRegulatedVerse(front) && !IsRegulatedVerse(other.patternName)))
            recognition.tie = true;
    }
}

Recognition PatternRecogniser::recognise(const PoemShape& poem, const ToneTable& tones) const
{
    Recognition recognition;
    recognition.noChineseText = !HasChineseText(poem);
    if (recognition.noChineseText) {
        recognition.poor = true;
        return recognition;
    }
    std::vector<Scored> scored;
    std::vector<Form> longRegulated;
    addLongRegulated(poem, longRegulated);
    scoreSameLength(poem, tones, longRegulated, scored);
    const bool sameLengthEnough = std::any_of(scored.begin(), scored.end(), [](const Scored& s) {
        return s.score >= kSameLengthEnough;
    });
    if (!sameLengthEnough)
        scoreNearLengths(poem, tones, scored);
    // At an equal score the regulated form is the reading, for the same reason.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& x, const Scored& y) {
        if (x.score != y.score)
            return x.score > y.score;
        const bool xRegulated = IsRegulatedVerse(x.form->name);
        if (xRegulated != IsRegulatedVerse(y.form->name))
            return xRegulated;
        return x.form->name < y.form->name;
    });
    preferRegulatedForm(poem, tones, scored, recognition);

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
    decideTie(recognition);
    // A regulated form chosen by its rule is judged by that rule, not by a score the tune's freedoms raise.
    recognition.poor = recognition.candidates.front().score < kPoorScore && recognition.chosenBy == RecognitionRule::BestScore;
    return recognition;
}

}  // namespace yinjian

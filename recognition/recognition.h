#pragma once

#include "model/pattern_library.h"
#include "model/tune_index.h"
#include "recognition/form_shape.h"
#include "recognition/poem_shape.h"
#include "recognition/regulated_reading.h"
#include "rhymebook/tone_table.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace yinjian {

// One pattern a poem may follow. The score runs from 0 to 1: the shape
// (characters per phrase, where the phrases break) weighs first, the share
// of fitting tones second.
struct RecognitionCandidate {
    QString patternName;
    double score = 0;
    QString rhythmTable;  // the rows matched: the library's own, or those of a 排律 built for the poem

    bool operator==(const RecognitionCandidate&) const = default;
};

// Why the first candidate is first.
enum class RecognitionRule {
    BestScore,
    // A poem in a regulated form's very shape is that form unless a ci tune
    // fits clearly more of its positions (a 失粘 counting once).
    RegulatedShape,
    // A 绝句 rhyming on oblique tones is a 古绝, bound by no tone rules.
    ObliqueQuatrain,
};

struct Recognition {
    QList<RecognitionCandidate> candidates;  // best first, one per pattern name
    // The best two score alike and are neither one tune nor one regulated form.
    bool tie = false;
    bool poor = false;           // even the best fits too little to be the poem's pattern
    bool noChineseText = false;  // not a character a poem is written in

    RecognitionRule chosenBy = RecognitionRule::BestScore;
    // Under a rule: the tune it was weighed against, and the positions each
    // leaves unfit as the rule counts them.
    QString outweighedTune;
    int regulatedMisfits = 0;
    int tuneMisfits = 0;
    int unjoinedCouplets = 0;  // 失粘 in the regulated reading

    // A pattern that can be taken as the poem's own.
    bool found() const { return !candidates.isEmpty() && !tie && !poor; }
};

inline constexpr int kRecognitionCandidates = 5;
inline constexpr double kPoorScore = 0.85;
// How many more positions a ci tune must fit than the regulated form whose
// shape the poem has: one or two tones off the rules are what a poet's 拗 or
// an edition's variant make of regulated verse.
inline constexpr int kClearlyMoreFits = 3;

// The reason in words when a rule chose the first candidate, e.g.
// "形同七绝，词调须多合三处方取词调（“阳关曲”多合 2 处）"; empty when the best
// score did.
QString RecognitionReason(const Recognition& recognition);

// The library indexed by shape once, then asked for poem after poem. With
// a tune index, two forms of one tune (or a tune and its alias) scoring
// alike are no tie: the tune is known either way.
class PatternRecogniser {
public:
    explicit PatternRecogniser(const std::vector<Pattern>& patterns, TuneIndex tunes = {});

    Recognition recognise(const PoemShape& poem, const ToneTable& tones) const;
    Recognition recognise(QStringView text, const ToneTable& tones) const
    {
        return recognise(ShapeOfPoem(text), tones);
    }

private:
    struct Form {
        QString name;
        QString rhythmTable;
        FormShape shape;
    };
    struct Scored {
        const Form* form;
        double score;
        int misfits;
    };

    void addLongRegulated(const PoemShape& poem, std::vector<Form>& forms) const;
    void scoreSameLength(const PoemShape& poem, const ToneTable& tones, const std::vector<Form>& longRegulated,
                         std::vector<Scored>& scored) const;
    void scoreNearLengths(const PoemShape& poem, const ToneTable& tones, std::vector<Scored>& scored) const;
    void preferRegulatedForm(const PoemShape& poem, const ToneTable& tones, std::vector<Scored>& scored,
                             Recognition& recognition) const;
    void decideTie(Recognition& recognition) const;

    bool sameTune(const QString& a, const QString& b) const;

    TuneIndex tunes_;
    std::vector<Form> forms_;
    QHash<int, std::vector<int>> formsByLength_;
    std::vector<int> regulatedForms_;    // the 律 forms a 排律 extends
    QHash<int, CoupletChart> couplets_;  // by line length: what a 律诗's later couplets may be
};

}  // namespace yinjian

#pragma once

#include "model/pattern_library.h"
#include "model/tune_index.h"
#include "recognition/form_shape.h"
#include "recognition/poem_shape.h"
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

struct Recognition {
    QList<RecognitionCandidate> candidates;  // best first, one per pattern name
    // The best two score alike and are not one tune, or a ci tune cut in the
    // shape of the regulated form first fits somewhat better: neither is chosen.
    bool tie = false;
    bool poor = false;  // even the best fits too little to be the poem's pattern

    // A pattern that can be taken as the poem's own.
    bool found() const { return !candidates.isEmpty() && !tie && !poor; }
};

inline constexpr int kRecognitionCandidates = 5;
inline constexpr double kPoorScore = 0.85;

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

    void addLongRegulated(const PoemShape& poem, std::vector<Form>& forms) const;

    bool sameTune(const QString& a, const QString& b) const;

    TuneIndex tunes_;
    std::vector<Form> forms_;
    QHash<int, std::vector<int>> formsByLength_;
    std::vector<int> regulatedForms_;  // the 律 forms a 排律 extends
};

}  // namespace yinjian

#pragma once

#include "cli/poem_check.h"
#include "judgement/judgement.h"
#include "model/data_location.h"
#include "model/pattern_library.h"
#include "model/result.h"
#include "recognition/recognition.h"
#include "rhymebook/rhyme_dictionary.h"
#include "rhymebook/tone_table.h"

#include <QHash>
#include <QString>

#include <optional>

namespace yinjian {

// What one poem is checked against: a pattern of the library by name, a
// rhythm table, or (both empty) the pattern recognised from the text.
struct PoemRequest {
    QString text;
    QString patternName;
    QString rhythmTable;
};

struct CheckedPoem {
    PoemCheck check;
    std::optional<Recognition> recognition;  // set when the pattern was recognised
    std::optional<Verdict> verdict;          // set when judged
};

// The dictionary, the pattern library and the recogniser, read once for
// every poem of a run.
class CheckSession {
public:
    struct Needs {
        bool library = false;      // patterns by name
        bool recognition = false;  // implies the library and the Pingshui tones
        bool judgement = false;    // the books of the expert judgement
    };
    // The dictionaries and the tune index from folders.shippedDir, the
    // pattern library from folders.userDir.
    static Result<CheckSession> Open(const DataFolders& folders, RhymeSystem system, Needs needs);

    Result<CheckedPoem> checkPoem(const PoemRequest& request) const;

private:
    Result<Pattern> patternNamed(const QString& name) const;

    RhymeSystem system_ = RhymeSystem::Pingshui;
    RhymeDictionary dictionary_;
    std::vector<Pattern> patterns_;
    QHash<QString, qsizetype> firstOfName_;
    std::optional<ToneTable> tones_;
    std::optional<PatternRecogniser> recogniser_;
    std::optional<RhymeBooks> books_;
};

}  // namespace yinjian

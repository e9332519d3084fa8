#pragma once

// What the judgement surveys share: their command line, the books and the
// library of a data folder, and printing a line.
//   SURVEY DATA_DIR SAMPLE_FILE [SEED]

#include "judgement/judgement.h"
#include "model/pattern_library.h"

#include <cstdio>
#include <optional>
#include <string>

namespace yinjian {

struct SurveyInput {
    RhymeBooks books;
    PatternLibrary library;
    QString samplePath;
    unsigned seed = 11;
};

// Says what is wrong on standard error and gives nothing when the command
// line or the data folder will not do.
inline std::optional<SurveyInput> ReadSurveyInput(int argc, char** argv, const char* usage)
{
    if (argc < 3) {
        std::fputs(usage, stderr);
        return std::nullopt;
    }
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    SurveyInput input;
    input.samplePath = QString::fromLocal8Bit(argv[2]);
    if (argc > 3)
        input.seed = static_cast<unsigned>(std::stoul(argv[3]));
    Result<RhymeBooks> books = LoadRhymeBooks(RhymeSystem::Pingshui, dataDir);
    if (!books || !LoadPatternLibrary(input.library, dataDir).ok()) {
        std::fputs("cannot read the data folder\n", stderr);
        return std::nullopt;
    }
    input.books = std::move(*books);
    return input;
}

inline void Print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace yinjian

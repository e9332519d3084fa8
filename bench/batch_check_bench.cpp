// yinjian-check --batch in one process: poems per second for regulated
// verse and for ci, every poem recognised against the whole shipped library
// and then checked, and judged too (--judge), beside the one-off cost of
// reading and decoding the dictionaries and the library. Each batch reads the
// data once, as a run does, so the rates include it. The poems are the
// library's own model texts, repeated to 2,000 and more.
#include "check/pattern_layout.h"
#include "cli/batch_check.h"
#include "cli/check_session.h"
#include "model/pattern_library.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

using namespace yinjian;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
constexpr int kPoems = 2000;
constexpr int kRegulatedForms = 16;

struct Batch {
    QByteArray input;
    int poems = 0;
};

// The model texts as poems are pasted: one line of prose, annotations gone.
Batch ModelTexts(bool regulated)
{
    PatternLibrary library;
    if (!LoadPatternLibrary(library, kDataDir).ok())
        qFatal("cannot read the shipped pattern library");
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < library.count(); ++i) {
        if ((i < kRegulatedForms) != regulated)
            continue;
        QStringList rows = CutModelText(library.at(i).modelText);
        for (QString& row : rows)
            row.remove(QRegularExpression(u"\\(.*?\\)"_s));
        const QString text = rows.join(u'，') + u'。';
        lines.append(QJsonDocument(QJsonObject{{u"text"_s, text}}).toJson(QJsonDocument::Compact));
    }
    Batch batch;
    while (batch.poems < kPoems) {
        for (const QByteArray& line : lines) {
            batch.input += line + '\n';
            ++batch.poems;
        }
    }
    return batch;
}

void RunBatch(benchmark::State& state, bool regulated, bool judge)
{
    const Batch batch = ModelTexts(regulated);
    CheckerOptions options;
    options.folders = DataFolders(kDataDir);
    options.batch = true;
    options.judge = judge;
    for (auto _ : state) {
        QByteArray input = batch.input;
        QBuffer standardInput(&input);
        standardInput.open(QIODevice::ReadOnly);
        QBuffer standardOutput;
        standardOutput.open(QIODevice::WriteOnly);
        const CheckerOutcome outcome = CheckBatch(options, standardInput, standardOutput);
        if (outcome.exitCode != kCheckerRan)
            state.SkipWithError("a poem could not be checked");
        benchmark::DoNotOptimize(standardOutput.size());
    }
    state.counters["poems_per_second"] = benchmark::Counter(double(batch.poems) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["poems"] = batch.poems;
}

void BM_BatchRegulated(benchmark::State& state)
{
    RunBatch(state, true, false);
}

void BM_BatchCi(benchmark::State& state)
{
    RunBatch(state, false, false);
}

void BM_BatchRegulatedJudged(benchmark::State& state)
{
    RunBatch(state, true, true);
}

void BM_BatchCiJudged(benchmark::State& state)
{
    RunBatch(state, false, true);
}

// What every batch pays once before its first poem.
void BM_ReadDictionariesAndLibraryOnce(benchmark::State& state)
{
    for (auto _ : state) {
        Result<CheckSession> session = CheckSession::Open(kDataDir, RhymeSystem::Pingshui, {true, true, true});
        if (!session)
            state.SkipWithError("cannot read the shipped data");
        benchmark::DoNotOptimize(session.ok());
    }
}

}  // namespace

BENCHMARK(BM_ReadDictionariesAndLibraryOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRegulated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRegulatedJudged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCiJudged)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

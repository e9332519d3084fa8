// How long the program takes to read the shipped pattern library (about
// 2,300 patterns) and the tune index, as the writing window and the pattern
// manager do when they open: it must stay well under a second.
//   pattern_library_bench

#include "model/pattern_library.h"
#include "model/tune_index.h"

#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace yinjian;

namespace {

QString ShippedDataDir()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data"));
}

void LoadShippedPatternLibrary(benchmark::State& state)
{
    const QString dataDir = ShippedDataDir();
    qsizetype patterns = 0;
    for (auto _ : state) {
        PatternLibrary library;
        if (!LoadPatternLibrary(library, dataDir).ok())
            state.SkipWithError("gl.dat cannot be read");
        patterns = library.count();
        benchmark::DoNotOptimize(library);
    }
    state.counters["patterns"] = static_cast<double>(patterns);
}
BENCHMARK(LoadShippedPatternLibrary)->Unit(benchmark::kMillisecond);

void LoadShippedTuneIndex(benchmark::State& state)
{
    const QString dataDir = ShippedDataDir();
    std::size_t tunes = 0;
    for (auto _ : state) {
        const auto index = LoadTuneIndex(dataDir);
        if (!index.ok())
            state.SkipWithError("cipai.dat cannot be read");
        else
            tunes = index->tunes().size();
        benchmark::DoNotOptimize(index);
    }
    state.counters["tunes"] = static_cast<double>(tunes);
}
BENCHMARK(LoadShippedTuneIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Loading the shipped usage counts, and the lookups a candidate ranking
// makes: two neighbour pairs and a frequency per candidate.
#include "rhymebook/character_usage.h"

#include <benchmark/benchmark.h>

using namespace yinjian;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");

void BM_LoadCharacterUsage(benchmark::State& state)
{
    for (auto _ : state) {
        auto usage = LoadCharacterUsage(kDataDir);
        if (!usage.ok())
            state.SkipWithError(usage.error().toStdString().c_str());
        benchmark::DoNotOptimize(usage);
    }
}
BENCHMARK(BM_LoadCharacterUsage)->Unit(benchmark::kMillisecond);

// Ranking 500 candidates between 明 and 光 (traditional and simplified mixed).
void BM_RankCandidates(benchmark::State& state)
{
    const auto usage = LoadCharacterUsage(kDataDir);
    if (!usage.ok()) {
        state.SkipWithError(usage.error().toStdString().c_str());
        return;
    }
    const QString candidates = QStringLiteral("月日星山水風风雲云花春秋天人心江河夜長长清明光");
    for (auto _ : state) {
        quint64 score = 0;
        for (int i = 0; i < 500; ++i) {
            const QChar candidate = candidates[i % candidates.size()];
            score += usage->pairCount(u'明', candidate) + usage->pairCount(candidate, u'光') + usage->frequency(candidate);
        }
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_RankCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The rhyme desk on the shipped data: what opening it costs (loading the
// books, the usage counts and the first look-up and group shown), and the
// candidates for one fault. Run from the build's bin/, where the data is.
#include "desk/character_lookup.h"
#include "desk/fault_candidates.h"
#include "desk/rhyme_desk_data.h"
#include "desk/rhyme_group_listing.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace yinjian;

namespace {

QString g_dataDir;

const RhymeDeskData& Desk()
{
    static const RhymeDeskData data = [] {
        Result<RhymeDeskData> loaded = LoadRhymeDeskData(g_dataDir);
        if (!loaded)
            qFatal("%s", qPrintable(loaded.error()));
        return std::move(loaded).value();
    }();
    return data;
}

void OpenDeskAndLookUp(benchmark::State& state)
{
    for (auto _ : state) {
        Result<RhymeDeskData> loaded = LoadRhymeDeskData(g_dataDir);
        if (!loaded) {
            state.SkipWithError(qPrintable(loaded.error()));
            return;
        }
        benchmark::DoNotOptimize(LookUpCharacters(loaded->books, u"胜"));
        benchmark::DoNotOptimize(
            ListRhymeGroup(loaded->books, loaded->usage, RhymeBook::Pingshui, 1, Tone::Either));
    }
}
BENCHMARK(OpenDeskAndLookUp)->Unit(benchmark::kMillisecond);

void LookUpALine(benchmark::State& state)
{
    const RhymeDeskData& desk = Desk();
    for (auto _ : state)
        benchmark::DoNotOptimize(LookUpCharacters(desk.books, u"高处不胜寒"));
}
BENCHMARK(LookUpALine)->Unit(benchmark::kMicrosecond);

// 王维《送元二使安西》 with the level 风 where 雨 stands, at an oblique position.
void CandidatesForAFault(benchmark::State& state)
{
    const RhymeDeskData& desk = Desk();
    const FaultSpot spot{QStringLiteral("风"), QStringLiteral("朝"), QStringLiteral("浥"), Tone::Oblique, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(FaultCandidates(spot, desk.books, RhymeBook::Pingshui, desk.usage));
}
BENCHMARK(CandidatesForAFault)->Unit(benchmark::kMillisecond);

// A rhyme position: the candidates must also share the poem's group.
void CandidatesForARhyme(benchmark::State& state)
{
    const RhymeDeskData& desk = Desk();
    const FaultSpot spot{QStringLiteral("新"), QStringLiteral("色"), QString(), Tone::Level, 12, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(FaultCandidates(spot, desk.books, RhymeBook::Pingshui, desk.usage));
}
BENCHMARK(CandidatesForARhyme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    g_dataDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

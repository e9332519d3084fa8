// MarkSheet against its floor: a marking run reloads the dictionary every
// time, so it can never be cheaper than reading and decoding the file. Two
// dictionary sizes show that the lookups themselves do not grow.
#include "check/marking.h"
#include "model/data_files.h"
#include "model/gbk.h"
#include "model/sheet.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"

#include <ctime>
#include <map>
#include <memory>
#include <random>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yinjian;

namespace {

// A dictionary shaped like the shipped one ("一,95,1,qjit 真入"), with common
// characters listed several times, and a full sheet of its characters.
struct Fixture {
    QTemporaryDir dir;
    Sheet sheet;

    explicit Fixture(int records)
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<char16_t> han(u'\u4E00', u'\u9FA5');
        std::uniform_int_distribution<int> group(1, 108);
        std::uniform_int_distribution<int> tone(0, 1);
        std::uniform_int_distribution<int> letter(u'a', u'z');
        QString text;
        text.reserve(records * 20);
        QString listed;
        for (int i = 0; i < records; ++i) {
            const QChar character(han(random));
            QString romanisation;
            for (int k = 0; k < 4; ++k)
                romanisation += QChar(letter(random));
            text += character + u',' + QString::number(group(random)) + u',' + QString::number(tone(random)) + u','
                    + romanisation + u' ' + QChar(han(random)) + QChar(han(random)) + QStringLiteral("\r\n");
            if (listed.size() < kSheetLines * 10)
                listed += character;
        }
        QFile file(DataFilePath(dir.path(), kPingshuiFileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeGbk(text).bytes) < 0)
            qFatal("cannot write the benchmark dictionary");
        for (int line = 0; line < kSheetLines; ++line)
            sheet.lines[static_cast<std::size_t>(line)].text = listed.mid(line * 10, 10);
    }
};

Fixture& FixtureOf(int records)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& fixture = fixtures[records];
    if (!fixture)
        fixture = std::make_unique<Fixture>(records);
    return *fixture;
}

void BM_ReadAndDecode(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    const QString path = DataFilePath(fixture.dir.path(), kPingshuiFileName);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the dictionary");
        const Result<QString> decoded = DecodeGbk(file.readAll());
        benchmark::DoNotOptimize(decoded->constData());
    }
}

void BM_MarkSheet(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Sheet sheet = fixture.sheet;
        const Result<void> status = MarkSheet(sheet, RhymeSystem::Pingshui, fixture.dir.path());
        if (!status.ok())
            state.SkipWithError("marking failed");
        benchmark::DoNotOptimize(sheet.lines[0].result.constData());
    }
}

// Both in turn in one loop, on the thread's processor time and in
// alternating order, so that other work on the machine and the state of the
// caches weigh on both alike: the ratio is the figure to meet.
void BM_MarkSheetOverFloor(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    const QString path = DataFilePath(fixture.dir.path(), kPingshuiFileName);
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
    };
    const auto readAndDecode = [&] {
        const double start = now();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the dictionary");
        const Result<QString> decoded = DecodeGbk(file.readAll());
        benchmark::DoNotOptimize(decoded->constData());
        return now() - start;
    };
    const auto markSheet = [&] {
        const double start = now();
        Sheet sheet = fixture.sheet;
        if (!MarkSheet(sheet, RhymeSystem::Pingshui, fixture.dir.path()).ok())
            state.SkipWithError("marking failed");
        benchmark::DoNotOptimize(sheet.lines[0].result.constData());
        return now() - start;
    };
    double floorSeconds = 0;
    double markSeconds = 0;
    bool floorFirst = true;
    for (auto _ : state) {
        if (floorFirst) {
            floorSeconds += readAndDecode();
            markSeconds += markSheet();
        } else {
            markSeconds += markSheet();
            floorSeconds += readAndDecode();
        }
        floorFirst = !floorFirst;
    }
    const double runs = double(state.iterations());
    state.counters["floor_us"] = floorSeconds / runs * 1e6;
    state.counters["mark_us"] = markSeconds / runs * 1e6;
    state.counters["ratio"] = markSeconds / floorSeconds;
}

// The lookups of one full sheet on a loaded dictionary: the same for both sizes.
void BM_SheetLookups(benchmark::State& state)
{
    Fixture& fixture = FixtureOf(static_cast<int>(state.range(0)));
    const Result<RhymeDictionary> load = LoadRhymeDictionary(RhymeSystem::Pingshui, fixture.dir.path());
    for (auto _ : state) {
        for (const SheetLine& line : fixture.sheet.lines) {
            for (const QChar c : line.text) {
                benchmark::DoNotOptimize(ToneMarkOf(*load, QString(c)));
                benchmark::DoNotOptimize(GroupNameOf(*load, RhymeSystem::Pingshui, QString(c)));
            }
        }
    }
}

}  // namespace

BENCHMARK(BM_ReadAndDecode)->Arg(30000)->Arg(120000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkSheet)->Arg(30000)->Arg(120000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkSheetOverFloor)->Arg(30000)->Arg(120000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SheetLookups)->Arg(30000)->Arg(120000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

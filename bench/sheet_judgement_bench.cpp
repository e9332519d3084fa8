// What the 详评 panel does each time it judges the sheet: JudgePoem over the
// laid rows and the written lines, and apart from it the candidates of every
// fault, with the books loaded once. A full sheet: the longest ci of the
// shipped library with its own model poem as the lines, as written and with
// its lines each reversed (faults everywhere); a 七律 beside it. Whether the
// panel can follow every keystroke is read off these figures.
#include "desk/fault_candidates.h"
#include "desk/rhyme_desk_data.h"
#include "judgement/judgement.h"
#include "model/data_files.h"
#include "model/pattern_library.h"
#include "writing/writing_state.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yinjian;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");

struct JudgedSheet {
    QStringList rows;
    QStringList lines;
};

// The pattern laid as the writing window lays it, its model poem typed in.
JudgedSheet LaidWithItsPoem(const QString& name, bool reversed)
{
    QTemporaryDir user;
    if (!QFile::copy(DataFilePath(kDataDir, kPatternFileName), DataFilePath(user.path(), kPatternFileName)))
        qFatal("cannot copy the pattern library");
    WritingState state;
    OpenWritingWindow(state, user.path());
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < state.patterns.count(); ++i) {
        const qsizetype rows = state.patterns.at(i).rhythmTable.count(u'-');
        if (name.isEmpty() ? chosen < 0 || rows > state.patterns.at(chosen).rhythmTable.count(u'-')
                           : state.patterns.at(i).name == name)
            chosen = i;
    }
    if (chosen < 0)
        qFatal("no such pattern");
    ShowPatternView(state, {FoundPattern{chosen, {}}});
    LayPatternInView(state, 0);
    JudgedSheet judged;
    for (const SheetLine& line : state.sheet.lines) {
        QString text = line.modelText;
        text.remove(QStringLiteral("(句)")).remove(QStringLiteral("(韵)")).remove(QStringLiteral("(叶)"));
        if (reversed)
            std::reverse(text.begin(), text.end());
        judged.rows.append(line.pattern);
        judged.lines.append(text);
    }
    while (!judged.rows.isEmpty() && judged.rows.last().isEmpty()) {
        judged.rows.removeLast();
        judged.lines.removeLast();
    }
    return judged;
}

const RhymeDeskData& DeskData()
{
    static const std::unique_ptr<RhymeDeskData> data = [] {
        Result<RhymeDeskData> loaded = LoadRhymeDeskData(kDataDir);
        if (!loaded)
            qFatal("cannot load the rhyme books");
        return std::make_unique<RhymeDeskData>(std::move(*loaded));
    }();
    return *data;
}

const RhymeBooks& Books()
{
    static const std::unique_ptr<RhymeBooks> books = [] {
        Result<RhymeBooks> loaded = LoadRhymeBooks(RhymeSystem::Pingshui, kDataDir);
        if (!loaded)
            qFatal("cannot load the rhyme books");
        return std::make_unique<RhymeBooks>(std::move(*loaded));
    }();
    return *books;
}

void Judge(benchmark::State& state, const QString& name, bool reversed, bool withCandidates)
{
    const JudgedSheet sheet = LaidWithItsPoem(name, reversed);
    const RhymeDeskData& desk = DeskData();
    qsizetype faults = 0;
    for (auto _ : state) {
        const Verdict verdict = JudgePoem(sheet.rows, sheet.lines, Books());
        faults = 0;
        for (const VerdictItem& item : verdict.items) {
            if (item.kind != VerdictItem::Fault || item.pos <= 0 || item.line <= 0)
                continue;
            ++faults;
            if (!withCandidates)
                continue;
            const QString& line = sheet.lines.at(item.line - 1);
            const int column = CharacterColumn(line, item.pos);
            FaultSpot spot;
            spot.written = line.mid(column, 1);
            spot.left = column > 0 ? line.mid(column - 1, 1) : QString();
            spot.right = line.mid(column + 1, 1);
            spot.tone = item.requiredTone;
            spot.rhymeGroup = item.rhymeGroup;
            spot.ciSection = item.ciSection;
            benchmark::DoNotOptimize(FaultCandidates(spot, desk.books, RhymeBook::Pingshui, desk.usage));
        }
    }
    state.counters["lines"] = static_cast<double>(sheet.lines.size());
    state.counters["faults"] = static_cast<double>(faults);
}

void BM_LongestCiAsWritten(benchmark::State& state)
{
    Judge(state, QString(), false, false);
}
void BM_LongestCiEveryLineReversed(benchmark::State& state)
{
    Judge(state, QString(), true, false);
}
void BM_LongestCiEveryLineReversedWithCandidates(benchmark::State& state)
{
    Judge(state, QString(), true, true);
}
void BM_QiLvAsWritten(benchmark::State& state)
{
    Judge(state, QStringLiteral("七律·平起首句入韵"), false, false);
}
void BM_QiLvEveryLineReversed(benchmark::State& state)
{
    Judge(state, QStringLiteral("七律·平起首句入韵"), true, false);
}
void BM_QiLvEveryLineReversedWithCandidates(benchmark::State& state)
{
    Judge(state, QStringLiteral("七律·平起首句入韵"), true, true);
}

}  // namespace

BENCHMARK(BM_LongestCiAsWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestCiEveryLineReversed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestCiEveryLineReversedWithCandidates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QiLvAsWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QiLvEveryLineReversed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QiLvEveryLineReversedWithCandidates)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

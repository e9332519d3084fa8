// The cost of "存储" in a works library of 100,000 works against the cost of
// copying sc.dat: a store reads the file, rewrites it whole and reads it
// again, so it cannot be cheaper than a copy; the aim is within 3× of a copy.
// Run: build/bin/works_store_bench (counters store_to_copy, store_to_safe_copy).
#include "model/data_files.h"
#include "writing/work_commands.h"
#include "writing/works_library.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace yinjian;

namespace {

constexpr int kWorks = 100000;

// The library as a poet's years make it: four lines written per work.
const QTemporaryDir& Library()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        std::vector<Work> works;
        works.reserve(kWorks);
        for (int i = 0; i < kWorks; ++i) {
            works.push_back({QStringLiteral("第%1首").arg(i),
                             QStringLiteral("春眠不觉晓|处处闻啼鸟|夜来风雨声|花落知多少|") + QString(kSheetLines - 4, u'|'),
                             QStringLiteral("⊙○⊙●●-").repeated(4) + QString(kSheetLines - 4, u'-')});
        }
        return WriteWorksLibrary(works, dir.path()).ok();
    }();
    if (!written)
        std::abort();
    return dir;
}

QString LibraryFile()
{
    return DataFilePath(Library().path(), kWorksFileName);
}

QByteArray LibraryBytes()
{
    QFile file(LibraryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two ways to copy: the system's own copy (in the kernel, no sync), and the
// way the program writes a file: read it whole, write it to a temporary
// file, sync it, rename it into place.
bool PlainCopy(const QString& copy)
{
    QFile::remove(copy);
    return QFile::copy(LibraryFile(), copy);
}

bool SafeCopy(const QString& copy)
{
    const QByteArray bytes = LibraryBytes();
    QSaveFile file(copy);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size()
           && file.commit();
}

double BestSeconds(bool (*copyFile)(const QString&))
{
    const QString copy = LibraryFile() + QStringLiteral(".copy");
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!copyFile(copy))
            std::abort();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    QFile::remove(copy);
    return best;
}

void BM_CopyWorksFile(benchmark::State& state)
{
    const QString copy = LibraryFile() + QStringLiteral(".copy");
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainCopy(copy));
    QFile::remove(copy);
    state.counters["bytes"] = static_cast<double>(QFileInfo(LibraryFile()).size());
}

void BM_CopyWorksFileSafely(benchmark::State& state)
{
    const QString copy = LibraryFile() + QStringLiteral(".copy");
    for (auto _ : state)
        benchmark::DoNotOptimize(SafeCopy(copy));
    QFile::remove(copy);
}

void BM_StoreWork(benchmark::State& state)
{
    const QByteArray original = LibraryBytes();
    Sheet sheet;
    sheet.title = QStringLiteral("新作");
    sheet.lines[0].text = QStringLiteral("床前明月光");
    WorksLibrary library;
    double storeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(LibraryFile());
        if (!file.open(QIODevice::WriteOnly) || file.write(original) != original.size())
            std::abort();
        file.close();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!StoreWork(sheet, library, Library().path()).ok())
            state.SkipWithError("store failed");
        storeSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    const double perStore = storeSeconds / static_cast<double>(state.iterations());
    state.counters["store_to_copy"] = perStore / BestSeconds(PlainCopy);
    state.counters["store_to_safe_copy"] = perStore / BestSeconds(SafeCopy);
}

}  // namespace

BENCHMARK(BM_CopyWorksFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyWorksFileSafely)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWork)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

// Any bytes as psy.dat, zhxy.dat and zhty.dat: loading must not crash, and every
// answer of the loaded dictionary must equal the scan through its records
// in file order that defines it.
#include "tests/fuzz/fuzz_support.h"

#include "model/data_files.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"
#include "tests/support/rhyme_scan.h"

#include <QSet>

using namespace yinjian;

namespace {

void CheckAnswers(RhymeSystem system)
{
    const Result<RhymeDictionary> load = LoadRhymeDictionary(system, FuzzDataDir());
    if (!load)
        return;
    // The scan is quadratic; a sample of characters is enough to compare.
    QSet<QString> asked = {QString(), QStringLiteral("春")};
    for (qsizetype i = 0; i < load->count() && asked.size() < 40; ++i)
        asked.insert(load->record(i).character);
    std::vector<RhymeRecord> records;
    for (qsizetype i = 0; i < load->count(); ++i)
        records.push_back(load->record(i));
    for (const QString& character : asked) {
        if (ToneMarkOf(*load, character) != ScanTone(records, character))
            FuzzFailure("tone answer differs from the scan for", character);
        if (GroupNameOf(*load, system, character) != ScanGroup(records, system, character))
            FuzzFailure("group answer differs from the scan for", character);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteFuzzFile(kPingshuiFileName, bytes);
    WriteFuzzFile(kNewRhymeFileName, bytes);
    WriteFuzzFile(kCommonRhymeFileName, bytes);
    for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme, RhymeSystem::CommonRhyme})
        CheckAnswers(system);
    return 0;
}

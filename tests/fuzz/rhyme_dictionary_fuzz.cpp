// Any bytes as psy.dat and zhxy.dat: loading must not crash, and every
// answer of the loaded dictionary must equal the scan through its records
// in file order that defines it.
#include "tests/fuzz/fuzz_support.h"

#include "model/data_files.h"
#include "model/symbols.h"
#include "prosody/rhyme_dictionary.h"

#include <QSet>

namespace {

// The defining scan: the last matching record with a recognised value
// decides; a record with an empty character matches nothing.
QString ScannedTone(const RhymeDictionary& dictionary, const QString& character)
{
    QString answer(sym::Unlisted);
    for (qsizetype i = 0; i < dictionary.count(); ++i) {
        const RhymeRecord record = dictionary.record(i);
        if (record.character.isEmpty() || record.character != character)
            continue;
        if (record.toneCode == u"0")
            answer = QChar(sym::Level);
        else if (record.toneCode == u"1")
            answer = QChar(sym::Oblique);
    }
    return answer;
}

QString ScannedGroup(const RhymeDictionary& dictionary, RhymeSystem system, const QString& character)
{
    QString answer(sym::Unlisted);
    for (qsizetype i = 0; i < dictionary.count(); ++i) {
        const RhymeRecord record = dictionary.record(i);
        if (record.character.isEmpty() || record.character != character)
            continue;
        for (const RhymeGroup& group : RhymeGroups(system)) {
            if (group.number == record.groupNumber)
                answer = group.name;
        }
    }
    return answer;
}

void CheckAnswers(RhymeSystem system)
{
    const RhymeDictionaryLoad load = LoadRhymeDictionary(system, FuzzDataDir());
    if (!load.error.isEmpty()) {
        if (load.dictionary.count() != 0)
            FuzzFailure("a failed load returned records");
        return;
    }
    // The scan is quadratic; a sample of characters is enough to compare.
    QSet<QString> asked = {QString(), QStringLiteral("春")};
    for (qsizetype i = 0; i < load.dictionary.count() && asked.size() < 40; ++i)
        asked.insert(load.dictionary.record(i).character);
    for (const QString& character : asked) {
        if (ToneMarkOf(load.dictionary, character) != ScannedTone(load.dictionary, character))
            FuzzFailure("tone answer differs from the scan for", character);
        if (GroupNameOf(load.dictionary, system, character) != ScannedGroup(load.dictionary, system, character))
            FuzzFailure("group answer differs from the scan for", character);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WriteFuzzFile(kPingshuiFileName, bytes);
    WriteFuzzFile(kNewRhymeFileName, bytes);
    CheckAnswers(RhymeSystem::Pingshui);
    CheckAnswers(RhymeSystem::NewRhyme);
    return 0;
}

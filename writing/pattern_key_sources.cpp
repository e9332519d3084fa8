#include "writing/pattern_key_sources.h"

#include "model/data_files.h"
#include "model/tune_index.h"
#include "rhymebook/readings.h"

#include <QHash>

#include <memory>

namespace yinjian {

PatternKeySources PatternKeySourcesIn(const QString& dataDir)
{
    PatternKeySources sources;
    if (Result<TuneIndex> loaded = LoadTuneIndex(dataDir); loaded.ok()) {
        auto index = std::make_shared<const TuneIndex>(std::move(loaded).value());
        sources.aliasesOf = [index](const QString& name) { return index->aliasesOf(name); };
        sources.spellingsOf = [index](const QString& name) { return index->pinyinKeysOf(name); };
    }
    if (Result<ReadingIndex> loaded = LoadReadings(DataFilePath(dataDir, kNewRhymeFileName)); loaded.ok()) {
        auto readings = std::make_shared<const ReadingIndex>(std::move(loaded).value());
        // Names share their characters (词, 令, 慢, …): each is spelled once.
        auto spelled = std::make_shared<QHash<QChar, QStringList>>();
        sources.syllablesOf = [readings, spelled](QChar character) {
            if (const auto known = spelled->constFind(character); known != spelled->cend())
                return *known;
            QStringList syllables;
            for (const Reading& reading : readings->readingsOf(QStringView(&character, 1))) {
                for (const QString& syllable : Syllables(reading.source)) {
                    if (!syllables.contains(syllable))
                        syllables.append(syllable);
                }
            }
            spelled->insert(character, syllables);
            return syllables;
        };
    }
    return sources;
}

}  // namespace yinjian

#include "writing/pattern_key_sources.h"

#include "model/tune_index.h"
#include "rhymebook/rhyme_book_shelf.h"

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
    const Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(dataDir, {.optional = {RhymeBook::NewRhyme}});
    if (shelf.ok() && shelf->has(RhymeBook::NewRhyme)) {
        auto readings = std::make_shared<const ReadingIndex>(shelf->book(RhymeBook::NewRhyme).readings);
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

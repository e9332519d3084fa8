#include "desk/rhyme_group_listing.h"

#include <QHash>

#include <algorithm>

namespace yinjian {

QList<QStringList> ListRhymeGroup(const RhymeBookShelf& books, const CharacterUsage& usage, RhymeBook book, int group,
                                  Tone tone)
{
    if (!books.has(book))
        return {};
    const LoadedRhymeBook& loaded = books.book(book);
    struct Entry {
        QStringList forms;
        quint32 use = 0;
    };
    QList<Entry> entries;
    // Forms fold to one simplified form, which the usage counts are kept under.
    QHash<QChar, qsizetype> entryOfFolded;
    for (const QString& character : loaded.characters) {
        const QList<Reading> readings = loaded.readings.readingsOf(character);
        const bool listed = std::any_of(readings.cbegin(), readings.cend(), [&](const Reading& reading) {
            return reading.group == group && (tone == Tone::Either || reading.tone == tone);
        });
        if (!listed)
            continue;
        const QChar folded = character.size() == 1 ? usage.folded(character.front()) : QChar();
        const auto entry = folded.isNull() ? entryOfFolded.cend() : entryOfFolded.constFind(folded);
        if (entry == entryOfFolded.cend()) {
            if (!folded.isNull())
                entryOfFolded.insert(folded, entries.size());
            entries.append({{character}, usage.frequency(character)});
        } else if (character.front() == folded) {
            entries[*entry].forms.prepend(character);
        } else {
            entries[*entry].forms.append(character);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.use > b.use; });

    QList<QStringList> listing;
    listing.reserve(entries.size());
    for (Entry& entry : entries)
        listing.append(std::move(entry.forms));
    return listing;
}

}  // namespace yinjian

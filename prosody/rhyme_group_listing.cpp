#include "prosody/rhyme_group_listing.h"

#include <QSet>

#include <algorithm>

namespace yinjian {

QList<QStringList> ListRhymeGroup(const RhymeBooks& books, const CharacterForms& forms,
                                  const CharacterUsage& usage, RhymeBook book, int group, int tone)
{
    const LoadedRhymeBook& loaded = books.book(book);
    const auto inGroup = [&](const QString& character) {
        const QList<Reading> readings = loaded.readings.readingsOf(character);
        return std::any_of(readings.cbegin(), readings.cend(), [&](const Reading& reading) {
            return reading.group == group && (tone == 0 || reading.tone == tone);
        });
    };

    struct Entry {
        QStringList forms;
        quint32 use = 0;
    };
    QList<Entry> entries;
    QSet<QString> placed;
    for (const QString& character : loaded.characters) {
        if (placed.contains(character) || !inGroup(character))
            continue;
        Entry entry;
        for (const QString& form : forms.formsOf(character)) {
            if (form == character || (!placed.contains(form) && inGroup(form))) {
                entry.forms.append(form);
                placed.insert(form);
                // Counts may or may not fold the forms together: the most
                // used form stands for the entry either way.
                entry.use = std::max(entry.use, usage.frequency(form));
            }
        }
        entries.append(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.use > b.use; });

    QList<QStringList> listing;
    listing.reserve(entries.size());
    for (Entry& entry : entries)
        listing.append(std::move(entry.forms));
    return listing;
}

}  // namespace yinjian

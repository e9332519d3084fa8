#include "prosody/rhyme_books.h"

#include "model/data_files.h"

#include <QSet>

namespace yinjian {

namespace {

RhymeSystem SystemOf(RhymeBook book)
{
    return book == RhymeBook::Pingshui ? RhymeSystem::Pingshui : RhymeSystem::NewRhyme;
}

QStringList ListedCharacters(const RhymeDictionary& dictionary, const ReadingIndex& readings)
{
    QStringList characters;
    QSet<QString> seen;
    for (qsizetype i = 0; i < dictionary.count(); ++i) {
        QString character = dictionary.record(i).character;
        if (!seen.contains(character) && readings.contains(character)) {
            seen.insert(character);
            characters.append(std::move(character));
        }
    }
    return characters;
}

}  // namespace

QString RhymeBookFileName(RhymeBook book)
{
    return RhymeFileName(SystemOf(book));
}

QString RhymeBookTitle(RhymeBook book)
{
    return book == RhymeBook::Pingshui ? QStringLiteral("平水韵") : QStringLiteral("中华新韵");
}

int RhymeBookGroupCount(RhymeBook book)
{
    return static_cast<int>(RhymeGroups(SystemOf(book)).size());
}

QString RhymeBookGroupName(RhymeBook book, int group)
{
    const std::vector<RhymeGroup>& groups = RhymeGroups(SystemOf(book));
    if (group < 1 || group > static_cast<int>(groups.size()))
        return {};
    return groups[static_cast<std::size_t>(group - 1)].name;
}

std::optional<Reading> RhymeBooks::decidingReading(RhymeBook book, QStringView character) const
{
    const LoadedRhymeBook& loaded = this->book(book);
    const RhymeDictionary::Answer answer = loaded.dictionary.answerFor(character);
    const int group = book == RhymeBook::Pingshui ? answer.pingshuiGroup : answer.newRhymeGroup;
    const QList<Reading> readings = loaded.readings.readingsOf(character);
    for (auto reading = readings.crbegin(); reading != readings.crend(); ++reading) {
        if (reading->tone == answer.tone && reading->group == group)
            return *reading;
    }
    return std::nullopt;
}

Result<RhymeBooks> LoadRhymeBooks(const QString& dataDir)
{
    RhymeBooks books;
    for (const RhymeBook book : kRhymeBooks) {
        // The dictionary as a marking run reads it, so the answer marked is
        // the literal check's own.
        RhymeDictionaryLoad dictionary = LoadRhymeDictionary(SystemOf(book), dataDir);
        if (!dictionary.error.isEmpty())
            return Failure(dictionary.error);
        Result<ReadingIndex> readings = LoadReadings(DataFilePath(dataDir, RhymeBookFileName(book)));
        if (!readings)
            return Failure(readings.error());
        QStringList characters = ListedCharacters(dictionary.dictionary, *readings);
        books.set(book, {std::move(readings).value(), std::move(dictionary.dictionary), std::move(characters)});
    }
    return books;
}

}  // namespace yinjian

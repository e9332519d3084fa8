#include "prosody/rhyme_books.h"

#include "model/data_files.h"
#include "model/whole_file.h"
#include "prosody/rhyme_fields.h"

#include <QSet>

namespace yinjian {

namespace {

RhymeSystem SystemOf(RhymeBook book)
{
    return book == RhymeBook::Pingshui ? RhymeSystem::Pingshui : RhymeSystem::NewRhyme;
}

// Each character of the text's records once, in the order of its first
// record. A field of more than one character is no character: it never
// matches a written one.
QStringList ListedCharacters(QStringView text, const RhymeDictionary& dictionary)
{
    QStringList characters;
    QSet<char32_t> seen;
    RhymeFieldScanner scanner(text);
    while (!scanner.atEnd()) {
        const QStringView character = scanner.nextRecord().character;
        const QList<uint> codePoints = character.toUcs4();
        if (codePoints.size() != 1 || seen.contains(codePoints.front()))
            continue;
        const RhymeDictionary::Answer answer = dictionary.answerFor(character);
        if (answer.tone == 0 && answer.pingshuiGroup == 0)
            continue;
        seen.insert(codePoints.front());
        characters.append(character.toString());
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
        // the literal check's own; the readings from the same text.
        RhymeDictionaryLoad dictionary = LoadRhymeDictionary(SystemOf(book), dataDir);
        if (!dictionary.error.isEmpty())
            return Failure(dictionary.error);
        const GbkFileRead file = ReadWholeGbkFile(DataFilePath(dataDir, RhymeBookFileName(book)));
        if (file.failure != GbkFileRead::Failure::None)
            return Failure(file.detail);
        ReadingIndex readings = ParseReadings(file.text);
        QStringList characters = ListedCharacters(file.text, dictionary.dictionary);
        books.set(book, {std::move(readings), std::move(dictionary.dictionary), std::move(characters)});
    }
    return books;
}

}  // namespace yinjian

#include "rhymebook/rhyme_book_shelf.h"

#include "model/data_files.h"
#include "model/whole_file.h"
#include "rhymebook/ci_rhyme_sections.h"
#include "rhymebook/rhyme_book_file.h"
#include "rhymebook/rhyme_fields.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace yinjian {

namespace {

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
        if (answer.tone == Tone::None && answer.pingshuiGroup == 0)
            continue;
        seen.insert(codePoints.front());
        characters.append(character.toString());
    }
    return characters;
}

// Every rhyme book is read here: a file that is missing, unreadable or
// damaged is an error naming it.
Result<QString> ReadBookText(const QString& path)
{
    const QString called = QStringLiteral("韵书文件“%1”").arg(QDir::toNativeSeparators(path));
    Result<std::optional<QString>> file = ReadRhymeBookFile(path, called);
    if (!file)
        return Failure(file.error());
    if (!file->has_value())
        return Failure(QStringLiteral("找不到%1。").arg(called));
    return std::move(**file);
}

Result<LoadedRhymeBook> LoadBook(const QString& path)
{
    const Result<QString> file = ReadBookText(path);
    if (!file)
        return Failure(file.error());
    // A marking run parses the same text the same way, so the dictionary
    // answers as the check does.
    const QString& text = *file;
    RhymeDictionary dictionary = ParseRhymeDictionary(text);
    QStringList characters = ListedCharacters(text, dictionary);
    return LoadedRhymeBook{ParseReadings(text), std::move(dictionary), std::move(characters)};
}

}  // namespace

QString RhymeBookFileName(RhymeBook book)
{
    return book == RhymeBook::CiLin ? kCiSectionsFileName : RhymeFileName(SystemOf(book));
}

RhymeBook BookOf(RhymeSystem system)
{
    switch (system) {
    case RhymeSystem::Pingshui:
        return RhymeBook::Pingshui;
    case RhymeSystem::NewRhyme:
        return RhymeBook::NewRhyme;
    case RhymeSystem::CommonRhyme:
        break;
    }
    return RhymeBook::CommonRhyme;
}

RhymeSystem SystemOf(RhymeBook book)
{
    switch (book) {
    case RhymeBook::Pingshui:
        return RhymeSystem::Pingshui;
    case RhymeBook::NewRhyme:
        return RhymeSystem::NewRhyme;
    case RhymeBook::CommonRhyme:
    case RhymeBook::CiLin:
        break;
    }
    return RhymeSystem::CommonRhyme;
}

QString RhymeBookTitle(RhymeBook book)
{
    return book == RhymeBook::CiLin ? QStringLiteral("词林正韵") : RhymeSystemTitle(SystemOf(book));
}

int RhymeBookGroupCount(RhymeBook book)
{
    if (book == RhymeBook::CiLin)
        return kCiRhymeSectionCount;
    return static_cast<int>(RhymeGroups(SystemOf(book)).size());
}

QString RhymeBookGroupName(RhymeBook book, int group)
{
    if (book == RhymeBook::CiLin)
        return CiRhymeSectionName(group);
    const std::vector<RhymeGroup>& groups = RhymeGroups(SystemOf(book));
    if (group < 1 || group > static_cast<int>(groups.size()))
        return {};
    return groups[static_cast<std::size_t>(group - 1)].name;
}

std::optional<Reading> RhymeBookShelf::decidingReading(RhymeBook book, QStringView character) const
{
    if (book == RhymeBook::CiLin)
        return std::nullopt;
    const LoadedRhymeBook& loaded = this->book(book);
    const RhymeDictionary::Answer answer = loaded.dictionary.answerFor(character);
    const int group = answer.groupIn(SystemOf(book));
    const QList<Reading> readings = loaded.readings.readingsOf(character);
    for (auto reading = readings.crbegin(); reading != readings.crend(); ++reading) {
        if (reading->tone == answer.tone && reading->group == group)
            return *reading;
    }
    return std::nullopt;
}

Result<RhymeBookShelf> LoadRhymeBookShelf(const QString& dataDir, const ShelfRequest& request)
{
    RhymeBookShelf books;
    for (const RhymeBook book : kRhymeBookShelf) {
        const bool required = request.required.contains(book);
        if (!required && !request.optional.contains(book))
            continue;
        const QString path = DataFilePath(dataDir, RhymeBookFileName(book));
        if (!required && !QFileInfo::exists(path))
            continue;
        Result<LoadedRhymeBook> loaded = LoadBook(path);
        if (!loaded)
            return Failure(loaded.error());
        books.set(book, std::move(loaded).value());
    }
    const QString standings = DataFilePath(dataDir, kPolyphonesFileName);
    if (request.standings && QFileInfo::exists(standings)) {
        Result<PolyphoneStandings> loaded = LoadPolyphoneStandings(standings);
        if (!loaded)
            return Failure(loaded.error());
        books.setStandings(std::move(loaded).value());
    }
    return books;
}

Result<RhymeDictionary> LoadRhymeDictionary(RhymeSystem system, const QString& dataDir, const QStringList* texts)
{
    const Result<QString> file = ReadBookText(DataFilePath(dataDir, RhymeFileName(system)));
    if (!file)
        return Failure(file.error());
    return ParseRhymeDictionary(*file, texts);
}

Result<ReadingIndex> LoadReadings(const QString& filePath)
{
    const Result<QString> file = ReadBookText(filePath);
    if (!file)
        return Failure(file.error());
    return ParseReadings(*file);
}

Result<RhymeBookShelf> LoadRhymeBookShelf(const QString& dataDir)
{
    return LoadRhymeBookShelf(dataDir, {.required = {RhymeBook::Pingshui, RhymeBook::NewRhyme},
                                        .optional = {RhymeBook::CommonRhyme, RhymeBook::CiLin},
                                        .standings = true});
}

}  // namespace yinjian

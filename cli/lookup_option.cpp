#include "cli/lookup_option.h"

#include "prosody/character_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace yinjian {

namespace {

// The books as --rhyme names them.
QString BookKey(RhymeBook book)
{
    return book == RhymeBook::Pingshui ? QStringLiteral("pingshui") : QStringLiteral("xinyun");
}

QString ToneKey(int tone)
{
    switch (tone) {
    case 1:
        return QStringLiteral("level");
    case 2:
        return QStringLiteral("oblique");
    default:
        return QStringLiteral("unknown");
    }
}

QByteArray LookupAsJson(const QList<CharacterLookup>& lookups)
{
    QJsonArray characters;
    for (const CharacterLookup& lookup : lookups) {
        QJsonObject entry{{QStringLiteral("character"), lookup.character},
                          {QStringLiteral("pinyin"), QJsonArray::fromStringList(lookup.pinyin)}};
        for (const RhymeBook book : kRhymeBooks) {
            QJsonArray readings;
            for (const BookReading& named : lookup.readingsIn(book)) {
                readings.append(QJsonObject{{QStringLiteral("group"), named.reading.group},
                                            {QStringLiteral("name"), named.groupName},
                                            {QStringLiteral("tone"), ToneKey(named.reading.tone)},
                                            {QStringLiteral("source"), named.reading.source},
                                            {QStringLiteral("decides"), named.decidesCheck}});
            }
            entry.insert(BookKey(book), readings);
        }
        characters.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("characters"), characters}}).toJson(QJsonDocument::Compact)
           + '\n';
}

}  // namespace

CheckerOutcome RunLookup(const QString& characters, const QString& dataDir, bool json)
{
    const Result<RhymeBooks> books = LoadRhymeBooks(dataDir);
    if (!books)
        return {kCheckerCannotRun, {}, (books.error() + u'\n').toUtf8()};
    const QList<CharacterLookup> lookups = LookUpCharacters(*books, characters);
    return {kCheckerRan, json ? LookupAsJson(lookups) : LookupAsText(lookups).toUtf8(), {}};
}

}  // namespace yinjian

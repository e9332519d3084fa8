#include "cli/lookup_option.h"

#include "desk/character_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace yinjian {

namespace {

// The books as --rhyme names them.
QString BookKey(RhymeBook book)
{
    switch (book) {
    case RhymeBook::Pingshui:
        return QStringLiteral("pingshui");
    case RhymeBook::NewRhyme:
        return QStringLiteral("xinyun");
    case RhymeBook::CommonRhyme:
        return QStringLiteral("tongyun");
    case RhymeBook::CiLin:
        break;
    }
    return QStringLiteral("cilin");
}

QString ToneKey(Tone tone)
{
    switch (tone) {
    case Tone::Level:
        return QStringLiteral("level");
    case Tone::Oblique:
        return QStringLiteral("oblique");
    default:
        return QStringLiteral("unknown");
    }
}

QByteArray LookupAsJson(const RhymeBookShelf& books, const QList<CharacterLookup>& lookups)
{
    QJsonArray characters;
    for (const CharacterLookup& lookup : lookups) {
        QJsonObject entry{{QStringLiteral("character"), lookup.character},
                          {QStringLiteral("pinyin"), QJsonArray::fromStringList(lookup.pinyin)}};
        for (const RhymeBook book : kRhymeBookShelf) {
            if (!books.has(book))
                continue;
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
        if (lookup.standing.kind != PolyphoneStanding::Undecided)
            entry.insert(QStringLiteral("standing"), lookup.standing.name());
        characters.append(entry);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("characters"), characters}}).toJson(QJsonDocument::Compact)
           + '\n';
}

void DeclareLookupOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("lookup"), QString(), QStringLiteral("字")});
}

QString ReadLookupOptions(const QCommandLineParser& parser, CheckerOptions& options)
{
    if (!parser.isSet(QStringLiteral("lookup")))
        return QString();
    options.lookup = parser.value(QStringLiteral("lookup"));
    if (options.lookup.isEmpty())
        return QStringLiteral("选项 --lookup 缺少取值。");
    return QString();
}

}  // namespace

const CheckerOptionGroup kLookupOptions = {
    DeclareLookupOptions, ReadLookupOptions, u"[--lookup 字]",
    u"  --lookup 字              查字：列出每个字在四部韵书中的读音与韵部，不判断诗\n"};

CheckerOutcome RunLookup(const CheckerOptions& options, QIODevice& standardOutput)
{
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(options.folders.shippedDir);
    if (!books)
        return CannotRun(books.error());
    const QList<CharacterLookup> lookups = LookUpCharacters(*books, options.lookup);
    return WriteOutput(standardOutput,
                       options.json ? LookupAsJson(*books, lookups) : LookupAsText(*books, lookups).toUtf8());
}

}  // namespace yinjian

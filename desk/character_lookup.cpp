#include "desk/character_lookup.h"

#include "rhymebook/pinyin.h"

#include <QSet>

namespace yinjian {

bool CharacterLookup::listed() const
{
    return std::any_of(books.cbegin(), books.cend(), [](const QList<BookReading>& readings) {
        return !readings.isEmpty();
    });
}

CharacterLookup LookUpCharacter(const RhymeBookShelf& books, QStringView character)
{
    CharacterLookup lookup;
    lookup.character = character.toString();
    for (const RhymeBook book : kRhymeBookShelf) {
        if (!books.has(book))
            continue;
        const std::optional<Reading> deciding = books.decidingReading(book, character);
        bool decidedYet = false;
        QList<BookReading>& named = lookup.books[static_cast<std::size_t>(book)];
        const QList<Reading> readings = books.book(book).readings.readingsOf(character);
        // The deciding reading is the last one of its kind in the file.
        for (qsizetype i = readings.size() - 1; i >= 0; --i) {
            const Reading& reading = readings.at(i);
            const bool decides = !decidedYet && deciding && reading == *deciding;
            decidedYet = decidedYet || decides;
            named.prepend({reading, RhymeBookGroupName(book, reading.group), decides});
        }
    }
    const QList<BookReading>& pingshui = lookup.readingsIn(RhymeBook::Pingshui);
    const auto hasTone = [&](Tone tone) {
        return std::any_of(pingshui.cbegin(), pingshui.cend(), [tone](const BookReading& r) { return r.reading.tone == tone; });
    };
    if (hasTone(Tone::Level) && hasTone(Tone::Oblique))
        lookup.standing = books.standings().standingOf(character);
    for (const BookReading& reading : lookup.readingsIn(RhymeBook::NewRhyme)) {
        for (const QStringView syllable : QStringView(reading.reading.source).split(u' ', Qt::SkipEmptyParts)) {
            const QString marked = PinyinWithToneMark(syllable);
            if (!lookup.pinyin.contains(marked))
                lookup.pinyin.append(marked);
        }
    }
    return lookup;
}

QList<CharacterLookup> LookUpCharacters(const RhymeBookShelf& books, QStringView text)
{
    QList<CharacterLookup> lookups;
    QSet<char32_t> seen;
    for (const char32_t codePoint : text.toUcs4()) {
        // An emoji or a symbol is asked about like a character: it gets its
        // 未收 lines rather than no answer at all.
        if (QChar::isSpace(codePoint) || QChar::isPunct(codePoint))
            continue;
        if (seen.contains(codePoint))
            continue;
        seen.insert(codePoint);
        const char32_t units[] = {codePoint};
        lookups.append(LookUpCharacter(books, QString::fromUcs4(units, 1)));
    }
    return lookups;
}

QString ReadingLabel(RhymeBook book, const Reading& reading)
{
    const QString number = book == RhymeBook::CiLin ? QString() : QString::number(reading.group);
    const QString tone = reading.tone == Tone::None ? QString() : ToneName(reading.tone);
    return number + RhymeBookGroupName(book, reading.group) + tone;
}

QString StandingLabel(const PolyphoneStanding& standing)
{
    if (standing.kind != PolyphoneStanding::Distinct)
        return standing.name();
    const QString rare = standing.gloss.isEmpty() ? QStringLiteral("%1声另为一词").arg(ToneName(standing.rareTone()))
                                                  : QStringLiteral("%1声为“%2”义").arg(ToneName(standing.rareTone()), standing.gloss);
    return QStringLiteral("异读（常读%1声，%2）").arg(ToneName(standing.commonTone), rare);
}

QString LookupAsText(const RhymeBookShelf& books, const QList<CharacterLookup>& lookups)
{
    QString text;
    for (const CharacterLookup& lookup : lookups) {
        text += lookup.character;
        if (!lookup.pinyin.isEmpty())
            text += u' ' + lookup.pinyin.join(u' ');
        text += u'\n';
        for (const RhymeBook book : kRhymeBookShelf) {
            if (!books.has(book))
                continue;
            text += QStringLiteral("  ") + RhymeBookTitle(book);
            const QList<BookReading>& readings = lookup.readingsIn(book);
            if (readings.isEmpty())
                text += QStringLiteral(" 未收");
            for (const BookReading& named : readings) {
                const QString reading = ReadingLabel(book, named.reading);
                text += named.decidesCheck ? QStringLiteral(" [%1]").arg(reading) : u' ' + reading;
            }
            if (book == RhymeBook::Pingshui && lookup.standing.kind != PolyphoneStanding::Undecided)
                text += u' ' + StandingLabel(lookup.standing);
            text += u'\n';
        }
    }
    if (!lookups.isEmpty())
        text += QStringLiteral("[ ] 判断正误所取的读音\n");
    return text;
}

}  // namespace yinjian

#include "rhymebook/readings.h"

#include "rhymebook/rhyme_fields.h"

namespace yinjian {

namespace {

// Plain numerals only, as the literal check reads them: "07" and "+7" name no group.
int GroupOf(QStringView field)
{
    if (field.isEmpty() || field.size() > 4 || field.front() == u'0')
        return 0;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

Tone ToneOf(QStringView field)
{
    if (field == u"0")
        return Tone::Level;
    if (field == u"1")
        return Tone::Oblique;
    return Tone::None;
}

}  // namespace

QList<Reading> ReadingIndex::readingsOf(QStringView character) const
{
    return readings_.value(character.toString());
}

Tone ReadingIndex::tonesOf(QStringView character) const
{
    Tone tones = Tone::None;
    for (const Reading& reading : readingsOf(character))
        tones = tones | reading.tone;
    return tones;
}

bool ReadingIndex::contains(QStringView character) const
{
    return readings_.contains(character.toString());
}

ReadingIndex ParseReadings(QStringView text)
{
    ReadingIndex index;
    // A record a line, most characters with one: growing the hash as it fills costs more than the reading.
    index.readings_.reserve(text.count(u'\n'));
    RhymeFieldScanner scanner(text);
    while (!scanner.atEnd()) {
        const QStringView character = scanner.next();
        const QStringView group = scanner.next();
        const QStringView tone = scanner.next();
        const QStringView source = scanner.next();
        Reading reading{ToneOf(tone), GroupOf(group), source.toString()};
        if (character.isEmpty() || (reading.tone == Tone::None && reading.group == 0))
            continue;
        index.readings_[character.toString()].append(std::move(reading));
    }
    return index;
}

}  // namespace yinjian

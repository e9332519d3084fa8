#include "prosody/mandarin_sound.h"

namespace yinjian {

namespace {

// Tone digits 1, 2 are level, 3, 4 oblique.
int ToneClassOfDigit(QChar digit)
{
    if (digit == u'1' || digit == u'2')
        return 1;
    if (digit == u'3' || digit == u'4')
        return 2;
    return 0;
}

QString SyllableOfTone(const QString& source, int tone)
{
    for (const QString& syllable : source.split(u' ', Qt::SkipEmptyParts)) {
        if (ToneClassOfDigit(syllable.back()) == tone)
            return PinyinWithToneMark(syllable);
    }
    return QString();
}

}  // namespace

QString PinyinWithToneMark(const QString& numbered)
{
    if (numbered.size() < 2 || !numbered.back().isDigit())
        return numbered;
    const int tone = numbered.back().digitValue();
    QString syllable = numbered.chopped(1);
    syllable.replace(u'v', u'ü');
    if (tone < 1 || tone > 4)
        return syllable;
    static const QString vowels = QStringLiteral("aeiouü");
    static const QStringList marked = {QStringLiteral("āáǎà"), QStringLiteral("ēéěè"), QStringLiteral("īíǐì"),
                                       QStringLiteral("ōóǒò"), QStringLiteral("ūúǔù"), QStringLiteral("ǖǘǚǜ")};
    // a or e takes the mark, then the o of ou, else the last vowel.
    qsizetype at = syllable.indexOf(u'a');
    if (at < 0)
        at = syllable.indexOf(u'e');
    if (at < 0)
        at = syllable.indexOf(QStringLiteral("ou"));
    if (at < 0) {
        for (qsizetype i = syllable.size() - 1; i >= 0 && at < 0; --i) {
            if (vowels.contains(syllable.at(i)))
                at = i;
        }
    }
    if (at < 0)
        return syllable;
    syllable[at] = marked.at(vowels.indexOf(syllable.at(at))).at(tone - 1);
    return syllable;
}

QString MandarinSoundOf(const QString& character, const Reading& reading, const RhymeBooks& books)
{
    if (books.system == RhymeSystem::NewRhyme)
        return SyllableOfTone(reading.source, reading.tone);
    if (!books.mandarin)
        return QString();
    for (const Reading& mandarin : books.mandarin->readingsOf(character)) {
        if (mandarin.tone == reading.tone) {
            const QString sound = SyllableOfTone(mandarin.source, reading.tone);
            if (!sound.isEmpty())
                return sound;
        }
    }
    return QString();
}

}  // namespace yinjian

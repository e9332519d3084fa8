#include "rhymebook/mandarin_sound.h"

#include "rhymebook/pinyin.h"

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

QString MandarinSoundOf(const QString& character, const Reading& reading, RhymeSystem system,
                        const std::optional<ReadingIndex>& mandarin)
{
    if (system == RhymeSystem::NewRhyme)
        return SyllableOfTone(reading.source, reading.tone);
    if (!mandarin)
        return QString();
    for (const Reading& mandarin : mandarin->readingsOf(character)) {
        if (mandarin.tone == reading.tone) {
            const QString sound = SyllableOfTone(mandarin.source, reading.tone);
            if (!sound.isEmpty())
                return sound;
        }
    }
    return QString();
}

}  // namespace yinjian

#include "rhymebook/mandarin_sound.h"

#include "rhymebook/pinyin.h"

namespace yinjian {

namespace {

// A share of a group's characters below this is chance, not how it sounds.
constexpr double kHeardIn = 0.1;

// Tone digits 1, 2 are level, 3, 4 oblique.
Tone ToneClassOfDigit(QChar digit)
{
    if (digit == u'1' || digit == u'2')
        return Tone::Level;
    if (digit == u'3' || digit == u'4')
        return Tone::Oblique;
    return Tone::None;
}

QString SyllableOfTone(const QString& source, Tone tone)
{
    for (const QString& syllable : source.split(u' ', Qt::SkipEmptyParts)) {
        if (ToneClassOfDigit(syllable.back()) == tone)
            return PinyinWithToneMark(syllable);
    }
    return QString();
}

}  // namespace

QString MandarinSoundOf(const QString& character, const Reading& reading, RhymeSystem system,
                        const std::optional<ReadingIndex>& mandarin, const MandarinRhymeAffinity& affinity)
{
    // The modern books' records carry their pinyin.
    if (system != RhymeSystem::Pingshui)
        return SyllableOfTone(reading.source, reading.tone);
    if (!mandarin)
        return QString();
    // The Mandarin readings in a group the old one's rhymes are heard in;
    // of them one of the same tone, else the likeliest (著 of 鱼 is zhù).
    const Reading* best = nullptr;
    double bestAffinity = 0;
    bool bestSameTone = false;
    const QList<Reading> mandarinReadings = mandarin->readingsOf(character);
    for (const Reading& candidate : mandarinReadings) {
        const double heard = affinity.of(reading.group, candidate.group);
        const bool sameTone = candidate.tone == reading.tone;
        if (heard < kHeardIn || (best && (bestSameTone && !sameTone)))
            continue;
        if (!best || (sameTone && !bestSameTone) || heard > bestAffinity) {
            best = &candidate;
            bestAffinity = heard;
            bestSameTone = sameTone;
        }
    }
    if (!best)
        return QString();
    const QString sound = SyllableOfTone(best->source, reading.tone);
    return sound.isEmpty() ? PinyinWithToneMark(best->source.section(u' ', 0, 0)) : sound;
}

}  // namespace yinjian

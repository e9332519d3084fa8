#include "rhymebook/tone_table.h"

namespace yinjian {

void ToneTable::add(char32_t character, Tone tone)
{
    Tone& tones = character < bmp_.size() ? bmp_[character] : others_[character];
    tones = tones | tone;
}

ToneTable ToneTable::FromDictionary(const RhymeDictionary& dictionary)
{
    ToneTable table;
    for (qsizetype i = 0; i < dictionary.count(); ++i) {
        const RhymeRecord record = dictionary.record(i);
        const Tone tone = record.toneCode == u"0" ? Tone::Level : record.toneCode == u"1" ? Tone::Oblique
                                                                                          : Tone::None;
        const QList<uint> code = record.character.toUcs4();
        if (tone != Tone::None && code.size() == 1)
            table.add(code.front(), tone);
    }
    return table;
}

}  // namespace yinjian

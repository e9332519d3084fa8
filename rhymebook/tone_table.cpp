#include "rhymebook/tone_table.h"

namespace yinjian {

void ToneTable::add(char32_t character, std::uint8_t tone)
{
    if (character < bmp_.size())
        bmp_[character] |= tone;
    else
        others_[character] |= tone;
}

ToneTable ToneTable::FromDictionary(const RhymeDictionary& dictionary)
{
    ToneTable table;
    for (qsizetype i = 0; i < dictionary.count(); ++i) {
        const RhymeRecord record = dictionary.record(i);
        const std::uint8_t tone = record.toneCode == u"0" ? kLevel : record.toneCode == u"1" ? kOblique : 0;
        const QList<uint> code = record.character.toUcs4();
        if (tone != 0 && code.size() == 1)
            table.add(code.front(), tone);
    }
    return table;
}

}  // namespace yinjian

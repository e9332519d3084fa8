#pragma once

#include "rhymebook/rhyme_dictionary.h"
#include "rhymebook/tone.h"

#include <QHash>

#include <vector>

namespace yinjian {

// Every tone a character can be read in, from all its records: recognition
// counts a polyphone as fitting either way, as a poet may have meant it.
class ToneTable {
public:
    // Level, Oblique, Either, or None for a character the dictionary lacks.
    Tone tonesOf(char32_t character) const
    {
        if (character < bmp_.size())
            return bmp_[character];
        return others_.value(character, Tone::None);
    }

    static ToneTable FromDictionary(const RhymeDictionary& dictionary);

private:
    void add(char32_t character, Tone tone);

    std::vector<Tone> bmp_ = std::vector<Tone>(0x10000, Tone::None);
    QHash<char32_t, Tone> others_;
};

}  // namespace yinjian

#pragma once

#include "rhymebook/rhyme_dictionary.h"

#include <QHash>

#include <cstdint>
#include <vector>

namespace yinjian {

// Every tone a character can be read in, from all its records: recognition
// counts a polyphone as fitting either way, as a poet may have meant it.
class ToneTable {
public:
    static constexpr std::uint8_t kLevel = 1;
    static constexpr std::uint8_t kOblique = 2;

    // kLevel, kOblique, both, or 0 for a character the dictionary lacks.
    std::uint8_t tonesOf(char32_t character) const
    {
        if (character < bmp_.size())
            return bmp_[character];
        return others_.value(character, 0);
    }

    static ToneTable FromDictionary(const RhymeDictionary& dictionary);

private:
    void add(char32_t character, std::uint8_t tone);

    std::vector<std::uint8_t> bmp_ = std::vector<std::uint8_t>(0x10000, 0);
    QHash<char32_t, std::uint8_t> others_;
};

}  // namespace yinjian

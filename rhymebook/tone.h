#pragma once

#include <QString>

#include <cstdint>

namespace yinjian {

// A tone as a rhyme book gives it or a pattern asks for it. The values are
// bits, so that Either is Level | Oblique: the tones a polyphone can be read
// in, or a position that takes both. None is a reading without a tone, a
// character no book lists.
enum class Tone : std::uint8_t {
    None = 0,
    Level = 1,
    Oblique = 2,
    Either = 3,
};

constexpr Tone operator|(Tone a, Tone b)
{
    return static_cast<Tone>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Whether the two share a tone: a character read in `read` can fill a
// position that takes `asked`.
constexpr bool Overlaps(Tone asked, Tone read)
{
    return (static_cast<std::uint8_t>(asked) & static_cast<std::uint8_t>(read)) != 0;
}

// Level or Oblique alone: a character of one tone.
constexpr bool IsOneTone(Tone tones)
{
    return tones == Tone::Level || tones == Tone::Oblique;
}

// Oblique for Level and back; None and Either stay as they are.
constexpr Tone Opposite(Tone tone)
{
    return tone == Tone::Level ? Tone::Oblique : tone == Tone::Oblique ? Tone::Level
                                                                       : tone;
}

// 平 for Level, else 仄.
QString ToneName(Tone tone);

}  // namespace yinjian

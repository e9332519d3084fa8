#pragma once

#include <QRect>

namespace yinjian {

// Window layouts are given in twips; 15 twips make a pixel.
inline constexpr int TwipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace yinjian

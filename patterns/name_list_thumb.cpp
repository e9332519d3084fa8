#include "patterns/name_list_thumb.h"

#include <algorithm>
#include <cmath>

namespace yinjian {

qsizetype FirstShownIndexAt(float thumbTop, qsizetype count)
{
    if (thumbTop == thumb::kTrackTop)
        return 0;
    const float ratio = thumb::kTrackHeight / (thumbTop - thumb::kTrackTop);
    const float first = std::floor(static_cast<float>(count) / ratio - 1.0f);
    return first < 0 ? 0 : static_cast<qsizetype>(first);
}

float ThumbTopShowing(qsizetype firstShown, qsizetype count)
{
    if (firstShown <= 0 || count <= 0)
        return thumb::kTrackTop;
    firstShown = std::min(firstShown, count - 1);
    const float bottom = thumb::kTrackTop + thumb::kTrackHeight;
    // The exact top, then nudged to where single precision agrees.
    float top = std::min(bottom, thumb::kTrackTop
                                     + static_cast<float>(firstShown + 1) * thumb::kTrackHeight
                                           / static_cast<float>(count));
    while (top < bottom && FirstShownIndexAt(top, count) < firstShown)
        top = std::nextafter(top, bottom);
    while (top > thumb::kTrackTop && FirstShownIndexAt(top, count) > firstShown)
        top = std::nextafter(top, thumb::kTrackTop);
    return top;
}

void NameListThumb::Press(float pointerY)
{
    dragging_ = true;
    grabOffset_ = pointerY - top_;
}

bool NameListThumb::Move(float pointerY)
{
    if (!dragging_)
        return false;
    float newTop = top_ + ((pointerY - top_) - grabOffset_);
    if (newTop < thumb::kTrackTop)
        newTop = thumb::kTrackTop;
    if (newTop > thumb::kTrackTop + thumb::kTrackHeight)
        newTop = thumb::kTrackTop + thumb::kTrackHeight;
    top_ = newTop;
    return true;
}

}  // namespace yinjian

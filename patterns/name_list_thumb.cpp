#include "patterns/name_list_thumb.h"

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

#pragma once

#include <QtGlobal>

namespace yinjian {

// The pattern manager scrolls its name list with a thumb dragged along a
// hidden track. All positions are in twips of the window's client area; the
// arithmetic is single precision, so the list lands on the same pattern for
// the same thumb position as it always has.
namespace thumb {

inline constexpr float kLeft = 3120;
inline constexpr float kSize = 185;
inline constexpr float kTrackTop = 2040;
inline constexpr float kTrackHeight = 6015;

}  // namespace thumb

// The first shown index for a thumb top: 0 at the track's top, else the
// floor of count / (height / (top - trackTop)) - 1, never below 0. There is no
// upper clamp: at the track's bottom edge slot 0 shows the last pattern.
qsizetype FirstShownIndexAt(float thumbTop, qsizetype count);

// The inverse, for the wheel, the keys and clicks on the rail: a thumb top on
// the track that shows firstShown (at most the last pattern) in slot 0.
float ThumbTopShowing(qsizetype firstShown, qsizetype count);

// The thumb and its drag: press, motion while pressed, release.
class NameListThumb {
public:
    float top() const { return top_; }
    bool dragging() const { return dragging_; }

    // pointerY is the pointer's vertical position in the window.
    void Press(float pointerY);
    // Moves the thumb so the grabbed point stays under the pointer, within
    // the track's top and its bottom edge; false (and no move) when not dragging.
    bool Move(float pointerY);
    void Release() { dragging_ = false; }
    void MoveToTop() { top_ = thumb::kTrackTop; }
    void MoveTo(float top) { top_ = top; }

private:
    float top_ = thumb::kTrackTop;
    bool dragging_ = false;
    float grabOffset_ = 0;
};

}  // namespace yinjian

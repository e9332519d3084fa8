#pragma once

#include <QRect>

namespace yinjian {

// Where a tool panel of the given size goes beside a window: right of its
// frame, else left of it; where neither side has room (a small screen),
// beside the part of the window that must stay in sight, on whichever side
// of it has more room, narrowed to that room but never below minimumWidth.
QRect PlacePanel(const QRect& screen, const QRect& windowFrame, const QRect& keepInSight, const QSize& panel,
                 int minimumWidth);

}  // namespace yinjian

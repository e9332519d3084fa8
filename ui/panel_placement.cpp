#include "ui/panel_placement.h"

#include <algorithm>

namespace yinjian {

namespace {

constexpr int kGap = 8;

}  // namespace

QRect PlacePanel(const QRect& screen, const QRect& windowFrame, const QRect& keepInSight, const QSize& panel,
                 int minimumWidth)
{
    // Ends are exclusive throughout: x() + width(), not right().
    const int screenEnd = screen.x() + screen.width();
    const int frameEnd = windowFrame.x() + windowFrame.width();
    const int keepEnd = keepInSight.x() + keepInSight.width();
    const int height = std::min(panel.height(), screen.height());
    const int top = std::clamp(windowFrame.y(), screen.y(), screen.y() + screen.height() - height);
    if (frameEnd + kGap + panel.width() <= screenEnd)
        return QRect(frameEnd + kGap, top, panel.width(), height);
    if (windowFrame.x() - kGap - panel.width() >= screen.x())
        return QRect(windowFrame.x() - kGap - panel.width(), top, panel.width(), height);

    const int roomLeft = keepInSight.x() - kGap - screen.x();
    const int roomRight = screenEnd - keepEnd - kGap;
    const int width = std::clamp(std::max(roomLeft, roomRight), minimumWidth, std::max(minimumWidth, panel.width()));
    const int left = roomLeft >= roomRight ? std::max(screen.x(), keepInSight.x() - kGap - width)
                                           : std::min(keepEnd + kGap, screenEnd - width);
    return QRect(left, top, width, height);
}

}  // namespace yinjian

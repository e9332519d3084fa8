#include "writing/scrolling_list.h"

#include <algorithm>
#include <cmath>

namespace yinjian {

ScrollingList MakeScrollingList(int slotCount)
{
    ScrollingList list;
    list.slotCount = slotCount;
    for (int i = 0; i < slotCount; ++i)
        list.texts.append(QString());
    return list;
}

qsizetype FirstShownIndex(qsizetype count, int position)
{
    const double fraction = static_cast<double>(position) / kScrollMaximum;
    return static_cast<qsizetype>(std::floor(static_cast<double>(count) * fraction));
}

int PositionShowing(qsizetype count, qsizetype firstShown)
{
    if (count <= 0 || firstShown <= 0)
        return 0;
    if (firstShown >= count)
        return kScrollMaximum;
    auto position = static_cast<int>(std::ceil(static_cast<double>(firstShown) * kScrollMaximum / count));
    position = std::clamp(position, 0, kScrollMaximum);
    // The estimate can land a step off either way in double precision.
    while (position < kScrollMaximum && FirstShownIndex(count, position) < firstShown)
        ++position;
    while (position > 0 && FirstShownIndex(count, position - 1) >= firstShown)
        --position;
    return position;
}

void ScrollList(ScrollingList& list, const QStringList& entries, int position)
{
    list.firstShown = FirstShownIndex(entries.size(), position);
    for (int i = 0; i < list.slotCount; ++i) {
        const qsizetype entry = list.firstShown + i;
        list.texts[i] = entry < entries.size() ? entries.at(entry) : QString();
    }
}

}  // namespace yinjian

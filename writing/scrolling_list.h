#pragma once

#include <QString>
#include <QStringList>

namespace yinjian {

// A list of a few text slots over a library, moved by a scrollbar that runs
// from 0 at the top to kScrollMaximum at the bottom. Slot i shows the entry
// at firstShown + i, or nothing past the last entry.
inline constexpr int kScrollMaximum = 32767;

struct ScrollingList {
    int slotCount = 0;
    qsizetype firstShown = 0;
    QStringList texts;  // what each slot shows
};

ScrollingList MakeScrollingList(int slotCount);

// The first shown index for a scrollbar position: floor(count × (v ÷ 32767))
// in double precision, so a product that is whole in exact arithmetic can
// fall just below it (151 patterns at 3255 show from 14, not 15). The bottom
// shows every slot empty.
qsizetype FirstShownIndex(qsizetype count, int position);

// The smallest scrollbar position whose first shown index reaches
// firstShown: how the arrows and the mouse wheel move a list by whole slots.
int PositionShowing(qsizetype count, qsizetype firstShown);

// Moves the list to the scrollbar position and redraws its slots from the
// library's entries.
void ScrollList(ScrollingList& list, const QStringList& entries, int position);

}  // namespace yinjian

#pragma once

#include <QtGlobal>

namespace yinjian {

// How the lists of the windows move by whole entries: the mouse wheel, the
// arrow keys and the page keys. A list shows slotCount entries from its first
// shown index over count entries.

inline constexpr int kSlotsPerWheelNotch = 3;

// Gathers the wheel's angle deltas (a notch is 120, touchpads send less) into
// whole notches, so a slow touchpad scroll still moves the list.
class WheelNotches {
public:
    // The whole notches gathered so far, positive when the wheel turned away
    // from the user (up); what is left over waits for the next event.
    int Take(int angleDelta);

private:
    int remainder_ = 0;
};

// The last first shown index that still fills the slots (0 when every entry
// fits): the wheel and the keys stop there rather than scroll into emptiness.
qsizetype LastFullFirstShown(qsizetype count, int slotCount);

// The first shown index after the wheel turned that many notches.
qsizetype FirstShownAfterWheel(qsizetype firstShown, int notches, qsizetype count, int slotCount);

enum class ListStep {
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End
};

// The first shown index after a scrollbar's arrow (a slot) or a click in its
// track (a page of slots), exactly, whatever the size of the library; as far
// as the scrollbar's bottom, where every slot is empty.
qsizetype FirstShownAfterStep(qsizetype firstShown, ListStep step, qsizetype count, int slotCount);

// The entry chosen from the keyboard and the list's first shown index; the
// list follows the chosen entry so it always stands in a slot. -1 chooses
// nothing.
struct ListChoice {
    qsizetype chosen = -1;
    qsizetype firstShown = 0;

    bool operator==(const ListChoice&) const = default;
};

// The choice after a key. The first key in a list without a choice chooses
// the entry in its first slot.
ListChoice StepChoice(ListChoice choice, ListStep step, qsizetype count, int slotCount);

// The slot that shows the chosen entry, or -1 when it is scrolled out of view.
int ChosenSlot(const ListChoice& choice, int slotCount);

}  // namespace yinjian

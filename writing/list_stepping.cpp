#include "writing/list_stepping.h"

#include <algorithm>

namespace yinjian {

namespace {

constexpr int kWheelNotch = 120;  // angle delta of one notch, in eighths of a degree

}  // namespace

int WheelNotches::Take(int angleDelta)
{
    remainder_ += angleDelta;
    const int notches = remainder_ / kWheelNotch;
    remainder_ -= notches * kWheelNotch;
    return notches;
}

qsizetype LastFullFirstShown(qsizetype count, int slotCount)
{
    return std::max<qsizetype>(0, count - slotCount);
}

qsizetype FirstShownAfterWheel(qsizetype firstShown, int notches, qsizetype count, int slotCount)
{
    const qsizetype target = firstShown - qsizetype{notches} * kSlotsPerWheelNotch;
    // A list scrolled past its end by its scrollbar comes back from there.
    const qsizetype last = std::max(LastFullFirstShown(count, slotCount), std::min(firstShown, count));
    return std::clamp<qsizetype>(target, 0, last);
}

qsizetype FirstShownAfterStep(qsizetype firstShown, ListStep step, qsizetype count, int slotCount)
{
    qsizetype target = firstShown;
    switch (step) {
    case ListStep::Up: target -= 1; break;
    case ListStep::Down: target += 1; break;
    case ListStep::PageUp: target -= slotCount; break;
    case ListStep::PageDown: target += slotCount; break;
    case ListStep::Home: target = 0; break;
    case ListStep::End: target = count; break;
    }
    return std::clamp<qsizetype>(target, 0, std::max<qsizetype>(count, 0));
}

ListChoice StepChoice(ListChoice choice, ListStep step, qsizetype count, int slotCount)
{
    if (count <= 0)
        return {-1, 0};
    if (choice.chosen < 0 || choice.chosen >= count) {
        choice.chosen = std::clamp<qsizetype>(choice.firstShown, 0, count - 1);
    } else {
        switch (step) {
        case ListStep::Up: choice.chosen -= 1; break;
        case ListStep::Down: choice.chosen += 1; break;
        case ListStep::PageUp: choice.chosen -= slotCount; break;
        case ListStep::PageDown: choice.chosen += slotCount; break;
        case ListStep::Home: choice.chosen = 0; break;
        case ListStep::End: choice.chosen = count - 1; break;
        }
        choice.chosen = std::clamp<qsizetype>(choice.chosen, 0, count - 1);
    }
    if (choice.chosen < choice.firstShown)
        choice.firstShown = choice.chosen;
    else if (choice.chosen >= choice.firstShown + slotCount)
        choice.firstShown = choice.chosen - slotCount + 1;
    return choice;
}

int ChosenSlot(const ListChoice& choice, int slotCount)
{
    const qsizetype slot = choice.chosen - choice.firstShown;
    return choice.chosen >= 0 && slot >= 0 && slot < slotCount ? static_cast<int>(slot) : -1;
}

}  // namespace yinjian

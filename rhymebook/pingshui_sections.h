#pragma once

#include <QList>

namespace yinjian {

// The 词林正韵 sections (1 to 19) that a Pingshui group falls in: two for a
// group the ci rhyme book splits (元, 佳, 灰 and their rising and departing
// groups), none for a number that names no group.
QList<int> CiSectionsOfPingshuiGroup(int group);

// Whether two different level Pingshui groups are neighbours, so that a
// rhyming first line of regulated verse may borrow one for the other.
bool AreNeighbourGroups(int group, int other);

}  // namespace yinjian

#include "rhymebook/mandarin_rhyme_affinity.h"

#include <QSet>

namespace yinjian {

MandarinRhymeAffinity::MandarinRhymeAffinity(const ReadingIndex& pingshui, const ReadingIndex& mandarin)
{
    for (const QString& character : pingshui.characters()) {
        QSet<int> mandarinGroups;
        for (const Reading& reading : mandarin.readingsOf(character))
            mandarinGroups.insert(reading.group);
        if (mandarinGroups.isEmpty())
            continue;
        for (const Reading& reading : pingshui.readingsOf(character)) {
            ++listed_[reading.group];
            for (const int group : mandarinGroups)
                ++shared_[reading.group][group];
        }
    }
}

double MandarinRhymeAffinity::of(int pingshuiGroup, int mandarinGroup) const
{
    const int listed = listed_.value(pingshuiGroup);
    return listed == 0 ? 0 : double(shared_.value(pingshuiGroup).value(mandarinGroup)) / listed;
}

}  // namespace yinjian

#pragma once

// What the judgement surveys ask of the readings: a character's tones, its
// level rhyme groups, and the characters of one tone only to put in as faults.

#include "rhymebook/readings.h"

#include <QSet>
#include <QStringList>

namespace yinjian {

inline QSet<int> TonesOf(const ReadingIndex& readings, const QString& character)
{
    QSet<int> tones;
    for (const Reading& reading : readings.readingsOf(character)) {
        if (reading.tone != 0)
            tones.insert(reading.tone);
    }
    return tones;
}

inline QSet<int> LevelGroupsOf(const ReadingIndex& readings, const QString& character)
{
    QSet<int> groups;
    for (const Reading& reading : readings.readingsOf(character)) {
        if (reading.tone == 1)
            groups.insert(reading.group);
    }
    return groups;
}

// The characters of the texts with one tone only, by that tone (1 level, 2
// oblique), in the order they first stand.
inline std::array<QStringList, 3> OneToneCharacters(const ReadingIndex& readings, const QList<QStringList>& texts)
{
    std::array<QStringList, 3> oneTone;
    QSet<QString> seen;
    for (const QStringList& lines : texts) {
        for (const QString& line : lines) {
            for (const QChar c : line) {
                const QString character(c);
                if (c.isPunct() || seen.contains(character))
                    continue;
                seen.insert(character);
                if (const QSet<int> tones = TonesOf(readings, character); tones.size() == 1)
                    oneTone[static_cast<std::size_t>(*tones.begin())].append(character);
            }
        }
    }
    return oneTone;
}

}  // namespace yinjian

#pragma once

// What the judgement surveys ask of the readings: a character's
// level rhyme groups, and the characters of one tone only to put in as faults.

#include "rhymebook/readings.h"

#include <QSet>
#include <QStringList>

namespace yinjian {

inline QSet<int> LevelGroupsOf(const ReadingIndex& readings, const QString& character)
{
    QSet<int> groups;
    for (const Reading& reading : readings.readingsOf(character)) {
        if (reading.tone == Tone::Level)
            groups.insert(reading.group);
    }
    return groups;
}

// The characters of the texts with one tone only, in the order they first stand.
struct OneToneCharacters {
    QStringList level;
    QStringList oblique;

    const QStringList& of(Tone tone) const { return tone == Tone::Level ? level : oblique; }
};

inline OneToneCharacters OneToneCharactersOf(const ReadingIndex& readings, const QList<QStringList>& texts)
{
    OneToneCharacters oneTone;
    QSet<QString> seen;
    for (const QStringList& lines : texts) {
        for (const QString& line : lines) {
            for (const QChar c : line) {
                const QString character(c);
                if (c.isPunct() || seen.contains(character))
                    continue;
                seen.insert(character);
                if (const Tone tones = readings.tonesOf(character); IsOneTone(tones))
                    (tones == Tone::Level ? oneTone.level : oneTone.oblique).append(character);
            }
        }
    }
    return oneTone;
}

}  // namespace yinjian

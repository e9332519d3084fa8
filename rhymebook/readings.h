#pragma once

#include "model/result.h"
#include "rhymebook/tone.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace yinjian {

// One reading of a character as a four-field dictionary lists it.
struct Reading {
    Tone tone = Tone::None;  // Level, Oblique, or None for a record without one
    int group = 0;           // group or section number, 0 none
    QString source;          // the fourth field: Middle Chinese reading, or pinyin with tone digit

    bool operator==(const Reading&) const = default;
};

// Every reading of every character of a dictionary (psy.dat, zhxy.dat,
// clzy.dat), not only the one that decides the literal check: a judgement
// that weighs polyphones needs them all.
class ReadingIndex {
public:
    // In file order; empty for a character the dictionary does not list.
    QList<Reading> readingsOf(QStringView character) const;
    // Every tone the character is read in: Either for a polyphone of both,
    // None for a character not listed.
    Tone tonesOf(QStringView character) const;
    bool contains(QStringView character) const;
    qsizetype characterCount() const { return readings_.size(); }
    QStringList characters() const { return readings_.keys(); }

private:
    friend ReadingIndex ParseReadings(QStringView text);
    QHash<QString, QList<Reading>> readings_;
};

// Reads already-decoded dictionary text with the dictionaries' field syntax.
// Records with neither a tone code nor a group are kept out.
ReadingIndex ParseReadings(QStringView text);

}  // namespace yinjian

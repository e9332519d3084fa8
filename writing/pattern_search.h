#pragma once

#include "model/pattern_library.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace yinjian {

// What a pattern can be found by.
struct PatternSearchKeys {
    QString name;
    QStringList aliases;           // other names of its tune
    QList<QStringList> syllables;  // per character of the name: its readings, toneless, lower case
    QStringList spellings;         // whole spellings of the tune (full pinyin, initials), lower case
    int characters = 0;            // the characters a poem of this pattern has
};

// The characters a poem of this rhythm table holds: its tone symbols.
int CharacterCount(const QString& rhythmTable);

// The toneless syllables of a reading field such as "zheng1 ding1".
QStringList Syllables(const QString& readings);

// Where the keys of one pattern come from, beyond its own name and table.
struct PatternKeySources {
    std::function<QStringList(const QString& patternName)> aliasesOf;
    std::function<QStringList(const QString& patternName)> spellingsOf;
    std::function<QStringList(QChar character)> syllablesOf;
};

QList<PatternSearchKeys> PatternSearchKeysOf(const PatternLibrary& library, const PatternKeySources& sources);

// The search box over a pattern list. A query of digits (optionally followed
// by 字) finds patterns of that many characters; a query of Latin letters
// finds names by pinyin, where every character may be typed in full or by its
// first letter ("yll", "yulinl", "yulinling"); any other query finds names and
// aliases that contain it.
class PatternSearch {
public:
    PatternSearch() = default;
    explicit PatternSearch(QList<PatternSearchKeys> keys);

    qsizetype size() const { return keys_.size(); }

    // The positions of the matching patterns, best first: exact names, then
    // those that start with the query, then the rest, each in library order.
    // An empty query finds every pattern in library order.
    QList<qsizetype> Find(const QString& query) const;

private:
    QList<PatternSearchKeys> keys_;
};

}  // namespace yinjian

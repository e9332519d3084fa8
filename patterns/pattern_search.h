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

// A pattern the search found: its position in the list, and the other name
// of its tune the query found it by, when its own name did not match.
struct FoundPattern {
    qsizetype position = 0;
    QString alias;

    bool operator==(const FoundPattern&) const = default;
};

// How a found pattern is listed: "百字令 → 念奴娇" when found by an alias.
QString FoundPatternName(const QString& patternName, const QString& alias);

// How a list of found patterns is listed: the alias shown where a run of
// forms found by it begins, the forms after it by their own names, as the
// narrow lists have no room to repeat it ("百字令 → 念奴娇", "念奴娇·100字之二" …).
QStringList FoundPatternNames(const QList<FoundPattern>& found,
                              const std::function<QString(qsizetype position)>& nameAt);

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

    // The matching patterns, best first: exact names, then
    // those that start with the query, then the rest, each in library order.
    // An empty query finds every pattern in library order.
    QList<FoundPattern> Find(const QString& query) const;

private:
    QList<PatternSearchKeys> keys_;
};

}  // namespace yinjian

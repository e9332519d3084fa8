#pragma once

#include "model/result.h"
#include "rhymebook/tone.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace yinjian {

// The rhyme systems a poem can be marked and judged by, each with a
// dictionary file of its own.
enum class RhymeSystem {
    Pingshui,     // psy.dat, 108 groups
    NewRhyme,     // zhxy.dat, 14 groups
    CommonRhyme,  // zhty.dat, 16 groups: 中华通韵, the standard of 2019
};

QString RhymeFileName(RhymeSystem system);
// "平水韵", "中华新韵", "中华通韵".
QString RhymeSystemTitle(RhymeSystem system);

// One row of a group-name table: the group number as its plain numeral, and
// the group's one-character name.
struct RhymeGroup {
    QString number;
    QString name;
};

const std::vector<RhymeGroup>& RhymeGroups(RhymeSystem system);
// A group's name as the rhyme books print it, for prose: the table above
// files 庚 as 筐, 寘 as 置 and 祃 as 驾; 中华通韵 writes the ordinal before
// the name (四衣). Empty for a number outside the book.
QString ClassicalGroupName(RhymeSystem system, int group);

// The first three fields of a dictionary record; the fourth is dropped.
struct RhymeRecord {
    QString character;
    QString groupNumber;
    QString toneCode;

    bool operator==(const RhymeRecord&) const = default;
};

// A dictionary as read from its file: the records in file order, and an
// index from character to answer. The index gives the same answer as going
// through the records in file order (the last matching record with a tone
// code "0" or "1" decides the tone; independently, the last matching record
// whose group number is in the system's table decides the group).
class RhymeDictionary {
public:
    qsizetype count() const { return static_cast<qsizetype>(recordStarts_.size()); }
    RhymeRecord record(qsizetype index) const;

    // Groups: 0 none, else the group number, each as the system's own
    // table reads the file.
    struct Answer {
        Tone tone = Tone::None;
        int pingshuiGroup = 0;
        int newRhymeGroup = 0;
        int commonRhymeGroup = 0;

        int groupIn(RhymeSystem system) const;
    };
    Answer answerFor(QStringView character) const;

private:
    friend RhymeDictionary ParseRhymeDictionary(const QString& text, const QStringList* texts);

    bool isIndexed(QStringView character) const
    {
        if (indexesAll_)
            return true;
        if (character.size() != 1)
            return isIndexedLonger(character);
        const char16_t unit = character.front().unicode();
        return indexedSingleUnits_[unit / 64] >> (unit % 64) & 1;
    }
    bool isIndexedLonger(QStringView character) const;
    void addToIndex(QStringView character, QStringView groupNumber, QStringView toneCode);
    Answer scanFor(QStringView character) const;

    QString text_;                            // the decoded file
    std::vector<std::int32_t> recordStarts_;  // where each record begins in it
    // Packed answers, by UTF-16 code unit for one-unit characters (nearly
    // all of them), by text for any longer character field.
    QHash<char16_t, std::uint32_t> singleUnitAnswers_;
    QHash<QString, std::uint32_t> longerAnswers_;
    // When the index was built for some characters only: which ones. Other
    // characters are answered by going through the records.
    bool indexesAll_ = true;
    std::vector<std::uint64_t> indexedSingleUnits_;
    QSet<QString> indexedLonger_;
};

// Reads the records of a dictionary text and indexes every character, or
// only the characters of the given texts, which is much quicker when a few
// are wanted.
RhymeDictionary ParseRhymeDictionary(const QString& text, const QStringList* texts = nullptr);

// "○", "●" or "空".
QString ToneMarkOf(const RhymeDictionary& dictionary, QStringView character);

// The group's name from the system's table, or "空".
QString GroupNameOf(const RhymeDictionary& dictionary, RhymeSystem system, QStringView character);

}  // namespace yinjian

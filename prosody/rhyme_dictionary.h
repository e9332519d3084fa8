#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// The two rhyme systems, each with a dictionary file of its own.
enum class RhymeSystem {
    Pingshui,  // psy.dat, 108 groups
    NewRhyme,  // zhxy.dat, 14 groups
};

QString RhymeFileName(RhymeSystem system);

// One row of a group-name table: the group number as its plain numeral, and
// the group's one-character name.
struct RhymeGroup {
    QString number;
    QString name;
};

const std::vector<RhymeGroup>& RhymeGroups(RhymeSystem system);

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
    qsizetype count() const { return static_cast<qsizetype>(records_.size()); }
    RhymeRecord record(qsizetype index) const;

    // Tone: 0 none, 1 level, 2 oblique. Groups: 0 none, else the group number.
    struct Answer {
        int tone = 0;
        int pingshuiGroup = 0;
        int newRhymeGroup = 0;
    };
    Answer answerFor(const QString& character) const;

private:
    friend RhymeDictionary ParseRhymeDictionary(const QString& text);

    struct Span {
        std::int32_t start = 0;
        std::int32_t length = 0;
    };
    struct RecordSpans {
        Span character;
        Span groupNumber;
        Span toneCode;
    };

    QString text_;  // the decoded file; records point into it
    std::vector<RecordSpans> records_;
    // Packed answers, by UTF-16 code unit for one-unit characters (nearly
    // all of them), by text for any longer character field.
    std::vector<std::uint16_t> singleUnitAnswers_;
    QHash<QString, std::uint16_t> longerAnswers_;
};

// Reads the fields of a dictionary text: commas and line ends both separate
// fields; blanks before a field are skipped; a field opening with a double
// quote runs to the next double quote; every four fields are a record.
RhymeDictionary ParseRhymeDictionary(const QString& text);

struct RhymeDictionaryLoad {
    RhymeDictionary dictionary;
    QString error;  // names the file; set when it is missing, unreadable or not GBK
};

// Reads the system's file from the data folder afresh. A file that cannot be
// read is an error, never an empty dictionary: marking every character "空"
// would be a wrong verdict given as a real one.
RhymeDictionaryLoad LoadRhymeDictionary(RhymeSystem system, const QString& dataDir);

// "○", "●" or "空".
QString ToneMarkOf(const RhymeDictionary& dictionary, const QString& character);

// The group's name from the system's table, or "空".
QString GroupNameOf(const RhymeDictionary& dictionary, RhymeSystem system, const QString& character);

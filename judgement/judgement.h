#pragma once

#include "judgement/rows_by_rhythm_table.h"
#include "model/result.h"
#include "rhymebook/mandarin_rhyme_affinity.h"
#include "rhymebook/polyphone_standing.h"
#include "rhymebook/readings.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"
#include "rhymebook/tone.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace yinjian {

// One finding of the judgement. Line and position count from 1; line 0 is
// the whole poem, position 0 the whole line.
struct VerdictItem {
    enum Kind {
        Fault,
        Excused,
        Note
    };
    int line = 0;
    int pos = 0;
    Kind kind = Note;
    QString rule;     // 孤平, 对句相救, 首句借邻韵, 多音字, 未收字 …
    QString message;  // plain Chinese for the poet
    // What would mend a fault at the position, for offering characters:
    // the tone (Either when any will do), the group of the dictionary
    // in use a rhyme must join, or the 词林正韵 section a ci rhyme must join.
    Tone requiredTone = Tone::Either;
    int rhymeGroup = 0;
    int ciSection = 0;

    bool operator==(const VerdictItem&) const = default;
};

// 合律 when no item is a fault.
struct Verdict {
    bool ok = true;
    QList<VerdictItem> items;
};

// "fault", "excused" or "note", as the command line writes them.
QString VerdictKindName(VerdictItem::Kind kind);
// "合律" or "出律".
QString VerdictSummary(const Verdict& verdict);

// What the judgement reads: every reading of the system's dictionary; for
// Pingshui the Mandarin readings, to name a polyphone's sound, the ci rhyme
// sections (词林正韵) and the standing of the polyphones' readings when the
// data folder has them.
struct RhymeBooks {
    RhymeSystem system = RhymeSystem::Pingshui;
    ReadingIndex readings;
    std::optional<ReadingIndex> mandarin;
    MandarinRhymeAffinity mandarinAffinity;  // with the Mandarin readings
    std::optional<ReadingIndex> ciSections;
    std::optional<PolyphoneStandings> standings;
    // Of the shipped ci forms, when the data folder has them.
    RowsByRhythmTable stanzaStarts;
    RowsByRhythmTable rhymeChanges;
    FreedRhymesByRhythmTable freedRhymes;
};

// What the judgement reads of the shelf for the system: the system's own
// book must be there, the others are used when present.
ShelfRequest ShelfForJudgement(RhymeSystem system);
// The judgement's books, shared with the shelf (nothing is copied), and the
// forms' stanzas and rhyme changes from the data folder.
Result<RhymeBooks> RhymeBooksOn(const RhymeBookShelf& shelf, RhymeSystem system, const QString& dataDir);
Result<RhymeBooks> LoadRhymeBooks(RhymeSystem system, const QString& dataDir);

// Where the position-th character the judgement counts stands in the line
// as written (punctuation and annotations in brackets are not counted), for
// putting the cursor there; the end of the line when it is shorter.
int CharacterColumn(const QString& line, int position);

// Judges the lines against the pattern rows as a teacher of 格律 would:
// every reading of a character counts (the rare one of a 异读 polyphone only
// where its word is written), regulated verse by its classical
// rules (一三五不论, 孤平, 三平尾, 拗救, 粘对), rhymes by group. Slot i of
// either list is line i + 1; lines are cleaned as the marking cleans them.
Verdict JudgePoem(const QStringList& patternRows, const QStringList& lines, const RhymeBooks& books);

}  // namespace yinjian

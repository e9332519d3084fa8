#pragma once

#include "judgement/judgement.h"
#include "rhymebook/polyphone_standing.h"

#include <QList>
#include <QString>

namespace yinjian {

// A written character with the readings that give it a tone, and the one the
// judgement takes.
struct JudgedCharacter {
    QString text;
    // Tone-bearing, in file order: the dictionaries list the commoner tone
    // last, and within a tone the commoner group last.
    QList<Reading> readings;
    int taken = -1;           // index into readings, -1 while open
    bool rhymeFixed = false;  // the rhyme agreement chose the reading
    // A polyphone's standing; for a 异读 character the word of the line
    // that calls for its rare reading (empty when none does) and that
    // reading as a message names it: 读平声（尤韵）为“否”义.
    PolyphoneStanding standing;
    QString rareWord;
    QString rareReading;

    bool listed() const { return !readings.isEmpty(); }
    bool canBe(Tone tone) const;
    bool hasBothTones() const { return canBe(Tone::Level) && canBe(Tone::Oblique); }
    // Level or Oblique once taken; None for a character the dictionary does not list.
    Tone tone() const { return taken < 0 ? Tone::None : readings.at(taken).tone; }
    Tone literalTone() const { return readings.isEmpty() ? Tone::None : readings.last().tone; }
    // Away from a rhyme, a 异读 character takes its rare reading where its
    // word is written, or, when that reading lives in words of its own, as
    // a deviation to name; one whose rare reading poets never use, never.
    bool mayTake(Tone tone) const
    {
        return canBe(tone) && (tone != standing.rareTone() || !rareWord.isEmpty() || standing.rareReadingLives());
    }
    bool barred(Tone tone) const { return canBe(tone) && !mayTake(tone); }
    // The tone taken where the position asks for none: a 异读 character's
    // common one, else the literal check's.
    Tone usualTone() const;
    // Takes the last (commonest) reading of the tone, when there is one.
    void take(Tone tone);
};

struct JudgedLine {
    int number = 0;   // 1-based slot
    QString pattern;  // the row as laid
    QString raw;      // the line as written
    QList<JudgedCharacter> characters;
    bool judged = true;  // false when its length does not match its row

    qsizetype size() const { return characters.size(); }
    JudgedCharacter& at(int position) { return characters[position - 1]; }
    const JudgedCharacter& at(int position) const { return characters.at(position - 1); }
    QChar symbol(int position) const { return position <= pattern.size() ? pattern.at(position - 1) : QChar(); }
};

// 一, 十二, 一百零五, 一千, 三十万: for 第三句, 第十二字, 写了一百零五字.
QString ChineseNumber(qint64 n);
QString LineName(int line);                    // 第三句
QString PositionName(int line, int position);  // 第三句第四字
QString Quoted(const QString& text);           // “家”

// The fault of a 异读 character whose rare reading alone would give the
// required tone: 读平声（尤韵）为“否”义，此处当读仄声，应平而仄.
QString RareReadingFault(const JudgedCharacter& character, Tone required);

VerdictItem Item(int line, int pos, VerdictItem::Kind kind, const QString& rule, const QString& message);
// The item with what would mend it.
VerdictItem Needing(VerdictItem item, Tone tone, int rhymeGroup = 0, int ciSection = 0);

}  // namespace yinjian

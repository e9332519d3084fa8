#pragma once

#include "model/result.h"
#include "rhymebook/tone.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace yinjian {

// How the two readings of a polyphone (a level and an oblique one) stand in
// poetry, from polyphones.dat.
struct PolyphoneStanding {
    enum Kind {
        Undecided,  // too rarely used to say: either reading fits
        BothLive,   // 两读: poets use both readings, either fits
        Distinct,   // 异读: the rare reading is another word
    };
    Kind kind = Undecided;
    Tone commonTone = Tone::None;  // Level or Oblique
    QString gloss;                 // the rare reading's word, when known
    QStringList words;             // the words that call for the rare reading

    // The tone of a 异读 character's rare reading, None for any other.
    Tone rareTone() const { return kind == Distinct ? Opposite(commonTone) : Tone::None; }
    // "两读", "异读" or empty.
    QString name() const;
    // Whether the rare reading lives in words of its own: three or more
    // (将帅's 诸将 大将 上将 …), not one chance pairing.
    bool rareReadingLives() const { return words.size() >= 3; }
    // The word around `position` (counted from 0) of `text` that calls for
    // the rare reading, empty when none does.
    QString rareWordAt(QStringView text, qsizetype position) const;
};

class PolyphoneStandings {
public:
    // Undecided for a character the file does not list.
    PolyphoneStanding standingOf(QStringView character) const { return standings_.value(character.toString()); }
    qsizetype size() const { return standings_.size(); }

private:
    friend Result<PolyphoneStandings> ParsePolyphoneStandings(QStringView text);
    QHash<QString, PolyphoneStanding> standings_;
};

inline const QString kPolyphonesFileName = QStringLiteral("polyphones.dat");

// Lines "character,standing,tone,gloss,words,uses". A line it cannot read is
// an error naming it ("第3行“…”：…"): a standing lost in silence would
// change verdicts without a word.
Result<PolyphoneStandings> ParsePolyphoneStandings(QStringView text);
// Reads a GBK polyphones file; a missing, unreadable or damaged one is an
// error naming it.
Result<PolyphoneStandings> LoadPolyphoneStandings(const QString& filePath);

}  // namespace yinjian

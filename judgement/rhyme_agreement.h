#pragma once

#include "judgement/judged_line.h"
#include "judgement/rows_by_rhythm_table.h"

#include <QList>

namespace yinjian {

// What the rhymes of a regulated poem turned out to be.
struct RegulatedRhymes {
    bool oblique = false;          // rhymes on oblique tones: judged as 古绝
    bool firstLineRhymes = false;  // the first line's end rhymes (its own group or a neighbour)
};

// The lines whose rows end in "△" (the first line: whatever its row ends in)
// must share one group, a rhyming first line may take a neighbouring group
// (Pingshui only). Takes the readings of the rhyme characters.
RegulatedRhymes AgreeRegulatedRhymes(QList<JudgedLine>& lines, const RhymeBooks& books, QList<VerdictItem>& items);

// The rows of a ci form its rhythm table cannot mark (1-based): where a
// later stanza begins, where the rhyme changes within a tone, the rhymes
// its table leaves "⊙".
struct CiFormRows {
    QList<int> stanzaStarts;
    QList<int> rhymeChanges;
    QList<FreedRhyme> freedRhymes;
};

// The ci rhymes ("△", "▲" anywhere in a row, and the form's freed rhymes
// on the book's tone, which rhyme by a reading of either tone) in runs: a change of rhyme
// tone, a rhyme change of the form, or a line marked "(换平韵)"/"(换仄韵)"/
// "(换韵)" starts a new run (with the next rhyme when its row has none);
// each run shares one 词林正韵 section (one group of 中华新韵). Takes their
// readings. A message names the run's rhymes of the line's own stanza,
// though a run goes on across.
void AgreeCiRhymes(QList<JudgedLine>& lines, const RhymeBooks& books, const CiFormRows& form,
                   QList<VerdictItem>& items);

}  // namespace yinjian

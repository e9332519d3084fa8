#pragma once

#include "judgement/judged_line.h"
#include "judgement/rhyme_agreement.h"

#include <QList>

namespace yinjian {

// Rows that make regulated verse: an even number of at least four, all of
// five or all of seven positions, each row one of the four regulated line
// types (its fixed symbols agree), the even rows ending in "△".
bool IsRegulatedPattern(const QList<JudgedLine>& lines);

// Positions whose tone the rules of regulated verse hold fixed: the second,
// fourth, sixth and last.
bool IsStrictRegulatedPosition(int position, int length);

// Judges the tones of regulated verse: strict even positions, 一三五不论
// within the limits of 孤平 and 三平尾, the common 拗救 excused and named,
// 失粘 and 失对 once per line (a poem wholly 失粘 is 折腰体). Takes the
// readings of every character whose reading is still open.
void JudgeRegulatedTones(QList<JudgedLine>& lines, const RegulatedRhymes& rhymes, QList<VerdictItem>& items);

}  // namespace yinjian

#pragma once

#include <QString>

namespace yinjian {

// The pattern manager's editing buttons: each turns the whole text of a box
// into its new text. They touch neither gl.dat nor the name list.

// The caption goes at the very end, after a final line break if there is one.
QString AppendSymbol(const QString& text, const QString& caption);

// "，", "。", "," and "." each become "－", a position that is no pattern symbol.
QString NormalisePunctuation(const QString& text);

// Every occurrence of find becomes replacement; an empty find changes nothing.
QString ReplaceInRhythmTable(const QString& text, const QString& find, const QString& replacement);

// 韵, 句, 读 and 叠 become the annotations (韵), (句), (逗) and (叠).
QString MarkModelText(const QString& text);

// Every ")" becomes ")-", so each annotation ends a row of the model text.
QString BreakAfterMarks(const QString& text);

}  // namespace yinjian

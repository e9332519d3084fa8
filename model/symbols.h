#pragma once

#include <QString>

namespace yinjian {

// Characters that carry meaning in rhythm tables, pattern rows, tone rows and
// result rows. Every other character in a row is ordinary text.
namespace sym {

// Pattern symbols.
inline constexpr char16_t Level = u'○';    // takes a level tone; also the tone mark
inline constexpr char16_t Oblique = u'●';  // takes an oblique tone; also the tone mark
inline constexpr char16_t Either = u'⊙';
inline constexpr char16_t EitherAlt = u'◎';  // judged exactly like Either
inline constexpr char16_t LevelRhyme = u'△';
inline constexpr char16_t ObliqueRhyme = u'▲';

// Tone mark of a character the dictionary does not list; also the group name
// of a character without a rhyme group.
inline constexpr char16_t Unlisted = u'空';

// Result marks of the check.
inline constexpr char16_t Fits = u'★';
inline constexpr char16_t Misfits = u'¤';

// In a rhythm table: stands where the poem has a punctuation mark.
inline constexpr char16_t FullWidthHyphen = u'－';

// Line separators of stored multi-line fields.
inline constexpr char16_t RowSeparator = u'-';  // rhythm tables, model texts, stored pattern rows
inline constexpr char16_t WorkLineSeparator = u'|';

}  // namespace sym

// Annotation words of model texts.
namespace annotation {

inline const QString Rhyme = QStringLiteral("(韵)");
inline const QString Sentence = QStringLiteral("(句)");
inline const QString Pause = QStringLiteral("(逗)");
inline const QString Repeat = QStringLiteral("(叠)");
inline const QString ChangeToLevelRhyme = QStringLiteral("(换平韵)");
// The books' 换仄韵: a change to another oblique rhyme, which no change of
// tone shows.
inline const QString ChangeToObliqueRhyme = QStringLiteral("(换仄韵)");

}  // namespace annotation

}  // namespace yinjian

#pragma once

namespace yinjian {

// Whether the Song poets rhymed the two 词林正韵 sections together often
// enough that a ci doing it follows their practice rather than slips.
bool SongPoetsMixedSections(int a, int b);

// 词林正韵 keeps the entering tone in its last five sections (十五部 to 十九部).
bool IsEnteringSection(int section);

}  // namespace yinjian

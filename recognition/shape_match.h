#pragma once

#include "recognition/form_shape.h"
#include "recognition/poem_shape.h"
#include "rhymebook/tone_table.h"

namespace yinjian {

// How well a poem follows one form. A missing phrase end weighs a whole
// break; a pause the poem leaves unwritten or one it writes where the form
// has none weighs little, as editions differ in just that. Unlisted
// characters are not judged.
struct ShapeMatch {
    double shape = 0;  // 0 to 1
    double tones = 0;  // share of judged positions that fit, 0 to 1
    int misfits = 0;   // judged positions whose tone the form does not allow

    // Where the phrases end says more of the form than the tones, which
    // polyphones and licence blur.
    static constexpr double kShapeWeight = 0.6;
    static constexpr double kToneWeight = 0.4;
    double score() const { return kShapeWeight * shape + kToneWeight * tones; }
};

// A form with exactly as many positions as the poem has characters.
ShapeMatch MatchSameLength(const PoemShape& poem, const FormShape& form, const ToneTable& tones);

// Any form: the phrases are aligned to the rows (a phrase to a row, two
// phrases to a row, a phrase to two rows, or left over), and every
// character more or less costs half a missing break.
ShapeMatch MatchAligned(const PoemShape& poem, const FormShape& form, const ToneTable& tones);

// No alignment of the poem with the form scores above this: the difference
// in length is paid somewhere. Lets the search skip forms cheaply.
double AlignedScoreBound(const PoemShape& poem, const FormShape& form);

}  // namespace yinjian

#pragma once

#include "recognition/form_shape.h"
#include "recognition/poem_shape.h"
#include "rhymebook/tone_table.h"

#include <QString>

namespace yinjian {

// The regulated forms by their names: "五绝·平起首句入韵" is of the class
// 五绝, a 排律 built for a poem of the class 五言排律 or 七言排律.
QString RegulatedClass(const QString& patternName);
bool IsRegulatedVerse(const QString& patternName);

// The two couplets that follow a regulated form's first one, in the order
// of the chart (仄起 then 平起 for the 七言: 平平仄仄平平仄 / 仄仄平平仄仄平,
// then 仄仄平平平仄仄 / 平平仄仄仄平平): what a couplet of a 律诗 may be.
struct CoupletChart {
    std::vector<Tone> couplets[2];
};

// How far a poem in the very shape of a regulated form keeps its rules, as
// its reader would count: the even positions and line ends whose tone the
// form does not allow (一三五不论，二四六分明), where a couplet not joined (粘)
// to the one before counts once, not at its every position; for a 绝句
// rhyming on oblique tones, a 古绝, nothing.
struct RegulatedReading {
    int misfits = 0;
    int unjoinedCouplets = 0;  // 失粘
    bool oblique = false;      // a 仄韵 绝句
};

RegulatedReading ReadAsRegulated(const PoemShape& poem, const FormShape& form, const CoupletChart& chart,
                                 const ToneTable& tones);

// The couplets of an eight-line regulated form, lines 3 to 6.
CoupletChart CoupletChartOf(const FormShape& eightLineForm);

}  // namespace yinjian

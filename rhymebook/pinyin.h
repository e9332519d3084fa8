#pragma once

#include <QString>
#include <QStringView>

namespace yinjian {

// A syllable written with its tone digit ("sheng1", "lv4") as a reader
// expects it ("shēng", "lǜ"): the mark on a or e, else on the o of "ou",
// else on the last vowel; "v" is ü. A neutral tone "5" is dropped; a
// syllable without a tone digit is given back as it is, with ü for v.
QString PinyinWithToneMark(QStringView numbered);

}  // namespace yinjian

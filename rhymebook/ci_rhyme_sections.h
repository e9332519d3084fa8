#pragma once

#include <QString>

namespace yinjian {

// 词林正韵 has 19 sections: 1–14 with a level and an oblique side, 15–19
// the entering rhymes.
inline constexpr int kCiRhymeSectionCount = 19;

inline const QString kCiSectionsFileName = QStringLiteral("clzy.dat");

// "第一部" … "第十九部"; empty for a number outside 1–19.
QString CiRhymeSectionName(int section);

}  // namespace yinjian

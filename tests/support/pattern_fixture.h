#pragma once

#include "model/pattern_library.h"
#include "tests/support/temp_data_dir.h"

#include <vector>

// gl.dat as it stands on disk: three CR LF lines per pattern, GBK.
inline QByteArray GlFile(const std::vector<yinjian::Pattern>& patterns)
{
    QString text;
    for (const yinjian::Pattern& pattern : patterns) {
        for (const QString& field : {pattern.name, pattern.rhythmTable, pattern.modelText})
            text += field + QStringLiteral("\r\n");
    }
    return Gbk(text);
}

// A small pattern whose name carries its number: 词0, 词1, …
inline yinjian::Pattern NumberedPattern(int number)
{
    return {QStringLiteral("词%1").arg(number), QStringLiteral("○●-●○-"), QStringLiteral("甲乙(韵)-")};
}

inline std::vector<yinjian::Pattern> NumberedPatterns(int count)
{
    std::vector<yinjian::Pattern> patterns;
    for (int number = 0; number < count; ++number)
        patterns.push_back(NumberedPattern(number));
    return patterns;
}

#pragma once

#include "prosody/character_usage.h"
#include "tests/support/temp_data_dir.h"

#include <QByteArray>
#include <QtEndian>

#include <map>
#include <utility>

// The two usage files as the dictionary generator writes them, from small
// sorted tables.
namespace usage_fixture {

inline void AppendU16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

inline void AppendU32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

}  // namespace usage_fixture

inline QByteArray UsageFrequencyFile(const std::map<char16_t, char16_t>& folds,
                                     const std::map<char16_t, quint32>& counts)
{
    using namespace usage_fixture;
    QByteArray bytes("YJFREQ01");
    AppendU32(bytes, quint32(folds.size()));
    AppendU32(bytes, quint32(counts.size()));
    for (const auto& [from, to] : folds) {
        AppendU16(bytes, from);
        AppendU16(bytes, to);
    }
    for (const auto& entry : counts)
        AppendU16(bytes, entry.first);
    for (const auto& entry : counts)
        AppendU32(bytes, entry.second);
    return bytes;
}

inline QByteArray UsagePairFile(const std::map<std::pair<char16_t, char16_t>, quint16>& pairs)
{
    using namespace usage_fixture;
    std::map<char16_t, quint32> firsts;
    quint32 index = 0;
    for (const auto& entry : pairs) {
        firsts.try_emplace(entry.first.first, index);
        ++index;
    }
    QByteArray bytes("YJPAIRS1");
    AppendU32(bytes, quint32(firsts.size()));
    AppendU32(bytes, quint32(pairs.size()));
    for (const auto& entry : firsts)
        AppendU16(bytes, entry.first);
    for (const auto& entry : firsts)
        AppendU32(bytes, entry.second);
    AppendU32(bytes, quint32(pairs.size()));
    for (const auto& entry : pairs)
        AppendU16(bytes, entry.first.second);
    for (const auto& entry : pairs)
        AppendU16(bytes, entry.second);
    return bytes;
}

// Writes both files into a test's data folder.
inline void WriteUsage(const TempDataDir& dir, const std::map<char16_t, char16_t>& folds,
                       const std::map<char16_t, quint32>& counts,
                       const std::map<std::pair<char16_t, char16_t>, quint16>& pairs)
{
    dir.write(yinjian::kCharacterFrequencyFileName, UsageFrequencyFile(folds, counts));
    dir.write(yinjian::kCharacterPairsFileName, UsagePairFile(pairs));
}

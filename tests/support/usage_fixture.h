#pragma once

// The usage files charfreq.dat and charpairs.dat as the dictionary generator
// writes them, from small tables, for tests with data folders of their own.

#include "rhymebook/character_usage.h"
#include "tests/support/temp_data_dir.h"

#include <map>
#include <utility>

#include <QByteArray>
#include <QtEndian>

inline void AppendLittleEndian16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

inline void AppendLittleEndian32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

// folds: traditional → simplified; counts: simplified character → count.
inline QByteArray UsageFrequencyFile(const std::map<char16_t, char16_t>& folds, const std::map<char16_t, quint32>& counts)
{
    QByteArray bytes("YJFREQ01");
    AppendLittleEndian32(bytes, quint32(folds.size()));
    AppendLittleEndian32(bytes, quint32(counts.size()));
    for (const auto& [from, to] : folds) {
        AppendLittleEndian16(bytes, from);
        AppendLittleEndian16(bytes, to);
    }
    for (const auto& entry : counts)
        AppendLittleEndian16(bytes, entry.first);
    for (const auto& entry : counts)
        AppendLittleEndian32(bytes, entry.second);
    return bytes;
}

// pairs: {left, right} (simplified) → how often left stands before right.
inline QByteArray UsagePairFile(const std::map<std::pair<char16_t, char16_t>, quint16>& pairs)
{
    std::map<char16_t, quint32> firsts;
    quint32 index = 0;
    for (const auto& entry : pairs)
        firsts.try_emplace(entry.first.first, index++);
    QByteArray bytes("YJPAIRS1");
    AppendLittleEndian32(bytes, quint32(firsts.size()));
    AppendLittleEndian32(bytes, quint32(pairs.size()));
    for (const auto& entry : firsts)
        AppendLittleEndian16(bytes, entry.first);
    for (const auto& entry : firsts)
        AppendLittleEndian32(bytes, entry.second);
    AppendLittleEndian32(bytes, quint32(pairs.size()));
    for (const auto& entry : pairs)
        AppendLittleEndian16(bytes, entry.first.second);
    for (const auto& entry : pairs)
        AppendLittleEndian16(bytes, entry.second);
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

#pragma once

#include "model/symbols.h"
#include "rhymebook/rhyme_dictionary.h"

#include <QString>

#include <vector>

// The file-order scan that defines every lookup, for tests to hold the
// index against: the last matching record with a recognised value decides;
// a record with an empty character matches nothing.
inline QString ScanTone(const std::vector<yinjian::RhymeRecord>& records, const QString& character)
{
    QString answer(yinjian::sym::Unlisted);
    for (const yinjian::RhymeRecord& record : records) {
        if (record.character.isEmpty() || record.character != character)
            continue;
        if (record.toneCode == u"0")
            answer = QChar(yinjian::sym::Level);
        else if (record.toneCode == u"1")
            answer = QChar(yinjian::sym::Oblique);
    }
    return answer;
}

inline QString ScanGroup(const std::vector<yinjian::RhymeRecord>& records, yinjian::RhymeSystem system, const QString& character)
{
    QString answer(yinjian::sym::Unlisted);
    for (const yinjian::RhymeRecord& record : records) {
        if (record.character.isEmpty() || record.character != character)
            continue;
        for (const yinjian::RhymeGroup& group : yinjian::RhymeGroups(system)) {
            if (group.number == record.groupNumber)
                answer = group.name;
        }
    }
    return answer;
}

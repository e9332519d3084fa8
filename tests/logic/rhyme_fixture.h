#pragma once

#include "rhymebook/rhyme_dictionary.h"
#include "tests/support/temp_data_dir.h"

#include <QStringList>

// Writes a dictionary file of the system into the folder, one record per
// line as the shipped files hold them.
inline void WriteDictionary(const TempDataDir& dir, yinjian::RhymeSystem system, const QStringList& records)
{
    QString text;
    for (const QString& record : records)
        text += record + QStringLiteral("\r\n");
    dir.write(yinjian::RhymeFileName(system), Gbk(text));
}

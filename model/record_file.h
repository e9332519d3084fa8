#pragma once

#include "model/status.h"

#include <QString>

#include <array>
#include <vector>

namespace yinjian {

// The record file shared by gl.dat and sc.dat: GBK, CR LF, three lines (one
// field each) per record, nothing quoted or escaped.
using Record = std::array<QString, 3>;

// Names of the three fields, so a refused write can say where the fault is.
using FieldNames = std::array<QString, 3>;

struct RecordFileRead {
    std::vector<Record> records;
    QString error;  // the file exists but cannot be read, or is not GBK
    bool ok() const { return error.isEmpty(); }
};

// A missing file reads as no records. CR LF, LF and a lone CR all end a line.
// A last record cut short keeps its missing fields empty.
RecordFileRead ReadRecordFile(const QString& path);

// Writes all records or nothing: the old file stays as it was on any failure
// (not writable, disk full, a character GBK cannot hold, a line break inside
// a field).
Status WriteRecordFile(const QString& path, const std::vector<Record>& records,
                       const FieldNames& fieldNames);

}  // namespace yinjian

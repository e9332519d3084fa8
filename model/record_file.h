#pragma once

#include "model/result.h"

#include <QString>

#include <array>
#include <vector>

namespace yinjian {

// The record file shared by gl.dat and sc.dat: GBK, CR LF, three lines (one
// field each) per record, nothing quoted or escaped.
using Record = std::array<QString, 3>;

// Names of the three fields, so a refused write can say where the fault is.
using FieldNames = std::array<QString, 3>;

// A missing file reads as no records; a file that cannot be read or is not
// GBK is an error. CR LF, LF and a lone CR all end a line. A last record cut
// short keeps its missing fields empty.
Result<std::vector<Record>> ReadRecordFile(const QString& path);

// Writes all records or nothing: the old file stays as it was on any failure
// (not writable, disk full, a character GBK cannot hold, a line break inside
// a field).
Result<void> WriteRecordFile(const QString& path, const std::vector<Record>& records,
                             const FieldNames& fieldNames);

}  // namespace yinjian

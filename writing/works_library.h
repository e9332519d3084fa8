#pragma once

#include "model/record_file.h"
#include "model/sheet.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yinjian {

// One record of sc.dat. The text holds the 28 lines, each followed by "|";
// the rhythm table the 28 pattern rows, each followed by "-". The rhythm
// table is kept but never shown again.
struct Work {
    QString title;
    QString text;
    QString rhythmTable;

    bool operator==(const Work&) const = default;
};

inline const FieldNames kWorkFieldNames = {
    QStringLiteral("篇名"), QStringLiteral("正文"), QStringLiteral("韵律表")};

// The works of sc.dat in file order, empty records included. The table grows
// with the file; a position that holds no record reads as an empty work.
struct WorksLibrary {
    std::vector<Work> works;

    qsizetype count() const { return static_cast<qsizetype>(works.size()); }
    bool holds(qsizetype position) const { return position >= 0 && position < count(); }
    Work at(qsizetype position) const;
    QStringList titles() const;
};

// Reads sc.dat from the data folder. A missing file is an empty library; on
// an error (unreadable, not GBK) the library is left as it was.
Result<void> LoadWorksLibrary(WorksLibrary& library, const QString& dataDir);

// Rewrites sc.dat whole with these works, or leaves it as it was.
Result<void> WriteWorksLibrary(const std::vector<Work>& works, const QString& dataDir);

// The work that "存储" and "修改" write: the title as typed, lines and
// pattern rows trimmed of spaces at both ends.
Work WorkFromSheet(const Sheet& sheet);

// The lines of a stored text: pieces cut at "|" from the left, the rest
// trimmed after each cut; at most 28, text after the last "|" ignored.
QStringList CutWorkText(const QString& text);

}  // namespace yinjian

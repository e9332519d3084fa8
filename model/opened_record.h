#pragma once

#include <QString>

#include <cstdlib>
#include <optional>
#include <vector>

namespace yinjian {

// Where a record opened from a library file is now that the file has been
// read again, perhaps changed by another window or program meanwhile: at
// the place it was opened from when it is still there unchanged, else at
// the nearest place holding it unchanged (records before it added or
// removed); none when it has been changed or removed.
template <typename Record>
std::optional<std::size_t> FindOpenedRecord(const std::vector<Record>& records, qsizetype openedAt,
                                            const Record& asOpened)
{
    const auto at = static_cast<std::size_t>(openedAt);
    if (openedAt >= 0 && at < records.size() && records[at] == asOpened)
        return at;
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i] == asOpened
            && (!nearest || std::llabs(qint64(i) - openedAt) < std::llabs(qint64(*nearest) - openedAt)))
            nearest = i;
    }
    return nearest;
}

// The refusal when it is gone: "作品库第2篇已被改动或删除，未修改".
inline QString ChangedMeanwhile(const QString& place, const QString& notDone)
{
    return QStringLiteral("%1已被改动或删除，%2").arg(place, notDone);
}

}  // namespace yinjian

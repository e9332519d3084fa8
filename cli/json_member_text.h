#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>

#include <optional>

namespace yinjian {

// The JSON text of a member of a valid JSON object, exactly as written
// there: an id of 2^53 + 1 or "1.50" comes back digit for digit, which a
// parsed number cannot. The last of several members of one name; nothing
// when there is none.
std::optional<QByteArrayView> MemberText(QByteArrayView object, QLatin1StringView key);

}  // namespace yinjian

#pragma once

#include "cli/check_session.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace yinjian {

// Every line with its pattern, tone, rhyme and result rows, tab-separated,
// then "judged N, fits M"; a recognised pattern is named first, the
// judgement's verdict and items follow.
QByteArray TextReport(const CheckedPoem& poem);

// What a run adds to the report of a poem: the batch the poem's "id" (its
// JSON text as given), a single check the "rhyme" system.
struct JsonReportTags {
    std::optional<QByteArray> id;
    std::optional<QString> rhyme;
};

// The report as one JSON object on one line: "pattern", "recognised",
// "candidates", "match" (only when recognised: "clear", "tie" or "poor"),
// "lines", "judged", "fits", "verdict" when judged, and the tags.
QByteArray JsonReportLine(const CheckedPoem& poem, const JsonReportTags& tags);

// {"error", "id"} on one line, for a batch line that could not be checked.
QByteArray JsonErrorLine(QByteArrayView id, const QString& why);

}  // namespace yinjian

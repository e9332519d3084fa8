#pragma once

#include "cli/check_session.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace yinjian {

// Every line with its pattern, tone, rhyme and result rows, tab-separated,
// then "judged N, fits M"; a recognised pattern is named first, the
// judgement's verdict and items follow.
QByteArray TextReport(const CheckedPoem& poem);

// The fields a report holds in JSON: "pattern", "recognised", "candidates",
// "match" (only when recognised: "clear", "tie" or "poor"), "lines",
// "judged", "fits", and "verdict" when judged.
QJsonObject JsonReportFields(const CheckedPoem& poem);

// One JSON object on one line.
QByteArray JsonLine(const QJsonObject& object);

}  // namespace yinjian

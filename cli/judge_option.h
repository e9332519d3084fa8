#pragma once

#include "cli/check_session.h"
#include "cli/checker_options.h"
#include "model/result.h"
#include "prosody/judgement.h"

#include <QJsonObject>

namespace yinjian {

// --judge: the expert judgement beside the literal check, as
//   "verdict": {"ok": bool, "items": [{"line", "pos", "kind", "rule", "message"}]}
// in the JSON ("kind": "fault", "excused" or "note") and as a block after
// the plain report. The same engine as the writing window's 详评.
extern const CheckerOptionGroup kJudgeOptions;

// The verdict on the lines against the pattern rows the check laid.
Result<Verdict> JudgeCheckedPoem(const CheckerOptions& options, const CheckedPoem& poem);

QJsonObject VerdictJson(const Verdict& verdict);

}  // namespace yinjian

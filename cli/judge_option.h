#pragma once

#include "cli/checker_options.h"
#include "cli/json_writer.h"
#include "judgement/judgement.h"

#include <QByteArray>

namespace yinjian {

// --judge: every report also carries the expert judgement of the poem
// (judgement/judgement.h) beside the literal check.
extern const CheckerOptionGroup kJudgeOptions;

// {"ok", "summary" (合律/出律), "items": [{"line", "pos", "kind", "rule", "message"}…]}
void WriteVerdictJson(JsonWriter& json, const Verdict& verdict);

// "verdict 出律", then one line an item: "line 3 pos 2 fault 孤平: …".
QByteArray VerdictText(const Verdict& verdict);

}  // namespace yinjian

#pragma once

#include "cli/checker_command.h"
#include "cli/checker_options.h"

#include <QIODevice>

namespace yinjian {

// --batch: the input is JSON Lines, one poem a line:
//   {"text": "...", "pattern": "optional name", "id": anything}
// and the output one JSON object a line, in the same order: the report
// fields (cli/check_report.h) with "id" (the line's own, or its line number),
// or {"id", "error"} for a line that cannot be checked, and the batch goes
// on. The dictionary and the pattern library are read once; the input is
// read a line at a time and each report written as soon as it is ready, so
// a batch of any length runs in the memory of one poem.
extern const CheckerOptionGroup kBatchOptions;

CheckerOutcome CheckBatch(const CheckerOptions& options, QIODevice& standardInput, QIODevice& standardOutput);

}  // namespace yinjian

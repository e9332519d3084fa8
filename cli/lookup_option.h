#pragma once

#include "cli/checker_command.h"
#include "cli/checker_options.h"

namespace yinjian {

// yinjian-check --lookup CHARS [--json] [--data-dir DIR]: every reading of
// each character in every rhyme book, the one the literal check takes
// marked, as text or as one JSON object:
//   {"characters": [{"character": "胜", "pinyin": ["shēng", "shèng"],
//     "pingshui": [{"group": 25, "name": "青", "tone": "level",
//                   "source": "seng 青平", "decides": false}, …],
//     "xinyun": […], "tongyun": […], "cilin": […]}]}
//   ("tongyun" when zhty.dat is there, "cilin" when clzy.dat is)
// Exit 0 when the books could be read, 2 otherwise.
extern const CheckerOptionGroup kLookupOptions;

CheckerOutcome RunLookup(const CheckerOptions& options, QIODevice& standardOutput);

}  // namespace yinjian

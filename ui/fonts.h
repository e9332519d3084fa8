#pragma once

namespace yinjian {

// The windows ask for "宋体"; map it to a CJK serif font that Debian ships.
void InstallFontSubstitutes();

}  // namespace yinjian

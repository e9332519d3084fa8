#include "writing/pattern_key_sources.h"

namespace yinjian {

PatternKeySources PatternKeySourcesIn(const QString&)
{
    return {};
}

}  // namespace yinjian

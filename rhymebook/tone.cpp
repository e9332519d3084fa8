#include "rhymebook/tone.h"

namespace yinjian {

QString ToneName(Tone tone)
{
    return tone == Tone::Level ? QStringLiteral("平") : QStringLiteral("仄");
}

}  // namespace yinjian

#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace yinjian {

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
}

}  // namespace yinjian

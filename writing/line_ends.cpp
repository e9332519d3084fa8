#include "writing/line_ends.h"

namespace yinjian {

QString EditorText(QString fileText)
{
    return fileText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString FileText(QString editorText)
{
    return editorText.replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace yinjian

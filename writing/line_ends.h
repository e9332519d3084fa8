#pragma once

#include <QString>

namespace yinjian {

// The files and the logic end lines with CR LF; Qt's text editors hold LF.

// A text as an editor shows it.
QString EditorText(QString fileText);
// An editor's text as the files hold it.
QString FileText(QString editorText);

}  // namespace yinjian

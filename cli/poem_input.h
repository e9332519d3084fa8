#pragma once

#include "model/result.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

namespace yinjian {

// The whole input, UTF-8, from a file or (file empty) standard input.
Result<QString> ReadInputText(const QString& file, QIODevice& standardInput);

// The text's lines without their CR LF or LF ends. Empty lines at the end
// are no lines: an editor's final newline must not count as a 29th line.
QStringList PoemLines(const QString& text);

}  // namespace yinjian

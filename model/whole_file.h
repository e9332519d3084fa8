#pragma once

#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace yinjian {

// Replaces the file at path with these bytes, whole or not at all: they go
// into a temporary file beside it, which is synced and renamed over it. On
// any failure (folder not writable, disk full, file too large) the old file
// stays as it was. The error is the system's reason.
Result<void> ReplaceWholeFile(const QString& path, const QByteArray& bytes);

// Lets a test act on a file right after it was replaced, as another program
// writing it at that moment would; an empty function removes it.
void InstallAfterReplace(std::function<void(const QString& path)> action);

// Refuses at once a named pipe, device or folder standing where a data file
// should be: opening a pipe would wait for a writer for ever. The error
// names the file as the caller calls it.
Result<void> RefuseIrregularFile(const QString& path, const QString& fileCalled);

// The whole text of the file at path, decoded from GBK; no text when there
// is no such file (a missing library is empty, a missing dictionary an
// error: the caller decides). The error names the file as the caller calls
// it, e.g. 文件“gl.dat” or 韵书文件“psy.dat”. Anything but a regular file
// is refused unopened.
Result<std::optional<QString>> ReadWholeGbkFile(const QString& path, const QString& fileCalled);

}  // namespace yinjian

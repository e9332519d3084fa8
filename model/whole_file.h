#pragma once

#include <QByteArray>
#include <QString>

namespace yinjian {

// Replaces the file at path with these bytes, whole or not at all: they go
// into a temporary file beside it, which is synced and renamed over it. On
// any failure (folder not writable, disk full, file too large) the old file
// stays as it was. Returns why it failed, empty on success.
QString ReplaceWholeFile(const QString& path, const QByteArray& bytes);

// The whole text of the file at path, decoded from GBK, or why it could not
// be had. Callers word the message: a missing library is empty, a missing
// dictionary is an error.
struct GbkFileRead {
    enum class Failure { None, Missing, Unreadable, NotGbk };
    Failure failure = Failure::None;
    QString text;
    QString detail;  // the system's or the decoder's reason
};

GbkFileRead ReadWholeGbkFile(const QString& path);

}  // namespace yinjian

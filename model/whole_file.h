#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with these bytes, whole or not at all: they go
// into a temporary file beside it, which is synced and renamed over it. On
// any failure (folder not writable, disk full, file too large) the old file
// stays as it was. Returns why it failed, empty on success.
QString ReplaceWholeFile(const QString& path, const QByteArray& bytes);

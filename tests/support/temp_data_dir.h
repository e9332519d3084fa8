#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A data folder of the test's own, removed afterwards.
class TempDataDir {
public:
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // No value for a missing file, so a deleted file never compares equal
    // to an empty one.
    std::optional<QByteArray> read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString path_ = dir_.path();
};

// Text as the GBK bytes a file would hold; the test fails on a character GBK
// cannot hold.
QByteArray Gbk(const QString& text);

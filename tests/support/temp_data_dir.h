#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A data folder of the test's own, removed afterwards.
class TempDataDir {
public:
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString path_ = dir_.path();
};

// Text as the GBK bytes a file would hold; the test fails on a character GBK
// cannot hold.
QByteArray Gbk(const QString& text);

#include "tests/fuzz/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

const QString& FuzzDataDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/yinjian-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

void WriteFuzzFile(const QString& name, const QByteArray& bytes)
{
    QFile file(QDir(FuzzDataDir()).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzFailure("cannot prepare the fuzz input file", file.errorString());
}

void FuzzFailure(const char* what, const QString& detail)
{
    std::fprintf(stderr, "FUZZ FAILURE: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

FuzzTexts::FuzzTexts(const std::uint8_t* data, std::size_t size)
{
    all_.resize(static_cast<qsizetype>(size / 2));
    for (qsizetype i = 0; i < all_.size(); ++i)
        all_[i] = QChar(static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)));
}

QString FuzzTexts::next()
{
    if (position_ > all_.size())
        return QString();
    qsizetype end = all_.indexOf(QChar(0xFFFF), position_);
    if (end < 0)
        end = all_.size();
    const QString piece = all_.mid(position_, end - position_);
    position_ = end + 1;
    return piece;
}

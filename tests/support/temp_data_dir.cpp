#include "tests/support/temp_data_dir.h"

#include "model/gbk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace yinjian;

QString TempDataDir::filePath(const QString& name) const
{
    return QDir(path_).filePath(name);
}

void TempDataDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::optional<QByteArray> TempDataDir::read(const QString& name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool TempDataDir::exists(const QString& name) const
{
    return QFile::exists(filePath(name));
}

QByteArray Gbk(const QString& text)
{
    const GbkEncoded encoded = EncodeGbk(text);
    EXPECT_TRUE(encoded.badCharacter.isEmpty()) << text.toStdString();
    return encoded.bytes;
}

#include "cli/poem_input.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace yinjian {

Result<QString> ReadInputText(const QString& file, QIODevice& standardInput)
{
    QByteArray bytes;
    const QString source = file.isEmpty() ? u"标准输入"_s : u"文件“%1”"_s.arg(file);
    if (file.isEmpty()) {
        bytes = standardInput.readAll();
    } else {
        QFile input(file);
        if (!input.exists())
            return Failure(u"找不到文件“%1”。"_s.arg(file));
        if (!input.open(QIODevice::ReadOnly))
            return Failure(u"无法读取文件“%1”：%2"_s.arg(file, input.errorString()));
        bytes = input.readAll();
        if (input.error() != QFileDevice::NoError)
            return Failure(u"无法读取文件“%1”：%2"_s.arg(file, input.errorString()));
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Failure(u"%1不是有效的 UTF-8 文本。"_s.arg(source));
    return text;
}

}  // namespace yinjian

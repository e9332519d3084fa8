#include "model/whole_file.h"

#include "model/gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace yinjian {

namespace {

std::function<void(const QString&)>& AfterReplace()
{
    static std::function<void(const QString&)> action;
    return action;
}

}  // namespace

void InstallAfterReplace(std::function<void(const QString& path)> action)
{
    AfterReplace() = std::move(action);
}

Result<void> ReplaceWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile only notices a failed write that goes through
    // write() itself; a failure while flushing its buffer at commit would go
    // unseen, and a cut-off file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Failure(file.errorString());
    for (qsizetype written = 0; written < bytes.size();) {
        // A write cut short by a full disk says why only when tried again.
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return Failure(why);
        }
        written += n;
    }
    if (!file.commit())
        return Failure(file.errorString());
    if (AfterReplace())
        AfterReplace()(path);
    return {};
}

Result<void> RefuseIrregularFile(const QString& path, const QString& fileCalled)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Failure(QStringLiteral("%1不是普通文件（而是%2），不读取它。")
                           .arg(fileCalled, info.isDir() ? QStringLiteral("文件夹") : QStringLiteral("命名管道或设备")));
    return {};
}

Result<std::optional<QString>> ReadWholeGbkFile(const QString& path, const QString& fileCalled)
{
    QFile file(path);
    if (!file.exists())
        return std::optional<QString>();
    if (Result<void> regular = RefuseIrregularFile(path, fileCalled); !regular)
        return Failure(regular.error());
    const auto unreadable = [&] {
        return Failure(QStringLiteral("无法读取%1：%2").arg(fileCalled, file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    Result<QString> decoded = DecodeGbk(bytes);
    if (!decoded)
        return Failure(QStringLiteral("%1不是有效的GBK文本（%2），为免损坏其中的内容，不读取也不改写它。")
                           .arg(fileCalled, decoded.error()));
    return std::optional<QString>(std::move(decoded).value());
}

}  // namespace yinjian

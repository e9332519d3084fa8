#include "model/whole_file.h"

#include "model/gbk.h"

#include <QFile>
#include <QSaveFile>

namespace yinjian {

QString ReplaceWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile only notices a failed write that goes through
    // write() itself; a failure while flushing its buffer at commit would go
    // unseen, and a cut-off file would replace the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qsizetype written = 0; written < bytes.size();) {
        // A write cut short by a full disk says why only when tried again.
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

GbkFileRead ReadWholeGbkFile(const QString& path)
{
    GbkFileRead read;
    QFile file(path);
    if (!file.exists()) {
        read.failure = GbkFileRead::Failure::Missing;
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.failure = GbkFileRead::Failure::Unreadable;
        read.detail = file.errorString();
        return read;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.failure = GbkFileRead::Failure::Unreadable;
        read.detail = file.errorString();
        return read;
    }
    GbkDecoded decoded = DecodeGbk(bytes);
    if (!decoded.error.isEmpty()) {
        read.failure = GbkFileRead::Failure::NotGbk;
        read.detail = decoded.error;
        return read;
    }
    read.text = std::move(decoded.text);
    return read;
}

}  // namespace yinjian

#include "model/whole_file.h"

#include <QSaveFile>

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

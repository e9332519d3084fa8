#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace yinjian {

// Every file of the program is GBK. Bytes that are not GBK, and characters
// that GBK cannot hold, are errors: a silent replacement would corrupt the
// user's text on the next write.
struct GbkDecoded {
    QString text;
    QString error;  // empty when every byte decoded
};

struct GbkEncoded {
    QByteArray bytes;
    QString badCharacter;  // the first character GBK cannot hold, empty if none
};

GbkDecoded DecodeGbk(QByteArrayView bytes);
GbkEncoded EncodeGbk(const QString& text);

// "“X”（U+XXXX）", for messages that name a character.
QString DescribeCharacter(const QString& character);

}  // namespace yinjian

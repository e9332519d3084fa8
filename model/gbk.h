#pragma once

#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace yinjian {

// Every file of the program is GBK. Bytes that are not GBK, and characters
// that GBK cannot hold, are errors: a silent replacement would corrupt the
// user's text on the next write.
// The error names the line of the first byte that is not GBK.
Result<QString> DecodeGbk(QByteArrayView bytes);

// The failure is the character, which callers name in their own messages.
struct GbkEncoded {
    QByteArray bytes;
    QString badCharacter;  // the first character GBK cannot hold, empty if none
};

GbkEncoded EncodeGbk(const QString& text);

// "“X”（U+XXXX）", for messages that name a character.
QString DescribeCharacter(const QString& character);

}  // namespace yinjian

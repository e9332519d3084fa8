#include "model/gbk.h"

#include "model/characters.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace yinjian {

namespace {

constexpr const char* kCodec = "GBK";

// Line of the first undecodable byte, found by decoding growing prefixes
// line by line; only runs once an error is known.
qsizetype LineOfFirstBadByte(QByteArrayView bytes)
{
    qsizetype line = 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
        [[maybe_unused]] const QString decodedLine = decoder.decode(bytes.sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return line;
}

}  // namespace

Result<QString> DecodeGbk(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Failure(QStringLiteral("第%1行含有不是GBK编码的字节").arg(LineOfFirstBadByte(bytes)));
    return text;
}

GbkEncoded EncodeGbk(const QString& text)
{
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    GbkEncoded result;
    result.bytes = encoder.encode(text);
    if (!encoder.hasError())
        return result;
    result.bytes.clear();
    for (const QString& character : CharactersOf(text)) {
        QStringEncoder single(kCodec, QStringConverter::Flag::Stateless);
        [[maybe_unused]] const QByteArray encodedCharacter = single.encode(character);
        if (single.hasError()) {
            result.badCharacter = character;
            break;
        }
    }
    if (result.badCharacter.isEmpty())
        result.badCharacter = text;  // never report success for a failed encoding
    return result;
}

QString DescribeCharacter(const QString& character)
{
    const QList<uint> codePoints = character.toUcs4();
    const uint codePoint = codePoints.isEmpty() ? 0 : codePoints.first();
    return QStringLiteral("“%1”（U+%2）")
        .arg(character)
        .arg(QString::number(codePoint, 16).toUpper().rightJustified(4, u'0'));
}

}  // namespace yinjian

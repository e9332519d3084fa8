#include "cli/json_writer.h"

#include "tests/support/named_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace yinjian;

namespace {

// What QJsonDocument writes for an object holding the value under "v".
QByteArray QtLine(const QJsonValue& value)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("v"), value}}).toJson(QJsonDocument::Compact) + '\n';
}

struct WrittenString {
    const char* name;
    QString text;
};

class StringsAsQtWritesThem : public testing::TestWithParam<WrittenString> {};

TEST_P(StringsAsQtWritesThem, ByteForByte)
{
    const QString& text = GetParam().text;
    JsonWriter json;
    json.beginObject().key(QLatin1StringView("v")).string(text).endObject();
    EXPECT_EQ(json.line(), QtLine(text));
}

INSTANTIATE_TEST_SUITE_P(
    JsonWriter, StringsAsQtWritesThem,
    testing::Values(WrittenString{"Empty", QString()},
                    WrittenString{"Chinese", QStringLiteral("床前明月光，疑是地上霜。")},
                    WrittenString{"QuoteAndBackslash", QStringLiteral("他说\"\\\"")},
                    WrittenString{"NamedControls", QStringLiteral("\b\f\n\r\t")},
                    WrittenString{"OtherControls", QString(QChar(0x01)) + QChar(0x1f) + QChar(0x7f)},
                    WrittenString{"TwoByteUtf8", QStringLiteral("ā·é")},
                    WrittenString{"BeyondTheBasicPlane", QString::fromUcs4(U"𠀋𪚥")},
                    WrittenString{"LoneHalfOfAPair", QString(QChar(0xd800)) + u'x' + QChar(0xdfff)}),
    RowName());

TEST(JsonWriter, NumbersAsQtWritesThem)
{
    const double numbers[] = {0, 1, -3, 0.9529411764705882, 1.0 / 3, 1e-7, 2.5e-300,
                              1.5e20, -1e16, 12345678901.5, std::numeric_limits<double>::infinity()};
    for (const double number : numbers) {
        JsonWriter json;
        json.beginObject().key(QLatin1StringView("v")).number(number).endObject();
        EXPECT_EQ(json.line(), QtLine(number)) << number;
    }
}

// Commas between members and elements at every depth, whatever was opened last.
TEST(JsonWriter, NestsAsQtWritesThem)
{
    JsonWriter json;
    json.beginObject().key(QLatin1StringView("a")).beginArray();
    json.beginObject().endObject().beginArray().endArray().number(qint64(1)).boolean(false);
    json.raw(R"({"x":2,"y":[true,null]})");
    json.endArray().key(QLatin1StringView("b")).boolean(true).endObject();
    const QJsonObject expected{
        {QStringLiteral("a"),
         QJsonArray{QJsonObject(), QJsonArray(), 1, false,
                    QJsonObject{{QStringLiteral("x"), 2}, {QStringLiteral("y"), QJsonArray{true, QJsonValue()}}}}},
        {QStringLiteral("b"), true}};
    EXPECT_EQ(json.line(), QJsonDocument(expected).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace

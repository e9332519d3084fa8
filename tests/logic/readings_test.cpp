/*
 * Exercises ParseReadings and LoadReadings. Each record is a CRLF line of the form character,
 * group, tone code, reading text. The index keeps every reading of a character in file order, each
 * with its tone and group and with quotes stripped from the reading text. tonesOf combines all of
 * a character's tones, giving Either for a character read both level and oblique and None for one
 * that is absent. Odd fields are read rather than rejected, and loading decodes a GBK file or
 * fails with a message naming the file.
 */
#include "rhymebook/readings.h"

#include "rhymebook/rhyme_book_shelf.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

namespace {

using yinjian::Reading;
using yinjian::Tone;

TEST(Readings, EveryReadingInFileOrderWithItsSource)
{
    // The third 胜 record is quoted because its reading contains a space; it comes back whole,
    // without the quotes.
    const yinjian::ReadingIndex index = yinjian::ParseReadings(QStringLiteral(
        "胜,25,0,seng 青平\r\n东,1,0,tung\r\n胜,26,0,\"勝:sjing 勝:蒸平\"\r\n胜,86,1,勝:sjingh\r\n"));
    const QList<Reading> expected = {{Tone::Level, 25, QStringLiteral("seng 青平")},
                                     {Tone::Level, 26, QStringLiteral("勝:sjing 勝:蒸平")},
                                     {Tone::Oblique, 86, QStringLiteral("勝:sjingh")}};
    EXPECT_EQ(index.readingsOf(u"胜"), expected);
    EXPECT_EQ(index.readingsOf(u"东"), QList<Reading>({{Tone::Level, 1, QStringLiteral("tung")}}));
    EXPECT_TRUE(index.readingsOf(u"西").isEmpty());
    EXPECT_FALSE(index.contains(u"西"));
    // Every tone a character is read in.
    EXPECT_EQ(index.tonesOf(u"胜"), Tone::Either);
    EXPECT_EQ(index.tonesOf(u"东"), Tone::Level);
    EXPECT_EQ(index.tonesOf(u"西"), Tone::None);
}

TEST(Readings, OddFieldsReadAsTheLiteralCheckReadsThem)
{
    struct Case {
        const char* name;
        QString record;
        Reading reading;
    };
    // A group written with a leading zero becomes 0, a tone code other than 0 or 1 becomes None,
    // and a record missing its fourth field gets an empty reading.
    const Case cases[] = {
        {"group with a leading zero names none", QStringLiteral("东,07,0,a"), {Tone::Level, 0, QStringLiteral("a")}},
        {"unknown tone code", QStringLiteral("东,7,2,a"), {Tone::None, 7, QStringLiteral("a")}},
        {"section of the ci rhymes, oblique", QStringLiteral("东,19,1,b"), {Tone::Oblique, 19, QStringLiteral("b")}},
        {"record cut short", QStringLiteral("东,3,1"), {Tone::Oblique, 3, QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(yinjian::ParseReadings(c.record).readingsOf(u"东"), QList<Reading>({c.reading}));
    }
    // A record whose group and tone are not numbers adds no character at all.
    EXPECT_EQ(yinjian::ParseReadings(u"东,x,y,z").characterCount(), 0);
}

TEST(Readings, LoadsGbkFileAndNamesAFileItCannotRead)
{
    TempDataDir dir;
    // Gbk encodes the text as the file stores it.
    dir.write(QStringLiteral("psy.dat"), Gbk(QStringLiteral("胜,25,0,seng\r\n")));
    const auto loaded = yinjian::LoadReadings(dir.filePath(QStringLiteral("psy.dat")));
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    EXPECT_EQ(loaded->readingsOf(u"胜").size(), 1);

    const auto missing = yinjian::LoadReadings(dir.filePath(QStringLiteral("clzy.dat")));
    ASSERT_FALSE(missing.ok());
    // The error for a missing file names that file.
    EXPECT_TRUE(missing.error().contains(QStringLiteral("clzy.dat")));

    // Bytes the GBK decoding rejects make the load fail.
    dir.write(QStringLiteral("bad.dat"), QByteArray("\x81\x20,1,0,a"));
    EXPECT_FALSE(yinjian::LoadReadings(dir.filePath(QStringLiteral("bad.dat"))).ok());
}

}  // namespace

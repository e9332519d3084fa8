/*
 * Tests reading and writing of three-line record files and of the pattern library stored in one,
 * each test in its own temporary data folder. Written files are checked byte for byte as GBK with
 * CR LF line ends and then read back. Reading is checked against a table of file texts that vary
 * blanks, line ends and short final records. Failure tests check three things: a missing file
 * reads as empty, undecodable or unencodable text gives an error naming the file and the place,
 * and refused writes or failed loads leave the old file or library as it was.
 */
#include "model/data_files.h"
#include "model/pattern_library.h"
#include "model/record_file.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

// Field names passed to WriteRecordFile in the order of a Record's three fields; the refusal test
// expects the name of the offending field in the error, 正文 for the second field and 篇名 for the
// first.
const FieldNames kNames = {QStringLiteral("篇名"), QStringLiteral("正文"), QStringLiteral("韵律表")};

// Adds a non-fatal expectation that the read succeeded, printing the error text if it did not,
// then returns the records.
std::vector<Record> ReadOk(const QString& path)
{
    Result<std::vector<Record>> read = ReadRecordFile(path);
    EXPECT_TRUE(read.ok()) << read.error().toStdString();
    return *read;
}

TEST(RecordFile, WritesGbkWithCrLfByteForByte)
{
    TempDataDir dir;
    // The second, all-empty record still writes three CR LF line ends, which is the final
    // 0d0a0d0a0d0a of the expected bytes.
    const std::vector<Record> records = {
        {QStringLiteral("静夜思"), QStringLiteral("床前明月光|疑是地上霜|"), QStringLiteral("⊙○⊙●△-")},
        {QString(), QString(), QString()},
    };
    ASSERT_TRUE(WriteRecordFile(dir.filePath(QStringLiteral("sc.dat")), records, kNames).ok());
    // 静夜思 = be b2 d2 b9 cb bc; 床前明月光 = b4 b2 c7 b0 c3 f7 d4 c2 b9 e2;
    // 疑是地上霜 = d2 c9 ca c7 b5 d8 c9 cf cb aa; ⊙ a1 d1, ○ a1 f0, ● a1 f1, △ a1 f7.
    const QByteArray expected = QByteArray::fromHex(
        "beb2d2b9cbbc0d0a"
        "b4b2c7b0c3f7d4c2b9e27c d2c9cac7b5d8c9cfcbaa7c0d0a"
        "a1d1a1f0a1d1a1f1a1f72d0d0a"
        "0d0a0d0a0d0a");
    const std::optional<QByteArray> written = dir.read(QStringLiteral("sc.dat"));
    ASSERT_TRUE(written);
    // Comparing hex strings makes a mismatch print readable byte pairs rather than raw GBK.
    EXPECT_EQ(written->toHex(), expected.toHex());
    // Round trip: reading the written file must give back both records, including the empty one.
    EXPECT_EQ(ReadOk(dir.filePath(QStringLiteral("sc.dat"))), records);
}

TEST(RecordFile, ReadingRules)
{
    struct Case {
        const char* name;
        QString fileText;
        std::vector<Record> expected;
    };
    // Texts are GBK-encoded before writing, so these cases test reading only. Leading spaces and
    // tabs go but trailing ones stay. Every three lines close a record. CR LF, LF and a lone CR
    // each end a line. A short final record is padded with empty fields.
    const std::vector<Case> cases = {
        {"empty file", QString(), {}},
        {"three empty lines", QStringLiteral("\r\n\r\n\r\n"), {{QString(), QString(), QString()}}},
        {"leading spaces and tabs dropped", QStringLiteral("  abc\r\n\t\t x y \r\n \r\n"), {{QStringLiteral("abc"), QStringLiteral("x y "), QString()}}},
        {"digits, commas and quotes are text",
         QStringLiteral("007\r\n\"a,b\"，c\r\n1,2\r\n"),
         {{QStringLiteral("007"), QStringLiteral("\"a,b\"，c"), QStringLiteral("1,2")}}},
        {"LF-only line ends", QStringLiteral("a\nb\nc\nd\ne\nf\n"), {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")}}},
        {"no final line end", QStringLiteral("a\r\nb\r\nc"), {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}},
        {"incomplete last record keeps its lines", QStringLiteral("a\r\nb\r\nc\r\nd\r\n"), {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("d"), QString(), QString()}}},
        {"a stray CR ends a line", QStringLiteral("a\rb\r\nc\r\n"), {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}},
    };
    // A fresh folder per case keeps one case's file from being seen by the next.
    for (const Case& c : cases) {
        TempDataDir dir;
        dir.write(QStringLiteral("gl.dat"), Gbk(c.fileText));
        EXPECT_EQ(ReadOk(dir.filePath(QStringLiteral("gl.dat"))), c.expected) << c.name;
    }
}

// Absence and bad content are treated differently: zero records for a missing file, an error
// naming file and line for one that fails to decode.
TEST(RecordFile, MissingFileIsEmptyButUndecodableFileIsAnError)
{
    TempDataDir dir;
    EXPECT_TRUE(ReadOk(dir.filePath(QStringLiteral("sc.dat"))).empty());

    dir.write(QStringLiteral("sc.dat"), Gbk(QStringLiteral("题\r\n")) + QByteArray::fromHex("b6ab81300d0a0d0a"));
    const Result<std::vector<Record>> read = ReadRecordFile(dir.filePath(QStringLiteral("sc.dat")));
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.error().contains(QStringLiteral("sc.dat"))) << read.error().toStdString();
    EXPECT_TRUE(read.error().contains(QStringLiteral("第2行"))) << read.error().toStdString();
}

// Both refused writes follow a good one; the final byte comparison shows neither changed the file
// on disk.
TEST(RecordFile, RefusedWritesLeaveTheOldFile)
{
    TempDataDir dir;
    const QString path = dir.filePath(QStringLiteral("sc.dat"));
    const std::vector<Record> old = {{QStringLiteral("旧"), QStringLiteral("|"), QStringLiteral("-")}};
    ASSERT_TRUE(WriteRecordFile(path, old, kNames).ok());
    const std::optional<QByteArray> before = dir.read(QStringLiteral("sc.dat"));

    // The second record's body holds a character outside GBK; the error must quote it, give its
    // field name from kNames and its code point.
    const Result<void> unencodable = WriteRecordFile(
        path, {old[0], {QStringLiteral("新"), QStringLiteral("𠀀字|"), QString()}}, kNames);
    EXPECT_FALSE(unencodable.ok());
    EXPECT_TRUE(unencodable.error().contains(QStringLiteral("“𠀀”"))) << unencodable.error().toStdString();
    EXPECT_TRUE(unencodable.error().contains(QStringLiteral("正文"))) << unencodable.error().toStdString();
    EXPECT_TRUE(unencodable.error().contains(QStringLiteral("U+20000"))) << unencodable.error().toStdString();

    // A line break inside a field would read back as a line end, so writing refuses it and names
    // the field.
    const Result<void> lineBreak = WriteRecordFile(path, {{QStringLiteral("a\nb"), QString(), QString()}}, kNames);
    EXPECT_FALSE(lineBreak.ok());
    EXPECT_TRUE(lineBreak.error().contains(QStringLiteral("篇名"))) << lineBreak.error().toStdString();

    EXPECT_EQ(dir.read(QStringLiteral("sc.dat")), before);
}

// The parent folders do not exist; the write must return an error naming the file instead of
// succeeding.
TEST(RecordFile, WriteIntoAMissingFolderFailsCleanly)
{
    TempDataDir dir;
    const Result<void> status = WriteRecordFile(dir.filePath(QStringLiteral("no/such/sc.dat")),
                                                {{QStringLiteral("a"), QString(), QString()}}, kNames);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error().contains(QStringLiteral("sc.dat")));
}

// 1500 patterns go through a write and a load unchanged; at() returns a default Pattern for an
// index past the end and for -1.
TEST(PatternLibrary, KeepsMoreThan1001Records)
{
    TempDataDir dir;
    std::vector<Pattern> patterns;
    for (int i = 0; i < 1500; ++i)
        patterns.push_back({QString::number(i), QStringLiteral("○●-"), QStringLiteral("春(韵)-")});
    ASSERT_TRUE(WritePatternLibrary(patterns, dir.path()).ok());
    PatternLibrary library;
    ASSERT_TRUE(LoadPatternLibrary(library, dir.path()).ok());
    EXPECT_EQ(library.count(), 1500);
    EXPECT_EQ(library.patterns, patterns);
    EXPECT_EQ(library.at(1499).name, QStringLiteral("1499"));
    EXPECT_EQ(library.at(1500), Pattern{});
    EXPECT_EQ(library.at(-1), Pattern{});
}

// The pattern file holds one byte the loader cannot read; the load must fail and keep the single
// preset pattern.
TEST(PatternLibrary, LoadFailureLeavesTheLibraryAsItWas)
{
    TempDataDir dir;
    PatternLibrary library;
    library.patterns = {{QStringLiteral("七绝"), QString(), QString()}};
    dir.write(kPatternFileName, QByteArray::fromHex("a1"));
    EXPECT_FALSE(LoadPatternLibrary(library, dir.path()).ok());
    EXPECT_EQ(library.count(), 1);
}

}  // namespace

// Checks the 词林正韵 file the program ships, as committed in data/, read the
// way the judgement reads it.

#include "model/gbk.h"
#include "rhymebook/ci_rhyme_sections.h"
#include "rhymebook/readings.h"
#include "rhymebook/rhyme_book_shelf.h"

#include <ostream>
#include <set>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using yinjian::Reading;
using yinjian::ReadingIndex;
using yinjian::Tone;

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
constexpr Tone kLevel = Tone::Level;
constexpr Tone kOblique = Tone::Oblique;

// The records of a shipped dictionary as lines of four fields.
QList<QStringList> RecordsOf(const QString& name)
{
    QFile file(kDataDir + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const yinjian::Result<QString> decoded = yinjian::DecodeGbk(file.readAll());
    if (!decoded)
        return {};
    QList<QStringList> records;
    QStringList lines = decoded->split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines)
        records.append(line.split(u','));
    return records;
}

class ShippedCiRhymes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto loaded = yinjian::LoadReadings(kDataDir + QStringLiteral("/clzy.dat"));
        error_ = loaded.error();
        clzy_ = new ReadingIndex(loaded.ok() ? std::move(loaded).value() : ReadingIndex());
    }
    static void TearDownTestSuite()
    {
        delete clzy_;
        clzy_ = nullptr;
    }
    static QString error_;
    static ReadingIndex* clzy_;
};

QString ShippedCiRhymes::error_;
ReadingIndex* ShippedCiRhymes::clzy_ = nullptr;

// Four plain fields a line, CR LF, GBK; every record a section 1–19 with a
// tone, the entering sections 15–19 oblique only; the reader keeps them all.
TEST_F(ShippedCiRhymes, EveryRecordIsASectionWithATone)
{
    ASSERT_TRUE(error_.isEmpty()) << error_.toStdString();
    QFile file(kDataDir + QStringLiteral("/clzy.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << "every line ends in CR LF";

    const QList<QStringList> records = RecordsOf(QStringLiteral("clzy.dat"));
    ASSERT_EQ(records.size(), bytes.count('\n')) << "decodes as GBK";
    std::set<QString> characters;
    qsizetype readings = 0;
    for (const QStringList& fields : records) {
        SCOPED_TRACE(fields.join(u',').toStdString());
        ASSERT_EQ(fields.size(), 4);
        ASSERT_EQ(fields[0].size(), 1);
        const int section = fields[1].toInt();
        ASSERT_TRUE(section >= 1 && section <= yinjian::kCiRhymeSectionCount && fields[1] == QString::number(section));
        ASSERT_TRUE(fields[2] == u"0" || (fields[2] == u"1")) << "tone code";
        if (section > 14) {
            EXPECT_EQ(fields[2], u"1") << "the entering sections are oblique";
        }
        if (characters.insert(fields[0]).second)
            readings += clzy_->readingsOf(fields[0]).size();
    }
    EXPECT_EQ(readings, records.size());
    EXPECT_EQ(clzy_->characterCount(), qsizetype(characters.size()));
    EXPECT_GE(clzy_->characterCount(), 16000);
}

// Every character of psy.dat has a Middle Chinese reading, so every one
// has a section.
TEST_F(ShippedCiRhymes, EveryPingshuiCharacterHasASection)
{
    const QList<QStringList> psy = RecordsOf(QStringLiteral("psy.dat"));
    ASSERT_GT(psy.size(), 20000);
    QString missing;
    for (const QStringList& fields : psy) {
        if (!clzy_->contains(fields[0]) && !missing.contains(fields[0]))
            missing += fields[0];
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
}

struct KnownCharacter {
    const char* name;
    QString character;
    QList<std::pair<int, Tone>> readings;  // {section, tone} in any order
    std::pair<int, Tone> last;             // the reading written last
};

void PrintTo(const KnownCharacter& known, std::ostream* out)
{
    *out << known.name;
}

class ShippedCiRhymeCharacters : public ShippedCiRhymes, public ::testing::WithParamInterface<KnownCharacter> {};

TEST_P(ShippedCiRhymeCharacters, SectionsAndPreferredReading)
{
    const KnownCharacter& known = GetParam();
    const QList<Reading> readings = clzy_->readingsOf(known.character);
    ASSERT_FALSE(readings.isEmpty());
    std::set<std::pair<int, Tone>> actual;
    for (const Reading& reading : readings)
        actual.insert({reading.group, reading.tone});
    const std::set<std::pair<int, Tone>> expected(known.readings.begin(), known.readings.end());
    EXPECT_EQ(actual, expected);
    const std::pair<int, Tone> last{readings.last().group, readings.last().tone};
    EXPECT_EQ(last, known.last);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedCiRhymeCharacters,
    ::testing::Values(
        KnownCharacter{"dong", QStringLiteral("东"), {{1, kLevel}}, {1, kLevel}},
        KnownCharacter{"dong_traditional", QStringLiteral("東"), {{1, kLevel}}, {1, kLevel}},
        KnownCharacter{"kan_both_tones", QStringLiteral("看"), {{7, kLevel}, {7, kOblique}}, {7, kLevel}},
        KnownCharacter{"hun_from_zyenpheng", QStringLiteral("魂"), {{6, kLevel}}, {6, kLevel}},
        KnownCharacter{"yuan_apart_from_hun", QStringLiteral("元"), {{7, kLevel}}, {7, kLevel}},
        KnownCharacter{"hui_third", QStringLiteral("回"), {{3, kLevel}, {3, kOblique}}, {3, kLevel}},
        KnownCharacter{"lai_level_fifth", QStringLiteral("来"), {{5, kLevel}}, {5, kLevel}},
        KnownCharacter{"jia_split_both", QStringLiteral("佳"), {{5, kLevel}, {10, kLevel}}, {5, kLevel}},
        KnownCharacter{"jie_split_fifth", QStringLiteral("街"), {{5, kLevel}}, {5, kLevel}},
        KnownCharacter{"wa_rounded_tenth", QStringLiteral("蛙"), {{10, kLevel}}, {10, kLevel}},
        KnownCharacter{"gua_rounded_tenth", QStringLiteral("卦"), {{10, kOblique}}, {10, kOblique}},
        KnownCharacter{"mai_fifth", QStringLiteral("卖"), {{5, kOblique}}, {5, kOblique}},
        KnownCharacter{"hua_by_the_table", QStringLiteral("话"), {{10, kOblique}}, {10, kOblique}},
        KnownCharacter{"tai_unrounded_fifth", QStringLiteral("泰"), {{5, kOblique}}, {5, kOblique}},
        KnownCharacter{"bei_labial_third", QStringLiteral("贝"), {{3, kOblique}}, {3, kOblique}},
        KnownCharacter{"wai_both_by_the_table", QStringLiteral("外"), {{3, kOblique}, {5, kOblique}}, {3, kOblique}},
        KnownCharacter{"fu_labial_fourth_and_twelfth_by_the_table", QStringLiteral("妇"), {{4, kOblique}, {12, kOblique}}, {4, kOblique}},
        KnownCharacter{"jiu_twelfth", QStringLiteral("久"), {{12, kOblique}}, {12, kOblique}},
        KnownCharacter{"yi_entering", QStringLiteral("一"), {{17, kOblique}}, {17, kOblique}},
        KnownCharacter{"yue_entering", QStringLiteral("月"), {{18, kOblique}}, {18, kOblique}},
        KnownCharacter{"ye_entering_eighteenth", QStringLiteral("叶"), {{18, kOblique}}, {18, kOblique}},
        KnownCharacter{"he_entering_nineteenth", QStringLiteral("合"), {{19, kOblique}}, {19, kOblique}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CiRhymeSectionNames, NumberedFromOneToNineteen)
{
    EXPECT_EQ(yinjian::CiRhymeSectionName(1), QStringLiteral("第一部"));
    EXPECT_EQ(yinjian::CiRhymeSectionName(10), QStringLiteral("第十部"));
    EXPECT_EQ(yinjian::CiRhymeSectionName(14), QStringLiteral("第十四部"));
    EXPECT_EQ(yinjian::CiRhymeSectionName(19), QStringLiteral("第十九部"));
    EXPECT_TRUE(yinjian::CiRhymeSectionName(0).isEmpty());
    EXPECT_TRUE(yinjian::CiRhymeSectionName(20).isEmpty());
}

}  // namespace

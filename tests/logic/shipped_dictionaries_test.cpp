// Checks the dictionaries the program ships, as committed in data/.

#include "check/marking.h"
#include "model/gbk.h"
#include "model/sheet.h"
#include "model/symbols.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"
#include "tests/support/named_rows.h"

#include <ostream>
#include <set>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The 3,500 common characters (Unihan kTGH level 1), saved by the generator.
QString CommonCharacters()
{
    return QString::fromUtf8(ReadBytes(QStringLiteral(YINJIAN_SOURCE_DIR "/tools/dict/common-3500.txt"))).trimmed();
}

struct ShippedFile {
    RhymeSystem system;
    const char* name;
    int groups;
    qsizetype minimumCharacters;
    QString commonWithoutReading;  // common characters with no reading in this system
};

void PrintTo(const ShippedFile& shipped, std::ostream* out)
{
    *out << shipped.name;
}

std::string SystemName(RhymeSystem system)
{
    switch (system) {
    case RhymeSystem::Pingshui:
        return "Pingshui";
    case RhymeSystem::NewRhyme:
        return "NewRhyme";
    case RhymeSystem::CommonRhyme:
        break;
    }
    return "CommonRhyme";
}

class ShippedDictionary : public ::testing::TestWithParam<ShippedFile> {};

// One record a line, four plain fields, CR LF, GBK that encodes back to
// the same bytes; every character field one UTF-16 unit.
TEST_P(ShippedDictionary, FormatGroupsAndCoverage)
{
    const ShippedFile& shipped = GetParam();
    const QByteArray bytes = ReadBytes(kDataDir + u'/' + QString::fromLatin1(shipped.name));
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << "every line ends in CR LF";
    EXPECT_FALSE(bytes.contains('"'));
    const Result<QString> decoded = DecodeGbk(bytes);
    ASSERT_TRUE(decoded.error().isEmpty()) << decoded.error().toStdString();
    EXPECT_TRUE(EncodeGbk(*decoded).bytes == bytes) << "GBK round trip changes the file";

    std::set<QString> characters;
    QStringList lines = decoded->split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const QStringList fields = line.split(u',');
        ASSERT_EQ(fields.size(), 4);
        const QString& character = fields[0];
        ASSERT_EQ(character.size(), 1);
        bool numeric = false;
        const int group = fields[1].toInt(&numeric);
        ASSERT_TRUE(numeric && group >= 1 && group <= shipped.groups && fields[1] == QString::number(group));
        ASSERT_TRUE(fields[2] == u"0" || fields[2] == u"1");
        if (shipped.system == RhymeSystem::Pingshui) {
            EXPECT_EQ(fields[2], group <= 31 ? u"0" : u"1") << "groups 1-31 are the level ones";
        }
        characters.insert(character);
    }
    EXPECT_GE(qsizetype(characters.size()), shipped.minimumCharacters);

    const QString common = CommonCharacters();
    ASSERT_EQ(common.size(), 3500);
    QString missing;
    for (const QChar character : common) {
        if (!characters.count(QString(character)))
            missing += character;
    }
    EXPECT_EQ(missing, shipped.commonWithoutReading);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDictionary,
                         ::testing::Values(ShippedFile{RhymeSystem::Pingshui, "psy.dat", 108, 16000, QStringLiteral("丢")},
                                           ShippedFile{RhymeSystem::NewRhyme, "zhxy.dat", 14, 20000, QString()},
                                           ShippedFile{RhymeSystem::CommonRhyme, "zhty.dat", 16, 20000, QString()}),
                         [](const auto& info) { return SystemName(info.param.system); });

class ShippedLookups : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pingshui_ = new Result<RhymeDictionary>(LoadRhymeDictionary(RhymeSystem::Pingshui, kDataDir));
        newRhyme_ = new Result<RhymeDictionary>(LoadRhymeDictionary(RhymeSystem::NewRhyme, kDataDir));
        commonRhyme_ = new Result<RhymeDictionary>(LoadRhymeDictionary(RhymeSystem::CommonRhyme, kDataDir));
    }
    static void TearDownTestSuite()
    {
        delete pingshui_;
        delete newRhyme_;
        delete commonRhyme_;
    }
    static const RhymeDictionary& Of(RhymeSystem system)
    {
        switch (system) {
        case RhymeSystem::Pingshui:
            return pingshui_->value();
        case RhymeSystem::NewRhyme:
            return newRhyme_->value();
        case RhymeSystem::CommonRhyme:
            break;
        }
        return commonRhyme_->value();
    }
    // "○东" style: tone mark then group name.
    static QString Lookup(RhymeSystem system, const QString& character)
    {
        return ToneMarkOf(Of(system), character) + GroupNameOf(Of(system), system, character);
    }

    static Result<RhymeDictionary>* pingshui_;
    static Result<RhymeDictionary>* newRhyme_;
    static Result<RhymeDictionary>* commonRhyme_;
};

Result<RhymeDictionary>* ShippedLookups::pingshui_ = nullptr;
Result<RhymeDictionary>* ShippedLookups::newRhyme_ = nullptr;
Result<RhymeDictionary>* ShippedLookups::commonRhyme_ = nullptr;

TEST_F(ShippedLookups, EveryFileLoads)
{
    for (const auto* loaded : {pingshui_, newRhyme_, commonRhyme_})
        EXPECT_TRUE(loaded->error().isEmpty()) << loaded->error().toStdString();
}

// The 通韵 groups of representative characters as the standard's table of
// finals places them: every group once, the apical -i of 支 知 资 日 with i
// in 四衣, 儿 and 耳 alone in 十六儿, o and e apart, ong apart from eng.
TEST_F(ShippedLookups, CommonRhymeGroupsFollowTheStandardsTable)
{
    const struct {
        const char16_t* character;
        const char16_t* expected;  // tone mark, then the group as the standard names it
    } rows[] = {
        {u"花", u"○一啊"},
        {u"波", u"○二喔"},
        {u"国", u"○二喔"},
        {u"歌", u"○三鹅"},
        {u"月", u"●三鹅"},
        {u"衣", u"○四衣"},
        {u"支", u"○四衣"},
        {u"知", u"○四衣"},
        {u"资", u"○四衣"},
        {u"日", u"●四衣"},
        {u"湖", u"○五乌"},
        {u"鱼", u"○六迂"},
        {u"来", u"○七哀"},
        {u"飞", u"○八欸"},
        {u"桃", u"○九熬"},
        {u"秋", u"○十欧"},
        {u"山", u"○十一安"},
        {u"人", u"○十二恩"},
        {u"光", u"○十三昂"},
        {u"灯", u"○十四英"},
        {u"翁", u"○十四英"},
        {u"东", u"○十五雍"},
        {u"儿", u"○十六儿"},
        {u"耳", u"●十六儿"},
    };
    const RhymeDictionary& book = Of(RhymeSystem::CommonRhyme);
    for (const auto& row : rows) {
        const QString character = QString::fromUtf16(row.character);
        const int group = book.answerFor(character).groupIn(RhymeSystem::CommonRhyme);
        EXPECT_EQ((ToneMarkOf(book, character) + ClassicalGroupName(RhymeSystem::CommonRhyme, group)).toStdString(),
                  QString::fromUtf16(row.expected).toStdString())
            << character.toStdString();
    }
}

// Both modern books read the same Mandarin readings: whatever 中华新韵 marks,
// 中华通韵 marks too, with the same tone.
TEST_F(ShippedLookups, CommonRhymeListsEveryCharacterOfTheNewRhymes)
{
    const RhymeDictionary& newRhyme = Of(RhymeSystem::NewRhyme);
    const RhymeDictionary& commonRhyme = Of(RhymeSystem::CommonRhyme);
    QString differing;
    for (qsizetype i = 0; i < newRhyme.count(); ++i) {
        const QString character = newRhyme.record(i).character;
        const RhymeDictionary::Answer answer = commonRhyme.answerFor(character);
        if (answer.commonRhymeGroup == 0 || answer.tone != newRhyme.answerFor(character).tone)
            differing += character;
    }
    EXPECT_TRUE(differing.isEmpty()) << differing.left(40).toStdString();
}

struct KnownLookup {
    const char* name;
    RhymeSystem system;
    QString character;
    QString expected;
};

void PrintTo(const KnownLookup& row, std::ostream* out)
{
    *out << row.name;
}

class WellKnownCharacter : public ShippedLookups, public ::testing::WithParamInterface<KnownLookup> {};

// Well-known characters, several with two readings where the one poets use
// most must come last.
TEST_P(WellKnownCharacter, ToneAndGroup)
{
    EXPECT_EQ(Lookup(GetParam().system, GetParam().character).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLookups, WellKnownCharacter,
    ::testing::Values(
        KnownLookup{"Pingshui_dong", RhymeSystem::Pingshui, QStringLiteral("东"), QStringLiteral("○东")},
        KnownLookup{"Pingshui_feng", RhymeSystem::Pingshui, QStringLiteral("风"), QStringLiteral("○东")},
        KnownLookup{"Pingshui_kan", RhymeSystem::Pingshui, QStringLiteral("看"), QStringLiteral("○寒")},
        KnownLookup{"Pingshui_wang", RhymeSystem::Pingshui, QStringLiteral("忘"), QStringLiteral("○阳")},
        KnownLookup{"Pingshui_jian", RhymeSystem::Pingshui, QStringLiteral("间"), QStringLiteral("○删")},
        KnownLookup{"Pingshui_jian_traditional", RhymeSystem::Pingshui, QStringLiteral("間"), QStringLiteral("○删")},
        KnownLookup{"Pingshui_si", RhymeSystem::Pingshui, QStringLiteral("思"), QStringLiteral("○支")},
        KnownLookup{"Pingshui_yi", RhymeSystem::Pingshui, QStringLiteral("一"), QStringLiteral("●质")},
        KnownLookup{"Pingshui_bai", RhymeSystem::Pingshui, QStringLiteral("白"), QStringLiteral("●陌")},
        KnownLookup{"Pingshui_yue", RhymeSystem::Pingshui, QStringLiteral("月"), QStringLiteral("●月")},
        KnownLookup{"Pingshui_ya", RhymeSystem::Pingshui, QStringLiteral("涯"), QStringLiteral("○麻")},
        KnownLookup{"NewRhyme_hua", RhymeSystem::NewRhyme, QStringLiteral("花"), QStringLiteral("○麻")},
        KnownLookup{"NewRhyme_yue", RhymeSystem::NewRhyme, QStringLiteral("月"), QStringLiteral("●皆")},
        KnownLookup{"NewRhyme_jia", RhymeSystem::NewRhyme, QStringLiteral("家"), QStringLiteral("○麻")},
        KnownLookup{"NewRhyme_ren", RhymeSystem::NewRhyme, QStringLiteral("人"), QStringLiteral("○文")},
        KnownLookup{"NewRhyme_shi", RhymeSystem::NewRhyme, QStringLiteral("诗"), QStringLiteral("○支")},
        KnownLookup{"NewRhyme_yu", RhymeSystem::NewRhyme, QStringLiteral("雨"), QStringLiteral("●齐")}),
    RowName());

// As a poet would type them: the writing window's marking finds every
// character in both systems, and the rhyme positions share one group.
TEST_F(ShippedLookups, QuatrainsFullyMarkedAndRhymingInOneGroup)
{
    const struct {
        const char* title;
        QStringList lines;
        QString rhymes;  // the characters at the rhyme positions
    } poems[] = {
        {"春晓", {QStringLiteral("春眠不觉晓，"), QStringLiteral("处处闻啼鸟。"), QStringLiteral("夜来风雨声，"), QStringLiteral("花落知多少。")}, QStringLiteral("晓鸟少")},
        {"登鹳雀楼", {QStringLiteral("白日依山尽，"), QStringLiteral("黄河入海流。"), QStringLiteral("欲穷千里目，"), QStringLiteral("更上一层楼。")}, QStringLiteral("流楼")},
        {"静夜思", {QStringLiteral("床前明月光，"), QStringLiteral("疑是地上霜。"), QStringLiteral("举头望明月，"), QStringLiteral("低头思故乡。")}, QStringLiteral("光霜乡")},
        {"相思", {QStringLiteral("红豆生南国，"), QStringLiteral("春来发几枝。"), QStringLiteral("愿君多采撷，"), QStringLiteral("此物最相思。")}, QStringLiteral("枝思")},
    };
    for (const auto& poem : poems) {
        SCOPED_TRACE(poem.title);
        for (const RhymeSystem system : {RhymeSystem::Pingshui, RhymeSystem::NewRhyme, RhymeSystem::CommonRhyme}) {
            Sheet sheet;
            for (int i = 0; i < poem.lines.size(); ++i)
                sheet.lines[i].text = poem.lines[i];
            ASSERT_TRUE(MarkSheet(sheet, system, kDataDir).ok());
            for (int i = 0; i < poem.lines.size(); ++i) {
                EXPECT_EQ(sheet.lines[i].tones.size(), 5);
                EXPECT_FALSE(sheet.lines[i].tones.contains(sym::Unlisted)) << sheet.lines[i].tones.toStdString();
                EXPECT_FALSE(sheet.lines[i].result.contains(sym::Unlisted)) << sheet.lines[i].result.toStdString();
            }
        }
        const QString group = GroupNameOf(Of(RhymeSystem::Pingshui), RhymeSystem::Pingshui, QString(poem.rhymes[0]));
        for (const QChar character : poem.rhymes)
            EXPECT_EQ(GroupNameOf(Of(RhymeSystem::Pingshui), RhymeSystem::Pingshui, QString(character)).toStdString(),
                      group.toStdString())
                << QString(character).toStdString();
    }
}

}  // namespace

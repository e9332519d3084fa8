#include "desk/character_lookup.h"
#include "rhymebook/pinyin.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "tests/logic/rhyme_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

// The shipped records of four polyphones, in their file order.
const QStringList kPingshuiRecords = {
    QStringLiteral("行,85,1,ghrangh 庚去"),
    QStringLiteral("行,84,1,ghangh 唐去"),
    QStringLiteral("行,23,0,ghang 唐平"),
    QStringLiteral("行,24,0,ghrang 庚平"),
    QStringLiteral("看,76,1,khanh 寒去"),
    QStringLiteral("看,15,0,khan 寒平"),
    QStringLiteral("胜,25,0,seng 青平"),
    QStringLiteral("胜,26,0,勝:sjing 勝:蒸平"),
    QStringLiteral("胜,86,1,勝:sjingh 勝:蒸去"),
    QStringLiteral("重,62,1,dryungh 鍾去"),
    QStringLiteral("重,33,1,dryungx 鍾上"),
    QStringLiteral("重,2,0,dryung 鍾平"),
};
const QStringList kNewRhymeRecords = {
    QStringLiteral("行,10,0,hang2"),
    QStringLiteral("行,10,1,hang4"),
    QStringLiteral("行,11,0,heng2 xing2"),
    QStringLiteral("看,8,0,kan1"),
    QStringLiteral("看,8,1,kan4"),
    QStringLiteral("胜,11,0,sheng1"),
    QStringLiteral("胜,11,1,sheng4"),
    QStringLiteral("重,11,0,chong2"),
    QStringLiteral("重,11,1,zhong4"),
};

const QStringList kCiRecords = {
    QStringLiteral("看,7,1,khanh 寒去"),
    QStringLiteral("看,7,0,khan 寒平"),
    QStringLiteral("胜,11,0,seng 青平"),
    QStringLiteral("胜,11,1,勝:sjingh 勝:蒸去"),
    QStringLiteral("行,11,1,ghrangh 庚去"),
    QStringLiteral("行,2,1,ghangh 唐去"),
    QStringLiteral("行,2,0,ghang 唐平"),
    QStringLiteral("行,11,0,ghrang 庚平"),
    QStringLiteral("重,1,1,dryungh 鍾去"),
    QStringLiteral("重,1,0,dryung 鍾平"),
};

void WriteCiSections(const TempDataDir& dir, const QStringList& records)
{
    QString text;
    for (const QString& record : records)
        text += record + QStringLiteral("\r\n");
    dir.write(RhymeBookFileName(RhymeBook::CiLin), Gbk(text));
}

RhymeBookShelf LoadFixtureBooks(const TempDataDir& dir)
{
    WriteDictionary(dir, RhymeSystem::Pingshui, kPingshuiRecords);
    WriteDictionary(dir, RhymeSystem::NewRhyme, kNewRhymeRecords);
    WriteCiSections(dir, kCiRecords);
    Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    EXPECT_TRUE(books.ok()) << books.error().toStdString();
    return books.ok() ? std::move(books).value() : RhymeBookShelf();
}

// Readings as named, the deciding one in brackets.
QString Summary(RhymeBook book, const QList<BookReading>& readings)
{
    QStringList parts;
    for (const BookReading& named : readings) {
        const QString part = ReadingLabel(book, named.reading);
        parts.append(named.decidesCheck ? u'[' + part + u']' : part);
    }
    return parts.join(u' ');
}

struct PolyphoneCase {
    const char* name;
    const char16_t* character;
    const char16_t* pingshui;
    const char16_t* newRhyme;
    const char16_t* ciSections;
    const char16_t* pinyin;
};

class Polyphones : public testing::TestWithParam<PolyphoneCase> {};

TEST_P(Polyphones, EveryReadingInEveryBookWithTheDecidingOneMarked)
{
    const PolyphoneCase& row = GetParam();
    TempDataDir dir;
    const RhymeBookShelf books = LoadFixtureBooks(dir);
    const CharacterLookup lookup = LookUpCharacter(books, QString::fromUtf16(row.character));
    EXPECT_EQ(Summary(RhymeBook::Pingshui, lookup.readingsIn(RhymeBook::Pingshui)), QString::fromUtf16(row.pingshui));
    EXPECT_EQ(Summary(RhymeBook::NewRhyme, lookup.readingsIn(RhymeBook::NewRhyme)), QString::fromUtf16(row.newRhyme));
    EXPECT_EQ(Summary(RhymeBook::CiLin, lookup.readingsIn(RhymeBook::CiLin)), QString::fromUtf16(row.ciSections));
    EXPECT_EQ(lookup.pinyin.join(u' '), QString::fromUtf16(row.pinyin));
}

INSTANTIATE_TEST_SUITE_P(
    Lookup, Polyphones,
    testing::Values(
        PolyphoneCase{"xing", u"行", u"85敬仄 84漾仄 23阳平 [24筐平]", u"10唐平 10唐仄 [11庚平]",
                      u"第十一部仄 第二部仄 第二部平 第十一部平", u"háng hàng héng xíng"},
        PolyphoneCase{"kan", u"看", u"76翰仄 [15寒平]", u"8寒平 [8寒仄]", u"第七部仄 第七部平", u"kān kàn"},
        PolyphoneCase{"sheng", u"胜", u"25青平 26蒸平 [86径仄]", u"11庚平 [11庚仄]", u"第十一部平 第十一部仄",
                      u"shēng shèng"},
        PolyphoneCase{"zhong", u"重", u"62宋仄 33肿仄 [2冬平]", u"11庚平 [11庚仄]", u"第一部仄 第一部平",
                      u"chóng zhòng"}),
    [](const testing::TestParamInfo<PolyphoneCase>& info) { return std::string(info.param.name); });

TEST(Lookup, DecidingReadingFollowsTheLiteralCheckNotTheFirstRecord)
{
    // Tone and group come from different records: no one reading decides.
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui,
                    {QStringLiteral("甲,1,0,a"), QStringLiteral("甲,2,2,b"), QStringLiteral("乙,3,0,c"),
                     QStringLiteral("乙,3,0,d")});
    WriteDictionary(dir, RhymeSystem::NewRhyme, {QStringLiteral("丙,1,0,")});
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    ASSERT_TRUE(books.ok());
    EXPECT_EQ(Summary(RhymeBook::Pingshui, LookUpCharacter(*books, u"甲").readingsIn(RhymeBook::Pingshui)),
              QStringLiteral("1东平 2冬"));
    // Two equal readings: only the last is marked.
    EXPECT_EQ(Summary(RhymeBook::Pingshui, LookUpCharacter(*books, u"乙").readingsIn(RhymeBook::Pingshui)),
              QStringLiteral("3江平 [3江平]"));
}

TEST(Lookup, TextGivesEachCharacterOnceAndSkipsPunctuation)
{
    TempDataDir dir;
    const RhymeBookShelf books = LoadFixtureBooks(dir);
    const QList<CharacterLookup> lookups = LookUpCharacters(books, u"高处不胜寒，胜 寒！😀");
    QStringList characters;
    for (const CharacterLookup& lookup : lookups)
        characters.append(lookup.character);
    EXPECT_EQ(characters, QStringList({u"高"_s, u"处"_s, u"不"_s, u"胜"_s, u"寒"_s, u"😀"_s}));
    EXPECT_FALSE(lookups.last().listed());
    EXPECT_FALSE(lookups.front().listed());
    EXPECT_TRUE(lookups.at(3).listed());
}

TEST(Lookup, PlainText)
{
    TempDataDir dir;
    const RhymeBookShelf books = LoadFixtureBooks(dir);
    EXPECT_EQ(LookupAsText(books, LookUpCharacters(books, u"胜丁")),
              QStringLiteral("胜 shēng shèng\n"
                             "  平水韵 25青平 26蒸平 [86径仄]\n"
                             "  中华新韵 11庚平 [11庚仄]\n"
                             "  词林正韵 第十一部平 第十一部仄\n"
                             "丁\n"
                             "  平水韵 未收\n"
                             "  中华新韵 未收\n"
                             "  词林正韵 未收\n"
                             "[ ] 判断正误所取的读音\n"));
}

TEST(Lookup, ThePingshuiLineSaysHowAPolyphoneStands)
{
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, {u"不,27,0,"_s, u"不,56,1,"_s, u"胜,26,0,"_s, u"胜,86,1,"_s, u"东,1,0,"_s});
    WriteDictionary(dir, RhymeSystem::NewRhyme, {u"一,12,0,yi1"_s});
    dir.write(kPolyphonesFileName, Gbk(u"不,异读,1,否,,490:13452\r\n胜,两读,1,,,962:1886\r\n东,异读,0,,,1:1\r\n"_s));
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    ASSERT_TRUE(books.ok()) << books.error().toStdString();
    EXPECT_EQ(LookupAsText(*books, LookUpCharacters(*books, u"不胜东")),
              u"不\n  平水韵 27尤平 [56有仄] 异读（常读仄声，平声为“否”义）\n  中华新韵 未收\n"
              u"胜\n  平水韵 26蒸平 [86径仄] 两读\n  中华新韵 未收\n"
              u"东\n  平水韵 [1东平]\n  中华新韵 未收\n[ ] 判断正误所取的读音\n"_s);
}

TEST(Lookup, AnUnreadableStandingsFileIsAnErrorNamingIt)
{
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, {u"东,1,0,"_s});
    WriteDictionary(dir, RhymeSystem::NewRhyme, {u"一,12,0,yi1"_s});
    dir.write(kPolyphonesFileName, QByteArray("\x81\x20,\xd2\xec\xb6\xc1,1,,,1:1\r\n"));
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    ASSERT_FALSE(books.ok());
    EXPECT_TRUE(books.error().contains(kPolyphonesFileName));
}

TEST(Lookup, WithoutTheCiSectionsTheirColumnIsLeftOut)
{
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, kPingshuiRecords);
    WriteDictionary(dir, RhymeSystem::NewRhyme, kNewRhymeRecords);
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    ASSERT_TRUE(books.ok()) << books.error().toStdString();
    EXPECT_FALSE(books->has(RhymeBook::CiLin));
    EXPECT_EQ(LookupAsText(*books, LookUpCharacters(*books, u"看")),
              QStringLiteral("看 kān kàn\n"
                             "  平水韵 76翰仄 [15寒平]\n"
                             "  中华新韵 8寒平 [8寒仄]\n"
                             "[ ] 判断正误所取的读音\n"));
}

TEST(Lookup, MissingBookIsAnErrorNamingIt)
{
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, kPingshuiRecords);
    const Result<RhymeBookShelf> books = LoadRhymeBookShelf(dir.path());
    ASSERT_FALSE(books.ok());
    EXPECT_TRUE(books.error().contains(u"zhxy.dat")) << books.error().toStdString();
}

TEST(Pinyin, ToneMarkStandsWhereReadersExpectIt)
{
    const std::pair<const char16_t*, const char16_t*> rows[] = {
        {u"sheng1", u"shēng"},
        {u"hang2", u"háng"},
        {u"lv4", u"lǜ"},
        {u"nve4", u"nüè"},
        {u"gou3", u"gǒu"},
        {u"gui4", u"guì"},
        {u"liu2", u"liú"},
        {u"de5", u"de"},
        {u"er2", u"ér"},
        {u"ma", u"ma"},
    };
    for (const auto& [numbered, marked] : rows)
        EXPECT_EQ(PinyinWithToneMark(QString::fromUtf16(numbered)), QString::fromUtf16(marked)) << QString::fromUtf16(numbered).toStdString();
}

}  // namespace

#include "desk/fault_candidates.h"
#include "tests/logic/rhyme_fixture.h"
#include "tests/support/usage_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

// 王维《送元二使安西》 with words a poet might weigh at its fourth position.
class FaultCandidatesTest : public testing::Test {
protected:
    TempDataDir dir;
    RhymeBookShelf books;
    CharacterUsage usage;

    void SetUp() override
    {
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {u"渭,69,1,"_s, u"城,24,0,"_s, u"朝,20,0,"_s, u"朝,18,0,"_s, u"风,1,0,"_s, u"風,1,0,"_s,
                         u"浥,105,1,"_s, u"轻,24,0,"_s, u"輕,24,0,"_s, u"尘,12,0,"_s, u"塵,12,0,"_s,
                         u"雨,38,1,"_s, u"日,95,1,"_s, u"露,68,1,"_s, u"月,97,1,"_s, u"暮,68,1,"_s,
                         u"鸟,48,1,"_s, u"鳥,48,1,"_s, u"云,13,0,"_s, u"新,12,0,"_s, u"人,12,0,"_s,
                         u"春,12,0,"_s, u"天,17,0,"_s, u"僻,102,1,"_s, u"看,76,1,"_s, u"看,15,0,"_s});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {u"丙,1,0,"_s});
        WriteUsage(dir, {{u'風', u'风'}, {u'輕', u'轻'}, {u'塵', u'尘'}, {u'鳥', u'鸟'}},
                   {{u'雨', 9000}, {u'日', 20000}, {u'露', 3000}, {u'月', 30000}, {u'暮', 2000}, {u'鸟', 2500}, {u'云', 25000}, {u'风', 40000}, {u'新', 8000}, {u'人', 60000}, {u'春', 20000}, {u'天', 50000}, {u'看', 7000}},
                   {{{u'朝', u'雨'}, 25}, {{u'雨', u'浥'}, 10}, {{u'朝', u'日'}, 30}, {{u'朝', u'露'}, 20}, {{u'朝', u'云'}, 90}, {{u'柳', u'色'}, 40}, {{u'色', u'春'}, 50}});
        Result<RhymeBookShelf> loadedBooks = LoadRhymeBookShelf(dir.path());
        Result<CharacterUsage> loadedUsage = LoadCharacterUsage(dir.path());
        ASSERT_TRUE(loadedBooks.ok()) << loadedBooks.error().toStdString();
        ASSERT_TRUE(loadedUsage.ok()) << loadedUsage.error().toStdString();
        books = std::move(loadedBooks).value();
        usage = std::move(loadedUsage).value();
    }

    QString Candidates(const FaultSpot& spot, int limit = 20) const
    {
        return FaultCandidates(spot, books, RhymeBook::Pingshui, usage, limit).join(QString());
    }
};

TEST_F(FaultCandidatesTest, WordsThePoemsUseBesideTheNeighboursComeFirstThenTheMostUsed)
{
    // 渭城朝风浥轻尘: 风 is level where the pattern wants an oblique tone. 朝云 is the most
    // used word, but 云 is level; 看 reads level in the check's last record.
    EXPECT_EQ(Candidates({u"风"_s, u"朝"_s, u"浥"_s, Tone::Oblique, 0, 0}), u"雨日露月鸟暮"_s);
    EXPECT_EQ(Candidates({u"风"_s, u"朝"_s, u"浥"_s, Tone::Oblique, 0, 0}, 2), u"雨日"_s);
}

TEST_F(FaultCandidatesTest, OneFormOfEachCharacterInTheScriptOfTheLine)
{
    EXPECT_EQ(Candidates({u"風"_s, u"朝"_s, u"浥"_s, Tone::Oblique, 0, 0}), u"雨日露月鳥暮"_s);
}

TEST_F(FaultCandidatesTest, AtARhymePositionOnlyThePoemsGroup)
{
    // 客舍青青柳色僻, its rhyme replaced: level characters of group 12 真.
    EXPECT_EQ(Candidates({u"僻"_s, u"色"_s, QString(), Tone::Level, 12, 0}), u"春人新"_s);
}

TEST_F(FaultCandidatesTest, AtARhymePositionOfTheCommonRhymesTheirOwnGroup)
{
    // In 中华通韵 云 rhymes with 春 人 新 in 十二恩, where the Pingshui book has it in 文.
    dir.write(RhymeBookFileName(RhymeBook::CommonRhyme),
              Gbk(u"春,12,0,chun1\r\n人,12,0,ren2\r\n新,12,0,xin1\r\n云,12,0,yun2\r\n天,11,0,tian1\r\n"_s));
    Result<RhymeBookShelf> withCommonRhymes = LoadRhymeBookShelf(dir.path());
    ASSERT_TRUE(withCommonRhymes.ok()) << withCommonRhymes.error().toStdString();
    EXPECT_EQ(FaultCandidates({u"僻"_s, u"色"_s, QString(), Tone::Level, 12, 0}, *withCommonRhymes, RhymeBook::CommonRhyme, usage)
                  .join(QString()),
              u"春人云新"_s);
}

TEST_F(FaultCandidatesTest, ACiRhymeJoinsItsSectionInEitherTone)
{
    // The ci sections put 春 and 人 in the sixth section, 新 in none here.
    dir.write(RhymeBookFileName(RhymeBook::CiLin), Gbk(u"春,6,0,\r\n人,6,0,\r\n尘,6,0,\r\n僻,17,1,\r\n"_s));
    Result<RhymeBookShelf> withSections = LoadRhymeBookShelf(dir.path());
    ASSERT_TRUE(withSections.ok()) << withSections.error().toStdString();
    EXPECT_EQ(FaultCandidates({u"僻"_s, u"色"_s, QString(), Tone::Either, 0, 6}, *withSections, RhymeBook::Pingshui, usage).join(QString()),
              u"春人"_s);
}

TEST_F(FaultCandidatesTest, AnotherWordsReadingIsNeverOffered)
{
    // 净's level reading (凈, cold) is last in the book, but poets write the
    // oblique one: a level spot gets it only from a book without standings.
    WriteDictionary(dir, RhymeSystem::Pingshui, {u"净,85,1,"_s, u"净,24,0,"_s, u"春,12,0,"_s});
    WriteUsage(dir, {}, {{u'净', 900}, {u'春', 20000}}, {});
    const auto offered = [&] {
        Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(dir.path());
        Result<CharacterUsage> counts = LoadCharacterUsage(dir.path());
        EXPECT_TRUE(shelf.ok() && counts.ok());
        return FaultCandidates({u"僻"_s, u"色"_s, QString(), Tone::Level, 0, 0}, *shelf, RhymeBook::Pingshui, *counts).join(QString());
    };
    EXPECT_EQ(offered(), u"春净"_s);
    dir.write(kPolyphonesFileName, Gbk(u"净,异读,1,,,5:136\r\n"_s));
    EXPECT_EQ(offered(), u"春"_s);
}

TEST_F(FaultCandidatesTest, TheStandingsBindOnlyThePingshuiReadings)
{
    // 铺 is pū (level) in poetry and pù (设) a word of its own; in Mandarin pù
    // is a plain oblique, so 中华新韵 offers it where Pingshui does not.
    WriteDictionary(dir, RhymeSystem::Pingshui, {u"铺,68,1,"_s, u"铺,8,0,"_s, u"月,97,1,"_s});
    WriteDictionary(dir, RhymeSystem::NewRhyme, {u"铺,14,1,pu4"_s, u"月,13,1,yue4"_s});
    WriteUsage(dir, {}, {{u'铺', 900}, {u'月', 30000}}, {});
    dir.write(kPolyphonesFileName, Gbk(u"铺,异读,0,设,,8:120\r\n"_s));
    Result<RhymeBookShelf> shelf = LoadRhymeBookShelf(dir.path());
    Result<CharacterUsage> counts = LoadCharacterUsage(dir.path());
    ASSERT_TRUE(shelf.ok() && counts.ok());
    const FaultSpot spot{u"风"_s, u"朝"_s, QString(), Tone::Oblique, 0, 0};
    EXPECT_EQ(FaultCandidates(spot, *shelf, RhymeBook::Pingshui, *counts).join(QString()), u"月"_s);
    EXPECT_EQ(FaultCandidates(spot, *shelf, RhymeBook::NewRhyme, *counts).join(QString()), u"月铺"_s);
}

}  // namespace

#include "desk/rhyme_group_listing.h"
#include "tests/logic/rhyme_fixture.h"
#include "tests/support/usage_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

class RhymeGroupListing : public testing::Test {
protected:
    TempDataDir dir;
    RhymeBookShelf books;
    CharacterUsage usage;

    void SetUp() override
    {
        // The book lists 東 before 东, and 重 in two groups.
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {u"東,1,0,tung"_s, u"公,1,0,kung"_s, u"东,1,0,東:tung"_s, u"蒙,1,0,mung"_s,
                         u"中,1,0,trung"_s, u"風,1,0,pung"_s, u"风,1,0,風:pung"_s, u"重,33,1,dryungx"_s,
                         u"重,2,0,dryung"_s, u"冬,2,0,tuung"_s});
        WriteDictionary(dir, RhymeSystem::NewRhyme,
                        {u"东,11,0,dong1"_s, u"重,11,0,chong2"_s, u"重,11,1,zhong4"_s, u"动,11,1,dong4"_s});
        // Counts are kept under the simplified form; 东 and 公 are equally used.
        WriteUsage(dir, {{u'東', u'东'}, {u'風', u'风'}},
                   {{u'风', 70000}, {u'中', 50000}, {u'东', 900}, {u'公', 900}, {u'重', 3000}, {u'冬', 800}, {u'动', 100}},
                   {});
        Result<RhymeBookShelf> loadedBooks = LoadRhymeBookShelf(dir.path());
        Result<CharacterUsage> loadedUsage = LoadCharacterUsage(dir.path());
        ASSERT_TRUE(loadedBooks.ok()) << loadedBooks.error().toStdString();
        ASSERT_TRUE(loadedUsage.ok()) << loadedUsage.error().toStdString();
        books = std::move(loadedBooks).value();
        usage = std::move(loadedUsage).value();
    }

    QStringList Listing(RhymeBook book, int group, Tone tone) const
    {
        QStringList entries;
        for (const QStringList& forms : ListRhymeGroup(books, usage, book, group, tone))
            entries.append(forms.join(u' '));
        return entries;
    }
};

TEST_F(RhymeGroupListing, MostUsedFirstWithTheSimplifiedFormBesideItsTraditionalOne)
{
    EXPECT_EQ(Listing(RhymeBook::Pingshui, 1, Tone::Either),
              QStringList({u"风 風"_s, u"中"_s, u"东 東"_s, u"公"_s, u"蒙"_s}));
}

TEST_F(RhymeGroupListing, APolyphoneStandsInEveryGroupItIsListedIn)
{
    EXPECT_EQ(Listing(RhymeBook::Pingshui, 2, Tone::Either), QStringList({u"重"_s, u"冬"_s}));
    EXPECT_EQ(Listing(RhymeBook::Pingshui, 33, Tone::Either), QStringList({u"重"_s}));
}

TEST_F(RhymeGroupListing, NewRhymeGroupsAreSplitByTone)
{
    EXPECT_EQ(Listing(RhymeBook::NewRhyme, 11, Tone::Level), QStringList({u"重"_s, u"东"_s}));
    EXPECT_EQ(Listing(RhymeBook::NewRhyme, 11, Tone::Oblique), QStringList({u"重"_s, u"动"_s}));
    EXPECT_EQ(Listing(RhymeBook::NewRhyme, 11, Tone::Either), QStringList({u"重"_s, u"东"_s, u"动"_s}));
    EXPECT_EQ(Listing(RhymeBook::NewRhyme, 1, Tone::Either), QStringList());
}

}  // namespace

#include "rhymebook/character_usage.h"

#include "tests/support/temp_data_dir.h"
#include "tests/support/usage_fixture.h"

#include <gtest/gtest.h>

namespace {

using yinjian::CharacterUsage;

const std::map<char16_t, char16_t> kFolds = {{u'東', u'东'}, {u'風', u'风'}};
const std::map<char16_t, quint32> kCounts = {{u'东', 900}, {u'风', 70000}, {u'明', 5}, {u'月', 123456}};
const std::map<std::pair<char16_t, char16_t>, quint16> kPairs = {
    {{u'东', u'风'}, 812}, {{u'明', u'月'}, 4000}, {{u'明', u'东'}, 3}, {{u'风', u'月'}, 65535}};

TEST(CharacterUsage, CountsAnyScriptUnderTheSimplifiedForm)
{
    TempDataDir dir;
    dir.write(yinjian::kCharacterFrequencyFileName, UsageFrequencyFile(kFolds, kCounts));
    dir.write(yinjian::kCharacterPairsFileName, UsagePairFile(kPairs));
    const auto usage = yinjian::LoadCharacterUsage(dir.path());
    ASSERT_TRUE(usage.ok()) << usage.error().toStdString();

    EXPECT_EQ(usage->frequency(u'月'), 123456u);
    EXPECT_EQ(usage->frequency(u"风"), 70000u);
    EXPECT_EQ(usage->frequency(u"風"), 70000u);
    EXPECT_EQ(usage->frequency(u"雪"), 0u);
    EXPECT_EQ(usage->frequency(QStringView()), 0u);
    EXPECT_EQ(usage->folded(u'東'), u'东');
    EXPECT_EQ(usage->folded(u'雪'), u'雪');

    EXPECT_EQ(usage->pairCount(u"明", u"月"), 4000u);
    EXPECT_EQ(usage->pairCount(u"月", u"明"), 0u) << "pairs have an order";
    EXPECT_EQ(usage->pairCount(u"東", u"風"), 812u);
    EXPECT_EQ(usage->pairCount(u"明", u"东"), 3u);
    EXPECT_EQ(usage->pairCount(u"风", u"月"), 65535u);
    EXPECT_EQ(usage->pairCount(u"雪", u"月"), 0u);
    EXPECT_EQ(usage->pairCount(u"明", QStringView()), 0u);
}

TEST(CharacterUsage, MissingOrMalformedFilesAreErrorsNamingThem)
{
    const QByteArray frequency = UsageFrequencyFile(kFolds, kCounts);
    const QByteArray pairs = UsagePairFile(kPairs);
    // The file ends in the four rights and four counts; swap 明's two rights.
    const qsizetype rights = pairs.size() - 4 * 2 * 2;
    QByteArray unsortedPairs = pairs;
    unsortedPairs.replace(rights + 2, 2, pairs.mid(rights + 4, 2));
    unsortedPairs.replace(rights + 4, 2, pairs.mid(rights + 2, 2));
    struct Case {
        const char* name;
        QByteArray frequency;
        QByteArray pairs;
        QString fileNamed;
    };
    const Case cases[] = {
        {"no frequency file", {}, pairs, yinjian::kCharacterFrequencyFileName},
        {"no pair file", frequency, {}, yinjian::kCharacterPairsFileName},
        {"another format", QByteArray("YJFREQ02") + frequency.mid(8), pairs, yinjian::kCharacterFrequencyFileName},
        {"cut short", frequency, pairs.left(pairs.size() - 1), yinjian::kCharacterPairsFileName},
        {"longer than its header says", frequency + QByteArray(4, '\0'), pairs, yinjian::kCharacterFrequencyFileName},
        {"rights out of order", frequency, unsortedPairs, yinjian::kCharacterPairsFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDir dir;
        if (!c.frequency.isEmpty())
            dir.write(yinjian::kCharacterFrequencyFileName, c.frequency);
        if (!c.pairs.isEmpty())
            dir.write(yinjian::kCharacterPairsFileName, c.pairs);
        const auto usage = yinjian::LoadCharacterUsage(dir.path());
        ASSERT_FALSE(usage.ok());
        EXPECT_TRUE(usage.error().contains(c.fileNamed)) << usage.error().toStdString();
    }
}

// The shipped files: common words of the poems count far above chance
// meetings, in either script.
TEST(CharacterUsage, ShippedCountsFollowThePoems)
{
    const auto usage = yinjian::LoadCharacterUsage(QStringLiteral(YINJIAN_SOURCE_DIR "/data"));
    ASSERT_TRUE(usage.ok()) << usage.error().toStdString();
    EXPECT_GT(usage->frequency(u"月"), 50000u);
    EXPECT_EQ(usage->frequency(u"風"), usage->frequency(u"风"));
    EXPECT_GT(usage->frequency(u"春"), usage->frequency(u"鹦"));
    EXPECT_GT(usage->pairCount(u"明", u"月"), 1000u);
    EXPECT_GT(usage->pairCount(u"明", u"月"), usage->pairCount(u"月", u"明"));
    EXPECT_GT(usage->pairCount(u"何", u"处"), 20 * usage->pairCount(u"处", u"何"));
    EXPECT_EQ(usage->pairCount(u"東", u"風"), usage->pairCount(u"东", u"风"));
    EXPECT_GT(usage->pairCount(u"何", u"处"), usage->pairCount(u"何", u"鹦"));
}

}  // namespace

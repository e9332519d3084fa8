#include "judgement/judged_line.h"
#include "judgement/judgement.h"
#include "tests/logic/rhyme_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

struct NumberCase {
    qint64 number;
    const char16_t* text;
};

class ChineseNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ChineseNumberTest, WritesTheNumberAsItIsSaid)
{
    EXPECT_EQ(ChineseNumber(GetParam().number), QString::fromUtf16(GetParam().text)) << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(Numbers, ChineseNumberTest,
                         testing::Values(NumberCase{0, u"零"}, NumberCase{7, u"七"}, NumberCase{10, u"十"},
                                         NumberCase{12, u"十二"}, NumberCase{20, u"二十"}, NumberCase{99, u"九十九"},
                                         NumberCase{100, u"一百"}, NumberCase{105, u"一百零五"},
                                         NumberCase{110, u"一百一十"}, NumberCase{150, u"一百五十"},
                                         NumberCase{1000, u"一千"}, NumberCase{1005, u"一千零五"},
                                         NumberCase{1050, u"一千零五十"}, NumberCase{10005, u"一万零五"},
                                         NumberCase{100000, u"十万"}, NumberCase{200100, u"二十万零一百"},
                                         NumberCase{10485760, u"一千零四十八万五千七百六十"},
                                         NumberCase{100000000, u"一亿"}));

}  // namespace

// The length message a line of any length gets, up to a 10 MB paste.
TEST(LengthMessageTest, NamesTheLengthWritten)
{
    const struct {
        qsizetype length;
        const char16_t* written;
    } cases[] = {{99, u"写了九十九字"},
                 {100, u"写了一百字"},
                 {105, u"写了一百零五字"},
                 {1000, u"写了一千字"},
                 {10 * 1024 * 1024 / 3, u"写了三百四十九万五千二百五十三字"}};
    TempDataDir dir;
    WriteDictionary(dir, RhymeSystem::Pingshui, {QStringLiteral("月,97,1,")});
    const Result<RhymeBooks> books = LoadRhymeBooks(RhymeSystem::Pingshui, dir.path());
    ASSERT_TRUE(books.ok()) << books.error().toStdString();
    for (const auto& [length, written] : cases) {
        const Verdict verdict = JudgePoem({QStringLiteral("⊙○⊙●●")}, {QString(length, QChar(0x6708))}, *books);
        const auto fault = std::find_if(verdict.items.cbegin(), verdict.items.cend(),
                                        [](const VerdictItem& item) { return item.rule == QStringLiteral("字数"); });
        ASSERT_NE(fault, verdict.items.cend()) << length;
        EXPECT_EQ(fault->message, QStringLiteral("首句应为五字，") + QString::fromUtf16(written));
    }
}

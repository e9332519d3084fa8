// A works library of 100,000 works, as years of writing can make it: it
// opens, its list scrolls to the last work, and a store and a delete change
// exactly the records they should, losing nothing.
#include "model/data_files.h"
#include "model/record_file.h"
#include "tests/support/temp_data_dir.h"
#include "writing/work_commands.h"
#include "writing/writing_state.h"

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

constexpr int kWorks = 100000;

Work NumberedWork(int i)
{
    QString text = QStringLiteral("春眠不觉晓%1|处处闻啼鸟|夜来风雨声|花落知多少|").arg(i);
    text += QString(kSheetLines - 4, u'|');
    return {QStringLiteral("第%1首").arg(i), text, QStringLiteral("⊙○⊙●●-").repeated(4) + QString(kSheetLines - 4, u'-')};
}

std::vector<Work> ReadWorks(const QString& dataDir)
{
    WorksLibrary library;
    EXPECT_TRUE(LoadWorksLibrary(library, dataDir).ok());
    return library.works;
}

class LargeLibrary : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        works_ = new std::vector<Work>;
        for (int i = 0; i < kWorks; ++i)
            works_->push_back(NumberedWork(i));
    }
    static void TearDownTestSuite() { delete works_; }

    void SetUp() override { ASSERT_TRUE(WriteWorksLibrary(*works_, dir.path()).ok()); }

    // Scrolls the works list so that position shows in some slot, and clicks it.
    void OpenByScrolling(qsizetype position)
    {
        const QStringList titles = state.works.titles();
        const qsizetype lowestFirstShown = std::max<qsizetype>(0, position - (kWorksListSlots - 1));
        ScrollList(state.worksList, titles, PositionShowing(titles.size(), lowestFirstShown));
        const qsizetype slot = position - state.worksList.firstShown;
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, kWorksListSlots);
        ASSERT_EQ(state.worksList.texts[slot], titles[position]);
        OpenWorkInSlot(state, static_cast<int>(slot));
    }

    static std::vector<Work>* works_;
    TempDataDir dir;
    WritingState state;
};

std::vector<Work>* LargeLibrary::works_ = nullptr;

TEST_F(LargeLibrary, OpensScrollsToTheLastWorkAndStoresOneMore)
{
    ASSERT_TRUE(OpenWritingWindow(state, dir.path()).isEmpty());
    ASSERT_EQ(state.works.count(), kWorks);
    EXPECT_EQ(state.worksList.texts.first(), QStringLiteral("第0首"));

    OpenByScrolling(kWorks - 1);
    EXPECT_EQ(state.sheet.title, QStringLiteral("第99999首"));
    EXPECT_EQ(state.sheet.lines[0].text, QStringLiteral("春眠不觉晓99999"));
    EXPECT_EQ(state.sheet.currentWork, kWorks - 1);

    state.sheet.title = QStringLiteral("新作");
    ASSERT_TRUE(StoreWork(state.sheet, state.works, dir.path()).ok());
    std::vector<Work> expected = *works_;
    expected.push_back(WorkFromSheet(state.sheet));
    EXPECT_TRUE(ReadWorks(dir.path()) == expected) << "a stored work was lost or changed";
}

TEST_F(LargeLibrary, DeletesAWorkFoundByScrollingAndKeepsAllOthers)
{
    ASSERT_TRUE(OpenWritingWindow(state, dir.path()).isEmpty());
    OpenByScrolling(73210);
    EXPECT_EQ(state.sheet.title, QStringLiteral("第73210首"));
    ASSERT_TRUE(DeleteWork(state.sheet, state.works, dir.path()).ok());

    std::vector<Work> expected = *works_;
    expected.erase(expected.begin() + 73210);
    EXPECT_TRUE(ReadWorks(dir.path()) == expected) << "a work other than the deleted one was lost or changed";
    EXPECT_EQ(state.works.count(), kWorks - 1);
}

}  // namespace

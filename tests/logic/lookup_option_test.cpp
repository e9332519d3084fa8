#include "cli/checker_command.h"
#include "tests/logic/checker_run.h"
#include "tests/logic/rhyme_fixture.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

class LookupOption : public testing::Test {
protected:
    TempDataDir dir;

    void SetUp() override
    {
        WriteDictionary(dir, RhymeSystem::Pingshui,
                        {u"胜,25,0,seng 青平"_s, u"胜,26,0,勝:sjing 勝:蒸平"_s, u"胜,86,1,勝:sjingh 勝:蒸去"_s});
        WriteDictionary(dir, RhymeSystem::NewRhyme, {u"胜,11,0,sheng1"_s, u"胜,11,1,sheng4"_s});
        WriteDictionary(dir, RhymeSystem::CommonRhyme, {u"胜,14,0,sheng1"_s, u"胜,14,1,sheng4"_s});
    }

    CheckerRun Run(const QStringList& arguments) const
    {
        return RunCheckerOn(arguments + QStringList{u"--data-dir"_s, dir.path()}, dir.path(), dir.filePath(u"home"_s));
    }
};

TEST_F(LookupOption, PrintsEveryReadingAsText)
{
    const CheckerRun outcome = Run({u"--lookup"_s, u"胜"_s});
    EXPECT_EQ(outcome.exitCode, kCheckerRan);
    EXPECT_EQ(QString::fromUtf8(outcome.standardOutput),
              u"胜 shēng shèng\n  平水韵 25青平 26蒸平 [86径仄]\n  中华新韵 11庚平 [11庚仄]\n  中华通韵 14英平 [14英仄]\n"
              u"[ ] 判断正误所取的读音\n"_s);
}

TEST_F(LookupOption, PrintsOneJsonObject)
{
    const CheckerRun outcome = Run({u"--lookup=胜，"_s, u"--json"_s});
    ASSERT_EQ(outcome.exitCode, kCheckerRan) << outcome.standardError.toStdString();
    const QJsonArray characters = QJsonDocument::fromJson(outcome.standardOutput).object()[u"characters"_s].toArray();
    ASSERT_EQ(characters.size(), 1);
    const QJsonObject sheng = characters.at(0).toObject();
    EXPECT_EQ(sheng[u"character"_s].toString(), u"胜"_s);
    EXPECT_EQ(sheng[u"pinyin"_s].toArray(), QJsonArray({u"shēng"_s, u"shèng"_s}));
    const QJsonArray pingshui = sheng[u"pingshui"_s].toArray();
    ASSERT_EQ(pingshui.size(), 3);
    EXPECT_EQ(pingshui.at(2).toObject(),
              (QJsonObject{{u"group"_s, 86}, {u"name"_s, u"径"_s}, {u"tone"_s, u"oblique"_s}, {u"source"_s, u"勝:sjingh 勝:蒸去"_s}, {u"decides"_s, true}}));
    EXPECT_FALSE(pingshui.at(0).toObject()[u"decides"_s].toBool());
    EXPECT_EQ(sheng[u"xinyun"_s].toArray().size(), 2);
    EXPECT_EQ(sheng[u"tongyun"_s].toArray().at(1).toObject()[u"name"_s], u"英"_s);
    EXPECT_FALSE(sheng.contains(u"cilin"_s)) << "no clzy.dat in this folder";
}

// A data folder from before 中华通韵 still looks characters up in the others.
TEST_F(LookupOption, LeavesOutTheCommonRhymesWhenTheirFileIsNotThere)
{
    QFile::remove(dir.filePath(RhymeFileName(RhymeSystem::CommonRhyme)));
    const CheckerRun outcome = Run({u"--lookup"_s, u"胜"_s});
    EXPECT_EQ(outcome.exitCode, kCheckerRan);
    EXPECT_FALSE(outcome.standardOutput.contains("中华通韵")) << outcome.standardOutput.toStdString();
}

TEST_F(LookupOption, CannotRunWithoutItsBooksOrCharacters)
{
    QFile::remove(dir.filePath(RhymeFileName(RhymeSystem::NewRhyme)));
    const CheckerRun missing = Run({u"--lookup"_s, u"胜"_s});
    EXPECT_EQ(missing.exitCode, kCheckerCannotRun);
    EXPECT_TRUE(missing.standardError.contains("zhxy.dat")) << missing.standardError.toStdString();
    EXPECT_EQ(Run({u"--lookup="_s}).exitCode, kCheckerCannotRun);
}

}  // namespace

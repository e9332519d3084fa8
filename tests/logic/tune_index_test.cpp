#include "model/tune_index.h"

#include "model/pattern_library.h"
#include "tests/support/temp_data_dir.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using yinjian::LoadTuneIndex;
using yinjian::TuneIndex;
using namespace yinjian;

namespace {

const QString kSmallIndex = QStringLiteral(
    "归字谣,苍梧谣|十六字令,guiziyao,gzy,cwy|cangwuyao|gzy|guiziyao,归字谣|归字谣·17字\r\n"
    "念奴娇,酹江月|大江东去,niannujiao,nnj,nnj|niannujiao,念奴娇\r\n"
    "竹枝,,zhuzhi,zz,zz|zhuzhi,\r\n");

TuneIndex SmallIndex()
{
    TempDataDir dir;
    dir.write(yinjian::kTuneIndexFileName, Gbk(kSmallIndex));
    auto index = LoadTuneIndex(dir.path());
    EXPECT_TRUE(index.ok()) << index.error().toStdString();
    return index.ok() ? *index : TuneIndex();
}

TEST(TuneIndex, AnyNameOfATuneFindsAllItsForms)
{
    const TuneIndex index = SmallIndex();
    const QStringList forms{QStringLiteral("归字谣"), QStringLiteral("归字谣·17字")};
    for (const QString& name : {u"归字谣"_s, u"十六字令"_s, u"苍梧谣"_s, u"归字谣·17字"_s}) {
        EXPECT_EQ(index.patternsForName(name), forms) << name.toStdString();
        EXPECT_EQ(index.tuneOf(name), QStringLiteral("归字谣")) << name.toStdString();
    }
    EXPECT_EQ(index.aliasesOf(QStringLiteral("归字谣·17字")),
              (QStringList{QStringLiteral("苍梧谣"), QStringLiteral("十六字令")}));
    EXPECT_EQ(index.pinyinOf(QStringLiteral("大江东去")), QStringLiteral("niannujiao"));
    EXPECT_EQ(index.initialsOf(QStringLiteral("念奴娇")), QStringLiteral("nnj"));
    EXPECT_EQ(index.pinyinKeysOf(QStringLiteral("苍梧谣")),
              (QStringList{QStringLiteral("cwy"), QStringLiteral("cangwuyao"), QStringLiteral("gzy"),
                           QStringLiteral("guiziyao")}));
}

TEST(TuneIndex, ATuneWithoutPatternsAndAnUnknownNameGiveEmptyAnswers)
{
    const TuneIndex index = SmallIndex();
    EXPECT_TRUE(index.patternsForName(QStringLiteral("竹枝")).isEmpty());
    EXPECT_TRUE(index.aliasesOf(QStringLiteral("竹枝")).isEmpty());
    EXPECT_TRUE(index.patternsForName(QStringLiteral("七绝·平起首句入韵")).isEmpty());
    EXPECT_TRUE(index.pinyinOf(QStringLiteral("我的词牌")).isEmpty());
}

TEST(TuneIndex, ATunesOwnNameWinsOverAnotherTunesAlias)
{
    const auto index = TuneIndex::FromText(QStringLiteral("甲,乙,jia,j,j,甲\n乙,,yi,y,y,乙\n"));
    ASSERT_TRUE(index.ok());
    EXPECT_EQ(index->patternsForName(QStringLiteral("乙")), QStringList{QStringLiteral("乙")});
}

TEST(TuneIndex, AMissingFileIsAnEmptyIndexAndADamagedOneAnError)
{
    TempDataDir dir;
    const auto missing = LoadTuneIndex(dir.path());
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing->isEmpty());

    dir.write(yinjian::kTuneIndexFileName, Gbk(QStringLiteral("念奴娇,酹江月,niannujiao\r\n")));
    const auto shortLine = LoadTuneIndex(dir.path());
    ASSERT_FALSE(shortLine.ok());
    EXPECT_TRUE(shortLine.error().contains(u"第 1 行")) << shortLine.error().toStdString();

    dir.write(yinjian::kTuneIndexFileName, QByteArray("\x81\x20,,,,,\r\n", 9));
    EXPECT_FALSE(LoadTuneIndex(dir.path()).ok());
}

TEST(TuneIndex, ShippedIndexNamesOnlyPatternsOfTheShippedLibrary)
{
    const QString dataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
    const auto index = LoadTuneIndex(dataDir);
    ASSERT_TRUE(index.ok()) << index.error().toStdString();
    EXPECT_GE(index->tunes().size(), 817u);
    EXPECT_FALSE(index->patternsForName(QStringLiteral("酹江月")).isEmpty());

    PatternLibrary library;
    ASSERT_TRUE(LoadPatternLibrary(library, dataDir).ok());
    QSet<QString> shipped;
    for (const Pattern& pattern : library.patterns)
        shipped.insert(pattern.name);
    for (const TuneIndex::Tune& tune : index->tunes())
        for (const QString& pattern : tune.patterns)
            EXPECT_TRUE(shipped.contains(pattern)) << pattern.toStdString();
}

}  // namespace

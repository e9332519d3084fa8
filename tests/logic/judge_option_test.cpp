#include "cli/checker_command.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace yinjian;

namespace {

// 杜牧《清明》 against the shipped data (read only).
CheckerOutcome JudgeQingming(QStringList arguments)
{
    QByteArray input = QStringLiteral("清明时节雨纷纷，\n路上行人欲断魂。\n借问酒家何处有？\n牧童遥指杏花村。\n").toUtf8();
    QBuffer standardInput(&input);
    standardInput.open(QIODevice::ReadOnly);
    arguments += {QStringLiteral("--judge"), QStringLiteral("--rhythm"),
                  QStringLiteral("⊙○⊙●●○△-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△"), QStringLiteral("--data-dir"),
                  QStringLiteral(YINJIAN_SOURCE_DIR "/data")};
    return RunChecker(arguments, QString(), standardInput);
}

TEST(JudgeOption, AddsTheVerdictToTheJson)
{
    const CheckerOutcome outcome = JudgeQingming({QStringLiteral("--json")});
    ASSERT_EQ(outcome.exitCode, kCheckerRan) << outcome.standardError.toStdString();
    const QJsonObject verdict = QJsonDocument::fromJson(outcome.standardOutput).object().value(u"verdict").toObject();
    EXPECT_TRUE(verdict.value(u"ok").toBool());
    const QJsonArray items = verdict.value(u"items").toArray();
    ASSERT_FALSE(items.isEmpty());
    const QJsonObject borrowed = items.first().toObject();
    EXPECT_EQ(borrowed.value(u"line").toInt(), 1);
    EXPECT_EQ(borrowed.value(u"pos").toInt(), 7);
    EXPECT_EQ(borrowed.value(u"kind").toString(), QStringLiteral("excused"));
    EXPECT_EQ(borrowed.value(u"rule").toString(), QStringLiteral("首句借邻韵"));
    EXPECT_TRUE(borrowed.value(u"message").toString().contains(QStringLiteral("文韵")));
}

TEST(JudgeOption, AddsAVerdictBlockToThePlainReport)
{
    const CheckerOutcome outcome = JudgeQingming({});
    ASSERT_EQ(outcome.exitCode, kCheckerRan) << outcome.standardError.toStdString();
    const QString text = QString::fromUtf8(outcome.standardOutput);
    EXPECT_TRUE(text.contains(QStringLiteral("\n详评：合律\n  [可] 首句第七字 首句借邻韵："))) << text.toStdString();
}

TEST(JudgeOption, WithoutItTheReportIsUnchanged)
{
    QByteArray input = QStringLiteral("清明时节雨纷纷\n").toUtf8();
    QBuffer standardInput(&input);
    standardInput.open(QIODevice::ReadOnly);
    const CheckerOutcome outcome = RunChecker({QStringLiteral("--json"), QStringLiteral("--rhythm"), QStringLiteral("⊙○⊙●●○△"),
                                               QStringLiteral("--data-dir"), QStringLiteral(YINJIAN_SOURCE_DIR "/data")},
                                              QString(), standardInput);
    EXPECT_FALSE(QJsonDocument::fromJson(outcome.standardOutput).object().contains(u"verdict"));
}

}  // namespace

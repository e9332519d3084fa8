#include "tests/ui/writing_window_fixture.h"

#include "ui/printing.h"
#include "ui/text_window.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using namespace yinjian;

namespace {

// The text of a PDF file as pdftotext reads it, compatibility forms folded:
// the fonts share one glyph between an ideograph and its Kangxi radical
// (行 and ⾏), and pdftotext may give back either.
QString PdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        return QStringLiteral("(pdftotext failed)");
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

bool Holds(const QString& pdfText, const QString& text)
{
    return pdfText.contains(text.normalized(QString::NormalizationForm_KC));
}

QString CrLfLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

class TextWindowTest : public WritingWindowTest {
protected:
    // Prints into numbered PDF files of the test's folder.
    int printJobs = 0;
    bool printerInstalled = true;

    void SetUp() override
    {
        WritingWindowTest::SetUp();
        InstallPrinterSource([this]() -> std::unique_ptr<QPrinter> {
            if (!printerInstalled)
                return nullptr;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(QStringLiteral("job%1.pdf").arg(++printJobs)));
            return printer;
        });
    }
    void TearDown() override { InstallPrinterSource({}); }

    TextWindow* TextWindowShown() const
    {
        return qobject_cast<TextWindow*>(mainWindow->FindChildWindow(QStringLiteral("Form6")));
    }

    QString JobText(int job) const { return PdfText(dir.filePath(QStringLiteral("job%1.pdf").arg(job))); }
};

TEST_F(TextWindowTest, SaveSheetAsTextWritesThirtyLines)
{
    Open();
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前|明月光，"));
    Type(QStringLiteral("Text1_1"), QStringLiteral(" 疑是地上霜。 "));
    Click(QStringLiteral("Command6"));
    QStringList lines = {kUntitled, QString(), QStringLiteral("床前明月光，"), QStringLiteral(" 疑是地上霜。 ")};
    lines += QStringList(26, QString());
    EXPECT_EQ(dir.read(QStringLiteral("标题未定.txt")), Gbk(CrLfLines(lines)));
    // The report says where the file went, as a full path.
    const QString savedPath = QFileInfo(dir.filePath(QStringLiteral("标题未定.txt"))).absoluteFilePath();
    EXPECT_EQ(dialogs.reports, QStringList{QStringLiteral("存储完毕！\n文件：") + savedPath});

    Retitle(QStringLiteral("../外"));
    Click(QStringLiteral("Command6"));
    ASSERT_EQ(dialogs.reports.size(), 2);
    EXPECT_TRUE(dialogs.reports[1].contains(QStringLiteral("../外"))) << "a title that is no file name is refused";
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../外.txt"))));
}

TEST_F(TextWindowTest, OpensOnceWithAllLinesAndItsLayout)
{
    Open();
    Retitle(QStringLiteral("静夜思"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前|明月光"));
    Type(QStringLiteral("Text1_27"), QStringLiteral("第二十八行"));
    Click(QStringLiteral("Command15"));
    TextWindow* textWindow = TextWindowShown();
    ASSERT_NE(textWindow, nullptr);
    EXPECT_EQ(textWindow->windowTitle(), QString());
    EXPECT_EQ(textWindow->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(Text(QStringLiteral("Text2")), QStringLiteral("静夜思"));
    QStringList lines = {QStringLiteral("静夜思"), QString(), QStringLiteral("床前|明月光")};
    lines += QStringList(26, QString());
    lines.append(QStringLiteral("第二十八行"));
    EXPECT_EQ(textWindow->windowText(), CrLfLines(lines));
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("Text2"), textWindow)->isReadOnly());

    EXPECT_EQ(Find(QStringLiteral("Text1"), textWindow)->geometry(), TwipsRect(4320, 1080, 6975, 5415));
    EXPECT_EQ(Find(QStringLiteral("Command6"), textWindow)->geometry(), TwipsRect(10200, 6600, 1095, 375));
    QApplication::setActiveWindow(mainWindow.get());
    Find(QStringLiteral("Command3"), textWindow)->setFocus();
    for (const QString& next : {QStringLiteral("Command5"), QStringLiteral("Command6"), QStringLiteral("Text1"),
                                QStringLiteral("Text2")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find(next, textWindow)) << "Tab to " << next.toStdString();
    }

    // Open again: shown as it is, not rebuilt from the changed sheet.
    auto* area = Find<QPlainTextEdit>(QStringLiteral("Text1"), textWindow);
    area->setPlainText(QStringLiteral("改过\n第二行"));
    Retitle(QStringLiteral("别的题"));
    Click(QStringLiteral("Command15"));
    EXPECT_EQ(TextWindowShown(), textWindow);
    EXPECT_EQ(textWindow->windowText(), QStringLiteral("改过\r\n第二行"));

    // "存储" saves the edits under the title it was opened with.
    QTest::mouseClick(Find(QStringLiteral("Command3"), textWindow), Qt::LeftButton);
    EXPECT_EQ(dir.read(QStringLiteral("静夜思.txt")), Gbk(QStringLiteral("改过\r\n第二行\r\n")));
    EXPECT_EQ(dialogs.reports.last(), QStringLiteral("存储完毕！\n文件：")
                                          + QFileInfo(dir.filePath(QStringLiteral("静夜思.txt"))).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("别的题.txt"))));

    // "退出" discards it; the next opening builds it afresh.
    QTest::mouseClick(Find(QStringLiteral("Command6"), textWindow), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TextWindowShown(), nullptr);
    Click(QStringLiteral("Command15"));
    ASSERT_NE(TextWindowShown(), nullptr);
    EXPECT_TRUE(TextWindowShown()->windowText().startsWith(QStringLiteral("别的题\r\n\r\n")));
}

TEST_F(TextWindowTest, EachPrintIsAFinishedJob)
{
    Open();
    Retitle(QStringLiteral("静夜思"));
    Type(QStringLiteral("Text1_0"), QStringLiteral("床前明月光，"));
    Type(QStringLiteral("Text1_27"), QStringLiteral("低头思故乡。"));
    Click(QStringLiteral("Command15"));
    QWidget* printButton = Find(QStringLiteral("Command5"), TextWindowShown());
    QTest::mouseClick(printButton, Qt::LeftButton);
    const QString first = JobText(1);
    EXPECT_TRUE(Holds(first, QStringLiteral("静夜思"))) << first.toStdString();
    EXPECT_TRUE(Holds(first, QStringLiteral("床前明月光，"))) << first.toStdString();
    EXPECT_TRUE(Holds(first, QStringLiteral("低头思故乡。"))) << "line 28 is printed too";
    EXPECT_LT(first.indexOf(QStringLiteral("床前")), first.indexOf(QStringLiteral("低头"))) << first.toStdString();

    QTest::mouseClick(printButton, Qt::LeftButton);
    EXPECT_EQ(printJobs, 2);
    EXPECT_TRUE(Holds(JobText(2), QStringLiteral("静夜思")));
    EXPECT_EQ(dialogs.reports, QStringList()) << "printing reports nothing";

    printerInstalled = false;
    QTest::mouseClick(printButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.reports, QStringList{kNoPrinter});
}

TEST(PrintWindowText, LongTextsBreakIntoPages)
{
    TempDataDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines.append(QStringLiteral("第%1行").arg(i));
    ASSERT_TRUE(PrintWindowText(lines.join(QStringLiteral("\r\n")), printer).ok());
    const QString text = PdfText(dir.filePath(QStringLiteral("long.pdf")));
    EXPECT_TRUE(Holds(text, QStringLiteral("第1行")));
    EXPECT_TRUE(Holds(text, QStringLiteral("第120行"))) << text.toStdString();
    EXPECT_GE(text.count(u'\f'), 2) << "more than one page";
}

}  // namespace

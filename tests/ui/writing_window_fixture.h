#pragma once

#include "model/data_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_data_dir.h"
#include "ui/main_window.h"
#include "ui/startup.h"
#include "ui/writing_window.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Failures show texts, not bytes.
static inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The program as a user meets it: the main window over a data folder of the
// test's own, the writing window open in it, Yes/No answered from a script.
// Widgets are found by their names.
class WritingWindowTest : public ::testing::Test {
protected:
    static inline const QRect kLaptopScreen{0, 0, 1280, 800};

    TempDataDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<yinjian::MainWindow> mainWindow;
    yinjian::WritingWindow* form = nullptr;

    // Two patterns, a small Pingshui dictionary and a new-rhyme one, no works.
    void SetUp() override
    {
        WriteRecords(yinjian::kPatternFileName, {{QStringLiteral("五绝"), QStringLiteral("⊙○○●●-○○●●△-"),
                                                  QStringLiteral("床前明月光(句)-疑是地上霜(韵)")},
                                                 {QStringLiteral("七绝"), QStringLiteral("⊙●○○●●△-"), QString()}});
        dir.write(yinjian::kPingshuiFileName, Gbk(QStringLiteral("床,23,0,\r\n前,17,0,\r\n明,24,0,\r\n月,97,1,\r\n光,23,0,\r\n"
                                                                 "疑,4,0,\r\n是,35,1,\r\n地,64,1,\r\n上,84,1,\r\n霜,23,0,\r\n")));
        dir.write(yinjian::kNewRhymeFileName, Gbk(QStringLiteral("床,10,0,\r\n月,2,1,\r\n")));
        dir.write(yinjian::kWorksFileName, QByteArray());
    }

    void WriteRecords(const QString& fileName, const std::vector<std::array<QString, 3>>& records) const
    {
        QString text;
        for (const auto& record : records)
            text += record[0] + QStringLiteral("\r\n") + record[1] + QStringLiteral("\r\n") + record[2]
                    + QStringLiteral("\r\n");
        dir.write(fileName, Gbk(text));
    }

    // On a screen whose available area is given, by default a 1280×800
    // laptop's, where the sheet shows at its native size.
    void Open(std::optional<QRect> available = kLaptopScreen)
    {
        mainWindow = std::make_unique<yinjian::MainWindow>(dir.path());
        yinjian::StartProgram(*mainWindow, available);
        form = qobject_cast<yinjian::WritingWindow*>(mainWindow->FindChildWindow(QStringLiteral("Form2")));
        ASSERT_NE(form, nullptr);
    }

    template <typename Widget = QWidget>
    Widget* Find(const QString& name, QWidget* within = nullptr) const
    {
        auto* found = (within ? within : static_cast<QWidget*>(mainWindow.get()))->findChild<Widget*>(name);
        if (!found)
            qFatal("no widget named %s", qPrintable(name));
        return found;
    }

    QString Text(const QString& name) const
    {
        if (auto* label = mainWindow->findChild<QLabel*>(name))
            return label->text();
        return Find<QLineEdit>(name)->text();
    }

    void Click(const QString& name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }

    // As an input method commits Chinese text into the box with the focus.
    void Type(const QString& name, const QString& text) const
    {
        QWidget* box = Find(name);
        box->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
    }

    void Retitle(const QString& title) const
    {
        Find<QLineEdit>(QStringLiteral("Text4"))->clear();
        Type(QStringLiteral("Text4"), title);
    }

    std::optional<QByteArray> Works() const { return dir.read(yinjian::kWorksFileName); }
};

inline QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

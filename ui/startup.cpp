#include "ui/startup.h"

#include "ui/writing_window.h"
#include "ui/pattern_manager_window.h"
#include "ui/text_window.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/rhyme_desk.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace yinjian {

namespace {

void OpenTextWindow(MainWindow& mainWindow, const QString& title, const QString& windowText)
{
    mainWindow.OpenChild(QStringLiteral("Form6"),
                         [&] { return new TextWindow(windowText, title, mainWindow.folders().userDir); });
}

void ConnectMenu(MainWindow& mainWindow)
{
    QObject::connect(mainWindow.writingAction, &QAction::triggered, &mainWindow, [&mainWindow] { OpenWritingWindow(mainWindow); });
    QObject::connect(mainWindow.patternManagerAction, &QAction::triggered, &mainWindow, [&mainWindow] {
        mainWindow.OpenChild(QStringLiteral("Form4"), [&mainWindow] { return new PatternManagerWindow(mainWindow.folders()); });
    });
    QObject::connect(mainWindow.rhymeDeskAction, &QAction::triggered, &mainWindow, [&mainWindow] {
        // The desk reads only shipped data.
        mainWindow.OpenChild(QStringLiteral("RhymeDesk"),
                             [&mainWindow] { return new RhymeDesk(mainWindow.folders().shippedDir); });
    });
}

}  // namespace

WritingWindow* OpenWritingWindow(MainWindow& mainWindow)
{
    return static_cast<WritingWindow*>(mainWindow.OpenChild(QStringLiteral("Form2"), [&mainWindow] {
        auto* created = new WritingWindow(mainWindow.folders());
        QObject::connect(created, &WritingWindow::textWindowRequested, &mainWindow,
                         [&mainWindow](const QString& title, const QString& windowText) {
                             OpenTextWindow(mainWindow, title, windowText);
                         });
        return created;
    }));
}

void PrepareApplication(QApplication& app)
{
    InstallFontSubstitutes();
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
}

void StartProgram(MainWindow& mainWindow, std::optional<QRect> available)
{
    ConnectMenu(mainWindow);
    mainWindow.show();
    WritingWindow* form = OpenWritingWindow(mainWindow);
    mainWindow.FitChildrenWithin(available.value_or(mainWindow.screen()->availableGeometry()));
    form->titleEdit->setFocus();
}

}  // namespace yinjian

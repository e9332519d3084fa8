#include "ui/startup.h"

#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/pattern_manager_window.h"
#include "ui/pictures.h"
#include "ui/rhyme_desk.h"
#include "ui/text_window.h"
#include "ui/writing_window.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace yinjian {

namespace {

// A child opened from the menu gets the room it asks for, as far as the screen allows.
void OpenFitted(MainWindow& mainWindow, const QString& childName, const std::function<QWidget*()>& create)
{
    mainWindow.FitChild(mainWindow.OpenChild(childName, create));
}

void OpenTextWindow(MainWindow& mainWindow, const QString& title, const QString& windowText)
{
    OpenFitted(mainWindow, QStringLiteral("Form6"),
               [&] { return new TextWindow(windowText, title, mainWindow.folders().userDir); });
}

void ConnectMenu(MainWindow& mainWindow)
{
    QObject::connect(mainWindow.writingAction, &QAction::triggered, &mainWindow,
                     [&mainWindow] { mainWindow.FitChild(OpenWritingWindow(mainWindow)); });
    QObject::connect(mainWindow.patternManagerAction, &QAction::triggered, &mainWindow, [&mainWindow] {
        OpenFitted(mainWindow, QStringLiteral("Form4"),
                   [&mainWindow] { return new PatternManagerWindow(mainWindow.folders()); });
    });
    QObject::connect(mainWindow.rhymeDeskAction, &QAction::triggered, &mainWindow, [&mainWindow] {
        // The desk reads only shipped data.
        OpenFitted(mainWindow, QStringLiteral("RhymeDesk"),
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
        QObject::connect(created, &WritingWindow::sizeWanted, &mainWindow,
                         [&mainWindow, created] { mainWindow.FitChild(created); });
        return created;
    }));
}

void PrepareApplication(QApplication& app)
{
    InstallFontSubstitutes();
    // Every window and dialog that names no icon of its own shows the seal.
    QApplication::setWindowIcon(QIcon(SealPicture(QSize(32, 32))));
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

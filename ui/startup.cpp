#include "ui/startup.h"

#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/form6.h"
#include "ui/look.h"
#include "ui/mdiform1.h"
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

void OpenForm6(MDIForm1& mainWindow, const QString& title, const QString& windowText)
{
    mainWindow.OpenChild(QStringLiteral("Form6"),
                         [&] { return new Form6(windowText, title, mainWindow.folders().userDir); });
}

void ConnectMenu(MDIForm1& mainWindow)
{
    QObject::connect(mainWindow.gdscxz, &QAction::triggered, &mainWindow, [&mainWindow] { OpenForm2(mainWindow); });
    QObject::connect(mainWindow.gdscgl, &QAction::triggered, &mainWindow, [&mainWindow] {
        mainWindow.OpenChild(QStringLiteral("Form4"), [&mainWindow] { return new Form4(mainWindow.folders()); });
    });
    QObject::connect(mainWindow.yscx, &QAction::triggered, &mainWindow, [&mainWindow] {
        // The desk reads only shipped data.
        mainWindow.OpenChild(QStringLiteral("RhymeDesk"),
                             [&mainWindow] { return new RhymeDesk(mainWindow.folders().shippedDir); });
    });
}

}  // namespace

Form2* OpenForm2(MDIForm1& mainWindow)
{
    return static_cast<Form2*>(mainWindow.OpenChild(QStringLiteral("Form2"), [&mainWindow] {
        auto* created = new Form2(mainWindow.folders());
        QObject::connect(created, &Form2::textWindowRequested, &mainWindow,
                         [&mainWindow](const QString& title, const QString& windowText) {
                             OpenForm6(mainWindow, title, windowText);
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

void StartProgram(MDIForm1& mainWindow, std::optional<QRect> available)
{
    ConnectMenu(mainWindow);
    mainWindow.show();
    Form2* form = OpenForm2(mainWindow);
    mainWindow.FitChildrenWithin(available.value_or(mainWindow.screen()->availableGeometry()));
    form->Text4->setFocus();
}

}  // namespace yinjian

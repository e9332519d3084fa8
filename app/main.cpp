#include "model/data_location.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/startup.h"

#include <QApplication>

using namespace yinjian;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.yinjian.Yinjian"));
    PrepareApplication(app);
    const Result<DataFolders> folders = LocateDataFolders(QCoreApplication::applicationDirPath(), StandardUserDataDir());
    if (!folders) {
        CurrentDialogs().Report(nullptr, folders.error());
        return 1;
    }
    MainWindow mainWindow(*folders);
    StartProgram(mainWindow);
    return app.exec();
}

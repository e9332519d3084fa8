#include "ui/mdiform1.h"
#include "ui/startup.h"

#include <QApplication>

using namespace yinjian;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PrepareApplication(app);
    MDIForm1 mainWindow(QCoreApplication::applicationDirPath());
    StartProgram(mainWindow);
    return app.exec();
}

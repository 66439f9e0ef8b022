#include <QCoreApplication>

#include "about/programpicture.h"
#include "app/application.h"
#include "app/timer.h"
#include "sound/sdlcueplayer.h"

int main(int argc, char* argv[])
{
    // The window scales itself to the screen's resolution once, at creation, and keeps the map's
    // own pixel constants unscaled; the toolkit's scaling would enlarge everything again.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    TApplication application(argc, argv);
    TApplication::setWindowIcon(programPicture());
    SdlCuePlayer cuePlayer;
    WindowServices services;
    services.programFolder = QCoreApplication::applicationDirPath();
    services.cuePlayer = &cuePlayer;
    TZelvanTimer window(services);
    window.show();
    return application.exec();
}

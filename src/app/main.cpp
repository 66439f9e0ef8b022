#include <QCoreApplication>

#include "app/application.h"
#include "app/timer.h"
#include "sound/sdlcueplayer.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    SdlCuePlayer cuePlayer;
    TZelvanTimer window({QCoreApplication::applicationDirPath(), &cuePlayer});
    window.show();
    return application.exec();
}

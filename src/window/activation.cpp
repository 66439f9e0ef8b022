// What the window does when it becomes active.
#include "window/timer.h"

#include <QAction>

#include "messages/messagebox.h"
#include "sound/cuecheck.h"

bool TZelvanTimer::FormActivate(QObject*)
{
    if (cueFilesPresent(m_services.programFolder))
        return false;
    ShowMessage(MessageKind::Warning, QStringLiteral("Отсутствуют звуковые файлы."));
    SoundsItem->setChecked(false);
    return true;
}

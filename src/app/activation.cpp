// What the window does when it becomes active.
#include "app/timer.h"

#include <QAction>

#include "messages/messagebox.h"
#include "sound/cuecheck.h"

void TZelvanTimer::FormActivate(QObject*)
{
    if (cueFilesPresent(m_services.programFolder))
        return;
    ShowMessage(MessageKind::Warning, QStringLiteral("Отсутствуют звуковые файлы."));
    SoundsItem->setChecked(false);
}

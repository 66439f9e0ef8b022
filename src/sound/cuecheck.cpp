#include "sound/cuecheck.h"

#include <QFileInfo>

#include "sound/cue.h"

bool cueFilesPresent()
{
    for (Cue cue : {Cue::Inhalation, Cue::Exhalation, Cue::EndCycle, Cue::AirSuck}) {
        const std::string_view name = cueFileName(cue);
        if (!QFileInfo::exists(
                QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))))
            return false;
    }
    return true;
}

#include "sound/cuecheck.h"

#include <QFileInfo>

QString cueFile(Cue cue)
{
    const std::string_view name = cueFileName(cue);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

bool cueFilesPresent()
{
    for (Cue cue : {Cue::Inhalation, Cue::Exhalation, Cue::EndCycle, Cue::AirSuck})
        if (!QFileInfo::exists(cueFile(cue)))
            return false;
    return true;
}

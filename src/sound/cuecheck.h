#pragma once

#include <QString>

#include "sound/cue.h"

// The cue's file name, as the toolkit takes it.
QString cueFile(Cue cue);

// Whether every cue file is in the current working folder, looked up by its bare name.
bool cueFilesPresent();

#pragma once

// Whether every cue file is in the current working folder, looked up by its bare name.
bool cueFilesPresent();

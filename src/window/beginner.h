#pragma once

// Beginner mode's per-second procedures, for the main window's procedure slots: the gauges,
// the lamps and the cue of the current second of the act.
void BeginnerProgress();
void BeginnerLights();
void BeginnerSounds();

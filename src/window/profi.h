#pragma once

// Experienced mode's per-second procedures, for the main window's procedure slots: the gauges,
// the lamps and the cue of the current second of the act.
void ProfiProgress();
void ProfiLights();
void ProfiSounds();

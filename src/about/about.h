#pragma once

// Shows the About dialog in the language of `base` (EnglishBase or RussianBase), laid out for a
// screen of `pixelsPerInch`, and returns when the user has closed it. Every call builds a fresh
// dialog and destroys it, whatever happens while it is open.
void ShowAbout(int base, int pixelsPerInch);

// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// Every text that changes with the language has one number per language: the language's base
// plus an offset that names the element, the same in both languages.
inline constexpr int EnglishBase = 20000;
inline constexpr int RussianBase = 30000;

// Offsets of the main window's texts.
namespace TextOffset {
inline constexpr int UserMenu = 1;
inline constexpr int BeginnerItem = 2;
inline constexpr int ProfiItem = 3;
inline constexpr int SetupMenu = 4;
inline constexpr int TimeItem = 5;
inline constexpr int SecondsItem = 6;
inline constexpr int LightsItem = 7;
inline constexpr int ProgressItem = 8;
inline constexpr int SoundsItem = 9;
inline constexpr int LanguageMenu = 10;
inline constexpr int RussianItem = 11;
inline constexpr int EnglishItem = 12;
inline constexpr int HelpMenu = 13;
inline constexpr int AboutItem = 14;
inline constexpr int TimeGroupBox = 15;
inline constexpr int CycleGroupBox = 16;
inline constexpr int ParamGroupBox = 17;
inline constexpr int PDALabel = 18;
inline constexpr int ExhTimeLabel = 19;
inline constexpr int MapGroupBox = 20;
inline constexpr int InhLabel = 21;
inline constexpr int ExhLabel = 22;
inline constexpr int AirSuckLabel = 23;
inline constexpr int DrawInLabel = 24;
inline constexpr int BeginText = 25;
inline constexpr int StopText = 26;
// The About dialog: its three labels, then the lines of its text box, one offset each.
inline constexpr int ProductName = 27;
inline constexpr int ProgrammingLabel = 28;
inline constexpr int VersionLabel = 29;
// The User menu's History item, and the History window.
inline constexpr int HistoryItem = 30;
inline constexpr int HistoryCaption = 31;
inline constexpr int HistoryChartTitle = 32; // %1 how many days
inline constexpr int HistoryMinutesAxis = 33;
inline constexpr int HistoryDayTip = 34; // %1 the day, %2 its minutes
inline constexpr int HistoryDateColumn = 35;
inline constexpr int HistoryTimeColumn = 36;
inline constexpr int HistoryModeColumn = 37;
inline constexpr int HistoryDurationColumn = 38;
inline constexpr int HistoryActsColumn = 39;
inline constexpr int HistorySkipped = 40;    // %1 how many lines
inline constexpr int HistoryUnreadable = 41; // %1 the journal's path
inline constexpr int HistoryEmpty = 42;
inline constexpr int HistoryClose = 43;
inline constexpr int HistoryPeriodColumn = 44;
// A file the program could not write or load; %1 its path, with the reason after it when known.
inline constexpr int UnableToWrite = 45;
inline constexpr int UnableToLoad = 46;
// Why a file could not be read or written, where the system has no words for it: larger than the
// size %1, or not a regular file.
inline constexpr int LargerThanLimit = 47;
inline constexpr int NotARegularFile = 48;
// The buttons of the box about settings that could not be written at close.
inline constexpr int TryAgain = 49;
inline constexpr int CloseWithoutSaving = 50;
inline constexpr int Cancel = 51;
// What a screen reader is told: the phases by name, the Start button's shortcut (%1 the key),
// and the History chart in one sentence (%1 minutes, %2 days charted, %3 days practised).
inline constexpr int InhalationPhase = 52;
inline constexpr int ExhalationPhase = 53;
inline constexpr int PushPhase = 54;
inline constexpr int DrawInPhase = 55;
inline constexpr int StartShortcutTip = 56;
inline constexpr int HistoryChartSummary = 57;
// The session length: its Setup item and dialog, what the window shows of it, and History's
// column of it (%1 minutes or acts; %1 minutes and seconds where it says what is left).
inline constexpr int SessionItem = 58;
inline constexpr int SessionCaption = 59;
inline constexpr int SessionOff = 60;
inline constexpr int SessionMinutes = 61;
inline constexpr int SessionActs = 62;
inline constexpr int SessionOK = 63;
inline constexpr int SessionSetMinutes = 64;
inline constexpr int SessionSetActs = 65;
inline constexpr int SessionTimeLeft = 66;
inline constexpr int SessionActsLeft = 67;
inline constexpr int SessionComplete = 68;
inline constexpr int HistoryLengthColumn = 69;
inline constexpr int HistoryLengthMinutes = 70;
inline constexpr int HistoryLengthActs = 71;
// Lengthening the breath: its Setup item and dialog, and what the window shows of it (%1 the RAD
// in force, %2 the next, %3 acts until it; %1 seconds a rise adds, %2 every how many acts, %3 up
// to which RAD) and tells a screen reader at a rise (%1 the new RAD).
inline constexpr int LengtheningItem = 72;
inline constexpr int LengtheningCaption = 73;
inline constexpr int LengtheningOff = 74;
inline constexpr int LengtheningOn = 75;
inline constexpr int LengtheningStep = 76;
inline constexpr int LengtheningEvery = 77;
inline constexpr int LengtheningTarget = 78;
inline constexpr int LengtheningRunning = 79;
inline constexpr int LengtheningNext = 80;
inline constexpr int LengtheningReached = 81;
inline constexpr int LengtheningSet = 82;
inline constexpr int LengtheningRise = 83;
// History's path of the RAD: the chart's second axis, the longest RAD ever (%1 the RAD, %2 the
// day it was first reached), and a day's point (%1 the day, %2 its longest RAD).
inline constexpr int HistoryRadAxis = 84;
inline constexpr int HistoryLongestRad = 85;
inline constexpr int HistoryRadTip = 86;
// The icon in the desktop's panel: its Setup item, why the item is disabled, its menu, and its
// tooltip while an exercise runs (%1 the second of the act, %2 the RAD; %1 the total time).
inline constexpr int PanelIconItem = 87;
inline constexpr int PanelIconUnavailable = 88;
inline constexpr int PanelShowWindow = 89;
inline constexpr int PanelQuit = 90;
inline constexpr int PanelSecond = 91;
inline constexpr int PanelTotal = 92;
// The last act of a session of minutes, once they are up (%1 how long it has left); what the line
// below the map and the two pickers are, as their tooltips say.
inline constexpr int SessionLastAct = 93;
inline constexpr int BelowMapTip = 94;
inline constexpr int PDAPickerTip = 95;
inline constexpr int PeriodTip = 96;
// The cues' stream, as the desktop's volume settings name it.
inline constexpr int CueStreamName = 97;
// History's choice of how many days its chart shows.
inline constexpr int HistoryRangeLabel = 98;
inline constexpr int AboutFirstLine = 101;
inline constexpr int AboutLineCount = 57;
// After the About text: the lengthening set to rise after every act (%1 seconds a rise adds, %2
// up to which RAD), a count of seconds, and why the lengthening dialog's OK waits (%1 the RAD).
inline constexpr int LengtheningSetEveryAct = 158;
inline constexpr int SecondsCount = 159;
inline constexpr int LengtheningTargetTooShort = 160;
// Programmes: the User menu's submenu and its items, a file that holds none (%1 its name, %2
// why), what the line below the map says (%1 the programme, %2 the RAD it begins at), the dialogs
// that save and rename one and why their OK waits (%1 the longest name), the question before a
// deletion (%1 the programme), History's choice of one, and the panel icon's menu of them.
inline constexpr int ProgrammesSubmenu = 161;
inline constexpr int ProgrammeNone = 162;
inline constexpr int ProgrammeSaveAs = 163;
inline constexpr int ProgrammeRename = 164;
inline constexpr int ProgrammeDelete = 165;
inline constexpr int ProgrammePartlyRead = 166;
inline constexpr int ProgrammeBroken = 167;
inline constexpr int NotAProgrammeFile = 168;
inline constexpr int ProgrammeNoName = 169;
inline constexpr int ProgrammeSameName = 170;
inline constexpr int ProgrammeInForce = 171;
inline constexpr int ProgrammeStartsAt = 172;
inline constexpr int ProgrammeGone = 173;
inline constexpr int SaveProgrammeCaption = 174;
inline constexpr int ProgrammeNameLabel = 175;
inline constexpr int ProgrammeStartOwn = 176;
inline constexpr int ProgrammeStartEnded = 177;
inline constexpr int ProgrammeStepBack = 178;
inline constexpr int ProgrammeNameEmpty = 179;
inline constexpr int ProgrammeNameTooLong = 180;
inline constexpr int ProgrammeNameBadChar = 181;
inline constexpr int ProgrammeNameBlanks = 182;
inline constexpr int ProgrammeNameDots = 183;
inline constexpr int ProgrammeNameShipped = 184;
inline constexpr int ProgrammeNameReplaces = 185;
inline constexpr int RenameProgrammeCaption = 186;
inline constexpr int DeleteProgrammeAsk = 187;
inline constexpr int ProgrammeNameTaken = 188;
inline constexpr int HistoryProgrammeLabel = 189;
inline constexpr int HistoryAllProgrammes = 190;
inline constexpr int PanelProgrammes = 191;
// A size, for the limit a file is larger than: %1 its whole megabytes, or kilobytes.
inline constexpr int Megabytes = 192;
inline constexpr int Kilobytes = 193;
// The mark of a programme changed by hand since it was chosen (%1 its name), and the item that
// writes the change into it.
inline constexpr int ProgrammeChanged = 194;
inline constexpr int ProgrammeSave = 195;
// The About text's history goes on past the version it was written for: that version's head as
// a past one's, in place of its own line, and the entry of the current one after its entry.
inline constexpr int AboutPastVersion = 196;
inline constexpr int AboutPastVersionLine = 143;
inline constexpr int AboutCurrentFirst = 197;
inline constexpr int AboutCurrentCount = 5;
inline constexpr int AboutCurrentAfterLine = 144;
// History's columns of how an exercise ended (its header, then a stop, a cue that failed, the
// window closed, the session's length reached) and of its programme; and the choice that leaves
// an exercise out of the charts.
inline constexpr int HistoryEndColumn = 202;
inline constexpr int HistoryEndStop = 203;
inline constexpr int HistoryEndCue = 204;
inline constexpr int HistoryEndClose = 205;
inline constexpr int HistoryEndLength = 206;
inline constexpr int HistoryProgrammeColumn = 207;
inline constexpr int HistoryLeftOut = 208;
// The heart rate: its Setup item and dialog (the search, its end, the list and the choice of
// none), and what the line below the map says of the strap (%1 its name) and of the heart (%1 the
// rate; %1 that line, %2 the last act's swing, %3 the mean swing).
inline constexpr int HeartRateItem = 209;
inline constexpr int HeartCaption = 210;
inline constexpr int HeartSearching = 211;
inline constexpr int HeartSearchEnded = 212;
inline constexpr int HeartNoneFound = 213;
inline constexpr int HeartNoStrap = 214;
inline constexpr int HeartSearchAgain = 215;
inline constexpr int HeartStraps = 216;
inline constexpr int HeartRate = 217;
inline constexpr int HeartSwing = 218;
inline constexpr int HeartConnecting = 219;
inline constexpr int HeartConnected = 220;
inline constexpr int HeartNoContact = 221;
inline constexpr int HeartReconnecting = 222;
inline constexpr int HeartNoService = 223;
inline constexpr int HeartNoAdapter = 224;
inline constexpr int HeartAdapterOff = 225;
inline constexpr int HeartNotPermitted = 226;
inline constexpr int HeartNotConnecting = 227;
inline constexpr int HeartNoHeartRate = 228;
inline constexpr int HeartFailed = 229;
inline constexpr int HeartModuleFailed = 230;
inline constexpr int HeartUnreadable = 231;
// History's chart of the heart's swing at each RAD (%1 how many days), its axis, the RAD at
// which it is largest said in words (%1 the RAD, %2 its mean swing, %3 the acts), and the tips of
// a RAD's bar and of a day's swing beside the minutes (%1 the RAD or the day, %2 the swing).
inline constexpr int HistorySwingTitle = 232;
inline constexpr int HistorySwingAxis = 233;
inline constexpr int HistoryLargestSwing = 234;
inline constexpr int HistorySwingTip = 235;
inline constexpr int HistoryDaySwingTip = 236;
// The Exercise menu: pausing and going on, and a note on the exercise just ended; what the line
// below the map says while paused (%1 the key that goes on), and the panel icon's tooltip.
inline constexpr int ExerciseMenu = 237;
inline constexpr int PauseItem = 238;
inline constexpr int GoOnItem = 239;
inline constexpr int PausedLine = 240;
inline constexpr int PanelPaused = 241;
// Setup's lead-in: its item, its dialog's caption, switch and field.
inline constexpr int LeadInItem = 242;
inline constexpr int LeadInCaption = 243;
inline constexpr int LeadInSwitch = 244;
inline constexpr int LeadInSeconds = 245;
// What the line below the map says of the exercise just ended, in parts joined by "; ": the time
// breathed and the acts (%1, %2), its RAD from start to end or the one (%1, %2), the longest
// reached (%1), and the pause (%1). Where a programme begins next, its own part of the line says.
inline constexpr int ReportBreathed = 246;
inline constexpr int ReportRadFromTo = 247;
inline constexpr int ReportRad = 248;
inline constexpr int ReportLongest = 249;
inline constexpr int ReportPaused = 250;
// The note: its item, its dialog (%1 when the exercise began), the journal changed since, and
// History's column.
inline constexpr int NoteItem = 251;
inline constexpr int NoteCaption = 252;
inline constexpr int NoteLabel = 253;
inline constexpr int NoteJournalChanged = 254;
inline constexpr int HistoryNoteColumn = 255;
// Setup's reminder: its item, its dialog (the switch and time, asking systemd, none there, a
// timer edited by hand (%1 its line), a failure (%1 why)), and the notification's summary and
// body.
inline constexpr int ReminderItem = 256;
inline constexpr int ReminderCaption = 257;
inline constexpr int ReminderAt = 258;
inline constexpr int ReminderAsking = 259;
inline constexpr int ReminderNoSystemd = 260;
inline constexpr int ReminderEditedByHand = 261;
inline constexpr int ReminderFailed = 262;
inline constexpr int ReminderSummary = 263;
inline constexpr int ReminderBody = 264;
inline constexpr int LastOffset = 264;
} // namespace TextOffset

// The text stored under `id`, or an empty text when the table holds none.
QString LoadText(int id);
// A text that holds a count, in the form its language takes for `count`: such a text is stored
// as its forms separated by '|' (English: one|other; Russian: one|few|many), and a text of one
// form serves every count.
QString LoadCount(int id, long long count);

// The language of `base` as a locale, for its decimal sign; and a number to a tenth in it.
QLocale languageLocale(int base);
QString tenthText(double value, int base);

// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QColor>
#include <QKeySequence>
#include <QMainWindow>

#include "core/timevalue.h"
#include "exercise/exercise.h"
#include "heart/strap.h"
#include "lengthening/lengthening.h"
#include "modes/breathing.h"
#include "modes/modemap.h"
#include "programmes/programme.h"
#include "settings/timersettings.h"
#include "sound/cue.h"
#include "window/windowservices.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QTimer;
class Gauge;
class Lamp;
class ProgrammesMenu;
class TagButton;
class TimeDisplay;
class TimePicker;

// What the time displays show as designed, and while switched off.
inline const QString ZeroTimeText = QStringLiteral("0:00:00");

// The main window and the exercise it paces. It owns the controls, the one-second timer and
// the Exercise, which keeps the count; the breathing modes decide what each second shows, and
// the window applies it. The modes reach the window through the global `ZelvanTimer`.
//
// What the window does not draw itself (the journal, the screen-saver hold, the session, the
// lengthening, the panel icon) listens to the Exercise's signals and the window's own, wired in
// one place at creation (the services' connectListeners). A listener that ends the exercise
// asks the Exercise to end after its second, and the window stops it as Stop does; only the
// window's close ends a running exercise without Stop, as the window goes.
class BelowMapLine;

class TZelvanTimer : public QMainWindow
{
    Q_OBJECT

public:
    using Procedure = void (*)();
    using ChangeHandler = void (TZelvanTimer::*)(QObject*);

    explicit TZelvanTimer(const WindowServices& services, QWidget* parent = nullptr);
    ~TZelvanTimer() override;

    // Begins or stops the exercise from anywhere in the window, the pickers included: a key no
    // text field takes, which no input method switches languages with either.
    inline static const QKeySequence StartShortcut{Qt::Key_F5};
    // Pauses a running exercise and goes on with it, the same way: F6, or the keyboard's Pause.
    inline static const QKeySequence PauseShortcut{Qt::Key_F6};
    // The platform's keys for quitting; Ctrl+Q, the desktops' own, where it names none.
    static QList<QKeySequence> QuitKeys();

    // The exercise state.
    // As the window shows them: the exercise keeps the count, and the RAD and period in force.
    int CycleSecond = 0;       // the second of the act; 0 from Start until the first tick
    TimeValue TotalTime = 0;   // one second for each tick since Start
    int PDASeconds = 0;        // the RAD, in seconds
    int ExhalationSeconds = 0; // the exhalation period, in seconds
    Procedure ProgressProc = nullptr;
    Procedure LightsProc = nullptr;
    Procedure SoundProc = nullptr;

    // The exercise clock.
    void TimerTimer(QObject* Sender);
    void StartButtonClick(QObject* Sender);
    // Whether an exercise runs, or its lead-in: the Start button's tag, set at Begin and cleared
    // at its end.
    bool running() const;
    // Exercise, Pause or Go on.
    void PauseItemClick(QObject* Sender);
    // The exercise the window paces, which everything that follows it listens to.
    Exercise* exercise() const { return m_exercise; }
    // The interface's language: EnglishBase or RussianBase, as RussianItem's mark says.
    int languageBase() const;
    // The phase's name in the interface language, as a screen reader is told it.
    QString phaseName(Lighting phase) const;
    // The screen resolution the window was laid out for, which its dialogs take too.
    int pixelsPerInch() const { return m_pixelsPerInch; }
    // The client area, every control's parent.
    QWidget* clientArea() const { return m_client; }
    // Asked from the panel: shown, unminimised, raised and active; or, `orHidden`, hidden where
    // it is the active window already.
    void showFromPanel(bool orHidden);

    // The breathing map panel.
    void light(Lighting lighting);
    void applyLights(const LampCalls& calls);
    void applyLayout(const MapLayout& layout);
    void applyProgress(const GaugeProgress& progress);
    // What the mode decided for the current second, as the RAD and period in force now have it:
    // worked out at each tick and whenever the map is drawn again.
    const ModeSecond& shownSecond() const { return m_shownSecond; }
    // Plays the current second's cue, if it has one; a cue that fails stops the exercise once
    // its second has been told, then says why.
    void playSecondCue();
    // Gauges, then lamps, each only while its switch is on.
    void redrawMap();

    // The user modes.
    void BeginnerItemClick(QObject* Sender);
    void PDAChange4Beginner(QObject* Sender);
    void ProfiItemClick(QObject* Sender);
    void PDAChange4Profi(QObject* Sender);
    // The practice journal drawn.
    void HistoryItemClick(QObject* Sender);
    // Setup, Session length…: asks for the length of the sessions to come.
    void SessionItemClick(QObject* Sender);
    const SessionLength& sessionLength() const { return m_sessionLength; }
    void setSessionLength(const SessionLength& length);
    // Setup, Lengthen the breath…: asks how the breath is lengthened in the exercises to come.
    void LengtheningItemClick(QObject* Sender);
    const Lengthening& lengthening() const { return m_lengthening; }
    void setLengthening(const Lengthening& lengthening);
    // Setup, Heart rate…: tells that the strap is to be chosen.
    void HeartRateItemClick(QObject* Sender);
    // Setup, Lead-in…: asks how many seconds Begin counts down before the exercise's first.
    void LeadInItemClick(QObject* Sender);
    // Setup, Reminder…: tells that the daily reminder is to be set.
    void ReminderItemClick(QObject* Sender);

    // The programmes: the practice the controls set now, set all at once as if by hand (while
    // stopped); the programme in force, by name, empty for none, and whether it was changed by
    // hand since, journalled with the exercises that begin under it and kept in the settings; and
    // the RAD its next exercise begins at, as the user's own, the map left as it is.
    Practice practice() const;
    void applyPractice(const Practice& practice);
    const QString& programmeInForce() const { return m_programme; }
    void setProgrammeInForce(const QString& name, bool changed);
    void setProgrammeRad(int radSeconds);

    // The display switches.
    void TimeItemClick(QObject* Sender);
    void SecondsItemClick(QObject* Sender);
    void LightsItemClick(QObject* Sender);
    void ProgressItemClick(QObject* Sender);
    void SoundsItemClick(QObject* Sender);
    // Setup, Icon in the panel: the exercise followed from the desktop's panel.
    void PanelIconItemClick(QObject* Sender);

    // Alt+F4, exactly, closes the window from either picker.
    void PickerKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift,
                     Qt::MouseButtons Buttons);

    // The language.
    void SetLanguage(int base);
    void RussianItemClick(QObject* Sender);
    void EnglishItemClick(QObject* Sender);

    // Help, About.
    void AboutItemClick(QObject* Sender);

    // Controls.
    QMenuBar* MainMenu1 = nullptr;
    QMenu* UserItem = nullptr;
    QAction* BeginnerItem = nullptr;
    QAction* ProfiItem = nullptr;
    ProgrammesMenu* ProgrammesItem = nullptr;
    QAction* HistoryItem = nullptr;
    QMenu* ExerciseItem = nullptr;
    QAction* PauseItem = nullptr;
    QAction* NoteItem = nullptr;
    QMenu* SetupItem = nullptr;
    QAction* TimeItem = nullptr;
    QAction* SecondsItem = nullptr;
    QAction* LightsItem = nullptr;
    QAction* ProgressItem = nullptr;
    QAction* SoundsItem = nullptr;
    QAction* PanelIconItem = nullptr;
    QAction* SessionItem = nullptr;
    QAction* LengtheningItem = nullptr;
    QAction* HeartRateItem = nullptr;
    QAction* LeadInItem = nullptr;
    QAction* ReminderItem = nullptr;
    QMenu* LanguageItem = nullptr;
    QAction* RussianItem = nullptr;
    QAction* EnglishItem = nullptr;
    QMenu* HelpItem = nullptr;
    QAction* AboutItem = nullptr;

    QGroupBox* TimeGroupBox = nullptr;
    TimeDisplay* TimeShower = nullptr;
    QGroupBox* CycleGroupBox = nullptr;
    TimeDisplay* CycleShower = nullptr;
    QGroupBox* ParamGroupBox = nullptr;
    QLabel* PDALabel = nullptr;
    QLabel* ExhTimeLabel = nullptr;
    TimePicker* PDAPicker = nullptr;
    TimePicker* Period = nullptr;
    TagButton* StartButton = nullptr;

    QGroupBox* MapGroupBox = nullptr;
    Gauge* Gauge1 = nullptr;
    Gauge* Gauge2 = nullptr;
    Gauge* Gauge3 = nullptr;
    Lamp* Shape1 = nullptr;
    Lamp* Shape2 = nullptr;
    Lamp* Shape3 = nullptr;
    Lamp* Shape4 = nullptr;
    QLabel* InhLabel = nullptr;
    QLabel* ExhLabel = nullptr;
    QLabel* AirSuckLabel = nullptr;
    QLabel* DrawInLabel = nullptr;
    // Below the map, where the window leaves a line free, each hidden while it has nothing to
    // say: that the exercise is paused, or what the one just ended did; what is left of a session
    // with a length, the length set, or that it is complete; and how the breath is being
    // lengthened; and before them, the programme in force.
    QLabel* ReportLabel = nullptr;
    QLabel* ProgrammeLabel = nullptr;
    QLabel* SessionLabel = nullptr;
    QLabel* LengtheningLabel = nullptr;
    // And last, what the heart does, where a strap has been chosen.
    QLabel* HeartLabel = nullptr;

    QTimer* Timer = nullptr;

    // The chest strap chosen in Setup, Heart rate…, kept in the settings; none has an empty
    // address.
    const FoundStrap& strap() const { return m_strap; }
    void setStrap(const FoundStrap& strap);

signals:
    // History is about to read the journal: what an exercise just ended still writes goes in
    // first, where that takes only a moment.
    void journalWanted();
    // The window has closed, after the end of an exercise it ran: the program ends once this has
    // been handled.
    void closed();
    // The interface's language, the length of the sessions to come and the lengthening of their
    // breath, as set at creation and by the user since.
    void languageChanged(int base);
    void sessionLengthChanged(const SessionLength& length);
    void lengtheningChanged(const Lengthening& lengthening);
    // Setup, Icon in the panel, switched, or found on at the first frame; and the Setup menu
    // about to show it, so that the desktop is asked.
    void panelIconSwitched(bool on);
    void panelIconLookedAt();
    // The settings, or the command line, name the programme to be in force, once at creation once
    // the settings are applied: as the settings left it, `changed` by hand, or as it is; and the
    // user changed one of a practice's settings by hand since, to `practice`.
    void programmeNamed(const QString& name, bool changed);
    void practiceSetByHand(const Practice& practice);
    // Setup, Heart rate… was chosen; and the strap chosen, as the settings keep it at creation
    // and as the user chose it since.
    void heartRateAsked();
    // Setup, Reminder… was chosen.
    void reminderAsked();
    void strapChanged(const FoundStrap& strap);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Starts the cue file `fileName` from the program's folder; EMCIDeviceError if it cannot.
    void PlayWave(const QString& fileName);
    void playCue(Cue cue);
    // Runs a sound procedure's body; a cue that fails stops the exercise once its second has
    // been told, then says why, and false.
    bool cueGuard(const std::function<void()>& body);
    // The displays as Begin leaves them: at zero, the map clear; and the inhalation lit as the
    // exercise's first second comes. The lead-in's second left, with its tick.
    void clearDisplays();
    void showBeginning();
    void showLeadIn();
    // The Exercise menu's texts as the exercise's state has them.
    void applyExerciseTexts(int base);
    void ClearGauges();
    void ClearLights();
    void SetLights(QColor shape1, QColor shape2, QColor shape3, QColor shape4);
    // Sets the RAD picker as the program does, the mode's limits applied: not the user's edit.
    void setRad(int radSeconds);
    // On close: writes the settings file.
    void FormClose(QObject* Sender);
    // On activation: warns when a cue file is missing from the program's folder, and switches
    // the sounds off. Returns whether it warned.
    bool FormActivate(QObject* Sender);
    void createMenus();
    void createControls();
    void FormCreate();
    // The breathing map on a face its colours read on, whatever the desktop's palette.
    void paintMapFace();
    // Scales every control's edges and every font by ppi/96.
    void scaleTo(int pixelsPerInch);
    // Every control laid out at a design position, in the order they are created.
    QList<QWidget*> controls() const;
    QString settingsPath() const;
    void applySettings(const TimerSettings& settings);
    // Base + offset texts on every menu, group box, label and the Start button.
    void applyTexts(int base);
    PracticeMode practiceMode() const;
    // Asks the mode for the current second.
    void workOutSecond();
    // Runs the RAD picker's change handler, and tells what it did to the RAD.
    void radPickerChanged(Exercise::Change change);
    // The RAD the user set last, as the mode keeps it with the period in force.
    int usersRad() const;
    // The exercise has ended: the picker shows the user's RAD again, which the next exercise
    // begins at. The map stays as the last second left it, drawn for the RAD it was breathed at.
    void returnToUsersRad();
    QString timeText(TimeValue value) const;
    // The caption shows the time of day, and nothing else.
    void showTimeOfDay();
    // The window grows by the lines below the map that its height has no room for, so that the
    // client never scrolls for them, and never shrinks by itself: not below a height the user
    // gave it, nor as the lines come and go. A maximised one is left alone.
    void fitBelowMap();
    // The user changed the mode, the RAD, the period, the session, the lengthening or the sounds:
    // the programme in force, if any, stays so, changed.
    void practiceChangedByHand();

    WindowServices m_services;
    // The RAD picker's change handler: the current mode's.
    ChangeHandler m_pdaPickerChange = &TZelvanTimer::PDAChange4Beginner;
    // The length of the sessions to come, kept in the settings.
    SessionLength m_sessionLength;
    // How the breath is lengthened in the exercises to come, kept in the settings.
    Lengthening m_lengthening;
    // The seconds Begin counts down first, 0 for none, kept in the settings.
    int m_leadInSeconds = 0;
    // The lengthening's keys are written back as the file had them, the lengthening being off
    // as read: set again only by a lengthening the user sets.
    bool m_keepLengtheningKeys = false;
    // The exercise's own, and what the mode decided for the second it shows.
    Exercise* m_exercise = nullptr;
    ModeSecond m_shownSecond;
    // The resolution the window was laid out for at creation.
    int m_pixelsPerInch = 96;
    QWidget* m_client = nullptr;
    BelowMapLine* m_belowMap = nullptr;
    // The programme in force, and whether it was changed by hand.
    QString m_programme;
    bool m_programmeChanged = false;
    FoundStrap m_strap;
    bool m_placed = false;
};

// The one main window, for the breathing modes' per-second procedures.
extern TZelvanTimer* ZelvanTimer;

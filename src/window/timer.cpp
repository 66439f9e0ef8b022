// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/timer.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include "core/face.h"
#include "core/scaling.h"
#include "messages/messagebox.h"
#include "programmes/programmesmenu.h"
#include "texts/texttable.h"
#include "widgets/belowmapline.h"
#include "widgets/gauge.h"
#include "widgets/lamp.h"
#include "widgets/tagbutton.h"
#include "widgets/timedisplay.h"
#include "widgets/timepicker.h"
#include "window/activationwatch.h"

TZelvanTimer* ZelvanTimer = nullptr;

namespace {

// The window's outer size as designed, and its client area, which scrolls where the controls
// no longer fit.
constexpr QSize OuterSize(589, 529);
constexpr QSize ClientSize(581, 485);
// The map's left edge in the client, where the line below it begins too, and the room between
// the things that line says.
constexpr int MapLeft = 6;
constexpr int BelowMapSpacing = 24;

QFont faceOf(const QString& family, int pixelSize, bool bold = false)
{
    QFont font(installedFamily(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

template <class Control> Control* place(Control* control, const char* name, const QRect& geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace

TZelvanTimer::TZelvanTimer(const WindowServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_exercise(new Exercise(this))
{
    // The modes' procedures reach the window through this from the first handler on.
    ZelvanTimer = this;
    setObjectName(QStringLiteral("ZelvanTimer"));
    // The caption shows the time of day; a screen reader names the window by the program.
    setAccessibleName(ApplicationTitle);
    // What a task bar that shows the icon name calls the window, since the caption is a time.
    setWindowIconText(ApplicationTitle);
    setFont(windowFace());
    createMenus();
    createControls();
    resize(OuterSize);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    // The exercise counts ticks, so each must come on time.
    Timer->setTimerType(Qt::PreciseTimer);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(Timer); });
    Timer->start();
    connect(m_exercise, &Exercise::stateChanged, this,
            [this] { applyExerciseTexts(languageBase()); });

    new ActivationWatch(this, [this] { return FormActivate(this); });
    if (m_services.connectListeners)
        m_services.connectListeners(*this, m_services);
    FormCreate();
}

TZelvanTimer::~TZelvanTimer()
{
    if (ZelvanTimer == this)
        ZelvanTimer = nullptr;
}

void TZelvanTimer::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The bar takes the desktop's menu font, as its popups do, not the window's own face.
    QFont menuFont = QApplication::font(MainMenu1);
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    MainMenu1->setFont(menuFont);
    const auto menu = [](QMenu* m, const char* name) {
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // A click never changes a check mark by itself: the handlers decide from the mark as it
    // was and set the marks themselves.
    const auto item = [this](QMenu* parent, const char* name, ChangeHandler handler,
                             bool checkable) {
        QAction* action = parent->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        if (handler)
            connect(action, &QAction::triggered, this, [this, action, handler] {
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                (this->*handler)(action);
            });
        return action;
    };

    UserItem = menu(MainMenu1->addMenu(QString()), "UserItem");
    BeginnerItem = item(UserItem, "BeginnerItem", &TZelvanTimer::BeginnerItemClick, true);
    ProfiItem = item(UserItem, "ProfiItem", &TZelvanTimer::ProfiItemClick, true);
    ProgrammesItem = new ProgrammesMenu(ProgrammesMenu::Kind::Managing, UserItem);
    ProgrammesItem->setObjectName(QStringLiteral("ProgrammesItem"));
    UserItem->addMenu(ProgrammesItem);
    UserItem->addSeparator();
    HistoryItem = item(UserItem, "HistoryItem", &TZelvanTimer::HistoryItemClick, false);

    // Open while the exercise runs, unlike the User menu, which sets what it is breathed by.
    ExerciseItem = menu(MainMenu1->addMenu(QString()), "ExerciseItem");
    PauseItem = item(ExerciseItem, "PauseItem", &TZelvanTimer::PauseItemClick, false);
    PauseItem->setShortcuts({PauseShortcut, QKeySequence(Qt::Key_Pause)});
    PauseItem->setEnabled(false);
    // Its handler is the journal's, which enables it once there is an exercise to note.
    NoteItem = item(ExerciseItem, "NoteItem", nullptr, false);
    NoteItem->setEnabled(false);

    SetupItem = menu(MainMenu1->addMenu(QString()), "SetupItem");
    TimeItem = item(SetupItem, "TimeItem", &TZelvanTimer::TimeItemClick, true);
    SecondsItem = item(SetupItem, "SecondsItem", &TZelvanTimer::SecondsItemClick, true);
    LightsItem = item(SetupItem, "LightsItem", &TZelvanTimer::LightsItemClick, true);
    ProgressItem = item(SetupItem, "ProgressItem", &TZelvanTimer::ProgressItemClick, true);
    SoundsItem = item(SetupItem, "SoundsItem", &TZelvanTimer::SoundsItemClick, true);
    for (QAction* sw : {TimeItem, SecondsItem, LightsItem, ProgressItem, SoundsItem})
        sw->setChecked(true);
    PanelIconItem = item(SetupItem, "PanelIconItem", &TZelvanTimer::PanelIconItemClick, true);
    // The panel icon's item says why it is disabled where the desktop hosts no panel icons; the
    // desktop is asked only once somebody looks.
    SetupItem->setToolTipsVisible(true);
    connect(SetupItem, &QMenu::aboutToShow, this, &TZelvanTimer::panelIconLookedAt);
    SessionItem = item(SetupItem, "SessionItem", &TZelvanTimer::SessionItemClick, false);
    LengtheningItem =
        item(SetupItem, "LengtheningItem", &TZelvanTimer::LengtheningItemClick, false);
    HeartRateItem = item(SetupItem, "HeartRateItem", &TZelvanTimer::HeartRateItemClick, false);
    LeadInItem = item(SetupItem, "LeadInItem", &TZelvanTimer::LeadInItemClick, false);
    ReminderItem = item(SetupItem, "ReminderItem", &TZelvanTimer::ReminderItemClick, false);
    LanguageItem = menu(SetupItem->addMenu(QString()), "LanguageItem");
    RussianItem = item(LanguageItem, "RussianItem", &TZelvanTimer::RussianItemClick, true);
    EnglishItem = item(LanguageItem, "EnglishItem", &TZelvanTimer::EnglishItemClick, true);

    HelpItem = menu(MainMenu1->addMenu(QString()), "HelpItem");
    AboutItem = item(HelpItem, "AboutItem", &TZelvanTimer::AboutItemClick, false);
}

void TZelvanTimer::createControls()
{
    auto* central = new QWidget(this);
    auto* scroll = new QScrollArea(central);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_client = new QWidget;
    m_client->setFixedSize(ClientSize);
    scroll->setWidget(m_client);
    // The line the window leaves free below the map, for what the exercise has to say beyond
    // it: the exercise's own state or what it did, the programme in force, the session, the
    // lengthening, then the heart. Each shows only
    // when it says something, and the line takes no room when none does, so that the client keeps
    // all of it otherwise.
    ReportLabel = new QLabel;
    ReportLabel->setObjectName(QStringLiteral("ReportLabel"));
    ProgrammeLabel = new QLabel;
    ProgrammeLabel->setObjectName(QStringLiteral("ProgrammeLabel"));
    SessionLabel = new QLabel;
    SessionLabel->setObjectName(QStringLiteral("SessionLabel"));
    LengtheningLabel = new QLabel;
    LengtheningLabel->setObjectName(QStringLiteral("LengtheningLabel"));
    HeartLabel = new QLabel;
    HeartLabel->setObjectName(QStringLiteral("HeartLabel"));
    m_belowMap = new BelowMapLine(
        {ReportLabel, ProgrammeLabel, SessionLabel, LengtheningLabel, HeartLabel}, central);
    m_belowMap->setObjectName(QStringLiteral("BelowMap"));
    m_belowMap->setSpacing(MapLeft, BelowMapSpacing);
    connect(m_belowMap, &BelowMapLine::heightWanted, this, &TZelvanTimer::fitBelowMap);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(scroll, 1);
    column->addWidget(m_belowMap);
    setCentralWidget(central);

    TimeGroupBox = place(new QGroupBox(m_client), "TimeGroupBox", {6, 2, 191, 61});
    TimeShower = place(new TimeDisplay(TimeGroupBox), "TimeShower", {2, 15, 187, 44});
    TimeShower->setFont(faceOf(QStringLiteral("Times New Roman"), 37));
    CycleGroupBox = place(new QGroupBox(m_client), "CycleGroupBox", {202, 2, 373, 165});
    CycleShower = place(new TimeDisplay(CycleGroupBox), "CycleShower", {2, 15, 369, 148});
    CycleShower->setFont(faceOf(QStringLiteral("Times New Roman"), 96));
    for (TimeDisplay* shower : {TimeShower, CycleShower})
        shower->setText(ZeroTimeText);

    ParamGroupBox = place(new QGroupBox(m_client), "ParamGroupBox", {6, 68, 193, 99});
    PDALabel = place(new QLabel(ParamGroupBox), "PDALabel", {8, 18, 24, 13});
    ExhTimeLabel = place(new QLabel(ParamGroupBox), "ExhTimeLabel", {100, 18, 78, 13});
    ExhTimeLabel->setEnabled(false);
    const TimeFormat& pickerFormat = m_services.timeFormat;
    PDAPicker = place(new TimePicker(pickerFormat, ParamGroupBox), "PDAPicker", {8, 32, 87, 21});
    PDAPicker->setTimeOfDay(SecondsToTime(10));
    connect(PDAPicker, &TimePicker::edited, this,
            [this] { radPickerChanged(Exercise::Change::UsersRad); });
    Period = place(new TimePicker(pickerFormat, ParamGroupBox), "Period", {100, 32, 85, 21});
    Period->setTimeOfDay(SecondsToTime(7));
    Period->setEnabled(false);
    // The period has a picker only in Experienced mode, whose RAD change handler takes both.
    connect(Period, &TimePicker::edited, this,
            [this] { radPickerChanged(Exercise::Change::UsersPeriod); });
    for (TimePicker* picker : {PDAPicker, Period})
        picker->installEventFilter(this);
    StartButton = place(new TagButton(ParamGroupBox), "StartButton", {58, 66, 83, 25});
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(StartButton); });
    setTabOrder(PDAPicker, Period);
    setTabOrder(Period, StartButton);
    PDALabel->setBuddy(PDAPicker);
    ExhTimeLabel->setBuddy(Period);
    connect(new QShortcut(StartShortcut, this), &QShortcut::activated, StartButton,
            &QPushButton::click);
    // The desktop's own key for quitting, the same way out as Alt+F4: settings written.
    auto* quit = new QShortcut(this);
    quit->setKeys(QuitKeys());
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    MapGroupBox = place(new QGroupBox(m_client), "MapGroupBox", {6, 168, 569, 317});
    Gauge1 = place(new Gauge(MapGroupBox), "Gauge1", {6, 138, 327, 51});
    Gauge2 = place(new Gauge(MapGroupBox), "Gauge2", {74, 196, 327, 51});
    Gauge3 = place(new Gauge(MapGroupBox), "Gauge3", {74, 254, 327, 51});
    Shape1 = place(new Lamp(MapGroupBox), "Shape1", {12, 40, 65, 65});
    Shape2 = place(new Lamp(MapGroupBox), "Shape2", {180, 40, 65, 65});
    Shape3 = place(new Lamp(MapGroupBox), "Shape3", {326, 10, 63, 61});
    Shape4 = place(new Lamp(MapGroupBox), "Shape4", {326, 74, 63, 61});
    InhLabel = place(new QLabel(MapGroupBox), "InhLabel", {24, 16, 45, 19});
    ExhLabel = place(new QLabel(MapGroupBox), "ExhLabel", {184, 16, 61, 19});
    AirSuckLabel = place(new QLabel(MapGroupBox), "AirSuckLabel", {396, 14, 167, 57});
    DrawInLabel = place(new QLabel(MapGroupBox), "DrawInLabel", {398, 92, 94, 38});
    for (QLabel* phase : {InhLabel, ExhLabel, AirSuckLabel, DrawInLabel})
        phase->setFont(faceOf(QStringLiteral("Times New Roman"), 16, true));
    AirSuckLabel->setWordWrap(true);
    DrawInLabel->setWordWrap(true);

    paintMapFace();
    // The texts come once, in the language the settings keep, as the window is made.
}

QList<QWidget*> TZelvanTimer::controls() const
{
    return {TimeGroupBox, TimeShower, CycleGroupBox, CycleShower, ParamGroupBox, PDALabel,
            ExhTimeLabel, PDAPicker,  Period,        StartButton, MapGroupBox,   Gauge1,
            Gauge2,       Gauge3,     Shape1,        Shape2,      Shape3,        Shape4,
            InhLabel,     ExhLabel,   AirSuckLabel,  DrawInLabel};
}

void TZelvanTimer::scaleTo(int pixelsPerInch)
{
    if (pixelsPerInch == DesignPixelsPerInch)
        return;
    const auto scaleFont = [pixelsPerInch](QWidget* widget) {
        QFont font = widget->font();
        font.setPixelSize(scaledLength(font.pixelSize(), pixelsPerInch));
        widget->setFont(font);
    };
    scaleFont(this);
    m_client->setFixedSize(scaledLength(ClientSize.width(), pixelsPerInch),
                           scaledLength(ClientSize.height(), pixelsPerInch));
    m_belowMap->setSpacing(scaledLength(MapLeft, pixelsPerInch),
                           scaledLength(BelowMapSpacing, pixelsPerInch));
    for (QWidget* control : controls()) {
        QRect g = scaledRect(control->geometry(), pixelsPerInch);
        if (control == PDAPicker || control == Period)
            g.setHeight(control->height());
        control->setGeometry(g);
        if (control->testAttribute(Qt::WA_SetFont))
            scaleFont(control);
    }
}

void TZelvanTimer::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // After the first frame: the desktop's panel is asked over the session bus.
    if (PanelIconItem->isChecked())
        QTimer::singleShot(0, this, [this] { emit panelIconSwitched(PanelIconItem->isChecked()); });
    // The designed size is the outer one, frame included, as far as the window manager has
    // told its frame by now; the window opens in the middle of its screen.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(OuterSize.shrunkBy(frame));
    const QRect available = screen()->availableGeometry();
    move(available.center() - QPoint(OuterSize.width() / 2, OuterSize.height() / 2));
    fitBelowMap();
}

void TZelvanTimer::fitBelowMap()
{
    if (!m_placed || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const int frame = frameGeometry().height() - height();
    const int room = screen()->availableGeometry().height() - frame;
    const int wanted = std::min(room, menuBar()->sizeHint().height() + m_client->height() +
                                          m_belowMap->sizeHint().height());
    // Only ever taller, and only as far as the lines need: a height the user gave the window, or
    // one the lines needed before, stays as it is, so that the window never jumps as they wrap
    // otherwise at Begin and Stop.
    if (height() < wanted)
        resize(width(), wanted);
}

bool TZelvanTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && (watched == PDAPicker || watched == Period)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        PickerKeyUp(watched, key->key(), key->modifiers(), QGuiApplication::mouseButtons());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TZelvanTimer::PickerKeyUp(QObject*, int Key, Qt::KeyboardModifiers Shift,
                               Qt::MouseButtons Buttons)
{
    if (Key == Qt::Key_F4 && Shift == Qt::AltModifier && Buttons == Qt::NoButton)
        close();
}

QString TZelvanTimer::timeText(TimeValue value) const
{
    return m_services.timeFormat.render(value);
}

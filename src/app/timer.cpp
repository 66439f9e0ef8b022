/*
 * Builds the main window: menus, controls, then a one-second timer, and last FormCreate, which
 * applies the starting settings. Widgets are placed by fixed pixel positions relative to their
 * parent and start without captions; applyTexts fills those in once everything exists. User
 * actions and timer ticks are connected here and passed on to the window's handler methods. A
 * global pointer to the window lets code outside the class reach it.
 */
#include "app/timer.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>

#include "app/tagbutton.h"
#include "app/timepicker.h"
#include "panel/gauge.h"
#include "panel/lamp.h"
#include "texts/texttable.h"

TZelvanTimer* ZelvanTimer = nullptr;

namespace {

// The client area as laid out; the window scrolls where it no longer fits.
constexpr QSize ClientSize(581, 485);

// Sized in pixels rather than points, so text keeps its proportion to the fixed pixel layout
// whatever the screen's resolution.
QFont faceOf(const QString& family, int pixelSize, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* label(QWidget* parent, const QRect& geometry)
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    return l;
}

QGroupBox* groupBox(QWidget* parent, const QRect& geometry)
{
    auto* box = new QGroupBox(parent);
    box->setGeometry(geometry);
    return box;
}

} // namespace

TZelvanTimer::TZelvanTimer(const WindowServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services)
{
    // The modes' procedures reach the window through this from the first handler on.
    ZelvanTimer = this;
    setFont(faceOf(QStringLiteral("MS Sans Serif"), 11));
    // Menus come before controls because createControls ends in applyTexts, which writes to the
    // menu items too.
    createMenus();
    createControls();
    // 8 pixels wider and 44 higher than the client area; the menu bar takes its height from the
    // latter.
    resize(589, 529);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);
    // The exercise counts ticks, so each must come on time.
    Timer->setTimerType(Qt::PreciseTimer);
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(Timer); });
    Timer->start();

    // Comes last, since it moves the gauges, sets the pickers and chooses the mode, all of which
    // must exist.
    FormCreate();
}

TZelvanTimer::~TZelvanTimer()
{
    // Clears the pointer only if it still names this window, so a window made later stays
    // reachable.
    if (ZelvanTimer == this)
        ZelvanTimer = nullptr;
}

void TZelvanTimer::createMenus()
{
    // A click never changes a check mark by itself: the handlers decide from the mark as it
    // was and set the marks themselves.
    const auto item = [this](QMenu* menu, ChangeHandler handler, bool checkable) {
        QAction* action = menu->addAction(QString());
        action->setCheckable(checkable);
        if (handler)
            connect(action, &QAction::triggered, this, [this, action, handler] {
                // The toolkit has already flipped the mark when triggered arrives, so it is
                // flipped back. With Sounds on, a click turns the mark off, this turns it on
                // again, and SoundsItemClick then sees it on and turns it off.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                (this->*handler)(action);
            });
        return action;
    };

    UserItem = menuBar()->addMenu(QString());
    BeginnerItem = item(UserItem, &TZelvanTimer::BeginnerItemClick, true);
    ProfiItem = item(UserItem, &TZelvanTimer::ProfiItemClick, true);

    SetupItem = menuBar()->addMenu(QString());
    // With no handler the toolkit's own flip stands, so a click simply switches the mark.
    TimeItem = item(SetupItem, nullptr, true);
    SecondsItem = item(SetupItem, nullptr, true);
    LightsItem = item(SetupItem, nullptr, true);
    ProgressItem = item(SetupItem, nullptr, true);
    SoundsItem = item(SetupItem, &TZelvanTimer::SoundsItemClick, true);
    // Setting a mark from code does not raise triggered, so no handler runs here.
    for (QAction* sw : {TimeItem, SecondsItem, LightsItem, ProgressItem, SoundsItem})
        sw->setChecked(true);
    LanguageItem = SetupItem->addMenu(QString());
    RussianItem = item(LanguageItem, &TZelvanTimer::RussianItemClick, true);
    EnglishItem = item(LanguageItem, &TZelvanTimer::EnglishItemClick, true);

    HelpItem = menuBar()->addMenu(QString());
    AboutItem = item(HelpItem, nullptr, false);
}

void TZelvanTimer::createControls()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    // Made without a parent because setWidget hands it to the scroll area, which then owns and
    // deletes it.
    auto* client = new QWidget;
    client->setFixedSize(ClientSize);
    scroll->setWidget(client);
    setCentralWidget(scroll);

    TimeGroupBox = groupBox(client, {6, 2, 191, 61});
    TimeShower = label(TimeGroupBox, {2, 15, 187, 44});
    TimeShower->setFont(faceOf(QStringLiteral("Times New Roman"), 37));
    CycleGroupBox = groupBox(client, {202, 2, 373, 165});
    CycleShower = label(CycleGroupBox, {2, 15, 369, 148});
    CycleShower->setFont(faceOf(QStringLiteral("Times New Roman"), 96));
    for (QLabel* shower : {TimeShower, CycleShower}) {
        shower->setAlignment(Qt::AlignRight | Qt::AlignTop);
        shower->setText(QStringLiteral("0:00:00"));
    }

    ParamGroupBox = groupBox(client, {6, 68, 193, 99});
    PDALabel = label(ParamGroupBox, {8, 18, 24, 13});
    ExhTimeLabel = label(ParamGroupBox, {100, 18, 78, 13});
    ExhTimeLabel->setEnabled(false);
    const QString pickerFormat = m_services.timeFormat.format();
    PDAPicker = new TimePicker(pickerFormat, ParamGroupBox);
    PDAPicker->setGeometry(8, 32, 87, 21);
    // Set before the signal is connected, and silent in any case, so no change handler runs during
    // construction.
    PDAPicker->setTimeOfDay(SecondsToTime(10));
    // The handler pointer is read at each edit, not at connection, so a mode can swap its own
    // handler in without reconnecting. It must be set before the first edit.
    connect(PDAPicker, &TimePicker::edited, this, [this] { (this->*PDAPickerChange)(PDAPicker); });
    Period = new TimePicker(pickerFormat, ParamGroupBox);
    Period->setGeometry(100, 32, 85, 21);
    Period->setTimeOfDay(SecondsToTime(7));
    // Starts disabled, like its label above.
    Period->setEnabled(false);
    connect(Period, &TimePicker::edited, this, [this] { PDAChange4Profi(Period); });
    StartButton = new TagButton(ParamGroupBox);
    StartButton->setGeometry(58, 66, 83, 25);
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(StartButton); });

    // Starts at 168 and is 317 high, so it ends at 485, the client area's full height; a taller
    // box needs a larger ClientSize.
    MapGroupBox = groupBox(client, {6, 168, 569, 317});
    Gauge1 = new Gauge(MapGroupBox);
    // These left edges are provisional: FormCreate moves this gauge from 6 to 5 and the other two
    // from 74 to 75, 70 to its right.
    Gauge1->setGeometry(6, 138, 327, 51);
    Gauge2 = new Gauge(MapGroupBox);
    Gauge2->setGeometry(74, 196, 327, 51);
    Gauge3 = new Gauge(MapGroupBox);
    Gauge3->setGeometry(74, 254, 327, 51);
    Shape1 = new Lamp(MapGroupBox);
    Shape1->setGeometry(12, 40, 65, 65);
    Shape2 = new Lamp(MapGroupBox);
    Shape2->setGeometry(180, 40, 65, 65);
    Shape3 = new Lamp(MapGroupBox);
    Shape3->setGeometry(326, 10, 63, 61);
    Shape4 = new Lamp(MapGroupBox);
    Shape4->setGeometry(326, 74, 63, 61);
    InhLabel = label(MapGroupBox, {24, 16, 45, 19});
    ExhLabel = label(MapGroupBox, {184, 16, 61, 19});
    AirSuckLabel = label(MapGroupBox, {396, 14, 167, 57});
    DrawInLabel = label(MapGroupBox, {398, 92, 94, 38});
    for (QLabel* phase : {InhLabel, ExhLabel, AirSuckLabel, DrawInLabel})
        phase->setFont(faceOf(QStringLiteral("Times New Roman"), 16, true));
    // Must precede applyTexts, which fits each label by its wrap setting: this one stays 167 wide
    // and only its height changes.
    AirSuckLabel->setWordWrap(true);
    DrawInLabel->setWordWrap(true);

    // The window opens with the Russian texts of its design.
    applyTexts(RussianBase);
}

QString TZelvanTimer::timeText(TimeValue value) const
{
    // Uses the same format object as the pickers, so shown times and edited times follow one
    // setting.
    return m_services.timeFormat.render(value);
}

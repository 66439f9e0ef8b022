// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/historywindow.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <malloc.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/duration.h"
#include "core/scaling.h"
#include "core/regularfile.h"
#include "journal/exerciselist.h"
#include "journal/heartdays.h"
#include "journal/history.h"
#include "journal/journalcache.h"
#include "journal/practicedays.h"
#include "journal/swingchart.h"
#include "programmes/programmeshelf.h"
#include "core/colors.h"
#include "core/face.h"
#include "texts/texttable.h"

namespace {

// Wide enough for every column of the list whole, a programme's name of some words included.
constexpr QSize DesignSize(800, 600);
constexpr int ChartHeight = 300;
// With the heart's chart below it, the minutes' gives it room, and the list keeps some.
constexpr int ChartHeightBesideSwings = 210;
constexpr int SwingChartHeight = 170;
constexpr int Margin = 8;
// How much of a programme's name its choice shows.
constexpr int ProgrammeChoiceCharacters = 30;
// How long a programme's name the list's column is made wide enough for.
constexpr int ProgrammeColumnCharacters = 20;

// Both value axes are divided alike, so that the one set of grid lines, the minutes', marks the
// RAD's values as well.
constexpr int AxisIntervals = 5;

// A step of the minutes axis, 1, 2 or 5 times a power of ten, whose intervals reach `most`.
int minutesStep(double most)
{
    for (int magnitude = 1;; magnitude *= 10)
        for (const int m : {1, 2, 5})
            if (m * magnitude * AxisIntervals >= most)
                return m * magnitude;
}

// A step of the RAD axis, in seconds, that a clock reads at a glance, whose intervals pass the
// longest RAD with room above it for its point's dot: a point on the top edge shows half.
int radStep(int longest)
{
    constexpr int Steps[] = {2,   5,    10,   15,   30,    60,    120,   300,  600,
                             900, 1800, 3600, 7200, 10800, 14400, 18000, 21600};
    for (const int step : Steps)
        if (longest * 20 <= step * AxisIntervals * 19)
            return step;
    return Steps[std::size(Steps) - 1];
}

} // namespace

HistoryWindow::HistoryWindow(const HistoryRequest& request, KeptReading reading, QDate today,
                             QWidget* parent)
    : QDialog(parent), m_base(request.base), m_pixelsPerInch(request.pixelsPerInch),
      m_timeFormat(request.timeFormat), m_all(reading.contents),
      m_leftOutPath(leftOutPathBeside(request.journalPath)), m_leftOut(readLeftOut(m_leftOutPath)),
      m_today(today)
{
    // An acts' file that cannot be read charts no heart, and the journal is charted as ever.
    if (RegularFile acts(actsPathBeside(request.journalPath)); !acts.missing())
        if (const auto bytes = acts.readAll(LargestJournal))
            m_acts = parseActs(*bytes);
    const int pixelsPerInch = m_pixelsPerInch;
    for (const ::Programme& shipped :
         readProgrammeShelf(request.shippedProgrammes, QString()).programmes)
        m_shownNames.insert(shipped.name, shipped.shownName(m_base));
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(text(TextOffset::HistoryCaption));
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    setFont(windowFace(pixelsPerInch));
    resize(scaled(DesignSize.width()), scaled(DesignSize.height()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(Margin), scaled(Margin), scaled(Margin), scaled(Margin));
    layout->setSpacing(scaled(Margin));

    Range = new QComboBox(this);
    Range->setObjectName(QStringLiteral("Range"));
    for (const int days : HistoryRanges)
        Range->addItem(QString::number(days), days);
    auto* rangeLabel = new QLabel(text(TextOffset::HistoryRangeLabel), this);
    rangeLabel->setBuddy(Range);
    Programme = new QComboBox(this);
    Programme->setObjectName(QStringLiteral("Programme"));
    Programme->addItem(text(TextOffset::HistoryAllProgrammes));
    Programme->addItem(text(TextOffset::ProgrammeNone), QString());
    std::set<QString> names;
    for (const auto& [bytes, name] : m_all.programmeNames)
        names.insert(name);
    // A name of any length, as a journal written by hand may hold: shown in at most a column's
    // width, whole in its tooltip, so that the window never grows for it.
    Programme->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Programme->setMinimumContentsLength(ProgrammeChoiceCharacters);
    const QFontMetrics metrics(Programme->font());
    const int widest = metrics.averageCharWidth() * ProgrammeChoiceCharacters;
    for (const QString& name : names) {
        const QString shown = shownName(name);
        Programme->addItem(metrics.elidedText(shown, Qt::ElideRight, widest), name);
        Programme->setItemData(Programme->count() - 1, shown, Qt::ToolTipRole);
    }
    auto* programmeLabel = new QLabel(text(TextOffset::HistoryProgrammeLabel), this);
    programmeLabel->setBuddy(Programme);
    programmeLabel->setVisible(!names.empty());
    Programme->setVisible(!names.empty());
    auto* rangeLine = new QHBoxLayout;
    rangeLine->addWidget(programmeLabel);
    rangeLine->addWidget(Programme);
    rangeLine->addStretch();
    rangeLine->addWidget(rangeLabel);
    rangeLine->addWidget(Range);
    layout->addLayout(rangeLine);

    selectEntries();
    // Made with its chart: a view made without one makes a chart of its own, which setChart
    // would then leave to us.
    ChartView = new QChartView(chartOf(charted(), today, HistoryDays), this);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setMinimumHeight(scaled(ChartHeight));
    ChartView->setRenderHint(QPainter::Antialiasing, false);
    // The chart is read, not worked: the keyboard starts in the table.
    ChartView->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(ChartView);
    SwingView = new QChartView(this);
    SwingView->setObjectName(QStringLiteral("SwingView"));
    SwingView->setMinimumHeight(scaled(SwingChartHeight));
    SwingView->setRenderHint(QPainter::Antialiasing, false);
    SwingView->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(SwingView);
    LargestSwing = new QLabel(this);
    LargestSwing->setObjectName(QStringLiteral("LargestSwing"));
    LargestSwing->setWordWrap(true);
    chartDays(HistoryDays);
    connect(Range, &QComboBox::currentIndexChanged, this,
            [this] { chartDays(Range->currentData().toInt()); });

    LongestRad = new QLabel(this);
    LongestRad->setObjectName(QStringLiteral("LongestRad"));
    showLongestRad();
    layout->addWidget(LongestRad);
    layout->addWidget(LargestSwing);

    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    // It may name the journal's path: never markup.
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);
    layout->addWidget(Note);

    Exercises = new QTableView(this);
    Exercises->setObjectName(QStringLiteral("Exercises"));
    Exercises->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Exercises->setSelectionBehavior(QAbstractItemView::SelectRows);
    Exercises->verticalHeader()->hide();
    Exercises->verticalHeader()->setDefaultSectionSize(scaled(20));
    // Tab leaves the table for the Close button; the arrows move between the cells.
    Exercises->setTabKeyNavigation(false);
    layout->addWidget(Exercises, 1);

    LeftOutBox = new QCheckBox(text(TextOffset::HistoryLeftOut), this);
    LeftOutBox->setObjectName(QStringLiteral("LeftOutBox"));
    connect(LeftOutBox, &QCheckBox::clicked, this, &HistoryWindow::leaveOut);

    CloseButton = new QPushButton(text(TextOffset::HistoryClose), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    CloseButton->setMinimumSize(scaled(75), scaled(25));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LeftOutBox);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    fillTable(*m_listed);
    connect(Programme, &QComboBox::currentIndexChanged, this, &HistoryWindow::showProgramme);
    Exercises->setFocus();
    if (!reading.readable)
        Note->setText(text(TextOffset::HistoryUnreadable).arg(request.journalPath));
    else if (m_all.skippedLines > 0)
        Note->setText(text(TextOffset::HistorySkipped).arg(m_all.skippedLines));
    else if (m_all.entries.empty())
        Note->setText(text(TextOffset::HistoryEmpty));
    Note->setVisible(!Note->text().isEmpty());
}

QString HistoryWindow::text(int offset) const
{
    return LoadText(m_base + offset);
}

QString HistoryWindow::shownName(const QString& programme) const
{
    return m_shownNames.value(programme, programme);
}

// Russian writes a day as "18.11"; English as "18 Nov", the day before the month's name, which
// British and American readers both read right, where "18/11" or "11/18" misleads one of them.
QString HistoryWindow::dayMark(QDate day) const
{
    if (m_base == RussianBase)
        return day.toString(QStringLiteral("dd.MM"));
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMM"));
}

// The session length set, marked when the exercise reached it.
QString HistoryWindow::lengthText(const JournalEntry& entry) const
{
    QString length;
    if (entry.length.unit == SessionLength::Unit::Minutes)
        length = text(TextOffset::HistoryLengthMinutes).arg(entry.length.amount);
    else if (entry.length.unit == SessionLength::Unit::Acts)
        length = LoadCount(m_base + TextOffset::HistoryLengthActs, entry.length.amount)
                     .arg(entry.length.amount);
    if (entry.end == ExerciseEnd::Length)
        length += QStringLiteral(" ✓");
    return length;
}

QString HistoryWindow::minutesText(double minutes) const
{
    return languageLocale(m_base).toString(minutes, 'f', minutes == std::floor(minutes) ? 0 : 1);
}

QString HistoryWindow::dateText(QDate day) const
{
    if (m_base == RussianBase)
        return day.toString(QStringLiteral("dd.MM.yyyy"));
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMM yyyy"));
}

void HistoryWindow::selectEntries()
{
    const QVariant chosen = Programme->currentData();
    m_chosen = {};
    m_listed = &m_all;
    if (chosen.isValid()) {
        // The lines that could not be read belong to no programme, and stay told.
        m_chosen.skippedLines = m_all.skippedLines;
        for (const auto& name : m_all.programmeNames)
            if (name.second == chosen.toString())
                m_chosen.programmeNames.insert(name);
        for (const JournalEntry& entry : m_all.entries)
            if (entry.programme == chosen.toString()) {
                m_chosen.weigh(entry);
                m_chosen.entries.push_back(entry);
            }
        m_listed = &m_chosen;
    }
    chartEntries();
}

void HistoryWindow::chartEntries()
{
    // Nothing left out, as nearly always: the list's own are charted, and not copied.
    m_charted = {};
    m_charted.skippedLines = m_listed->skippedLines;
    if (m_leftOut.starts.empty())
        return;
    for (const JournalEntry& entry : m_listed->entries)
        if (!m_leftOut.has(entry)) {
            m_charted.weigh(entry);
            m_charted.entries.push_back(entry);
        }
}

void HistoryWindow::showProgramme()
{
    selectEntries();
    chartDays(Range->currentData().toInt(), true);
    showLongestRad();
    fillTable(*m_listed);
}

void HistoryWindow::leaveOut(bool leftOut)
{
    const QModelIndex current = Exercises->currentIndex();
    if (!current.isValid() || !m_list)
        return;
    const JournalEntry& entry = m_list->entryAt(current.row());
    LeftOut changed = m_leftOut;
    changed.set(entry, leftOut);
    if (const std::optional<EFileError::Reason> failure = writeLeftOut(m_leftOutPath, changed)) {
        // Nothing changes where it could not be kept, and the reader is told why.
        LeftOutBox->setChecked(!leftOut);
        Note->setText(
            EFileError(TextOffset::UnableToWrite, m_leftOutPath, *failure).messageIn(m_base));
        Note->show();
        return;
    }
    m_leftOut = std::move(changed);
    // The list holds the same exercises; only the charts and the row's look change.
    chartEntries();
    chartDays(Range->currentData().toInt(), true);
    showLongestRad();
    m_list->rowChanged(current.row());
}

void HistoryWindow::followCurrentRow()
{
    const QModelIndex current = Exercises->currentIndex();
    const bool any = current.isValid() && m_list;
    LeftOutBox->setEnabled(any);
    LeftOutBox->setChecked(any && m_leftOut.has(m_list->entryAt(current.row())));
}

void HistoryWindow::showLongestRad()
{
    LongestRad->clear();
    if (const auto& longest = charted().longestRad)
        LongestRad->setText(text(TextOffset::HistoryLongestRad)
                                .arg(durationText(*longest->longestRad()),
                                     dateText(longest->start.toLocalTime().date())));
    LongestRad->setVisible(!LongestRad->text().isEmpty());
}

void HistoryWindow::chartDays(int days, bool again)
{
    if (again || Minutes->count() != days) {
        QChart* old = ChartView->chart();
        ChartView->setChart(chartOf(charted(), m_today, days));
        delete old;
    }
    // A screen reader is told what the bars add up to.
    double total = 0;
    int practised = 0;
    for (const DayMinutes& day : minutesPerDay(charted().entries, m_today, days)) {
        total += day.minutes;
        practised += day.minutes > 0 ? 1 : 0;
    }
    ChartView->setAccessibleName(text(TextOffset::HistoryChartTitle).arg(days));
    ChartView->setAccessibleDescription(
        text(TextOffset::HistoryChartSummary).arg(minutesText(total)).arg(days).arg(practised));
    chartSwings(days);
}

void HistoryWindow::chartSwings(int days)
{
    const std::vector<RadSwing> rads =
        swingPerRad(actsOf(m_acts, charted().entries, m_today, days));
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const SwingChart made =
        swingChartOf(rads, days, m_base, dark, font(), scaledLength(4, m_pixelsPerInch), this);
    QChart* old = SwingView->chart();
    SwingView->setChart(made.chart);
    delete old;
    Swings = made.swings;
    SwingView->setVisible(!rads.empty());
    ChartView->setMinimumHeight(
        scaledLength(rads.empty() ? ChartHeight : ChartHeightBesideSwings, m_pixelsPerInch));
    LargestSwing->clear();
    if (const auto largest = largestSwing(rads)) {
        LargestSwing->setText(
            LoadCount(m_base + TextOffset::HistoryLargestSwing, largest->acts)
                .arg(durationText(largest->radSeconds), tenthText(largest->meanSwing, m_base))
                .arg(largest->acts));
    }
    LargestSwing->setVisible(!LargestSwing->text().isEmpty());
    SwingView->setAccessibleName(text(TextOffset::HistorySwingTitle).arg(days));
    SwingView->setAccessibleDescription(LargestSwing->text());
}

QChart* HistoryWindow::chartOf(const JournalContents& contents, QDate today, int dayCount)
{
    const std::vector<DayMinutes> days = minutesPerDay(contents.entries, today, dayCount);
    const auto scaled = [this](int length) { return scaledLength(length, m_pixelsPerInch); };
    QFont labels = font();
    QFont title = font();
    title.setBold(true);

    auto* chart = new QChart;
    // On the desktop's own side: a white face would glare out of a dark desktop, and its
    // labels, in the palette's light text, would not read on it.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    const QColor bars(dark ? Colors::LightBlue : Colors::Navy);
    chart->setTitle(text(TextOffset::HistoryChartTitle).arg(dayCount));
    chart->setTitleFont(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(scaled(4), scaled(4), scaled(4), scaled(4)));

    Minutes = new QBarSet(text(TextOffset::HistoryMinutesAxis));
    Minutes->setColor(bars);
    Minutes->setBorderColor(bars);
    double most = 0;
    for (const DayMinutes& day : days) {
        Minutes->append(day.minutes);
        most = std::max(most, day.minutes);
    }
    connect(Minutes, &QBarSet::hovered, this, [this, days](bool over, int index) {
        if (!over || index < 0 || index >= int(days.size())) {
            QToolTip::hideText();
            return;
        }
        const DayMinutes& day = days[std::size_t(index)];
        QToolTip::showText(
            QCursor::pos(),
            text(TextOffset::HistoryDayTip).arg(dateText(day.day), minutesText(day.minutes)));
    });
    auto* series = new QBarSeries;
    series->setBarWidth(0.7);
    series->append(Minutes);
    chart->addSeries(series);

    // Bar i stands at i. Thirty dates do not fit side by side, so a date marks every seventh day
    // (every fourteenth of 90, every sixty-first of a year), counted back from today.
    auto* dayAxis = new QCategoryAxis;
    dayAxis->setRange(-0.5, double(days.size()) - 0.5);
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dayAxis->setStartValue(-0.5);
    const int step = dayCount <= 30 ? 7 : dayCount <= 90 ? 14 : 61;
    for (int i = (int(days.size()) - 1) % step; i < int(days.size()); i += step)
        dayAxis->append(dayMark(days[std::size_t(i)].day), i);
    dayAxis->setLabelsFont(labels);
    dayAxis->setTitleFont(labels);
    dayAxis->setTitleText(dateText(days.front().day) + QStringLiteral(" – ") +
                          dateText(days.back().day));
    dayAxis->setGridLineVisible(false);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    series->attachAxis(dayAxis);

    // The path of the RAD beside the minutes: a point on each day practised, on an axis of its
    // own at the right.
    const std::vector<std::optional<int>> rads =
        longestRadPerDay(contents.entries, today, dayCount);
    LongestRads = new QScatterSeries;
    LongestRads->setName(text(TextOffset::HistoryRadAxis));
    LongestRads->setColor(QColor(Colors::RadPoint));
    LongestRads->setBorderColor(QColor(Colors::Black));
    LongestRads->setMarkerSize(scaled(9));
    int longest = 0;
    for (std::size_t i = 0; i < rads.size(); ++i) {
        if (rads[i]) {
            LongestRads->append(double(i), *rads[i]);
            longest = std::max(longest, *rads[i]);
        }
    }
    connect(LongestRads, &QScatterSeries::hovered, this,
            [this, days](const QPointF& point, bool over) {
                const auto index = std::size_t(std::lround(point.x()));
                if (!over || index >= days.size()) {
                    QToolTip::hideText();
                    return;
                }
                QToolTip::showText(QCursor::pos(), text(TextOffset::HistoryRadTip)
                                                       .arg(dateText(days[index].day),
                                                            durationText(std::lround(point.y()))));
            });
    chart->addSeries(LongestRads);
    LongestRads->attachAxis(dayAxis);

    // The heart's swing of each day breathed with a strap, on an axis of its own beyond the RAD's.
    const std::vector<std::optional<double>> swings =
        swingPerDay(m_acts, contents.entries, today, dayCount);
    DaySwings = new QLineSeries;
    DaySwings->setName(text(TextOffset::HistorySwingAxis));
    DaySwings->setColor(QColor(dark ? Colors::Yellow : Colors::Green));
    DaySwings->setPointsVisible(true);
    double mostSwing = 0;
    for (std::size_t i = 0; i < swings.size(); ++i)
        if (swings[i]) {
            DaySwings->append(double(i), *swings[i]);
            mostSwing = std::max(mostSwing, *swings[i]);
        }
    if (DaySwings->count() > 0) {
        connect(DaySwings, &QLineSeries::hovered, this,
                [this, days](const QPointF& point, bool over) {
                    const auto index = std::size_t(std::lround(point.x()));
                    if (!over || index >= days.size()) {
                        QToolTip::hideText();
                        return;
                    }
                    QToolTip::showText(QCursor::pos(), text(TextOffset::HistoryDaySwingTip)
                                                           .arg(dateText(days[index].day),
                                                                tenthText(point.y(), m_base)));
                });
        chart->addSeries(DaySwings);
        DaySwings->attachAxis(dayAxis);
        QValueAxis* swingAxis = swingAxisOf(mostSwing, labels, m_base);
        swingAxis->setGridLineVisible(false);
        chart->addAxis(swingAxis, Qt::AlignRight);
        DaySwings->attachAxis(swingAxis);
    } else {
        delete DaySwings;
        DaySwings = nullptr;
    }
    // Labelled as the RADs are written everywhere else, at the minutes' grid lines.
    auto* radAxis = new QCategoryAxis;
    const int radAxisStep = radStep(longest);
    radAxis->setRange(0, radAxisStep * AxisIntervals);
    radAxis->setStartValue(0);
    radAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 0; i <= AxisIntervals; ++i)
        radAxis->append(durationText(i * radAxisStep), i * radAxisStep);
    radAxis->setGridLineVisible(false);
    radAxis->setLabelsFont(labels);
    radAxis->setTitleFont(labels);
    radAxis->setTitleText(text(TextOffset::HistoryRadAxis));
    chart->addAxis(radAxis, Qt::AlignRight);
    LongestRads->attachAxis(radAxis);

    auto* minuteAxis = new QValueAxis;
    minuteAxis->setRange(0, minutesStep(most) * AxisIntervals);
    minuteAxis->setTickCount(AxisIntervals + 1);
    minuteAxis->setLabelFormat(QStringLiteral("%d"));
    minuteAxis->setLabelsFont(labels);
    minuteAxis->setTitleFont(labels);
    minuteAxis->setTitleText(text(TextOffset::HistoryMinutesAxis));
    chart->addAxis(minuteAxis, Qt::AlignLeft);
    series->attachAxis(minuteAxis);

    return chart;
}

QString HistoryWindow::cellText(const JournalEntry& entry, int column) const
{
    using namespace TextOffset;
    // On this machine's clock: the journal keeps the offset each start was written in, and
    // starts written in other time zones would otherwise read out of their order.
    const QDateTime start = entry.start.toLocalTime();
    switch (column) {
    case 0:
        return dateText(start.date());
    case 1:
        return m_timeFormat.locale().toString(start.time(), m_timeFormat.format());
    case 2:
        return text(entry.mode == PracticeMode::Experienced ? ProfiItem : BeginnerItem);
    case 3:
        // Where the breath was lengthened, from where to where.
        return entry.radAtStart() != entry.radSeconds
                   ? durationText(entry.radAtStart()) + QStringLiteral(" → ") +
                         durationText(entry.radSeconds)
                   : durationText(entry.radSeconds);
    case 4:
        return durationText(entry.periodSeconds);
    case 5:
        return durationText(entry.durationSeconds);
    case 6:
        return QString::number(entry.actsCompleted);
    case 7:
        return lengthText(entry);
    case 8:
        return endText(entry);
    case 9:
        return shownName(entry.programme);
    default:
        return entry.note;
    }
}

QString HistoryWindow::endText(const JournalEntry& entry) const
{
    using namespace TextOffset;
    if (!entry.end)
        return {};
    switch (*entry.end) {
    case ExerciseEnd::Stop:
        return text(HistoryEndStop);
    case ExerciseEnd::CueFailure:
        return text(HistoryEndCue);
    case ExerciseEnd::Close:
        return text(HistoryEndClose);
    case ExerciseEnd::Length:
        return text(HistoryEndLength);
    }
    return {};
}

void HistoryWindow::fillTable(const JournalContents& contents)
{
    using namespace TextOffset;
    QAbstractItemModel* shown = Exercises->model();
    m_list = new ExerciseList(
        contents.entries,
        {text(HistoryDateColumn), text(HistoryTimeColumn), text(HistoryModeColumn), text(PDALabel),
         text(HistoryPeriodColumn), text(HistoryDurationColumn), text(HistoryActsColumn),
         text(HistoryLengthColumn), text(HistoryEndColumn), text(HistoryProgrammeColumn),
         text(HistoryNoteColumn)},
        [this](const JournalEntry& entry, int column) { return cellText(entry, column); },
        [this](const JournalEntry& entry) {
            return m_leftOut.has(entry) ? text(TextOffset::HistoryLeftOut) : QString();
        },
        Exercises);
    Exercises->setModel(m_list);
    connect(Exercises->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HistoryWindow::followCurrentRow);
    followCurrentRow();
    // The view's own empty model is not ours to delete.
    if (shown && shown->parent() == Exercises)
        delete shown;
    // Each column as wide as the widest text it can hold, a lengthened RAD's "start → end"
    // included; the note's, the last, takes what is left.
    QHeaderView* header = Exercises->horizontalHeader();
    const QFontMetrics cells(Exercises->font());
    const QFontMetrics titles(header->font());
    const int margin = 2 * cells.averageCharWidth();
    const std::vector<QStringList> widest = widestTexts(contents);
    for (int column = 0; column < int(widest.size()); ++column) {
        int width = titles.horizontalAdvance(
            Exercises->model()->headerData(column, Qt::Horizontal).toString());
        for (const QString& text : widest[std::size_t(column)])
            width = std::max(width, cells.horizontalAdvance(text));
        header->resizeSection(column, width + margin);
    }
    header->setStretchLastSection(true);
}

std::vector<QStringList> HistoryWindow::widestTexts(const JournalContents& contents) const
{
    // The extremes of what was read, in one pass: the list then opens as quickly for a lifetime
    // of practice as for a week, where writing out every cell to measure it would not.
    int firstYear = m_today.year();
    int lastYear = m_today.year();
    JournalEntry most{};
    int mostRadAtStart = 0;
    bool lengthened = false;
    int mostLengthMinutes = 0;
    int mostLengthActs = 0;
    std::set<QString> programmes;
    for (const auto& [bytes, name] : contents.programmeNames)
        programmes.insert(name);
    for (const JournalEntry& entry : contents.entries) {
        const int year = entry.start.date().year();
        firstYear = std::min(firstYear, year);
        lastYear = std::max(lastYear, year);
        most.radSeconds = std::max(most.radSeconds, entry.radSeconds);
        most.periodSeconds = std::max(most.periodSeconds, entry.periodSeconds);
        most.durationSeconds = std::max(most.durationSeconds, entry.durationSeconds);
        most.actsCompleted = std::max(most.actsCompleted, entry.actsCompleted);
        mostRadAtStart = std::max(mostRadAtStart, entry.radAtStart());
        lengthened = lengthened || entry.radAtStart() != entry.radSeconds;
        int& length =
            entry.length.unit == SessionLength::Unit::Acts ? mostLengthActs : mostLengthMinutes;
        length = std::max(length, entry.length.amount);
    }
    // Digits as wide as the widest of them, so that no number of as many digits is wider.
    const QFontMetrics cells(Exercises->font());
    QChar wideDigit('0');
    for (QChar digit = '1'; digit <= '9'; digit = QChar(digit.unicode() + 1))
        if (cells.horizontalAdvance(digit) > cells.horizontalAdvance(wideDigit))
            wideDigit = digit;
    const auto widened = [wideDigit](QString text) {
        for (QChar& c : text)
            if (c.isDigit())
                c = wideDigit;
        return text;
    };

    // The note's column is the last, and takes what is left.
    std::vector<QStringList> widest(10);
    for (const int year : {firstYear, lastYear})
        for (int month = 1; month <= 12; ++month)
            widest[0] << dateText(QDate(year, month, 28));
    for (int hour = 0; hour < 24; ++hour)
        for (const int rest : {0, 59})
            widest[1] << m_timeFormat.locale().toString(QTime(hour, rest, rest),
                                                        m_timeFormat.format());
    widest[2] << text(TextOffset::BeginnerItem) << text(TextOffset::ProfiItem);
    widest[3] << widened(durationText(most.radSeconds));
    if (lengthened)
        widest[3] << widened(durationText(mostRadAtStart) + QStringLiteral(" → ") +
                             durationText(most.radSeconds));
    widest[4] << widened(durationText(most.periodSeconds));
    widest[5] << widened(durationText(most.durationSeconds));
    widest[6] << widened(QString::number(most.actsCompleted));
    // Each plural form, with as many digits as the most acts set, and the mark of a length
    // reached: 21, 22 and 25 acts read "акт", "акта", "актов".
    if (mostLengthActs > 0) {
        const int digits = int(QString::number(mostLengthActs).size());
        const int base = digits == 1 ? 0 : 2 * int(std::pow(10, digits - 1));
        for (const int last : {1, 2, 5}) {
            JournalEntry set{};
            set.length = {SessionLength::Unit::Acts, base + last};
            set.end = ExerciseEnd::Length;
            widest[7] << widened(lengthText(set));
        }
    }
    if (mostLengthMinutes > 0) {
        JournalEntry set{};
        set.length = {SessionLength::Unit::Minutes, mostLengthMinutes};
        set.end = ExerciseEnd::Length;
        widest[7] << widened(lengthText(set));
    }
    // The programmes' names as they are shown, those short enough to stand whole beside the rest;
    // a longer one gives way at its end, whole in History's choice of programme.
    for (const QString& programme : programmes)
        if (const QString shown = shownName(programme); shown.size() <= ProgrammeColumnCharacters)
            widest[9] << shown;
    for (const ExerciseEnd end :
         {ExerciseEnd::Stop, ExerciseEnd::CueFailure, ExerciseEnd::Close, ExerciseEnd::Length}) {
        JournalEntry ended{};
        ended.end = end;
        widest[8] << endText(ended);
    }
    return widest;
}

void ShowHistory(const HistoryRequest& request, QWidget* parent)
{
    // What the window shows of the journal is small and kept; the journal itself is not.
    static JournalCache journal;
    const QDate today = QDate::currentDate();
    {
        HistoryWindow window(request, journal.read(request.journalPath, today), today, parent);
        window.exec();
    }
    // The journal's bytes and the chart are gone: the memory they took goes back to the system,
    // rather than staying with the program for as long as it runs.
    malloc_trim(0);
}

#include "journal/historywindow.h"

#include <algorithm>
#include <cmath>

#include <malloc.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/scaling.h"
#include "journal/history.h"
#include "journal/journalcache.h"
#include "journal/practicedays.h"
#include "core/colors.h"
#include "core/face.h"
#include "texts/texttable.h"

namespace {

constexpr QSize DesignSize(640, 600);
constexpr int ChartHeight = 300;
constexpr int Margin = 8;

// Hours are not wrapped at a day: an exercise may last longer.
QString clockText(long long seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QString minutesText(double minutes)
{
    return QString::number(minutes, 'f', minutes == std::floor(minutes) ? 0 : 1);
}

} // namespace

HistoryWindow::HistoryWindow(const QString& journalPath, const JournalReading& reading, QDate today,
                             int base, int pixelsPerInch, const TimeFormat& timeFormat,
                             QWidget* parent)
    : QDialog(parent), m_base(base), m_pixelsPerInch(pixelsPerInch), m_timeFormat(timeFormat)
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(text(TextOffset::HistoryCaption));
    const auto scaled = [pixelsPerInch](int length) { return scaledLength(length, pixelsPerInch); };
    setFont(windowFace(pixelsPerInch));
    resize(scaled(DesignSize.width()), scaled(DesignSize.height()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(scaled(Margin), scaled(Margin), scaled(Margin), scaled(Margin));
    layout->setSpacing(scaled(Margin));

    // Made with its chart: a view made without one makes a chart of its own, which setChart
    // would then leave to us.
    ChartView = new QChartView(chartOf(reading.contents, today), this);
    ChartView->setObjectName(QStringLiteral("ChartView"));
    ChartView->setMinimumHeight(scaled(ChartHeight));
    ChartView->setRenderHint(QPainter::Antialiasing, false);
    // The chart is read, not worked: the keyboard starts in the table. A screen reader is told
    // what its bars add up to.
    ChartView->setFocusPolicy(Qt::NoFocus);
    double total = 0;
    int practised = 0;
    for (const DayMinutes& day : minutesPerDay(reading.contents.entries, today)) {
        total += day.minutes;
        practised += day.minutes > 0 ? 1 : 0;
    }
    ChartView->setAccessibleName(text(TextOffset::HistoryChartTitle));
    ChartView->setAccessibleDescription(
        text(TextOffset::HistoryChartSummary).arg(minutesText(total)).arg(practised));
    layout->addWidget(ChartView);

    LongestRad = new QLabel(this);
    LongestRad->setObjectName(QStringLiteral("LongestRad"));
    if (const auto& longest = reading.contents.longestRad)
        LongestRad->setText(text(TextOffset::HistoryLongestRad)
                                .arg(clockText(longest->longestRad()),
                                     dateText(longest->start.toLocalTime().date())));
    LongestRad->setVisible(!LongestRad->text().isEmpty());
    layout->addWidget(LongestRad);

    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("Note"));
    // It may name the journal's path: never markup.
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);
    layout->addWidget(Note);

    Exercises = new QTableWidget(this);
    Exercises->setObjectName(QStringLiteral("Exercises"));
    Exercises->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Exercises->setSelectionBehavior(QAbstractItemView::SelectRows);
    Exercises->verticalHeader()->hide();
    Exercises->verticalHeader()->setDefaultSectionSize(scaled(20));
    // Tab leaves the table for the Close button; the arrows move between the cells.
    Exercises->setTabKeyNavigation(false);
    layout->addWidget(Exercises, 1);

    CloseButton = new QPushButton(text(TextOffset::HistoryClose), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setDefault(true);
    CloseButton->setMinimumSize(scaled(75), scaled(25));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    fillTable(reading.contents);
    Exercises->setFocus();
    if (!reading.readable)
        Note->setText(text(TextOffset::HistoryUnreadable).arg(journalPath));
    else if (reading.contents.skippedLines > 0)
        Note->setText(text(TextOffset::HistorySkipped).arg(reading.contents.skippedLines));
    else if (reading.contents.entries.empty())
        Note->setText(text(TextOffset::HistoryEmpty));
    Note->setVisible(!Note->text().isEmpty());
}

QString HistoryWindow::text(int offset) const
{
    return LoadText(m_base + offset);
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

QString HistoryWindow::dateText(QDate day) const
{
    if (m_base == RussianBase)
        return day.toString(QStringLiteral("dd.MM.yyyy"));
    return QLocale(QLocale::English).toString(day, QStringLiteral("d MMM yyyy"));
}

QChart* HistoryWindow::chartOf(const JournalContents& contents, QDate today)
{
    const std::vector<DayMinutes> days = minutesPerDay(contents.entries, today);
    const auto scaled = [this](int length) { return scaledLength(length, m_pixelsPerInch); };
    QFont labels = font();
    QFont title = font();
    title.setBold(true);

    auto* chart = new QChart;
    chart->setTitle(text(TextOffset::HistoryChartTitle));
    chart->setTitleFont(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(scaled(4), scaled(4), scaled(4), scaled(4)));

    Minutes = new QBarSet(text(TextOffset::HistoryMinutesAxis));
    Minutes->setColor(QColor(Colors::Navy));
    Minutes->setBorderColor(QColor(Colors::Navy));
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

    // Bar i stands at i. Thirty dates do not fit side by side, so a date marks every
    // seventh day, counted back from today.
    auto* dayAxis = new QCategoryAxis;
    dayAxis->setRange(-0.5, double(days.size()) - 0.5);
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dayAxis->setStartValue(-0.5);
    for (int i = (int(days.size()) - 1) % 7; i < int(days.size()); i += 7)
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
    const std::vector<std::optional<int>> rads = longestRadPerDay(contents.entries, today);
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
                                                            clockText(std::lround(point.y()))));
            });
    chart->addSeries(LongestRads);
    LongestRads->attachAxis(dayAxis);
    auto* radAxis = new QValueAxis;
    radAxis->setRange(0, std::max(10, longest));
    radAxis->applyNiceNumbers();
    radAxis->setLabelFormat(QStringLiteral("%g"));
    radAxis->setLabelsFont(labels);
    radAxis->setTitleFont(labels);
    radAxis->setTitleText(text(TextOffset::HistoryRadAxis));
    chart->addAxis(radAxis, Qt::AlignRight);
    LongestRads->attachAxis(radAxis);

    auto* minuteAxis = new QValueAxis;
    minuteAxis->setRange(0, std::max(5.0, std::ceil(most)));
    minuteAxis->applyNiceNumbers();
    minuteAxis->setLabelFormat(QStringLiteral("%g"));
    minuteAxis->setLabelsFont(labels);
    minuteAxis->setTitleFont(labels);
    minuteAxis->setTitleText(text(TextOffset::HistoryMinutesAxis));
    chart->addAxis(minuteAxis, Qt::AlignLeft);
    series->attachAxis(minuteAxis);

    return chart;
}

void HistoryWindow::fillTable(const JournalContents& contents)
{
    using namespace TextOffset;
    const std::vector<JournalEntry> latest = latestFirst(contents.entries, HistoryRows);
    Exercises->setColumnCount(8);
    Exercises->setHorizontalHeaderLabels({text(HistoryDateColumn), text(HistoryTimeColumn),
                                          text(HistoryModeColumn), text(PDALabel),
                                          text(HistoryPeriodColumn), text(HistoryDurationColumn),
                                          text(HistoryActsColumn), text(HistoryLengthColumn)});
    Exercises->setRowCount(int(latest.size()));
    for (int row = 0; row < int(latest.size()); ++row) {
        const JournalEntry& entry = latest[std::size_t(row)];
        // On this machine's clock: the journal keeps the offset each start was written in, and
        // starts written in other time zones would otherwise read out of their order.
        const QDateTime start = entry.start.toLocalTime();
        const QString cells[] = {
            dateText(start.date()),
            m_timeFormat.locale().toString(start.time(), m_timeFormat.format()),
            text(entry.mode == PracticeMode::Experienced ? ProfiItem : BeginnerItem),
            // Where the breath was lengthened, from where to where.
            entry.radAtStart() != entry.radSeconds
                ? clockText(entry.radAtStart()) + QStringLiteral(" → ") +
                      clockText(entry.radSeconds)
                : clockText(entry.radSeconds),
            clockText(entry.periodSeconds),
            clockText(entry.durationSeconds),
            QString::number(entry.acts),
            lengthText(entry),
        };
        for (int column = 0; column < 8; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // Numbers line up on their right, words on their left.
            if (column >= 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Exercises->setItem(row, column, cell);
        }
    }
    // Each column as wide as its texts, a lengthened RAD's "start → end" included; the last
    // takes what is left.
    Exercises->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Exercises->horizontalHeader()->setStretchLastSection(true);
}

void ShowHistory(const QString& journalPath, int base, int pixelsPerInch,
                 const TimeFormat& timeFormat, QWidget* parent)
{
    // What the window shows of the journal is small and kept; the journal itself is not.
    static JournalCache journal;
    const QDate today = QDate::currentDate();
    {
        HistoryWindow window(journalPath, journal.read(journalPath, today), today, base,
                             pixelsPerInch, timeFormat, parent);
        window.exec();
    }
    // The journal's bytes and the chart are gone: the memory they took goes back to the system,
    // rather than staying with the program for as long as it runs.
    malloc_trim(0);
}

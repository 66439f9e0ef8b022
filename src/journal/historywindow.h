#pragma once

#include <QDate>
#include <QDialog>

#include "core/timeformat.h"
#include "journal/journalfile.h"

class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QScatterSeries;
class QTableWidget;

// What the journal holds, drawn: minutes per day for the last days up to `today` as bars with the
// longest RAD of each day as points, the longest RAD ever, and the latest exercises as a table,
// newest first. It only shows; it never writes.
class HistoryWindow : public QDialog
{
public:
    HistoryWindow(const QString& journalPath, const JournalReading& reading, QDate today, int base,
                  int pixelsPerInch, const TimeFormat& timeFormat, QWidget* parent = nullptr);

    QChartView* ChartView = nullptr;
    // One value per day, oldest first.
    QBarSet* Minutes = nullptr;
    // A point on each day practised, at the longest RAD reached that day.
    QScatterSeries* LongestRads = nullptr;
    // The longest RAD ever reached, and when; hidden before the first exercise.
    QLabel* LongestRad = nullptr;
    // Unreadable lines, an unreadable journal, or no exercise yet; hidden when none applies.
    QLabel* Note = nullptr;
    QTableWidget* Exercises = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    QChart* chartOf(const JournalContents& contents, QDate today);
    void fillTable(const JournalContents& contents);
    QString text(int offset) const;
    // A day on the chart's axis, and a whole date, as the interface language writes them.
    QString dayMark(QDate day) const;
    QString dateText(QDate day) const;
    QString lengthText(const JournalEntry& entry) const;

    int m_base;
    int m_pixelsPerInch;
    // The main window's: the list's times read as its do.
    TimeFormat m_timeFormat;
};

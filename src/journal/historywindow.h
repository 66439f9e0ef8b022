// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include "core/timeformat.h"
#include "journal/journalfile.h"

class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QScatterSeries;
class QComboBox;
class QTableView;

// What the journal holds, drawn: minutes per day for the last 30, 90 or 365 days up to `today` as
// bars with the longest RAD of each day as points, the longest RAD ever, and every exercise as a
// table, newest first. It only shows; it never writes.
class HistoryWindow : public QDialog
{
public:
    HistoryWindow(const QString& journalPath, JournalReading reading, QDate today, int base,
                  int pixelsPerInch, const TimeFormat& timeFormat, QWidget* parent = nullptr);

    // How many days the chart shows: one of HistoryRanges.
    QComboBox* Range = nullptr;
    // Whose exercises it shows: all, those of no programme, or those of one programme by name;
    // hidden while the journal names no programme.
    QComboBox* Programme = nullptr;
    QChartView* ChartView = nullptr;
    // One value per day, oldest first.
    QBarSet* Minutes = nullptr;
    // A point on each day practised, at the longest RAD reached that day.
    QScatterSeries* LongestRads = nullptr;
    // The longest RAD ever reached, and when; hidden before the first exercise.
    QLabel* LongestRad = nullptr;
    // Unreadable lines, an unreadable journal, or no exercise yet; hidden when none applies.
    QLabel* Note = nullptr;
    // Every exercise read, newest first.
    QTableView* Exercises = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // Charts the last `days` days up to today, one of HistoryRanges; `again`: also where it
    // charts as many already, for other exercises.
    void chartDays(int days, bool again = false);
    // Shows the exercises of the programme chosen, or all.
    void showProgramme();
    void showLongestRad();
    QChart* chartOf(const JournalContents& contents, QDate today, int days);
    void fillTable(const JournalContents& contents);
    QString cellText(const JournalEntry& entry, int column) const;
    // For each column, the texts of which the widest is as wide as any of its cells can be.
    std::vector<QStringList> widestTexts(const JournalContents& contents) const;
    QString text(int offset) const;
    // A day on the chart's axis, and a whole date, as the interface language writes them.
    QString dayMark(QDate day) const;
    QString dateText(QDate day) const;
    // Minutes, a tenth where they are not whole, with the language's decimal sign.
    QString minutesText(double minutes) const;
    QString lengthText(const JournalEntry& entry) const;

    int m_base;
    int m_pixelsPerInch;
    // The main window's: the list's times read as its do.
    TimeFormat m_timeFormat;
    // What was read, kept for the list and for charting another range; and of it, the exercises
    // shown.
    JournalContents m_all;
    JournalContents m_contents;
    QDate m_today;
};

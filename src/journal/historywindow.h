// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <QHash>

#include "core/timeformat.h"
#include "journal/actsformat.h"
#include "journal/journalcache.h"
#include "journal/historyrequest.h"
#include "journal/journalfile.h"
#include "journal/leftout.h"

class QBarSet;
class QChart;
class QCheckBox;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QComboBox;
class ExerciseList;
class QTableView;

// What the journal holds, drawn: minutes per day for the last 30, 90 or 365 days up to `today` as
// bars with the longest RAD of each day as points, the longest RAD ever, and every exercise as a
// table, newest first, with its programme and how it ended. An exercise may be left out of the
// charts (one timed by mistake, say): that is kept in a file beside the journal, and the journal
// itself is never written.
class HistoryWindow : public QDialog
{
public:
    // `reading` is kept where it is, and outlives the window.
    HistoryWindow(const HistoryRequest& request, KeptReading reading, QDate today,
                  QWidget* parent = nullptr);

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
    // Where exercises were breathed with a strap in the days shown: beside the minutes, a point
    // on each such day at the mean swing of its acts; and a chart of the mean swing at each RAD,
    // with the RAD of the largest said in words. Hidden without.
    QLineSeries* DaySwings = nullptr;
    QChartView* SwingView = nullptr;
    QBarSet* Swings = nullptr;
    QLabel* LargestSwing = nullptr;
    // Unreadable lines, an unreadable journal, or no exercise yet; hidden when none applies.
    QLabel* Note = nullptr;
    // Every exercise read, newest first.
    QTableView* Exercises = nullptr;
    // Whether the exercise of the current row is left out of the charts.
    QCheckBox* LeftOutBox = nullptr;
    QPushButton* CloseButton = nullptr;

private:
    // Charts the last `days` days up to today, one of HistoryRanges; `again`: also where it
    // charts as many already, for other exercises.
    void chartDays(int days, bool again = false);
    // Shows the exercises of the programme chosen, or all.
    void showProgramme();
    // The exercises listed, of the programme chosen, and of them those charted: all but those
    // left out.
    void selectEntries();
    void chartEntries();
    // The exercises charted: those listed where none is left out.
    const JournalContents& charted() const
    {
        return m_leftOut.starts.empty() ? *m_listed : m_charted;
    }
    // The exercise of the current row left out of the charts, or taken back in.
    void leaveOut(bool leftOut);
    // The choice follows the current row.
    void followCurrentRow();
    void showLongestRad();
    // The heart's chart and words for the days shown.
    void chartSwings(int days);
    QChart* chartOf(const JournalContents& contents, QDate today, int days);
    void fillTable(const JournalContents& contents);
    QString cellText(const JournalEntry& entry, int column) const;
    // For each column, the texts of which the widest is as wide as any of its cells can be.
    std::vector<QStringList> widestTexts(const JournalContents& contents) const;
    QString text(int offset) const;
    // The name a programme's exercises are journalled under, as the interface shows it.
    QString shownName(const QString& programme) const;
    // A day on the chart's axis, and a whole date, as the interface language writes them.
    QString dayMark(QDate day) const;
    QString dateText(QDate day) const;
    // Minutes, a tenth where they are not whole, with the language's decimal sign.
    QString minutesText(double minutes) const;
    QString lengthText(const JournalEntry& entry) const;
    QString endText(const JournalEntry& entry) const;

    int m_base;
    int m_pixelsPerInch;
    // The main window's: the list's times read as its do.
    TimeFormat m_timeFormat;
    // The name each programme that comes with the program shows in the interface language, by
    // the name its exercises are journalled under.
    QHash<QString, QString> m_shownNames;
    // What was read, for the list and for charting another range; and of it, the exercises
    // listed: all, or those of the programme chosen.
    const JournalContents& m_all;
    const JournalContents* m_listed = &m_all;
    JournalContents m_chosen;
    // Those charted, where any are left out.
    JournalContents m_charted;
    // The list's model, the view's.
    ExerciseList* m_list = nullptr;
    QString m_leftOutPath;
    LeftOut m_leftOut;
    // What the heart did in each act, as acts.csv beside the journal keeps it.
    std::vector<ActLine> m_acts;
    QDate m_today;
};

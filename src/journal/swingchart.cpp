// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/swingchart.h"

#include <algorithm>
#include <cmath>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QValueAxis>

#include "core/colors.h"
#include "core/duration.h"
#include "texts/texttable.h"

QValueAxis* swingAxisOf(double most, const QFont& labels, int base)
{
    auto* axis = new QValueAxis;
    const int top = std::max(1, int(std::ceil(most / 5)));
    axis->setRange(0, top * 5);
    axis->setTickCount(top + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setLabelsFont(labels);
    axis->setTitleFont(labels);
    axis->setTitleText(LoadText(base + TextOffset::HistorySwingAxis));
    return axis;
}

SwingChart swingChartOf(const std::vector<RadSwing>& rads, int days, int base, bool dark,
                        const QFont& labels, int margin, QWidget* tipsOver)
{
    const auto text = [base](int offset) { return LoadText(base + offset); };
    QFont title = labels;
    title.setBold(true);
    auto* chart = new QChart;
    // Applied before the fonts and colours, since a theme overwrites those already set.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setTitle(text(TextOffset::HistorySwingTitle).arg(days));
    chart->setTitleFont(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(margin, margin, margin, margin));

    const QColor bars(dark ? Colors::LightBlue : Colors::Navy);
    auto* swings = new QBarSet(text(TextOffset::HistorySwingAxis));
    swings->setColor(bars);
    swings->setBorderColor(bars);
    swings->setSelectedColor(QColor(Colors::RadPoint));
    QStringList radTexts;
    double most = 0;
    for (const RadSwing& rad : rads) {
        swings->append(rad.meanSwing);
        radTexts << durationText(rad.radSeconds);
        most = std::max(most, rad.meanSwing);
    }
    // The bar is found by value, so of equal elements the first is selected; with no largest, none
    // is.
    if (const auto largest = largestSwing(rads))
        swings->selectBar(int(std::find(rads.begin(), rads.end(), *largest) - rads.begin()));
    // The lambda keeps its own copy of `rads`, as hovering happens long after the caller's vector
    // may be gone. `tipsOver` is the context object, so the connection ends with it.
    QObject::connect(swings, &QBarSet::hovered, tipsOver, [rads, text, base](bool over, int index) {
        if (!over || index < 0 || index >= int(rads.size())) {
            QToolTip::hideText();
            return;
        }
        const RadSwing& rad = rads[std::size_t(index)];
        QToolTip::showText(QCursor::pos(),
                           text(TextOffset::HistorySwingTip)
                               .arg(durationText(rad.radSeconds), tenthText(rad.meanSwing, base)));
    });
    auto* series = new QBarSeries;
    series->setBarWidth(0.7);
    series->append(swings);
    // The series goes into the chart before any axis is attached, because attachAxis works only
    // when both belong to the same chart.
    chart->addSeries(series);

    auto* radAxis = new QBarCategoryAxis;
    radAxis->append(radTexts);
    radAxis->setLabelsFont(labels);
    radAxis->setTitleFont(labels);
    radAxis->setTitleText(text(TextOffset::PDALabel));
    radAxis->setGridLineVisible(false);
    chart->addAxis(radAxis, Qt::AlignBottom);
    series->attachAxis(radAxis);

    QValueAxis* swingAxis = swingAxisOf(most, labels, base);
    chart->addAxis(swingAxis, Qt::AlignLeft);
    series->attachAxis(swingAxis);
    // The chart owns the series, and through it the bar set, so `swings` is valid only as long as
    // the chart is.
    return {chart, swings};
}

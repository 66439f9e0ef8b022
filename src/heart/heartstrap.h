// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "heart/heartmeasurement.h"
#include "heart/strap.h"

// The chest strap as the program sees it: the heart rate module, loaded when first needed,
// and what it tells, the measurements read. A module that cannot be loaded is told as a link
// that cannot be made, with the loader's reason.
class HeartStrap : public QObject, private StrapEvents
{
    Q_OBJECT

public:
    // Loads the module and makes its link, or throws Exception with the reason it cannot.
    using LinkMaker = std::function<std::unique_ptr<StrapLink>(StrapEvents* events)>;
    explicit HeartStrap(LinkMaker makeLink, QObject* parent = nullptr);
    ~HeartStrap() override;

    void search();
    void stopSearch();
    // An empty address follows none, and loads nothing.
    void follow(const QString& address);
    // Why the module could not be loaded; empty while it could, or was never needed.
    const QString& moduleFailure() const { return m_moduleFailure; }

signals:
    void strapFound(const FoundStrap& strap);
    void searchFinished(StrapProblem problem);
    void stateChanged(StrapLinkState state, StrapProblem problem);
    void heartMeasured(const HeartMeasurement& measurement);
    // A value that is no measurement came: cut short, or of another kind.
    void unreadable();

private:
    StrapLink* link();
    void found(const FoundStrap& strap) override { emit strapFound(strap); }
    void searchEnded(StrapProblem problem) override { emit searchFinished(problem); }
    void linkChanged(StrapLinkState state, StrapProblem problem) override
    {
        emit stateChanged(state, problem);
    }
    void measured(const QByteArray& value) override;

    LinkMaker m_makeLink;
    std::unique_ptr<StrapLink> m_link;
    QString m_moduleFailure;
};

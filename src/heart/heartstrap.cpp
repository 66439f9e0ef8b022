// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/heartstrap.h"

#include <span>

#include "core/exception.h"

// Stands between the program and the loaded module: requests go down through `link`, which makes
// the link on first need, and the module's events come back up as signals. Raw values are parsed
// on the way.
HeartStrap::HeartStrap(LinkMaker makeLink, QObject* parent)
    : QObject(parent), m_makeLink(std::move(makeLink))
{}

HeartStrap::~HeartStrap() = default;

StrapLink* HeartStrap::link()
{
    // A failure is remembered, so loading is tried only once; later requests report `Failed`
    // straight away.
    if (!m_link && m_moduleFailure.isEmpty()) {
        try {
            m_link = m_makeLink(this);
        } catch (const Exception& e) {
            m_moduleFailure = e.message();
        }
    }
    return m_link.get();
}

void HeartStrap::search()
{
    if (StrapLink* strap = link())
        strap->search();
    else
        emit searchFinished(StrapProblem::Failed);
}

void HeartStrap::stopSearch()
{
    // Doesn't go through `link`, since stopping a search is no reason to load the module.
    if (m_link)
        m_link->stopSearch();
}

void HeartStrap::follow(const QString& address)
{
    if (address.isEmpty() && !m_link)
        return;
    if (StrapLink* strap = link())
        strap->follow(address);
    else
        emit stateChanged(StrapLinkState::Waiting, StrapProblem::Failed);
}

void HeartStrap::measured(const QByteArray& value)
{
    // A view of the bytes, not a copy, used only while `value` lives.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(value.constData()),
                          std::size_t(value.size()));
    if (const auto measurement = parseHeartMeasurement(bytes))
        emit heartMeasured(*measurement);
    else
        emit unreadable();
}

// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include <QBluetoothAddress>
#include <QLowEnergyController>
#include <QObject>
#include <QTimer>

#include "heart/strap.h"

class QBluetoothDeviceDiscoveryAgent;
class QBluetoothDeviceInfo;
class QLowEnergyService;

// A strap through Qt's Bluetooth, on the module's own thread: the search for straps that offer
// the heart rate, and the one strap followed, connected, told to notify its measurements, and
// connected again whenever it is lost. What it learns goes to `tell`, which carries it to the
// program's thread.
class BluetoothStrap : public QObject
{
    Q_OBJECT

public:
    // How long a search looks, and how long a strap that cannot be reached waits before it is
    // tried again: soon after a loss, less often after that.
    static constexpr int SearchMs = 15'000;
    static constexpr int FirstRetryMs = 1'000;
    static constexpr int LaterRetryMs = 5'000;
    // How long Bluetooth's service is given to answer whether it can be used.
    static constexpr int AskMs = 5'000;

    using Tell = std::function<void(std::function<void(StrapEvents&)>)>;
    explicit BluetoothStrap(Tell tell);
    ~BluetoothStrap() override;

    void search();
    void stopSearch();
    void follow(const QString& address);

private:
    // Whether Bluetooth can be used at all; the problem when it cannot.
    StrapProblem bluetoothProblem() const;
    void connectFollowed();
    void lookForFollowed();
    void connected();
    void servicesFound();
    void serviceStateChanged();
    void lost(StrapProblem problem);
    void setState(StrapLinkState state, StrapProblem problem = StrapProblem::None);
    void dropController();

    Tell m_tell;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> m_search;
    // Looking for the followed strap, which Bluetooth's service no longer knows.
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> m_lookout;
    QBluetoothAddress m_followed;
    std::unique_ptr<QLowEnergyController> m_controller;
    std::unique_ptr<QLowEnergyService> m_service;
    // A child, so that it moves to the module's thread with the strap.
    QTimer m_retry{this};
    bool m_wasConnected = false;
    int m_triesSinceConnected = 0;
    StrapLinkState m_state = StrapLinkState::None;
    StrapProblem m_problem = StrapProblem::None;
};

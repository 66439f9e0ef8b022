// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floorstrap.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyController>
#include <QLowEnergyService>

// What the constructor's chain of signals works on, each step started by the one before:
// connected, services found, service details found, notifications switched on, values counted. The
// constructor only starts the chain; the rest needs a running event loop. The handlers keep a
// plain pointer to this object, whose address stays the same for as long as FloorStrap owns it.
struct FloorStrap::Link
{
    std::unique_ptr<QLowEnergyController> controller;
    // Declared after the controller, so it is destroyed before it.
    std::unique_ptr<QLowEnergyService> service;
    long long values = 0;
};

FloorStrap::FloorStrap(const QString& address) : m_link(std::make_unique<Link>())
{
    QBluetoothDeviceInfo device(QBluetoothAddress(address), QString(), 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    m_link->controller.reset(QLowEnergyController::createCentral(device));
    Link* link = m_link.get();
    QLowEnergyController* controller = link->controller.get();
    QObject::connect(controller, &QLowEnergyController::connected, controller,
                     &QLowEnergyController::discoverServices);
    QObject::connect(controller, &QLowEnergyController::discoveryFinished, controller, [link] {
        link->service.reset(link->controller->createServiceObject(
            QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::HeartRate)));
        // Null when the strap offers no heart rate service; the chain then ends here.
        if (!link->service)
            return;
        QLowEnergyService* service = link->service.get();
        QObject::connect(service, &QLowEnergyService::stateChanged, service, [service] {
            // The descriptor written below is known only once the details are discovered, so
            // earlier states are passed over.
            if (service->state() != QLowEnergyService::RemoteServiceDiscovered)
                return;
            const auto measurement = service->characteristic(
                QBluetoothUuid(QBluetoothUuid::CharacteristicType::HeartRateMeasurement));
            service->writeDescriptor(
                measurement.descriptor(
                    QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration),
                QLowEnergyCharacteristic::CCCDEnableNotification);
        });
        QObject::connect(service, &QLowEnergyService::characteristicChanged, service,
                         [link] { ++link->values; });
        service->discoverDetails();
    });
    controller->connectToDevice();
}

// Defaulted here, where Link is complete, as unique_ptr needs to delete it.
FloorStrap::~FloorStrap() = default;

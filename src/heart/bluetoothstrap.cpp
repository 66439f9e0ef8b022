// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heart/bluetoothstrap.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLowEnergyService>

namespace {

const QBluetoothUuid HeartRateService(QBluetoothUuid::ServiceClassUuid::HeartRate);
const QBluetoothUuid
    MeasurementCharacteristic(QBluetoothUuid::CharacteristicType::HeartRateMeasurement);

// An error not named here becomes Failed, whereas linkProblem falls back on NotConnecting, the one
// problem that lost() can report as a reconnection.
StrapProblem searchProblem(QBluetoothDeviceDiscoveryAgent::Error error)
{
    switch (error) {
    case QBluetoothDeviceDiscoveryAgent::NoError:
        return StrapProblem::None;
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        return StrapProblem::AdapterOff;
    case QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError:
        return StrapProblem::NoAdapter;
    case QBluetoothDeviceDiscoveryAgent::MissingPermissionsError:
        return StrapProblem::NotPermitted;
    default:
        return StrapProblem::Failed;
    }
}

StrapProblem linkProblem(QLowEnergyController::Error error)
{
    switch (error) {
    case QLowEnergyController::InvalidBluetoothAdapterError:
        return StrapProblem::NoAdapter;
    case QLowEnergyController::MissingPermissionsError:
    case QLowEnergyController::AuthorizationError:
        return StrapProblem::NotPermitted;
    default:
        return StrapProblem::NotConnecting;
    }
}

// Lets go of `object` once its own signal has returned, and hears no more of it: a controller
// that goes tells its disconnection as it does.
template <class Object> void discard(std::unique_ptr<Object>& object, QObject* listener)
{
    // The pointer is emptied first, so the owner can put a new object in its place at once while
    // the old one waits for the event loop to delete it. An empty pointer is left alone.
    if (QObject* gone = object.release()) {
        gone->disconnect(listener);
        gone->deleteLater();
    }
}

} // namespace

BluetoothStrap::BluetoothStrap(Tell tell) : m_tell(std::move(tell))
{
    // One loss leads to one new try. The timer is no longer active when its timeout is told, so a
    // try that fails straight away can start it again through lost().
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &BluetoothStrap::connectFollowed);
}

BluetoothStrap::~BluetoothStrap() = default;

// Blocks the caller while it asks, for up to AskMs in the longest call. Both search() and
// connectFollowed() go through it before they make any of Qt's Bluetooth objects.
StrapProblem BluetoothStrap::bluetoothProblem() const
{
    // Asked of the bus ourselves, with a time limit, before Qt's Bluetooth asks it without one:
    // no service, one that the system's policy keeps this user from, one that does not answer.
    QDBusConnection bus = QDBusConnection::systemBus();
    // The order matters: the interface is null without a connection, and is used only after both
    // tests. A failed query reads as false and so counts as no service.
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(QStringLiteral("org.bluez")).value())
        return StrapProblem::NoBluetoothService;
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                       QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                       QStringLiteral("GetManagedObjects")),
        QDBus::Block, AskMs);
    // A call that times out also comes back as an error message, and ends as Failed. So does a
    // reply with an unexpected number of arguments, whose error name is empty.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.AccessDenied")
                   ? StrapProblem::NotPermitted
                   : StrapProblem::Failed;
    // Its objects, and of them the adapters: whether any is there, and whether any is on.
    bool adapter = false;
    bool powered = false;
    // The reply is a map of object paths, each to a map of interface names, each to a map of
    // properties. Reading moves a cursor forward, so every map and entry that is begun has to be
    // ended, in the reverse order.
    const QDBusArgument objects = reply.arguments().front().value<QDBusArgument>();
    objects.beginMap();
    while (!objects.atEnd()) {
        QDBusObjectPath path;
        objects.beginMapEntry();
        objects >> path;
        objects.beginMap();
        while (!objects.atEnd()) {
            QString interface;
            QVariantMap properties;
            objects.beginMapEntry();
            objects >> interface >> properties;
            objects.endMapEntry();
            if (interface == QLatin1String("org.bluez.Adapter1")) {
                adapter = true;
                // One adapter that is on is enough: with a first one on and a second one off, this
                // stays true. A missing property reads as false.
                powered = powered || properties.value(QStringLiteral("Powered")).toBool();
            }
        }
        objects.endMap();
        objects.endMapEntry();
    }
    objects.endMap();
    if (!adapter)
        return StrapProblem::NoAdapter;
    return powered ? StrapProblem::None : StrapProblem::AdapterOff;
}

void BluetoothStrap::search()
{
    if (const StrapProblem problem = bluetoothProblem(); problem != StrapProblem::None) {
        m_tell([problem](StrapEvents& events) { events.searchEnded(problem); });
        return;
    }
    // An earlier search is let go with its connections, so that its end is not taken for the end
    // of this one.
    stopSearch();
    m_search = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    m_search->setLowEnergyDiscoveryTimeout(SearchMs);
    const auto seen = [this](const QBluetoothDeviceInfo& device) {
        // Runs for first sightings and for updates, so the same strap can be told more than once.
        // Devices that have not told the heart rate service are passed over.
        if (device.serviceUuids().contains(HeartRateService))
            m_tell([strap = FoundStrap{device.name(), device.address().toString()}](
                       StrapEvents& events) { events.found(strap); });
    };
    connect(m_search.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, seen);
    // A strap may tell its services only in the answer to a scan, after it was first seen.
    connect(m_search.get(), &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this,
            [seen](const QBluetoothDeviceInfo& device) { seen(device); });
    connect(m_search.get(), &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
        m_tell([](StrapEvents& events) { events.searchEnded(StrapProblem::None); });
    });
    connect(m_search.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
            [this](QBluetoothDeviceDiscoveryAgent::Error error) {
                m_tell([problem = searchProblem(error)](StrapEvents& events) {
                    events.searchEnded(problem);
                });
            });
    m_search->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void BluetoothStrap::stopSearch()
{
    // The agent's signals are cut off first, so a search stopped here tells no searchEnded.
    discard(m_search, this);
}

void BluetoothStrap::follow(const QString& address)
{
    // Whatever was under way for the previous strap ends before the address changes: a retry or a
    // lookout left running would otherwise act on the new one.
    m_retry.stop();
    discard(m_lookout, this);
    dropController();
    m_followed = QBluetoothAddress(address);
    // The count of tries needs no reset here: lost() looks at it only when m_wasConnected is true,
    // and serviceStateChanged() sets it to zero as it makes that so.
    m_wasConnected = false;
    // An empty address means that no strap is to be followed.
    if (m_followed.isNull()) {
        setState(StrapLinkState::None);
        return;
    }
    connectFollowed();
}

// Reached from follow(), from the retry timer and from a lookout that saw the strap. Each try
// starts with a new controller.
void BluetoothStrap::connectFollowed()
{
    dropController();
    if (const StrapProblem problem = bluetoothProblem(); problem != StrapProblem::None) {
        // This starts the retry timer too, so Bluetooth being switched on later is noticed at a
        // later try.
        lost(problem);
        return;
    }
    setState(m_wasConnected ? StrapLinkState::Reconnecting : StrapLinkState::Connecting);
    // Made from the address alone, so no scan is needed as long as Bluetooth's service knows the
    // strap; lookForFollowed() is for when it does not.
    QBluetoothDeviceInfo device(m_followed, QString(), 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    m_controller.reset(QLowEnergyController::createCentral(device));
    QLowEnergyController* controller = m_controller.get();
    connect(controller, &QLowEnergyController::connected, this, &BluetoothStrap::connected);
    connect(controller, &QLowEnergyController::discoveryFinished, this,
            &BluetoothStrap::servicesFound);
    connect(controller, &QLowEnergyController::disconnected, this,
            [this] { lost(StrapProblem::NotConnecting); });
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this](QLowEnergyController::Error error) {
                // Bluetooth's service has forgotten the strap (it was not seen for a while, or
                // never paired): it is looked for, and connected once seen.
                if (error == QLowEnergyController::UnknownRemoteDeviceError)
                    lookForFollowed();
                else
                    lost(linkProblem(error));
            });
    controller->connectToDevice();
}

void BluetoothStrap::lookForFollowed()
{
    dropController();
    setState(m_wasConnected ? StrapLinkState::Reconnecting : StrapLinkState::Connecting);
    m_lookout = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
    m_lookout->setLowEnergyDiscoveryTimeout(SearchMs);
    // The address is enough to know the strap by, so its services are not waited for as they are
    // in search().
    connect(m_lookout.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            [this](const QBluetoothDeviceInfo& device) {
                if (device.address() != m_followed)
                    return;
                // Let go before connecting, or the scan's end would reach notSeen and drop the
                // connection just begun.
                discard(m_lookout, this);
                connectFollowed();
            });
    // A scan that ends without the strap and one that fails are treated alike: lost() sets the
    // timer, and the next try begins again at connectFollowed().
    const auto notSeen = [this] {
        discard(m_lookout, this);
        lost(StrapProblem::NotConnecting);
    };
    connect(m_lookout.get(), &QBluetoothDeviceDiscoveryAgent::finished, this, notSeen);
    connect(m_lookout.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, notSeen);
    m_lookout->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void BluetoothStrap::connected()
{
    m_controller->discoverServices();
}

void BluetoothStrap::servicesFound()
{
    // Null when the strap does not offer the service.
    m_service.reset(m_controller->createServiceObject(HeartRateService));
    if (!m_service) {
        lost(StrapProblem::NoHeartRate);
        return;
    }
    // The listeners are in place before discoverDetails() below, whose progress arrives through
    // stateChanged.
    connect(m_service.get(), &QLowEnergyService::stateChanged, this,
            &BluetoothStrap::serviceStateChanged);
    connect(m_service.get(), &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                // The bytes are passed on as they came, without being read here.
                if (characteristic.uuid() == MeasurementCharacteristic)
                    m_tell([value](StrapEvents& events) { events.measured(value); });
            });
    connect(m_service.get(), &QLowEnergyService::errorOccurred, this,
            [this] { lost(StrapProblem::NotConnecting); });
    m_service->discoverDetails();
}

void BluetoothStrap::serviceStateChanged()
{
    // Earlier states are passed over, since the characteristics can be looked up only once the
    // details are known.
    if (m_service->state() != QLowEnergyService::RemoteServiceDiscovered)
        return;
    const QLowEnergyCharacteristic measurement =
        m_service->characteristic(MeasurementCharacteristic);
    const QLowEnergyDescriptor notifications =
        measurement.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
    // A missing characteristic gives an invalid descriptor as well, so this one test covers both.
    if (!notifications.isValid()) {
        lost(StrapProblem::NoHeartRate);
        return;
    }
    // The strap sends measurements only after this is written. Connected is set below without
    // waiting for the write; if it fails, the service's errorOccurred leads to lost().
    m_service->writeDescriptor(notifications, QLowEnergyCharacteristic::CCCDEnableNotification);
    m_wasConnected = true;
    m_triesSinceConnected = 0;
    setState(StrapLinkState::Connected);
}

void BluetoothStrap::lost(StrapProblem problem)
{
    // Done before the return below, so no controller or service is kept after any loss, even a
    // repeated one.
    dropController();
    // A controller tells one loss more than once (an error, then its disconnection).
    if (m_followed.isNull() || m_retry.isActive())
        return;
    // Only a strap that was connected before and now fails to connect is Reconnecting. With the
    // adapter off, say, it is Waiting, whatever came before.
    setState(m_wasConnected && problem == StrapProblem::NotConnecting ? StrapLinkState::Reconnecting
                                                                      : StrapLinkState::Waiting,
             problem);
    // When a connected strap drops, the count is 0 and the first try comes after FirstRetryMs; the
    // count is then 1, and further tries come after LaterRetryMs until a connection sets it back
    // to 0. A strap not yet connected gets LaterRetryMs from the start.
    m_retry.start(m_wasConnected && m_triesSinceConnected == 0 ? FirstRetryMs : LaterRetryMs);
    ++m_triesSinceConnected;
}

void BluetoothStrap::setState(StrapLinkState state, StrapProblem problem)
{
    // Steps that set the same state again, as connectFollowed() and then lookForFollowed() do, are
    // told once. The same state with another problem is told anew.
    if (state == m_state && problem == m_problem)
        return;
    m_state = state;
    m_problem = problem;
    m_tell([state, problem](StrapEvents& events) { events.linkChanged(state, problem); });
}

void BluetoothStrap::dropController()
{
    // The service goes first, since it works through the controller's connection.
    discard(m_service, this);
    discard(m_controller, this);
}

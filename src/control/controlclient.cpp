// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "control/controlclient.h"

#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <dbus/dbus.h>

#include "control/controlnames.h"

namespace {

// Makes one blocking call over a private connection to the session bus and turns whatever comes
// back into a ControlReply. callZelvan hands the work to a detached thread running exchange, which
// opens and registers the connection, sends the call and sorts a failure by its error name. For
// GetAll, readProperties and textOf then fill the property map. The thread and its caller share
// only the promise, so either may finish first. The small guards free the library's error,
// connection and message on whichever path exchange returns.
struct ErrorGuard
{
    DBusError error;
    ErrorGuard() { dbus_error_init(&error); }
    ~ErrorGuard() { dbus_error_free(&error); }
};

struct ConnectionClose
{
    void operator()(DBusConnection* connection) const
    {
        // A private connection is the opener's to close: dropping the last reference to one still
        // open is an error to the library, so the close comes first.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
struct MessageUnref
{
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// A basic value read as text: what --status prints.
std::string textOf(DBusMessageIter* value)
{
    // The type is looked at before the read because the library writes as many bytes as the
    // value's own type takes, so the variable has to match it.
    switch (dbus_message_iter_get_arg_type(value)) {
    case DBUS_TYPE_STRING: {
        const char* text = nullptr;
        dbus_message_iter_get_basic(value, &text);
        // The characters belong to the message; the returned string is a copy that outlives it.
        return text ? text : "";
    }
    case DBUS_TYPE_UINT32: {
        dbus_uint32_t number = 0;
        dbus_message_iter_get_basic(value, &number);
        return std::to_string(number);
    }
    case DBUS_TYPE_UINT64: {
        dbus_uint64_t number = 0;
        dbus_message_iter_get_basic(value, &number);
        return std::to_string(number);
    }
    case DBUS_TYPE_BOOLEAN: {
        dbus_bool_t on = false;
        dbus_message_iter_get_basic(value, &on);
        return on ? "true" : "false";
    }
    // A value of another type becomes empty text, so its property is still listed, with nothing in
    // it.
    default:
        return {};
    }
}

// GetAll's a{sv}.
void readProperties(DBusMessage* reply, ControlReply& into)
{
    DBusMessageIter all;
    if (!dbus_message_iter_init(reply, &all) ||
        dbus_message_iter_get_arg_type(&all) != DBUS_TYPE_ARRAY)
        return;
    DBusMessageIter entry;
    // Past the last entry the iterator reports an invalid type, which ends the loop; an empty
    // dictionary leaves the map empty.
    for (dbus_message_iter_recurse(&all, &entry);
         dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entry)) {
        DBusMessageIter pair;
        dbus_message_iter_recurse(&entry, &pair);
        if (dbus_message_iter_get_arg_type(&pair) != DBUS_TYPE_STRING)
            continue;
        const char* name = nullptr;
        dbus_message_iter_get_basic(&pair, &name);
        dbus_message_iter_next(&pair);
        if (dbus_message_iter_get_arg_type(&pair) != DBUS_TYPE_VARIANT)
            continue;
        DBusMessageIter value;
        dbus_message_iter_recurse(&pair, &value);
        // A uint32 variant of 12 under "CycleSecond" is stored as "12". A name that came twice
        // would keep its last value.
        into.properties[name] = textOf(&value);
    }
}

// Runs on callZelvan's thread. timeoutMs bounds only the wait for the reply; opening the
// connection and registering it have no limit in here.
ControlReply exchange(const std::string& method, const std::vector<std::string>& arguments,
                      int timeoutMs)
{
    ControlReply result;
    // Shared by the three calls below that can fail. The library wants an error that is not yet
    // set, which holds because each failure returns at once.
    ErrorGuard error;
    // Opened and greeted by hand: the library's own way to the session bus holds a lock of the
    // whole process while the bus says hello, which a window started beside a bus that never
    // answers would wait on too.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        result.kind = ControlReply::Kind::NoBus;
        result.message = "DBUS_SESSION_BUS_ADDRESS is not set";
        return result;
    }
    const Connection connection(dbus_connection_open_private(address, &error.error));
    if (!connection) {
        result.kind = ControlReply::Kind::NoBus;
        result.message = error.error.message ? error.error.message : "";
        return result;
    }
    // With this flag on, the library would end the whole process when the bus drops the
    // connection.
    dbus_connection_set_exit_on_disconnect(connection.get(), false);
    // Sends the hello and waits for its answer; the bus takes no other message from a connection
    // before it.
    if (!dbus_bus_register(connection.get(), &error.error)) {
        result.kind = ControlReply::Kind::NoBus;
        result.message = error.error.message ? error.error.message : "";
        return result;
    }
    // GetAll belongs to the standard properties interface, not to the control interface, and takes
    // the name of the interface to read as its first argument.
    const bool getAll = method == "GetAll";
    const Message call(dbus_message_new_method_call(
        ControlBusName, ControlObjectPath, getAll ? DBUS_INTERFACE_PROPERTIES : ControlInterface,
        method.c_str()));
    // Null means the library ran out of memory; the result keeps its default kind, NoAnswer.
    if (!call)
        return result;
    // Nothing is started for the call: none running is an answer of its own.
    dbus_message_set_auto_start(call.get(), false);
    DBusMessageIter in;
    dbus_message_iter_init_append(call.get(), &in);
    if (getAll) {
        const char* interface = ControlInterface;
        dbus_message_iter_append_basic(&in, DBUS_TYPE_STRING, &interface);
    }
    for (const std::string& argument : arguments) {
        const char* text = argument.c_str();
        dbus_message_iter_append_basic(&in, DBUS_TYPE_STRING, &text);
    }
    const Message reply(dbus_connection_send_with_reply_and_block(connection.get(), call.get(),
                                                                  timeoutMs, &error.error));
    if (!reply) {
        // With starting on demand switched off, a name nobody owns comes back as an error of the
        // bus itself, which is how NotRunning is told from an error that the running Zelvan sent.
        const char* name = error.error.name ? error.error.name : "";
        if (std::strcmp(name, DBUS_ERROR_SERVICE_UNKNOWN) == 0 ||
            std::strcmp(name, DBUS_ERROR_NAME_HAS_NO_OWNER) == 0)
            result.kind = ControlReply::Kind::NotRunning;
        else if (std::strcmp(name, DBUS_ERROR_NO_REPLY) == 0 ||
                 std::strcmp(name, DBUS_ERROR_TIMEOUT) == 0)
            result.kind = ControlReply::Kind::NoAnswer;
        else
            result.kind = ControlReply::Kind::Error;
        result.errorName = name;
        result.message = error.error.message ? error.error.message : "";
        return result;
    }
    result.kind = ControlReply::Kind::Answered;
    if (getAll)
        readProperties(reply.get(), result);
    return result;
}

} // namespace

ControlReply callZelvan(const std::string& method, const std::vector<std::string>& arguments,
                        std::chrono::milliseconds limit)
{
    // The bus's hello has no limit of its own: a bus that takes the connection and says nothing
    // holds the thread, not the caller, which goes on once the limit is past.
    auto asked = std::make_shared<std::promise<ControlReply>>();
    std::future<ControlReply> answer = asked->get_future();
    // Everything is captured by value, since the thread may still be running after the caller has
    // returned and its strings are gone.
    std::thread([asked, method, arguments, limit] {
        asked->set_value(exchange(method, arguments, int(limit.count())));
    }).detach();
    // The extra 50 ms lets exchange report its own timeout first: a limit of 500 ms waits at most
    // about 550. Past that the default reply says NoAnswer, and a result set later goes unread.
    if (answer.wait_for(limit + std::chrono::milliseconds(50)) != std::future_status::ready)
        return {};
    return answer.get();
}

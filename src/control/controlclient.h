// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

// One call to the Zelvan running in this session, over the session bus, with nothing of the
// toolkit: the command line asks it before any window is thought of. The whole exchange, the
// bus's own hello included, is given up at `limit`, whatever the bus does meanwhile.
struct ControlReply
{
    enum class Kind {
        Answered,
        // No Zelvan owns the name: none runs in this session.
        NotRunning,
        // No session bus to ask.
        NoBus,
        // The bus or the Zelvan did not answer within the limit.
        NoAnswer,
        // It answered with an error: errorName, and its message.
        Error,
    };
    Kind kind = Kind::NoAnswer;
    std::string errorName;
    std::string message;
    // For GetAll: each property as text.
    std::map<std::string, std::string> properties;
};

// Calls `method` of the control interface with `arguments`, each a string; "GetAll" reads every
// property instead.
ControlReply callZelvan(const std::string& method, const std::vector<std::string>& arguments,
                        std::chrono::milliseconds limit);

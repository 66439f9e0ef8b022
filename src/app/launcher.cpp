// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's executable: a command for the Zelvan running in this session is answered here,
// with nothing but the bus's own library; anything else loads the window's module from the
// program's folder and runs it.
#include <climits>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include "app/windowmodule.h"
#include "control/controlcommand.h"

namespace {

#ifdef ZELVAN_SETTINGS_IN_CONFIG_HOME
constexpr bool SettingsInConfigHome = true;
#else
constexpr bool SettingsInConfigHome = false;
#endif

// The folder the executable really lies in, also when it is started through a link.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string exe(path, std::size_t(length));
    return exe.substr(0, exe.rfind('/'));
}

int loadFailed(const std::string& path, const std::string& why)
{
    std::fprintf(stderr, "zelvan: cannot load %s: %s\n", path.c_str(), why.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string path = programFolder() + "/" + ZELVAN_WINDOW_MODULE;
    void* module = nullptr;
    std::optional<int> answered;
    if (startsWindow(argc, argv)) {
        // The running Zelvan, if any, is asked to take this start while the window's module
        // loads, rather than before: the window opens here the sooner where none answers.
        std::future<std::optional<int>> asked =
            std::async(std::launch::async, answerRunningZelvan, argc, argv);
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        answered = asked.get();
    } else {
        answered = answerRunningZelvan(argc, argv);
        if (!answered)
            module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (answered) {
        // A bus that never answered may still hold the asking thread: nothing is torn down.
        std::fflush(nullptr);
        std::_Exit(*answered);
    }
    if (!module)
        return loadFailed(path, ::dlerror());
    const auto interface = reinterpret_cast<int (*)()>(::dlsym(module, ModuleInterfaceSymbol));
    const auto entry = reinterpret_cast<WindowMain>(::dlsym(module, WindowMainSymbol));
    if (!interface || !entry)
        return loadFailed(path, "it has no entry point of this program");
    if (interface() != ModuleInterface)
        return loadFailed(path, "it was built for interface " + std::to_string(interface()) +
                                    " of the program, this one has " +
                                    std::to_string(ModuleInterface));
    return entry(argc, argv, SettingsInConfigHome);
}

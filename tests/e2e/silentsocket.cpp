// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A server that never answers, for the real-window checks: it listens on the Unix socket PATH,
// takes every connection and says nothing, until it is killed.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "../common/silentsocket.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
        return 2;
    }
    const SilentSocket server(argv[1]);
    if (!server.listening()) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

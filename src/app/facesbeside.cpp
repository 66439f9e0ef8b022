// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/facesbeside.h"

#include <fontconfig/fontconfig.h>

std::future<void> readFacesBeside()
{
    // The toolkit's font database reads them through the same library, which keeps one
    // configuration for the whole process and is safe to call from any thread: its own call
    // then finds them read. Should the reading fail here, the toolkit's call tries again and
    // reports it.
    return std::async(std::launch::async, [] { FcInit(); });
}

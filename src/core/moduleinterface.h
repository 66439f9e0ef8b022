// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every module answers, and the program asks before it calls one (moduleloader.h): plain
// C, so that the launcher, which loads the window's module before any toolkit, checks it too.
inline constexpr int ModuleInterface = 5;
inline constexpr char ModuleInterfaceSymbol[] = "zelvanModuleInterface";

// What a module exports: `ZELVAN_MODULE_ENTRY int zelvanModuleInterface()` among its functions.
#define ZELVAN_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QIcon>

// An icon whose pictures are made by `make` the first time one is drawn or asked for, rather
// than when it is handed over: an icon read from a file is read at once, and the first read
// loads all of the toolkit's image readers, a millisecond of a start that may never show it.
// It is taken for one that has pictures until then.
QIcon lazyIcon(std::function<QIcon()> make);

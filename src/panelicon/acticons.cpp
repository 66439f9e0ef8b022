// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelicon/acticons.h"

#include <algorithm>

#include "panelicon/phasepicture.h"

int ActIcons::steps(int radSeconds)
{
    // At least 1, as icon() divides by it.
    return std::clamp(radSeconds, 1, ActSteps);
}

int ActIcons::step(int cycleSecond, int radSeconds)
{
    if (radSeconds <= 0)
        return 0;
    // Widened so that the product cannot overflow an int. The division rounds down: for a RAD of
    // 90, second 45 gives 45 * 60 / 90 = 30, and second 1 still gives 0.
    const long long second = std::clamp(cycleSecond, 0, radSeconds);
    return static_cast<int>(second * steps(radSeconds) / radSeconds);
}

const QIcon& ActIcons::icon(QRgb color, int cycleSecond, int radSeconds, double ratio)
{
    // Neither value is in the map's key, so pictures of another RAD or ratio would be taken for
    // these.
    if (radSeconds != m_radSeconds || ratio != m_ratio) {
        m_icons.clear();
        m_radSeconds = radSeconds;
        m_ratio = ratio;
    }
    const int shown = step(cycleSecond, radSeconds);
    QIcon& icon = m_icons[{shown, color}];
    if (icon.isNull())
        icon = iconOf(phasePictures(color, static_cast<double>(shown) / steps(radSeconds), ratio));
    return icon;
}

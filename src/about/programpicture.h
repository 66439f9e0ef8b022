#pragma once

#include <QPixmap>

// The program's own picture, as the About dialog shows it and as the window's icon.
QPixmap programPicture();

#include "about/programpicture.h"

namespace {
// Rendered from zelvan.svg when the program is built.
const QString PictureFile = QStringLiteral(":/zelvan/zelvan.png");
} // namespace

QPixmap programPicture()
{
    return QPixmap(PictureFile);
}

QIcon programIcon()
{
    return QIcon(PictureFile);
}

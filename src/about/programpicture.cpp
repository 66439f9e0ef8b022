#include "about/programpicture.h"

QPixmap programPicture()
{
    // Rendered from zelvan.svg when the program is built.
    return QPixmap(QStringLiteral(":/zelvan/zelvan.png"));
}

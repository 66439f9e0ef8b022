#pragma once

#include <ostream>

#include <QString>

// A failed comparison of texts shows them as they read.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

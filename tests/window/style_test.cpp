// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's style and the icons it makes only when they are first drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>

#include "widgets/lazyicon.h"

namespace {

// Icons are compared by their pixels: each is painted into a 16 by 16 image, and two such images
// are equal only when the same was drawn. One test counts how often a lazy icon's maker runs, the
// other holds the icons of the application's style against those of the base style it wraps.
QImage drawn(const QIcon& icon)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without the fill two paintings of one icon could
    // differ.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

TEST(LazyIcon, IsMadeOnceWhenFirstDrawnAndDrawsWhatItWasMadeOf)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon made(red);
    int making = 0;
    const QIcon icon = lazyIcon([&] {
        ++making;
        return made;
    });
    // Copied before the first drawing, so the maker runs through the copy and the original must
    // then find that result.
    const QIcon copy = icon;
    EXPECT_FALSE(icon.isNull()) << "taken for one with pictures before any is made";
    EXPECT_EQ(making, 0);
    EXPECT_EQ(drawn(copy), drawn(made));
    EXPECT_EQ(icon.pixmap(16).toImage(), made.pixmap(16).toImage());
    EXPECT_EQ(icon.availableSizes(), made.availableSizes());
    EXPECT_EQ(making, 1) << "copies share the one made";
}

TEST(WindowStyle, TheMenuBarsButtonForWhatDoesNotFitShowsTheToolkitsOwnPictures)
{
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_ArrowBack}) {
        const QIcon own = style->baseStyle()->standardIcon(picture);
        const QIcon shown = style->standardIcon(picture);
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(drawn(shown), drawn(own)) << picture;
        EXPECT_EQ(shown.availableSizes(), own.availableSizes()) << picture;
    }
}

} // namespace

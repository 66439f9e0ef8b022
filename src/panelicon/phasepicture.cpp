// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelicon/phasepicture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "core/colors.h"

namespace {

// Contrast 4.5:1 against white and 4.6:1 against black.
constexpr QRgb EdgeGray = qRgb(118, 118, 118);
// Between the filled ring and the disc: a navy or green disc against a black ring would read as
// one black spot at the panel's sizes.
constexpr QRgb LightEdge = qRgb(255, 255, 255);

// Pictures drawn for their sizes, handed out as they are: a size asked for that is not among
// them gets the smallest larger one scaled down (the largest where none is larger), made anew.
class PicturesEngine : public QIconEngine
{
public:
    explicit PicturesEngine(std::vector<QPixmap> pixmaps) : m_pixmaps(std::move(pixmaps)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap& best = bestFor(size);
        if (best.isNull() || best.size() == size)
            return best;
        return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap& best = bestFor(size);
        return best.isNull() ? QSize()
                             : best.size().scaled(size, Qt::KeepAspectRatio).boundedTo(best.size());
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QPixmap& pixmap : m_pixmaps)
            sizes << pixmap.size();
        return sizes;
    }
    QIconEngine* clone() const override { return new PicturesEngine(m_pixmaps); }
    QString key() const override { return QStringLiteral("ZelvanPicturesEngine"); }

private:
    const QPixmap& bestFor(const QSize& size) const
    {
        static const QPixmap none;
        if (m_pixmaps.empty())
            return none;
        for (const QPixmap& pixmap : m_pixmaps)
            if (pixmap.width() >= size.width() && pixmap.height() >= size.height())
                return pixmap;
        return m_pixmaps.back();
    }

    // Smallest first.
    std::vector<QPixmap> m_pixmaps;
};

std::vector<int> panelIconPixels(double ratio)
{
    // Each count once: at a ratio of 1, the two sizes alone; above it, the toolkit sends a
    // picture of 22 all the same, which is better drawn than scaled down.
    std::set<int> pixels;
    for (const int size : PanelIconSizes)
        pixels.insert(static_cast<int>(std::lround(size * std::max(1.0, ratio))));
    pixels.insert(PanelIconSizes[0]);
    return {pixels.begin(), pixels.end()};
}

} // namespace

QRgb phaseColor(Lighting phase)
{
    switch (phase) {
    case Lighting::Inhalation:
        return Colors::Yellow;
    case Lighting::Exhalation:
        return Colors::Green;
    case Lighting::Push:
        return Colors::Red;
    case Lighting::DrawIn:
        break;
    }
    return Colors::Navy;
}

QImage phasePicture(QRgb color, double actDone, int devicePixels)
{
    const double d = devicePixels;
    // From the outside in: the edge, the ring, the edge again, the disc, each in whole pixels,
    // so that a larger size never has a smaller disc.
    const double edge = std::max(1.0, std::floor(d / 20));
    const double ring = std::max(2.0, std::round(d * 3 / 16));
    const double outer = d / 2;
    const double ringOuter = outer - edge;
    const double ringInner = ringOuter - ring;
    const double disc = ringInner - edge;
    const QPointF centre(d / 2, d / 2);
    const auto circle = [&centre](double radius) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        return path;
    };

    QImage image(devicePixels, devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(circle(outer), QColor(EdgeGray));
    painter.fillPath(circle(ringOuter), QColor(Colors::White));
    const double done = std::clamp(actDone, 0.0, 1.0);
    // The part of the circle of `radius` that the act has gone round, clockwise from twelve.
    const auto gone = [&](double radius) {
        QPainterPath filled;
        filled.moveTo(centre);
        // Angles count counter-clockwise from three o'clock.
        filled.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 90,
                     -360 * done);
        filled.closeSubpath();
        return filled;
    };
    if (done > 0)
        painter.fillPath(gone(ringOuter), QColor(Colors::Black));
    // The inner edge: grey against the white ring, light against the black.
    painter.fillPath(circle(ringInner), QColor(EdgeGray));
    if (done > 0)
        painter.fillPath(gone(ringInner), QColor(LightEdge));
    painter.fillPath(circle(disc), QColor(color));
    return image;
}

std::vector<QImage> phasePictures(QRgb color, double actDone, double ratio)
{
    std::vector<QImage> pictures;
    for (const int pixels : panelIconPixels(ratio))
        pictures.push_back(phasePicture(color, actDone, pixels));
    return pictures;
}

QIcon iconOf(const std::vector<QImage>& pictures)
{
    std::vector<QPixmap> pixmaps;
    for (const QImage& picture : pictures)
        pixmaps.push_back(QPixmap::fromImage(picture));
    std::sort(pixmaps.begin(), pixmaps.end(),
              [](const QPixmap& a, const QPixmap& b) { return a.width() < b.width(); });
    return QIcon(new PicturesEngine(std::move(pixmaps)));
}

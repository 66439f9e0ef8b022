// SPDX-FileCopyrightText: 2026 Zelvan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/lazyicon.h"

#include <memory>
#include <optional>
#include <utility>

#include <QIconEngine>

namespace {

// Copies of the icon share the one made.
class LazyEngine : public QIconEngine
{
public:
    // Only stores the maker; it runs at the first call that goes through icon(), whether for a
    // picture or just for a size.
    explicit LazyEngine(std::function<QIcon()> make)
        : m_made(std::make_shared<Made>(Made{std::move(make), std::nullopt}))
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asked before anything is drawn, by whoever decides whether to show an icon at all.
    bool isNull() override { return m_made->icon && m_made->icon->isNull(); }
    QString key() const override { return QStringLiteral("zelvan-lazy"); }
    // The implicit copy shares m_made, so a clone taken before the first drawing still finds the
    // icon that either engine makes later.
    QIconEngine* clone() const override { return new LazyEngine(*this); }

private:
    struct Made
    {
        std::function<QIcon()> make;
        std::optional<QIcon> icon;
    };

    const QIcon& icon()
    {
        // Tests whether make has run, not whether its icon has pictures: a null icon is kept as
        // well, and from then on isNull() reports it.
        if (!m_made->icon)
            m_made->icon = m_made->make();
        return *m_made->icon;
    }

    std::shared_ptr<Made> m_made;
};

} // namespace

QIcon lazyIcon(std::function<QIcon()> make)
{
    // QIcon takes ownership of the engine and deletes it with its last reference, so nothing is
    // freed here.
    return QIcon(new LazyEngine(std::move(make)));
}

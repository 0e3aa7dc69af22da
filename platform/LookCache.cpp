// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "LookCache.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// The colour the control stands on, when what paints beneath it is one flat colour: the
// ground of the nearest ancestor that fills its own, with nothing stacked between.
std::optional<QColor> flatGround(const QWidget *control)
{
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    for (const QWidget *w = control; w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        for (const QObject *child : parent->children()) {
            if (child == w)
                break; // what follows lies above
            const auto *below = qobject_cast<const QWidget *>(child);
            if (below && below->isVisible()
                && QRect(below->mapTo(control->window(), QPoint(0, 0)), below->size())
                           .intersects(place))
                return std::nullopt;
        }
        if (parent->autoFillBackground() || parent->isWindow()) {
            const QBrush ground = parent->palette().brush(parent->backgroundRole());
            if (ground.style() != Qt::SolidPattern || !ground.isOpaque())
                return std::nullopt;
            return ground.color();
        }
    }
    return std::nullopt;
}

} // namespace

void LookCache::paint(QWidget *control, const QStyleOption &option, const QString &text,
                      int features, const std::function<void(QPainter &)> &draw)
{
    const std::optional<QColor> ground = flatGround(control);
    if (!ground || control->testAttribute(Qt::WA_NoSystemBackground)) {
        QPainter painter(control);
        draw(painter);
        return;
    }
    const qreal ratio = control->devicePixelRatioF();
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << quint64(option.state.toInt()) << int(option.direction) << option.rect
            << option.palette.cacheKey() << text << features << control->font().key()
            << quintptr(control->style()) << ratio << ground->rgba();
    }
    auto look = std::find_if(m_looks.begin(), m_looks.end(),
                             [&](const Look &l) { return l.key == key; });
    if (look == m_looks.end()) {
        look = m_looks.begin() + m_next;
        m_next = (m_next + 1) % m_looks.size();
        look->key = key;
        look->pixels = QImage((QSizeF(control->size()) * ratio).toSize(), QImage::Format_RGB32);
        look->pixels.setDevicePixelRatio(ratio);
        look->pixels.fill(*ground);
        // As a painter on the control itself starts: with its font and its text colour.
        QPainter painter(&look->pixels);
        painter.setFont(control->font());
        painter.setPen(control->palette().color(control->foregroundRole()));
        painter.setBackground(control->palette().brush(control->backgroundRole()));
        draw(painter);
    }
    QPainter(control).drawImage(0, 0, look->pixels);
}

} // namespace platform

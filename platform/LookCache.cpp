// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "LookCache.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVarLengthArray>
#include <QWidget>

#include <optional>

namespace platform {

namespace {

// What the control stands on, when what paints beneath it is one flat colour but for
// what earlier siblings (its own or an ancestor's) stack beneath parts of it.
struct Ground
{
    QColor colour;
    QVarLengthArray<QRect, 4> covered; // those parts, in the control's coordinates
};

// The ground of the nearest ancestor that fills its own, and what is stacked between.
std::optional<Ground> groundOf(const QWidget *control)
{
    const QWidget *window = control->window();
    const QPoint origin = control->mapTo(window, QPoint(0, 0));
    const QRect place(origin, control->size());
    Ground found;
    const auto cover = [&](const QWidget *owner, const QRect &rect) {
        const QRect part =
                QRect(owner->mapTo(window, rect.topLeft()), rect.size()).intersected(place);
        if (!part.isEmpty())
            found.covered.append(part.translated(-origin));
    };
    for (const QWidget *w = control; w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        for (const QObject *child : parent->children()) {
            if (child == w)
                break; // what follows lies above
            const auto *below = qobject_cast<const QWidget *>(child);
            if (below && below->isVisible())
                cover(below, below->rect());
        }
        // A frame, such as a panel's bevel, is drawn around what the parent holds.
        if (const auto *frame = qobject_cast<const QFrame *>(parent);
            frame && frame->frameWidth() > 0) {
            const QRect all = frame->rect(), inner = frame->contentsRect();
            cover(frame, QRect(all.left(), all.top(), all.width(), inner.top() - all.top()));
            cover(frame, QRect(QPoint(all.left(), inner.bottom() + 1), all.bottomRight()));
            cover(frame, QRect(QPoint(all.left(), inner.top()), inner.bottomLeft() - QPoint(1, 0)));
            cover(frame,
                  QRect(inner.topRight() + QPoint(1, 0), QPoint(all.right(), inner.bottom())));
        }
        if (parent->autoFillBackground() || parent->isWindow()) {
            const QBrush ground = parent->palette().brush(parent->backgroundRole());
            if (ground.style() != Qt::SolidPattern || !ground.isOpaque())
                return std::nullopt;
            found.colour = ground.color();
            return found;
        }
    }
    return std::nullopt;
}

// The smallest rectangle holding every pixel that a drawing touches: drawn once more on
// nothing, where it leaves any trace, and on the ground, where it changes a pixel.
QRect touchedBy(const QImage &onGround, QColor ground, const QImage &onNothing)
{
    const QRgb groundPixel = ground.rgb();
    const int width = onGround.width();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < onGround.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(onGround.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(onNothing.constScanLine(y));
        const auto touches = [&](int x) { return a[x] != groundPixel || qAlpha(b[x]) != 0; };
        int first = 0;
        while (first < width && !touches(first))
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (!touches(last))
            --last;
        left = qMin(left, first);
        right = qMax(right, last);
        if (top < 0)
            top = y;
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void LookCache::paint(QWidget *control, const QStyleOption &option, const QString &text,
                      int features, const std::function<void(QPainter &)> &draw)
{
    const auto drawHere = [&] {
        QPainter painter(control);
        draw(painter);
    };
    const std::optional<Ground> ground = groundOf(control);
    if (!ground || control->testAttribute(Qt::WA_NoSystemBackground))
        return drawHere();
    const qreal ratio = control->devicePixelRatioF();
    const Key key{ option.state.toInt(),
                   option.direction,
                   option.rect,
                   option.palette.cacheKey(),
                   text,
                   features,
                   control->font(),
                   control->style(),
                   ratio,
                   ground->colour.rgba() };
    auto look = std::find_if(m_looks.begin(), m_looks.end(),
                             [&](const Look &l) { return l.key == key; });
    if (look == m_looks.end()) {
        look = m_looks.begin() + m_next;
        m_next = (m_next + 1) % m_looks.size();
        look->key = key;
        const QSize size = (QSizeF(control->size()) * ratio).toSize();
        const auto drawOn = [&](QImage &image) {
            image.setDevicePixelRatio(ratio);
            // As a painter on the control itself starts: with its font and its text colour.
            QPainter painter(&image);
            painter.setFont(control->font());
            painter.setPen(control->palette().color(control->foregroundRole()));
            painter.setBackground(control->palette().brush(control->backgroundRole()));
            draw(painter);
        };
        look->pixels = QImage(size, QImage::Format_RGB32);
        look->pixels.fill(ground->colour);
        drawOn(look->pixels);
        QImage onNothing(size, QImage::Format_ARGB32_Premultiplied);
        onNothing.fill(Qt::transparent);
        drawOn(onNothing);
        const QRect touched = touchedBy(look->pixels, ground->colour, onNothing);
        const QRectF device(touched);
        look->touched = QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect();
    }
    // Beyond the part it touches, the look is the ground as it was: what is there already,
    // the ground or what lies beneath, stays, as it would under a new drawing. Within it, the
    // look holds only if what lies beneath there is the ground.
    if (look->touched.isEmpty())
        return; // it draws nothing
    for (const QRect &part : ground->covered)
        if (part.intersects(look->touched))
            return drawHere();
    const QRectF touched(look->touched);
    QPainter(control).drawImage(touched.topLeft(), look->pixels,
                                QRectF(touched.topLeft() * ratio, touched.size() * ratio));
}

} // namespace platform

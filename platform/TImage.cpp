// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TImage.h"
#include "Stretch.h"
#include "TBitmap.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

namespace {

// The control's own pixels on the image the painter writes to, as an image of its own
// that shares them; null unless the painter paints straight onto an image's pixels (as on
// the window's backing store) in a format that shows an opaque picture's pixels as they
// are, and the control covers exactly `target` of them.
QImage pixelsBeneath(QPainter &painter, const QRect &control, QSize target)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    auto *canvas = static_cast<QImage *>(device);
    // A shared image would be copied on writing, and the copy painted instead.
    if ((canvas->format() != QImage::Format_RGB32
         && canvas->format() != QImage::Format_ARGB32_Premultiplied)
        || !canvas->isDetached())
        return QImage();
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return QImage();
    const QRectF mapped = transform.mapRect(QRectF(control));
    const QRect area = mapped.toRect();
    if (QRectF(area) != mapped || area.size() != target || !canvas->rect().contains(area))
        return QImage();
    return QImage(canvas->bits() + area.y() * canvas->bytesPerLine() + 4 * area.x(), area.width(),
                  area.height(), canvas->bytesPerLine(), QImage::Format_RGB32);
}

} // namespace

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const TBitmap &bitmap)
{
    m_picture = bitmap.image();
    m_pictureChanged = true;
    // An opaque picture covers the control: nothing beneath it need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_picture.isNull() && !m_picture.hasAlphaChannel());
    update();
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    // Repainted whole, an opaque picture is stretched straight onto the pixels beneath:
    // no copy of it kept, none copied. One already of the control's size is copied as it is.
    if (m_picture.size() != target && !m_picture.hasAlphaChannel()
        && event->region() == QRegion(rect())) {
        QImage beneath = pixelsBeneath(painter, rect(), target);
        if (!beneath.isNull() && stretchInto(m_picture, beneath)) {
            m_stretched = QImage();
            return;
        }
    }
    if (m_pictureChanged || m_stretched.size() != target) {
        m_stretched = stretched(m_picture, target, std::move(m_stretched));
        m_stretched.setDevicePixelRatio(ratio);
        m_pictureChanged = false;
    }
    painter.drawImage(0, 0, m_stretched);
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TImage.h"
#include "Stretch.h"
#include "TBitmap.h"

#include <QPainter>

namespace platform {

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

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (m_pictureChanged || m_stretched.size() != target) {
        m_stretched = stretched(m_picture, target, std::move(m_stretched));
        m_stretched.setDevicePixelRatio(ratio);
        m_pictureChanged = false;
    }
    QPainter(this).drawImage(0, 0, m_stretched);
}

} // namespace platform

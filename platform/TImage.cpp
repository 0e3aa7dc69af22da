// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TImage.h"
#include "TBitmap.h"

#include <QPainter>

namespace platform {

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const TBitmap &bitmap)
{
    m_picture = bitmap.image();
    m_stretched = QPixmap();
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (m_stretched.size() != target) {
        m_stretched = QPixmap::fromImage(
            m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_stretched.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawPixmap(0, 0, m_stretched);
}

} // namespace platform

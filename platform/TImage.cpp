// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TImage.h"
#include "TBitmap.h"

#include <QPainter>

namespace platform {

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// Stretches a picture to the target size, proportions not kept. Below half size, every
// source pixel counts (area averaging); closer to the target, bilinear filtering looks the
// same and costs a fraction.
QImage stretched(const QImage &picture, QSize target)
{
    if (picture.size() == target)
        return picture;
    if (picture.width() >= 2 * target.width() || picture.height() >= 2 * target.height())
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage result(target, QImage::Format_RGB32);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), picture);
    return result;
}

} // namespace

void TImage::setPicture(const TBitmap &bitmap)
{
    m_picture = bitmap.image();
    m_stretched = QImage();
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (m_stretched.size() != target) {
        m_stretched = stretched(m_picture, target);
        m_stretched.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(0, 0, m_stretched);
}

} // namespace platform

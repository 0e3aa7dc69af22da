// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Face.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {
constexpr double bevelWidth = 3.0;
} // namespace

QPointF faceCentre(const QRectF &face)
{
    return face.center();
}

double faceScale(const QRectF &face)
{
    return std::min(face.width(), face.height()) / (2 * faceRadius);
}

void enterFace(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(faceCentre(face));
    const double scale = faceScale(face);
    painter.scale(scale, scale);
}

void paintCase(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::caseColour);
    painter.drawEllipse(QPointF(), faceRadius, faceRadius);
    painter.setPen(QPen(colours::bevel, bevelWidth));
    painter.setBrush(Qt::NoBrush);
    const double middle = faceRadius - bevelWidth / 2;
    painter.drawEllipse(QPointF(), middle, middle);
}

QFont markingFont(int pixelSize)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QPainterPath triangle(QPointF apex, QPointF baseLeft, QPointF baseRight)
{
    QPainterPath path;
    path.moveTo(apex);
    path.lineTo(baseLeft);
    path.lineTo(baseRight);
    path.closeSubpath();
    return path;
}

double finiteDegrees(double degrees)
{
    return std::isfinite(degrees) ? degrees : 0.0;
}

void paintOutlined(QPainter &painter, const QPainterPath &path, const QColor &fill, bool mark)
{
    painter.setBrush(Qt::NoBrush);
    if (mark) {
        painter.setPen(QPen(colours::cueHalo, 2 * (cueBand + cueHalo), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
        painter.setPen(
                QPen(colours::cueMark, 2 * cueBand, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setPen(QPen(colours::symbolEdge, symbolEdgeWidth));
    painter.setBrush(fill);
    painter.drawPath(path);
}

} // namespace instruments

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Dial.h"

#include "Face.h"

#include <QPainter>

#include <cmath>

namespace instruments {

namespace {
constexpr QColor dial{ 0x0b, 0x0b, 0x0c };
constexpr QColor hub{ 0x2a, 0x2c, 0x30 };
} // namespace

QPointF onDial(double degreesFromTop, double radius)
{
    const double radians = qDegreesToRadians(degreesFromTop);
    return { radius * std::sin(radians), -radius * std::cos(radians) };
}

void paintDial(QPainter &painter)
{
    paintCase(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dial);
    painter.drawEllipse(QPointF(), dialRadius, dialRadius);
}

void paintRadialMark(QPainter &painter, double degreesFromTop, double inner, double outer,
                     double width, const QColor &colour)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(onDial(degreesFromTop, inner), onDial(degreesFromTop, outer));
}

void paintLabel(QPainter &painter, QPointF centre, const QString &text, int pixelSize,
                const QColor &colour)
{
    painter.setPen(colour);
    painter.setFont(markingFont(pixelSize));
    const double half = 8.0 * pixelSize;
    painter.drawText(QRectF(centre.x() - half, centre.y() - pixelSize, 2 * half, 2 * pixelSize),
                     Qt::AlignCenter, text);
}

void paintOnePointerDial(QPainter &painter, const QRectF &face, void (*paintScale)(QPainter &),
                         double pointerDegrees, const QPainterPath &pointer, double hubRadius,
                         bool marked)
{
    if (faceScale(face) <= 0)
        return;
    painter.save();
    enterFace(painter, face);
    paintDial(painter);
    paintScale(painter);
    painter.save();
    painter.rotate(pointerDegrees);
    paintOutlined(painter, pointer, colours::symbol, marked);
    painter.restore();
    paintHub(painter, hubRadius);
    painter.restore();
}

QPainterPath needle(double length, double base, double tail)
{
    QPainterPath path;
    path.moveTo(0, -length);
    path.lineTo(base / 2, -length + 2 * base);
    path.lineTo(base / 2, tail);
    path.lineTo(-base / 2, tail);
    path.lineTo(-base / 2, -length + 2 * base);
    path.closeSubpath();
    return path;
}

void paintHub(QPainter &painter, double radius)
{
    painter.setPen(QPen(colours::symbolEdge, symbolEdgeWidth));
    painter.setBrush(hub);
    painter.drawEllipse(QPointF(), radius, radius);
}

} // namespace instruments

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// What the four round dials share (the airspeed indicator, the altimeter, the vertical
// speed indicator and the turn coordinator): a black dial inside the case, marks and
// numbers set around it, and pointers that turn about the centre. All in face units, as
// Face.h sets them; angles in degrees clockwise from the top.
namespace instruments {

inline constexpr double dialRadius = 90.0;

// A point at an angle clockwise from the top, at a distance from the centre.
QPointF onDial(double degreesFromTop, double radius);

// The case and the black dial within it.
void paintDial(QPainter &painter);

// A radial mark from inner to outer at an angle.
void paintRadialMark(QPainter &painter, double degreesFromTop, double inner, double outer,
                     double width, const QColor &colour);

// Text centred on a point, upright.
void paintLabel(QPainter &painter, QPointF centre, const QString &text, int pixelSize,
                const QColor &colour);

// A dial with a single pointer, in the face given: the case, the dial, the scale the
// caller paints, the pointer turned to its angle (marked or not) and its hub.
void paintOnePointerDial(QPainter &painter, const QRectF &face, void (*paintScale)(QPainter &),
                         double pointerDegrees, const QPainterPath &pointer, double hubRadius,
                         bool marked);

// A pointer pointing up from the centre, as long as length, as wide as base at the
// centre and tail behind it, narrowing to a point.
QPainterPath needle(double length, double base, double tail);

// The hub the pointers turn on.
void paintHub(QPainter &painter, double radius);

} // namespace instruments

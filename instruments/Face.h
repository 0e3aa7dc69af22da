// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// What both instruments share: the round face inside the rectangle they are given, drawn
// in the face's own units (the face's radius is faceRadius units, the origin at its centre,
// y downwards), so that every length is stated once and scales with the face.
namespace instruments {

inline constexpr double faceRadius = 100.0;

// The face's centre and how many painter units (logical pixels) one face unit is; 0 for
// an empty rectangle, where the instruments draw nothing.
QPointF faceCentre(const QRectF &face);
double faceScale(const QRectF &face);

// Moves the painter into face units; the caller saves and restores it.
void enterFace(QPainter &painter, const QRectF &face);

// The case around both instruments: a dark ring with a lighter bevel.
void paintCase(QPainter &painter);

// The bold sans-serif face of the marks' numbers and letters, its size in face units.
QFont markingFont(int pixelSize);

// Pointers and symbols are edged dark. A cue's mark is a magenta band around an outline,
// edged in a dark halo, narrow enough to leave the marks beside it readable.
inline constexpr double symbolEdgeWidth = 0.8;
inline constexpr double cueBand = 2.2;
inline constexpr double cueHalo = 1.2;

// A shape filled and edged dark; when marked, the cue's band around it shows that the
// feedback points at it.
void paintOutlined(QPainter &painter, const QPainterPath &path, const QColor &fill, bool mark);

// A closed triangle, for pointers, indices and marks.
QPainterPath triangle(QPointF apex, QPointF baseLeft, QPointF baseRight);

// An angle in degrees as a finite value: NaN and infinity, which no instrument can show,
// become 0 so that a bad value draws a level instrument rather than nothing.
double finiteDegrees(double degrees);

namespace colours {
inline constexpr QColor caseColour{ 0x1d, 0x1f, 0x22 };
inline constexpr QColor bevel{ 0x4a, 0x4e, 0x53 };
inline constexpr QColor marking{ 0xff, 0xff, 0xff };
// The fixed aircraft symbols and pointers, orange as on real instruments.
inline constexpr QColor symbol{ 0xff, 0x8c, 0x00 };
inline constexpr QColor symbolEdge{ 0x5a, 0x2e, 0x00 };
// The cue marks of the feedback: a colour that neither instrument uses otherwise.
inline constexpr QColor cueMark{ 0xff, 0x1e, 0xd2 };
inline constexpr QColor cueHalo{ 0x14, 0x00, 0x10 };
} // namespace colours

} // namespace instruments

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AirspeedIndicator.h"

#include "Dial.h"
#include "Face.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {

constexpr QColor green{ 0x2e, 0xa0, 0x43 };
constexpr QColor yellow{ 0xf2, 0xc4, 0x00 };
constexpr QColor red{ 0xe0, 0x20, 0x20 };

// From the rim in: the green and yellow arcs, the white arc inside them, the marks, the
// numbers.
constexpr double arcOuter = 89.0;
constexpr double arcInner = 83.0;
constexpr double whiteArcInner = 78.0;
constexpr double markOuter = 78.0;
constexpr double markInner = 70.0;
constexpr double longMarkInner = 66.0;
constexpr double markWidth = 1.4;
constexpr double longMarkWidth = 2.0;
constexpr double redLineInner = 66.0;
constexpr double redLineWidth = 2.6;
constexpr double numberCentre = 54.0;
constexpr int numberSize = 12;
constexpr int unitSize = 9;

constexpr double pointerLength = 80.0;
constexpr double pointerBase = 5.0;
constexpr double pointerTail = 14.0;
constexpr double hubRadius = 6.0;

// A band between two radii from one speed to another.
void paintBand(QPainter &painter, double fromKnots, double toKnots, double inner, double outer,
               const QColor &colour)
{
    const double middle = (inner + outer) / 2;
    const QRectF circle(-middle, -middle, 2 * middle, 2 * middle);
    QPainterPath arc;
    // Qt's arcs run counter-clockwise from three o'clock.
    const double start = 90.0 - airspeedPointerDegrees(fromKnots);
    const double sweep = -(airspeedPointerDegrees(toKnots) - airspeedPointerDegrees(fromKnots));
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, sweep);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, outer - inner, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
}

void paintScale(QPainter &painter)
{
    paintBand(painter, greenLowKnots, greenHighKnots, arcInner, arcOuter, green);
    paintBand(painter, greenHighKnots, neverExceedKnots, arcInner, arcOuter, yellow);
    paintBand(painter, flapsLowKnots, flapsHighKnots, whiteArcInner, arcInner, colours::marking);
    for (double knots = flapsLowKnots; knots <= airspeedHighestKnots; knots += airspeedMarkEvery) {
        const bool numbered = std::fmod(knots, airspeedNumberEvery) == 0.0;
        const double at = airspeedPointerDegrees(knots);
        paintRadialMark(painter, at, numbered ? longMarkInner : markInner, markOuter,
                        numbered ? longMarkWidth : markWidth, colours::marking);
        if (numbered)
            paintLabel(painter, onDial(at, numberCentre), QString::number(int(knots)), numberSize,
                       colours::marking);
    }
    paintRadialMark(painter, airspeedPointerDegrees(neverExceedKnots), redLineInner, arcOuter,
                    redLineWidth, red);
    paintLabel(painter, QPointF(0, -26), QStringLiteral("KNOTS"), unitSize, colours::marking);
}

} // namespace

double airspeedPointerDegrees(double knots)
{
    const double shown = std::isfinite(knots) ? knots : airspeedLowestKnots;
    return (std::clamp(shown, airspeedLowestKnots, airspeedHighestKnots) - airspeedLowestKnots)
            * airspeedDegreesPerKnot;
}

void paintAirspeedIndicator(QPainter &painter, const QRectF &face, double knots, bool marked)
{
    paintOnePointerDial(painter, face, paintScale, airspeedPointerDegrees(knots),
                        needle(pointerLength, pointerBase, pointerTail), hubRadius, marked);
}

} // namespace instruments

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TurnCoordinator.h"

#include "Dial.h"
#include "Face.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {

// The marks beside the wing tips: level and standard rate on each side.
constexpr double rateMarkInner = 68.0;
constexpr double rateMarkOuter = 84.0;
constexpr double rateMarkWidth = 3.0;
constexpr int letterSize = 13;
constexpr int wordSize = 8;

// The symbol, seen from behind: the wings across, a round body and the fin above it.
constexpr double wingSpanHalf = 56.0;
constexpr double wingHalfThickness = 2.4;
constexpr double bodyRadius = 7.0;
constexpr double finHalf = 1.8;
constexpr double finTop = -17.0;

// The tube's glass and liquid, the ball, and the two wires it sits between when centred.
constexpr double tubeHalfWidth = 7.5;
constexpr QColor tube{ 0xdc, 0xdc, 0xd2 };
constexpr QColor tubeEdge{ 0x60, 0x60, 0x5c };
constexpr QColor ball{ 0x0e, 0x0e, 0x10 };
constexpr QColor wire{ 0x5a, 0x5a, 0x5a };
constexpr double wireWidth = 1.2;
constexpr double wireGap = 1.6; // between the centred ball and each wire

QPointF onTube(double degrees, double radius = tubeRadius)
{
    const double radians = qDegreesToRadians(degrees);
    return { radius * std::sin(radians), tubeCentreY + radius * std::cos(radians) };
}

void paintMarks(QPainter &painter)
{
    for (double side : { -1.0, 1.0 }) {
        // Level: the wing tips at three and nine o'clock; standard rate: the lower wing
        // standardRateSymbolDegrees below.
        paintRadialMark(painter, side * 90.0, rateMarkInner, rateMarkOuter, rateMarkWidth,
                        colours::marking);
        paintRadialMark(painter, side * (90.0 + standardRateSymbolDegrees), rateMarkInner,
                        rateMarkOuter, rateMarkWidth, colours::marking);
    }
    paintLabel(painter, onDial(-90.0 - standardRateSymbolDegrees - 14.0, 74.0), QStringLiteral("L"),
               letterSize, colours::marking);
    paintLabel(painter, onDial(90.0 + standardRateSymbolDegrees + 14.0, 74.0), QStringLiteral("R"),
               letterSize, colours::marking);
    paintLabel(painter, QPointF(0, -62), QStringLiteral("TURN COORDINATOR"), wordSize,
               colours::marking);
    paintLabel(painter, QPointF(0, 28), QStringLiteral("2 MIN"), wordSize, colours::marking);
}

void paintTube(QPainter &painter, double slipBalls)
{
    const double outer = tubeRadius + tubeHalfWidth;
    const double inner = tubeRadius - tubeHalfWidth;
    QPainterPath glass;
    const double start = -90.0 - tubeHalfSweepDegrees; // Qt's angles: 270 is straight down
    glass.arcMoveTo(QRectF(-outer, tubeCentreY - outer, 2 * outer, 2 * outer), start);
    glass.arcTo(QRectF(-outer, tubeCentreY - outer, 2 * outer, 2 * outer), start,
                2 * tubeHalfSweepDegrees);
    glass.arcTo(QRectF(-inner, tubeCentreY - inner, 2 * inner, 2 * inner),
                -90.0 + tubeHalfSweepDegrees, -2 * tubeHalfSweepDegrees);
    glass.closeSubpath();
    painter.setPen(QPen(tubeEdge, 1.0));
    painter.setBrush(tube);
    painter.drawPath(glass);

    const double wireDegrees =
            qRadiansToDegrees((ballDiameter / 2 + wireGap + wireWidth / 2) / tubeRadius);
    painter.setPen(QPen(wire, wireWidth, Qt::SolidLine, Qt::FlatCap));
    for (double side : { -1.0, 1.0 })
        painter.drawLine(onTube(side * wireDegrees, inner), onTube(side * wireDegrees, outer));

    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawEllipse(onTube(ballDegrees(slipBalls)), ballDiameter / 2, ballDiameter / 2);
}

QPainterPath symbol()
{
    QPainterPath wings;
    wings.addRoundedRect(
            QRectF(-wingSpanHalf, -wingHalfThickness, 2 * wingSpanHalf, 2 * wingHalfThickness),
            wingHalfThickness, wingHalfThickness);
    QPainterPath body;
    body.addEllipse(QPointF(), bodyRadius, bodyRadius);
    QPainterPath fin;
    fin.addRect(QRectF(-finHalf, finTop, 2 * finHalf, -finTop));
    return wings.united(body).united(fin);
}

} // namespace

double turnSymbolDegrees(double turnRateDegreesPerSecond)
{
    const double rate = std::isfinite(turnRateDegreesPerSecond) ? turnRateDegreesPerSecond : 0.0;
    return std::clamp(rate / 3.0 * standardRateSymbolDegrees, -turnSymbolLimitDegrees,
                      turnSymbolLimitDegrees);
}

double ballDegrees(double slipBalls)
{
    const double slip = std::isfinite(slipBalls) ? slipBalls : 0.0;
    return qRadiansToDegrees(std::clamp(slip, -ballTravelLimit, ballTravelLimit) * ballDiameter
                             / tubeRadius);
}

void paintTurnCoordinator(QPainter &painter, const QRectF &face, double turnRateDegreesPerSecond,
                          double slipBalls, bool marked)
{
    if (faceScale(face) <= 0)
        return;
    painter.save();
    enterFace(painter, face);
    paintDial(painter);
    paintMarks(painter);
    paintTube(painter, slipBalls);
    painter.save();
    painter.rotate(turnSymbolDegrees(turnRateDegreesPerSecond));
    paintOutlined(painter, symbol(), colours::symbol, marked);
    painter.restore();
    painter.restore();
}

} // namespace instruments

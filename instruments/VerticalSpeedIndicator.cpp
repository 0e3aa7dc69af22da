// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "VerticalSpeedIndicator.h"

#include "Dial.h"
#include "Face.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {

constexpr double restDegrees = -90.0;

constexpr double markOuter = 89.0;
constexpr double markInner = 81.0;
constexpr double longMarkInner = 73.0;
constexpr double markWidth = 1.3;
constexpr double longMarkWidth = 2.4;
constexpr double numberCentre = 61.0;
constexpr int numberSize = 13;
constexpr int unitSize = 8;

constexpr double pointerLength = 82.0;
constexpr double pointerBase = 5.0;
constexpr double pointerTail = 14.0;
constexpr double hubRadius = 6.0;

void paintScale(QPainter &painter)
{
    const int steps = int(verticalSpeedLimitFeetPerMinute / verticalSpeedMarkEvery);
    for (int i = -steps; i <= steps; ++i) {
        const double feetPerMinute = i * verticalSpeedMarkEvery;
        const bool numbered = std::fmod(feetPerMinute, verticalSpeedNumberEvery) == 0.0;
        const double at = verticalSpeedPointerDegrees(feetPerMinute);
        paintRadialMark(painter, at, numbered ? longMarkInner : markInner, markOuter,
                        numbered ? longMarkWidth : markWidth, colours::marking);
        // The ends of the two scales meet at three o'clock; one 20 numbers both.
        if (numbered && i != -steps)
            paintLabel(painter, onDial(at, numberCentre),
                       QString::number(int(std::abs(feetPerMinute) / 100)), numberSize,
                       colours::marking);
    }
    paintLabel(painter, QPointF(-30, -22), QStringLiteral("UP"), unitSize, colours::marking);
    paintLabel(painter, QPointF(-30, 22), QStringLiteral("DOWN"), unitSize, colours::marking);
    paintLabel(painter, QPointF(22, -30), QStringLiteral("FT/MIN"), unitSize, colours::marking);
    paintLabel(painter, QPointF(22, 30), QStringLiteral("× 100"), unitSize, colours::marking);
}

} // namespace

double verticalSpeedPointerDegrees(double feetPerMinute)
{
    const double shown = std::isfinite(feetPerMinute) ? feetPerMinute : 0.0;
    return restDegrees
            + std::clamp(shown, -verticalSpeedLimitFeetPerMinute, verticalSpeedLimitFeetPerMinute)
            / verticalSpeedLimitFeetPerMinute * verticalSpeedSweepDegrees;
}

void paintVerticalSpeedIndicator(QPainter &painter, const QRectF &face, double feetPerMinute,
                                 bool marked)
{
    paintOnePointerDial(painter, face, paintScale, verticalSpeedPointerDegrees(feetPerMinute),
                        needle(pointerLength, pointerBase, pointerTail), hubRadius, marked);
}

} // namespace instruments

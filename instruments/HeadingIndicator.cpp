// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "HeadingIndicator.h"

#include "Face.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace instruments {

namespace {

// The cue mark's band and its dark halo, in face units, as on the dials' pointers.
constexpr double cueBand = 2.2;
constexpr double cueHalo = 1.2;

constexpr double cardRadius = 90.0;
constexpr QColor card{ 0x0b, 0x0b, 0x0c };

constexpr double markOuter = cardRadius - 1.0;
constexpr double shortMarkInner = 82.0;
constexpr double longMarkInner = 75.0;
constexpr double shortMarkWidth = 1.3;
constexpr double longMarkWidth = 2.0;
constexpr double labelCentre = 62.0;
constexpr int letterSize = 17; // face units
constexpr int numberSize = 14;

// Fixed marks on the case every 45 degrees, the lubber line at the top.
constexpr double caseMarkEvery = 45.0;
constexpr double caseMarkApex = cardRadius + 1.0;
constexpr double caseMarkBase = 98.0;
constexpr double caseMarkHalf = 3.0;
constexpr double lubberOuter = 98.0;
constexpr double lubberInner = 72.0;
constexpr double lubberWidth = 2.6;

// The fixed aircraft, seen from above, nose up.
constexpr double noseY = -30.0;
constexpr double tailY = 26.0;
constexpr double bodyHalf = 3.0;
constexpr double wingSpanHalf = 28.0;
constexpr double wingRootY = -8.0;
constexpr double wingChord = 8.0;
constexpr double tailSpanHalf = 11.0;
constexpr double tailChord = 5.0;

QString labelAt(int degrees)
{
    switch (degrees) {
    case 0:
        return QStringLiteral("N");
    case 90:
        return QStringLiteral("E");
    case 180:
        return QStringLiteral("S");
    case 270:
        return QStringLiteral("W");
    default:
        return QString::number(degrees / 10);
    }
}

// In card units, the card turned: the marks, the letters and the numbers, each upright
// when it stands at the top.
void paintCard(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(card);
    painter.drawEllipse(QPointF(), cardRadius, cardRadius);

    const int marks = int(360.0 / headingMarkEvery);
    for (int i = 0; i < marks; ++i) {
        const double degrees = i * headingMarkEvery;
        const bool isLong = std::fmod(degrees, headingLongMarkEvery) == 0.0;
        painter.save();
        painter.rotate(degrees);
        painter.setPen(QPen(colours::marking, isLong ? longMarkWidth : shortMarkWidth,
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0, -markOuter),
                         QPointF(0, -(isLong ? longMarkInner : shortMarkInner)));
        if (std::fmod(degrees, headingLabelEvery) == 0.0) {
            const int whole = int(degrees);
            const bool letter = whole % 90 == 0;
            const int size = letter ? letterSize : numberSize;
            painter.setFont(markingFont(size));
            painter.drawText(QRectF(-2 * size, -labelCentre - size, 4 * size, 2 * size),
                             Qt::AlignCenter, labelAt(whole));
        }
        painter.restore();
    }
}

QPainterPath aircraft()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(-bodyHalf, noseY, 2 * bodyHalf, tailY - noseY), bodyHalf, bodyHalf);
    QPainterPath wings;
    wings.moveTo(-bodyHalf, wingRootY);
    wings.lineTo(-wingSpanHalf, wingRootY + wingChord / 2);
    wings.lineTo(-wingSpanHalf, wingRootY + wingChord);
    wings.lineTo(wingSpanHalf, wingRootY + wingChord);
    wings.lineTo(wingSpanHalf, wingRootY + wingChord / 2);
    wings.lineTo(bodyHalf, wingRootY);
    wings.closeSubpath();
    QPainterPath tail;
    tail.addRect(QRectF(-tailSpanHalf, tailY - tailChord, 2 * tailSpanHalf, tailChord));
    return body.united(wings).united(tail);
}

void paintFixedParts(QPainter &painter, bool marked)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::marking);
    for (double degrees = caseMarkEvery; degrees < 360.0; degrees += caseMarkEvery) {
        painter.save();
        painter.rotate(degrees);
        painter.drawPath(triangle(QPointF(0, -caseMarkApex), QPointF(-caseMarkHalf, -caseMarkBase),
                                  QPointF(caseMarkHalf, -caseMarkBase)));
        painter.restore();
    }

    // The reading that decides the heading is the card under the lubber line: marked, the line
    // wears the cue's band, as a pointer does.
    const QLineF lubber(QPointF(0, -lubberOuter), QPointF(0, -lubberInner));
    if (marked) {
        painter.setPen(QPen(colours::cueHalo, lubberWidth + 2 * (cueBand + cueHalo), Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(lubber);
        painter.setPen(
                QPen(colours::cueMark, lubberWidth + 2 * cueBand, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(lubber);
    }
    painter.setPen(QPen(colours::symbol, lubberWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(lubber);

    painter.setPen(QPen(colours::symbolEdge, symbolEdgeWidth));
    painter.setBrush(colours::symbol);
    painter.drawPath(aircraft());
}

} // namespace

void paintHeadingIndicator(QPainter &painter, const QRectF &face, double headingDegrees,
                           bool marked)
{
    if (faceScale(face) <= 0)
        return;
    const double heading = std::remainder(finiteDegrees(headingDegrees), 360.0);

    painter.save();
    enterFace(painter, face);
    paintCase(painter);
    painter.save();
    // The card turns the other way from the aircraft: the heading flown comes to the top.
    painter.rotate(-heading);
    paintCard(painter);
    painter.restore();
    paintFixedParts(painter, marked);
    painter.restore();
}

} // namespace instruments

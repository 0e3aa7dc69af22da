// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AttitudeIndicator.h"

#include "Face.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {

// The bank card turns inside the case; its ring carries the bank scale, and the window
// within it shows the horizon that also moves with pitch.
constexpr double cardRadius = 92.0;
constexpr double windowRadius = 70.0;
// Far enough beyond the window that a pitched horizon still fills it.
constexpr double beyond = 400.0;
// Pitch beyond a right angle shows as straight up or down.
constexpr double pitchShownLimit = 90.0;

constexpr QColor sky{ 0x2c, 0x84, 0xd6 };
constexpr QColor ground{ 0x8a, 0x55, 0x24 };
constexpr QColor ringSky{ 0x1f, 0x66, 0xab };
constexpr QColor ringGround{ 0x6a, 0x40, 0x1a };
constexpr QColor windowEdge{ 0x10, 0x10, 0x10 };
constexpr QColor stand{ 0x2a, 0x2c, 0x30 };

constexpr double horizonLineWidth = 1.6;
constexpr double rungWidth = 1.4;
constexpr double longRungHalf = 20.0;
constexpr double shortRungHalf = 10.0;
constexpr double rungNumberGap = 3.0;
constexpr int rungNumberSize = 9; // face units

constexpr double bankMarkOuter = cardRadius - 1.0;
constexpr double shortBankMarkInner = 84.0;
constexpr double longBankMarkInner = 77.0;
constexpr double bankMarkWidth = 1.8;
constexpr double longBankMarkWidth = 2.4;
// The 45-degree marks are small triangles, as on many instruments.
constexpr double diagonalMarkHalf = 2.6;
constexpr double diagonalMarkDepth = 6.0;
// The card's zero index points inwards from the rim; the fixed pointer points outwards
// from the window's edge, and the two meet when the wings are level.
constexpr double indexApex = 80.5;
constexpr double indexHalf = 5.0;
constexpr double pointerBase = windowRadius + 1.0;
constexpr double pointerHalf = 5.0;

// The fixed aircraft symbol: two wings with their inner ends turned down, a centre dot,
// on a stand that rises from the bottom of the case.
constexpr double wingInner = 16.0;
constexpr double wingOuter = 52.0;
constexpr double wingHalfThickness = 2.2;
constexpr double wingTabDepth = 7.0;
constexpr double wingTabWidth = 4.0;
constexpr double centreDotRadius = 3.6;
constexpr double standTopHalf = 3.0;
constexpr double standTop = 8.0;
constexpr double standBottomHalf = 16.0;

// The bank's cue arc runs just inside the scale.
constexpr double bankCueRadius = 75.0;

// A point at an angle clockwise from straight up, at a distance from the centre.
QPointF polar(double degreesFromTop, double radius)
{
    const double radians = qDegreesToRadians(degreesFromTop);
    return { radius * std::sin(radians), -radius * std::cos(radians) };
}

// In card units, the card turned and unpitched: the ring's two halves and its scale.
void paintCardRing(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(ringSky);
    painter.drawRect(QRectF(-cardRadius, -cardRadius, 2 * cardRadius, cardRadius));
    painter.setBrush(ringGround);
    painter.drawRect(QRectF(-cardRadius, 0, 2 * cardRadius, cardRadius));

    painter.setBrush(Qt::NoBrush);
    for (double degrees : bankScaleDegrees) {
        for (double side : { -1.0, 1.0 }) {
            const double at = side * degrees;
            if (degrees == 45.0) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colours::marking);
                const double across = qRadiansToDegrees(diagonalMarkHalf / bankMarkOuter);
                painter.drawPath(triangle(polar(at, bankMarkOuter - diagonalMarkDepth),
                                          polar(at - across, bankMarkOuter),
                                          polar(at + across, bankMarkOuter)));
                painter.setBrush(Qt::NoBrush);
                continue;
            }
            const bool isLong = degrees == 30.0 || degrees == 60.0;
            painter.setPen(QPen(colours::marking, isLong ? longBankMarkWidth : bankMarkWidth,
                                Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(polar(at, isLong ? longBankMarkInner : shortBankMarkInner),
                             polar(at, bankMarkOuter));
        }
    }
}

QPainterPath zeroIndex()
{
    const double across = qRadiansToDegrees(indexHalf / bankMarkOuter);
    return triangle(polar(0, indexApex), polar(-across, bankMarkOuter),
                    polar(across, bankMarkOuter));
}

QPainterPath bankPointer()
{
    const double across = qRadiansToDegrees(pointerHalf / pointerBase);
    return triangle(polar(0, indexApex - 0.5), polar(-across, pointerBase),
                    polar(across, pointerBase));
}

QPainterPath horizonLine()
{
    QPainterPath path;
    path.moveTo(-windowRadius, 0);
    path.lineTo(windowRadius, 0);
    return path;
}

// In card units, moved by pitch: sky, ground, the horizon line and the ladder.
void paintHorizon(QPainter &painter, bool markPitch)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRect(QRectF(-beyond, -beyond, 2 * beyond, beyond));
    painter.setBrush(ground);
    painter.drawRect(QRectF(-beyond, 0, 2 * beyond, beyond));

    painter.setFont(markingFont(rungNumberSize));
    for (double degrees = pitchLadderStepDegrees; degrees <= pitchLadderLimitDegrees;
         degrees += pitchLadderStepDegrees) {
        const bool numbered = std::fmod(degrees, pitchLadderNumberedEvery) == 0.0;
        const double half = numbered ? longRungHalf : shortRungHalf;
        painter.setPen(QPen(colours::marking, rungWidth, Qt::SolidLine, Qt::FlatCap));
        for (double side : { -1.0, 1.0 }) {
            const double y = -side * degrees * pitchUnitsPerDegree;
            painter.drawLine(QPointF(-half, y), QPointF(half, y));
            if (!numbered)
                continue;
            const QString number = QString::number(int(degrees));
            const QRectF box(0, y - rungNumberSize, 2 * rungNumberSize, 2 * rungNumberSize);
            painter.drawText(box.translated(half + rungNumberGap, 0),
                             Qt::AlignLeft | Qt::AlignVCenter, number);
            painter.drawText(box.translated(-half - rungNumberGap - box.width(), 0),
                             Qt::AlignRight | Qt::AlignVCenter, number);
        }
    }

    if (markPitch) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours::cueHalo, horizonLineWidth + 2 * (cueBand + cueHalo)));
        painter.drawPath(horizonLine());
        painter.setPen(QPen(colours::cueMark, horizonLineWidth + 2 * cueBand));
        painter.drawPath(horizonLine());
    }
    painter.setPen(QPen(colours::marking, horizonLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(horizonLine());
}

QPainterPath aircraftSymbol()
{
    QPainterPath symbol;
    symbol.addEllipse(QPointF(), centreDotRadius, centreDotRadius);
    for (double side : { -1.0, 1.0 }) {
        const double inner = side * wingInner;
        const double outer = side * wingOuter;
        QPainterPath wing;
        wing.addRoundedRect(QRectF(QPointF(std::min(inner, outer), -wingHalfThickness),
                                   QPointF(std::max(inner, outer), wingHalfThickness)),
                            wingHalfThickness, wingHalfThickness);
        const double tabOuter = inner + side * wingTabWidth;
        QPainterPath tab;
        tab.addRoundedRect(QRectF(QPointF(std::min(inner, tabOuter), -wingHalfThickness),
                                  QPointF(std::max(inner, tabOuter), wingTabDepth)),
                           wingTabWidth / 2, wingTabWidth / 2);
        symbol = symbol.united(wing.united(tab));
    }
    return symbol;
}

void paintStand(QPainter &painter)
{
    QPainterPath path;
    path.moveTo(-standTopHalf, standTop);
    path.lineTo(standTopHalf, standTop);
    path.lineTo(standBottomHalf, cardRadius);
    path.lineTo(-standBottomHalf, cardRadius);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(stand);
    painter.drawPath(path);
}

// The arc from the card's zero index to the fixed pointer: the bank, read on the scale.
void paintBankArc(QPainter &painter, double bankDegrees)
{
    QPainterPath arc;
    const QRectF circle(-bankCueRadius, -bankCueRadius, 2 * bankCueRadius, 2 * bankCueRadius);
    // Qt's arcs run counter-clockwise from three o'clock; the zero index has turned
    // counter-clockwise from the top by the bank.
    arc.arcMoveTo(circle, 90.0);
    arc.arcTo(circle, 90.0, bankDegrees);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours::cueHalo, 2 * (cueBand + cueHalo), Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    painter.setPen(QPen(colours::cueMark, 2 * cueBand, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
}

} // namespace

double pixelsPerPitchDegree(const QRectF &face)
{
    return pitchUnitsPerDegree * faceScale(face);
}

void paintAttitudeIndicator(QPainter &painter, const QRectF &face, double pitchDegrees,
                            double bankDegrees, const Marks &marks)
{
    const double pitch = std::clamp(finiteDegrees(pitchDegrees), -pitchShownLimit, pitchShownLimit);
    const double bank = std::remainder(finiteDegrees(bankDegrees), 360.0);

    painter.save();
    enterFace(painter, face);
    paintCase(painter);

    QPainterPath card;
    card.addEllipse(QPointF(), cardRadius, cardRadius);
    QPainterPath window;
    window.addEllipse(QPointF(), windowRadius, windowRadius);

    // The card turns the other way from the aircraft.
    painter.save();
    painter.setClipPath(card);
    painter.rotate(-bank);
    paintCardRing(painter);
    painter.save();
    painter.setClipPath(window, Qt::IntersectClip);
    painter.translate(0, pitch * pitchUnitsPerDegree);
    paintHorizon(painter, marks.pitch);
    painter.restore();
    paintOutlined(painter, zeroIndex(), colours::marking, marks.bank);
    painter.restore();

    painter.setPen(QPen(windowEdge, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(), windowRadius, windowRadius);

    if (marks.bank)
        paintBankArc(painter, bank);
    paintStand(painter);
    paintOutlined(painter, bankPointer(), colours::symbol, marks.bank);
    paintOutlined(painter, aircraftSymbol(), colours::symbol, marks.pitch);
    painter.restore();
}

} // namespace instruments

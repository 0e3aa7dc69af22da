// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Altimeter.h"

#include "Dial.h"
#include "Face.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace instruments {

namespace {

constexpr double highestFeet = 99999.0;

constexpr double markOuter = 89.0;
constexpr double markInner = 83.0;
constexpr double longMarkInner = 76.0;
constexpr double markWidth = 1.2;
constexpr double longMarkWidth = 2.2;
constexpr double numberCentre = 64.0;
constexpr int numberSize = 16;
constexpr int unitSize = 8;

// Each pointer has its own length and width, so that the three read apart: the
// ten-thousands one reaches past the others' tips to the marks, with its triangle there.
constexpr double hundredsLength = 78.0;
constexpr double hundredsBase = 5.0;
constexpr double thousandsLength = 50.0;
constexpr double thousandsBase = 10.0;
constexpr double tenThousandsLength = 84.0;
constexpr double tenThousandsWidth = 1.4;
constexpr double triangleTip = 93.0;
constexpr double triangleHalf = 4.0;
constexpr double tail = 10.0;
constexpr double hubRadius = 6.0;

void paintScale(QPainter &painter)
{
    const int marks = int(1000.0 / altimeterMarkEveryFeet);
    for (int i = 0; i < marks; ++i) {
        const double feet = i * altimeterMarkEveryFeet;
        const bool isLong = std::fmod(feet, altimeterLongMarkEveryFeet) == 0.0;
        const double at = feet * 360.0 / 1000.0;
        paintRadialMark(painter, at, isLong ? longMarkInner : markInner, markOuter,
                        isLong ? longMarkWidth : markWidth, colours::marking);
        if (isLong)
            paintLabel(painter, onDial(at, numberCentre), QString::number(int(feet / 100)),
                       numberSize, colours::marking);
    }
    paintLabel(painter, QPointF(0, -34), QStringLiteral("100 FEET"), unitSize, colours::marking);
    paintLabel(painter, QPointF(0, 34), QStringLiteral("ALT"), unitSize, colours::marking);
}

QPainterPath tenThousandsPointer()
{
    QPainterPath line;
    line.addRect(QRectF(-tenThousandsWidth / 2, -tenThousandsLength, tenThousandsWidth,
                        tenThousandsLength + tail));
    return line.united(triangle(QPointF(0, -triangleTip),
                                QPointF(-triangleHalf, -tenThousandsLength),
                                QPointF(triangleHalf, -tenThousandsLength)));
}

void paintPointer(QPainter &painter, double degrees, const QPainterPath &path, bool marked)
{
    painter.save();
    painter.rotate(degrees);
    paintOutlined(painter, path, colours::symbol, marked);
    painter.restore();
}

} // namespace

AltimeterPointers altimeterPointers(double feet)
{
    const double shown = std::clamp(std::isfinite(feet) ? feet : 0.0, 0.0, highestFeet);
    AltimeterPointers pointers;
    pointers.hundredsDegrees = std::fmod(shown, 1000.0) * 360.0 / 1000.0;
    pointers.thousandsDegrees = std::fmod(shown, 10000.0) * 360.0 / 10000.0;
    pointers.tenThousandsDegrees = shown * 360.0 / 100000.0;
    return pointers;
}

void paintAltimeter(QPainter &painter, const QRectF &face, double feet, bool marked)
{
    if (faceScale(face) <= 0)
        return;
    const AltimeterPointers pointers = altimeterPointers(feet);
    painter.save();
    enterFace(painter, face);
    paintDial(painter);
    paintScale(painter);
    paintPointer(painter, pointers.tenThousandsDegrees, tenThousandsPointer(), marked);
    paintPointer(painter, pointers.thousandsDegrees, needle(thousandsLength, thousandsBase, tail),
                 marked);
    paintPointer(painter, pointers.hundredsDegrees, needle(hundredsLength, hundredsBase, tail),
                 marked);
    paintHub(painter, hubRadius);
    painter.restore();
}

} // namespace instruments

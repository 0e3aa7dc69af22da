// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRectF>

class QPainter;

// The heading indicator: a compass card that turns under a fixed lubber line at the top
// and a fixed aircraft symbol pointing up. The heading flown stands under the lubber line;
// flying east, north is on the left.
namespace instruments {

// The card's marks: a short one every 5 degrees, a long one every 10, and every 30 a
// letter (N, E, S, W) or the heading in tens of degrees (3, 6, 12 ... 33).
inline constexpr double headingMarkEvery = 5.0;
inline constexpr double headingLongMarkEvery = 10.0;
inline constexpr double headingLabelEvery = 30.0;

// Draws the instrument on the largest circle that fits face. The heading is in degrees
// clockwise from north, any value (it is taken modulo 360); one that is not finite is 0.
// Marked, the lubber line the heading is read under wears the feedback's cue mark.
void paintHeadingIndicator(QPainter &painter, const QRectF &face, double headingDegrees,
                           bool marked = false);

} // namespace instruments

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

// An outside view of a small aircraft in one of the nine attitudes: seen from behind,
// a little above and a little to its right, against a horizon fixed to the world.
namespace attitude {

enum class Pitch { NoseUp, Level, NoseDown };
enum class Bank { Left, WingsLevel, Right };

inline constexpr double pitchDegrees = 15.0;
inline constexpr double bankDegrees = 30.0;

// Where the parts that tell the attitude land on a picture of the given size.
struct View
{
    QPointF nose;
    QPointF tail;
    QPointF leftWingtip;
    QPointF rightWingtip;
    double horizonY = 0;
};

View viewOf(Pitch pitch, Bank bank, QSize size);

QImage draw(Pitch pitch, Bank bank, QSize size);

// The four-letter code that names the attitude's picture file ("NUTL" ... "NDTR").
QString codeOf(Pitch pitch, Bank bank);

} // namespace attitude

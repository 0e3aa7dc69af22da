// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

// What the trainer's pages word and colour alike.
namespace trainer {

// Colours that read on the window's background; a verdict says it in words as well.
inline constexpr QRgb rightColour = 0xff1b7d2c;
inline constexpr QRgb wrongColour = 0xffb3261e;

// The text with its first letter in capitals: "Nose pitched up".
QString capitalised(QString text);
// A duration in seconds with one decimal, in the language's numbers: "1.5 s".
QString seconds(qint64 millis);
// A countdown rounds up: it shows 0.0 only when the time is up.
QString secondsLeft(qint64 millis);
// One of the panel's six in a sentence, by its place in the panel's order: "the airspeed
// indicator" ...
QString instrumentName(int place);

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Aircraft.h"
#include "Attitudes.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <array>

// An outside view of a small aircraft in one of the nine attitudes, as a chase pilot sees
// it: from behind and to the right, at the aircraft's own height, so that the nose stands
// above, on or below the horizon, and the horizon stays level in every picture.
namespace pictures {

inline constexpr double pitchDegrees = 20.0;
inline constexpr double bankDegrees = 45.0;

// The pictures are drawn at twice the enlarged picture area: sharp in both windows, and on
// screens of twice the density too.
inline constexpr QSize drawnSize(2 * 529, 2 * 497);

// Where the points that tell the attitude land on a picture.
struct View
{
    QPointF nose;
    QPointF tail;
    QPointF leftWingtip;
    QPointF rightWingtip;
    double horizonY = 0;
};

struct Picture
{
    QImage image;
    QImage parts; // Format_Grayscale8: the Part each pixel shows most of
};

// The world and the camera for one picture size; the sky and the ground are drawn once
// and shared by the nine pictures.
class Scene
{
public:
    explicit Scene(QSize size = drawnSize);

    QSize size() const { return m_size; }
    View viewOf(attitudes::Attitude attitude) const;
    Picture render(attitudes::Attitude attitude) const;
    QImage draw(attitudes::Attitude attitude) const { return render(attitude).image; }

private:
    QSize m_size;
    QImage m_background;
    QImage m_backgroundParts;
};

inline QImage draw(attitudes::Attitude attitude, QSize size = drawnSize)
{
    return Scene(size).draw(attitude);
}

// The nine pictures side by side, each squeezed to cell as the compact window shows it,
// captioned with its two answers.
QImage contactSheet(const std::array<QImage, attitudes::attitudeCount> &pictures, QSize cell);

} // namespace pictures

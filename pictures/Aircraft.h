// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Geometry.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace pictures {

// What a pixel of a picture shows; the sky and the ground are the background.
enum class Part : quint8 { Sky, Ground, Fuselage, Canopy, Wing, Tailplane, Fin, Light };

struct Vertex
{
    Vec position; // body axes, the origin on the wing's quarter chord
    Vec normal;
};

struct Triangle
{
    std::array<Vertex, 3> corners;
    Part part = Part::Fuselage;
};

// A small low-wing trainer, about 8.7 units long with a 10-unit wingspan.
namespace aircraft {

inline constexpr Vec nose{ 0, 0, 4.0 }; // the spinner's tip, on the fuselage's axis
inline constexpr Vec tail{ 0, 0.22, -4.7 };
inline constexpr double halfSpan = 5.0;
inline constexpr double dihedralDegrees = 8.0;
inline constexpr double wingRootY = -0.45;
inline constexpr double lightRadius = 0.17;
// The navigation lights: red on the left wingtip, green on the right, white on the tail; the
// wingtip lights sit on the tips' trailing corners, where a camera behind sees them.
inline constexpr Vec leftLight{ -halfSpan - 0.12, 0.25, -0.92 };
inline constexpr Vec rightLight{ halfSpan + 0.12, 0.25, -0.92 };
inline constexpr Vec tailLight{ 0, 0.24, -4.78 };

std::vector<Triangle> model();

} // namespace aircraft

} // namespace pictures

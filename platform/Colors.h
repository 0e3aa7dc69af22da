// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace platform {

// Fixed colours, named as the form's design names them.
inline constexpr QRgb clGreen = 0xff008000;
inline constexpr QRgb clRed = 0xffff0000;
inline constexpr QRgb clWhite = 0xffffffff;

} // namespace platform

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// A picture stretched to `target` device pixels, proportions not kept, in Format_RGB32,
// or Format_ARGB32_Premultiplied when the picture has an alpha channel: the formats the
// raster paint engine copies without converting. Shrinking averages every source pixel
// (whole blocks first, then bilinear filtering for what is left, under twice); growing
// filters bilinearly. Each source pixel is read about once, so the cost follows the
// picture's size at a small fraction of what decoding it costs.
// `recycled` lends its memory when it is unshared and of the result's size and format.
QImage stretched(const QImage &picture, QSize target, QImage recycled = QImage());

// The format stretched() gives the picture.
QImage::Format stretchedFormat(const QImage &picture);

// The same written into `into`, whose size is the target and whose format is
// stretchedFormat(picture): false, and `into` left as it was, if that is not so or the
// picture is null; false too if memory for an intermediate step runs out.
bool stretchInto(const QImage &picture, QImage &into);

} // namespace platform

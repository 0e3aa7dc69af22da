// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>

#include <vector>

namespace fixture {

// Windows bitmap files built byte by byte, to show the loader each form and each fault.
struct BmpSpec
{
    quint32 headerSize = 40; // 12 (OS/2 core), 40, 108 or 124
    qint32 width = 4;
    qint32 height = 3; // negative: rows top-down
    quint16 planes = 1;
    quint16 bitCount = 24;
    quint32 compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    std::vector<QRgb> palette;
    std::vector<quint32> masks; // red, green, blue for bit fields; alpha too in a V4 header
    QByteArray pixels; // the encoded pixel array
    qint64 pixelOffset = -1; // -1: right after the header, masks and palette
};

QByteArray buildBmp(const BmpSpec &spec);

// The test picture every valid form encodes: colour of pixel x, y from a fixed pattern.
QRgb patternColour(int x, int y, int colours);

// A valid file of the given form that encodes the test picture at width x height.
BmpSpec patternBmp(int bitCount, quint32 compression, int width, int height,
                   quint32 headerSize = 40);

// Opaque noise, the same for the same seed: a pixel taken from the wrong place is far off.
QImage noisePicture(QSize size, quint32 seed);

} // namespace fixture

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "BmpBuilder.h"

#include <QRandomGenerator>

#include <QtEndian>

#include <cstdlib>

namespace fixture {

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

const QRgb patternPalette[] = { qRgb(0, 0, 0),     qRgb(248, 0, 0),    qRgb(0, 248, 0),
                                qRgb(0, 0, 248),   qRgb(248, 248, 0),  qRgb(0, 248, 248),
                                qRgb(248, 0, 248), qRgb(248, 248, 248) };

int patternIndex(int x, int y, int colours)
{
    return (x + 3 * y) % colours;
}

} // namespace

QRgb patternColour(int x, int y, int colours)
{
    return patternPalette[patternIndex(x, y, colours)];
}

QByteArray buildBmp(const BmpSpec &spec)
{
    QByteArray info;
    put32(info, spec.headerSize);
    if (spec.headerSize == 12) {
        put16(info, quint16(spec.width));
        put16(info, quint16(spec.height));
        put16(info, spec.planes);
        put16(info, spec.bitCount);
    } else {
        put32(info, quint32(spec.width));
        put32(info, quint32(spec.height));
        put16(info, spec.planes);
        put16(info, spec.bitCount);
        put32(info, spec.compression);
        put32(info, quint32(spec.pixels.size()));
        put32(info, 2835);
        put32(info, 2835);
        put32(info, quint32(spec.palette.size()));
        put32(info, 0);
        if (spec.headerSize >= 108) {
            for (size_t i = 0; i < 4; ++i) // red, green, blue, alpha
                put32(info, i < spec.masks.size() ? spec.masks[i] : 0);
            put32(info, 0x73524742); // sRGB
            info.append(QByteArray(int(spec.headerSize) - info.size(), '\0'));
        }
    }
    if (spec.headerSize == 40 && spec.compression == 3)
        for (quint32 mask : spec.masks)
            put32(info, mask);
    for (QRgb colour : spec.palette) {
        info.append(char(qBlue(colour)));
        info.append(char(qGreen(colour)));
        info.append(char(qRed(colour)));
        if (spec.headerSize != 12)
            info.append('\0');
    }

    const qint64 offset = spec.pixelOffset >= 0 ? spec.pixelOffset : 14 + info.size();
    QByteArray file("BM");
    put32(file, quint32(14 + info.size() + spec.pixels.size()));
    put32(file, 0);
    put32(file, quint32(offset));
    file += info;
    file += spec.pixels;
    return file;
}

BmpSpec patternBmp(int bitCount, quint32 compression, int width, int height, quint32 headerSize)
{
    BmpSpec spec;
    spec.headerSize = headerSize;
    spec.width = width;
    spec.height = height;
    spec.bitCount = quint16(bitCount);
    spec.compression = compression;
    const int rows = std::abs(height);
    const int colours = bitCount == 1 ? 2 : bitCount == 4 ? 8 : 8;
    if (bitCount <= 8) {
        spec.palette.assign(std::begin(patternPalette), std::begin(patternPalette) + colours);
        if (headerSize == 12) // the core header's colour table is always full
            spec.palette.resize(size_t(1) << bitCount, qRgb(0, 0, 0));
    }
    if (compression == 3)
        spec.masks = bitCount == 16 ? std::vector<quint32>{ 0xF800, 0x07E0, 0x001F }
                                    : std::vector<quint32>{ 0x00FF0000, 0x0000FF00, 0x000000FF };

    // File rows run bottom-up unless the height is negative.
    for (int r = 0; r < rows; ++r) {
        const int y = height > 0 ? rows - 1 - r : r;
        QByteArray row;
        if (compression == 1 || compression == 2) {
            // Runs of one pixel each in encoded mode, then end of line.
            for (int x = 0; x < width; ++x) {
                const int index = patternIndex(x, y, colours);
                row.append(char(1));
                row.append(char(compression == 1 ? index : (index << 4) | index));
            }
            row.append('\0').append('\0');
            spec.pixels += row;
            continue;
        }
        quint32 bits = 0;
        int bitsUsed = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb c = patternColour(x, y, colours);
            const int index = patternIndex(x, y, colours);
            switch (bitCount) {
            case 1:
            case 4:
            case 8:
                bits = (bits << bitCount) | quint32(index);
                bitsUsed += bitCount;
                if (bitsUsed == 8) {
                    row.append(char(bits));
                    bits = 0;
                    bitsUsed = 0;
                }
                break;
            case 16:
                if (compression == 3)
                    put16(row,
                          quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5)
                                  | (qBlue(c) >> 3)));
                else
                    put16(row,
                          quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5)
                                  | (qBlue(c) >> 3)));
                break;
            case 24:
                row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                break;
            case 32:
                row.append(char(qBlue(c)))
                        .append(char(qGreen(c)))
                        .append(char(qRed(c)))
                        .append('\0');
                break;
            }
        }
        if (bitsUsed > 0)
            row.append(char(bits << (8 - bitsUsed)));
        while (row.size() % 4 != 0)
            row.append('\0');
        spec.pixels += row;
    }
    if (compression == 1 || compression == 2)
        spec.pixels.append('\0').append('\1');
    return spec;
}

QImage noisePicture(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return picture;
}

} // namespace fixture

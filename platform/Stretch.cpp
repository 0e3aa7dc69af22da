// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Four 16-bit channel sums side by side, added in one go.
using Lanes = quint64;

// With what is left over, a block has at most 15 x 15 pixels: every sum stays below 2^16.
constexpr int maxBlock = 8;

// The hot loops are built twice, for processors with AVX2 (twice the bytes to an
// instruction) and for any x86-64; the loader picks one at start. Sanitizers get one.
#if defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define QUORB_SANITIZED
#  endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#  define QUORB_SANITIZED
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUORB_SANITIZED)
#  define QUORB_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#  define QUORB_VECTOR_CLONES
#endif

QUORB_VECTOR_CLONES
void addBytes(const uchar *row, quint16 *sums, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        sums[i] += row[i];
}

// Each sum divided by n, rounded, to within a level (exact below 17 pixels to a block):
// multiplying by 2^16 / n, rounded up, keeps it in 16-bit lanes.
QUORB_VECTOR_CLONES
void divideBytes(const quint16 *sums, uchar *out, size_t count, int n)
{
    if (n == 1) {
        for (size_t i = 0; i < count; ++i)
            out[i] = uchar(sums[i]);
        return;
    }
    const quint16 half = quint16(n / 2);
    const quint32 inverse = quint32((65536 + n - 1) / n);
    for (size_t i = 0; i < count; ++i)
        out[i] = uchar((quint16(sums[i] + half) * inverse) >> 16);
}

Lanes lanesAt(const quint16 *sums, size_t pixel)
{
    Lanes lanes;
    std::memcpy(&lanes, sums + 4 * pixel, sizeof lanes);
    return lanes;
}

// Sums of `width` pixels at a time across a row of column sums.
template <int width>
void sumAcross(const quint16 *columns, quint16 *blocks, size_t count)
{
    for (size_t x = 0; x < count; ++x) {
        Lanes sum = 0;
        for (int i = 0; i < width; ++i)
            sum += lanesAt(columns, x * width + size_t(i));
        std::memcpy(blocks + 4 * x, &sum, sizeof sum);
    }
}

void sumAcross(const quint16 *columns, quint16 *blocks, size_t count, int width)
{
    switch (width) {
    case 1:
        std::memcpy(blocks, columns, 8 * count);
        return;
    case 2:
        return sumAcross<2>(columns, blocks, count);
    case 3:
        return sumAcross<3>(columns, blocks, count);
    case 4:
        return sumAcross<4>(columns, blocks, count);
    }
    for (size_t x = 0; x < count; ++x) {
        Lanes sum = 0;
        for (int i = 0; i < width; ++i)
            sum += lanesAt(columns, x * size_t(width) + size_t(i));
        std::memcpy(blocks + 4 * x, &sum, sizeof sum);
    }
}

// Averages blocks of blockWidth x blockHeight pixels into one; the last block of a row or
// column also takes what is left over, so that no block stands for fewer pixels than the
// rest. Rows are handled as bytes, each channel alike: a block's rows are summed down,
// the column sums summed across (a pixel's four channels to a 64-bit word), and the sums
// divided.
QImage blockAverages(const QImage &source, int blockWidth, int blockHeight)
{
    const int sourceWidth = source.width();
    const int width = std::max(1, sourceWidth / blockWidth);
    const int height = std::max(1, source.height() / blockHeight);
    QImage result(width, height, source.format());
    if (result.isNull())
        return result;
    const int lastWidth = sourceWidth - (width - 1) * blockWidth;
    std::vector<quint16> columns(size_t(4 * sourceWidth));
    std::vector<quint16> blocks(size_t(4 * width));
    for (int y = 0; y < height; ++y) {
        const int top = y * blockHeight;
        const int rows = y + 1 < height ? blockHeight : source.height() - top;
        std::fill(columns.begin(), columns.end(), 0);
        for (int row = top; row < top + rows; ++row)
            addBytes(source.constScanLine(row), columns.data(), columns.size());
        sumAcross(columns.data(), blocks.data(), size_t(width - 1), blockWidth);
        uchar *out = result.scanLine(y);
        divideBytes(blocks.data(), out, size_t(4 * (width - 1)), blockWidth * rows);
        Lanes sum = 0;
        for (int i = 0; i < lastWidth; ++i)
            sum += lanesAt(columns.data(), size_t((width - 1) * blockWidth + i));
        std::memcpy(blocks.data() + 4 * (width - 1), &sum, sizeof sum);
        divideBytes(blocks.data() + 4 * (width - 1), out + 4 * (width - 1), 4, lastWidth * rows);
    }
    return result;
}

// Where each target pixel's centre falls between two source pixels, and the second's
// weight out of 256.
struct Tap
{
    int first = 0, second = 0;
    quint16 secondWeight = 0;
};

std::vector<Tap> bilinearTaps(int sourceLength, int targetLength)
{
    std::vector<Tap> taps(static_cast<size_t>(targetLength));
    const double scale = double(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        const double at = std::clamp((i + 0.5) * scale - 0.5, 0.0, double(sourceLength - 1));
        Tap &tap = taps[size_t(i)];
        tap.first = int(at);
        tap.second = std::min(tap.first + 1, sourceLength - 1);
        tap.secondWeight = quint16(std::lround((at - tap.first) * 256));
        if (tap.secondWeight == 256) {
            tap.first = tap.second;
            tap.secondWeight = 0;
        }
    }
    return taps;
}

// a + (b - a) * weight / 256 for each channel, rounded: two channels at a time, each in a
// 16-bit half of a 32-bit word.
quint32 interpolate(quint32 a, quint32 b, quint32 weight)
{
    constexpr quint32 mask = 0x00ff00ffu, half = 0x00800080u;
    const quint32 rb = ((a & mask) * (256 - weight) + (b & mask) * weight + half) >> 8 & mask;
    const quint32 ag =
            (((a >> 8) & mask) * (256 - weight) + ((b >> 8) & mask) * weight + half) & ~mask;
    return rb | ag;
}

QUORB_VECTOR_CLONES
void blendRows(const quint32 *a, const quint32 *b, quint32 weight, quint32 *out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = interpolate(a[i], b[i], weight);
}

QUORB_VECTOR_CLONES
void blendEach(const quint32 *a, const quint32 *b, const quint32 *weights, quint32 *out,
               size_t count)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = interpolate(a[i], b[i], weights[i]);
}

// Bilinear filtering into `result`, a target row at a time: the two source rows it lies
// between are blended, then the two pixels of that row each target pixel lies between.
void bilinear(const QImage &source, QImage &result)
{
    const std::vector<Tap> down = bilinearTaps(source.height(), result.height());
    const std::vector<Tap> across = bilinearTaps(source.width(), result.width());
    std::vector<qint32> firsts, seconds;
    std::vector<quint32> weights;
    for (const Tap &tap : across) {
        firsts.push_back(tap.first);
        seconds.push_back(tap.second);
        weights.push_back(tap.secondWeight);
    }
    const size_t sourceWidth = size_t(source.width());
    const size_t width = size_t(result.width());
    std::vector<quint32> blended(sourceWidth), lefts(width), rights(width);
    const auto pixels = [](const QImage &image, int y) {
        return reinterpret_cast<const quint32 *>(image.constScanLine(y));
    };
    for (int y = 0; y < result.height(); ++y) {
        const Tap &tap = down[size_t(y)];
        const quint32 *row = pixels(source, tap.first);
        if (tap.secondWeight != 0) {
            blendRows(row, pixels(source, tap.second), tap.secondWeight, blended.data(),
                      sourceWidth);
            row = blended.data();
        }
        auto *out = reinterpret_cast<quint32 *>(result.scanLine(y));
        if (sourceWidth == width)
            std::memcpy(out, row, 4 * width);
        else {
            // Gathered apart, so that the blend runs over whole vectors.
            for (size_t x = 0; x < width; ++x) {
                lefts[x] = row[firsts[x]];
                rights[x] = row[seconds[x]];
            }
            blendEach(lefts.data(), rights.data(), weights.data(), out, width);
        }
    }
}

} // namespace

QImage stretched(const QImage &picture, QSize target, QImage recycled)
{
    if (picture.isNull() || target.isEmpty())
        return QImage();
    const QImage::Format format =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage source = picture.convertToFormat(format);
    while (source.width() >= 2 * target.width() || source.height() >= 2 * target.height()) {
        source = blockAverages(source, std::clamp(source.width() / target.width(), 1, maxBlock),
                               std::clamp(source.height() / target.height(), 1, maxBlock));
        if (source.isNull())
            return source;
    }
    if (source.size() == target)
        return source;
    QImage result = std::move(recycled);
    if (result.size() != target || result.format() != format || !result.isDetached())
        result = QImage(target, format);
    if (!result.isNull())
        bilinear(source, result);
    return result;
}

} // namespace platform

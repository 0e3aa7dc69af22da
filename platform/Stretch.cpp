// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#  include <immintrin.h>
#endif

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

// The same for every byte of two rows: in 16-bit lanes, as a sum stays below 2^16.
QUORB_VECTOR_CLONES
void blendRows(const uchar *a, const uchar *b, quint16 weight, uchar *out, size_t count)
{
    const quint16 keep = quint16(256 - weight);
    for (size_t i = 0; i < count; ++i)
        out[i] = uchar(quint16(a[i] * keep + b[i] * weight + 128) >> 8);
}

// Each target pixel from the two pixels of `row` it lies between.
void blendAcross(const quint32 *row, const qint32 *firsts, const quint32 *weights, quint32 *out,
                 size_t count)
{
    for (size_t x = 0; x < count; ++x) {
        const qint32 first = firsts[x];
        // A last pixel's taps are one pixel twice; its weight is 0, but the read must stay
        // in the row.
        out[x] = interpolate(row[first], row[first + (weights[x] != 0)], weights[x]);
    }
}

// Chosen at run time, not by the loader, so sanitizer builds check this path too.
#if defined(__x86_64__) && defined(__GNUC__)
#  define QUORB_AVX2_ACROSS
[[gnu::target("avx2")]] __m256i load(const void *at)
{
    return _mm256_loadu_si256(static_cast<const __m256i *>(at));
}

// Eight pixels of `from`, each at its offset, below 16.
[[gnu::target("avx2")]] __m256i pick(const quint32 *from, __m256i offset)
{
    const __m256i low = _mm256_permutevar8x32_epi32(load(from), offset);
    const __m256i high = _mm256_permutevar8x32_epi32(load(from + 8), offset);
    return _mm256_blendv_epi8(low, high, _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(7)));
}

// first * keep + second * weight + half a level, for every other byte.
[[gnu::target("avx2")]] __m256i weighed(__m256i first, __m256i second, __m256i keep, __m256i weight)
{
    const __m256i mask = _mm256_set1_epi32(0x00ff00ff);
    return _mm256_add_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(first, mask), keep),
                             _mm256_mullo_epi16(_mm256_and_si256(second, mask), weight)),
            _mm256_set1_epi32(0x00800080));
}

// Eight target pixels at a time with AVX2, for a row padded with 16 pixels: the pixels
// they lie between are picked by permutes from the 16 source pixels at their first tap
// (gather instructions are slow on processors with the recent mitigations). Each 16-bit
// half of a channel pair's product stays below 2^16, so 16-bit multiplies give what
// interpolate() gives. `offsets`: each first tap less its group's first.
[[gnu::target("avx2")]] void blendAcrossAvx2(const quint32 *row, const qint32 *firsts,
                                             const qint32 *offsets, const quint32 *weights,
                                             quint32 *out, size_t count)
{
    const __m256i mask = _mm256_set1_epi32(0x00ff00ff);
    size_t x = 0;
    for (; x + 8 <= count; x += 8) {
        const quint32 *from = row + firsts[x];
        const __m256i offset = load(offsets + x);
        const __m256i a = pick(from, offset);
        const __m256i b = pick(from + 1, offset);
        const __m256i weight32 = load(weights + x);
        const __m256i weight = _mm256_or_si256(weight32, _mm256_slli_epi32(weight32, 16));
        const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
        const __m256i rb =
                _mm256_and_si256(_mm256_srli_epi16(weighed(a, b, keep, weight), 8), mask);
        const __m256i ag = _mm256_andnot_si256(
                mask, weighed(_mm256_srli_epi32(a, 8), _mm256_srli_epi32(b, 8), keep, weight));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_or_si256(rb, ag));
    }
    blendAcross(row, firsts + x, weights + x, out + x, count - x);
}
#endif

// Bilinear filtering into `result`, a target row at a time: the two source rows it lies
// between are blended, then the two pixels of that row each target pixel lies between.
void bilinear(const QImage &source, QImage &result)
{
    const std::vector<Tap> down = bilinearTaps(source.height(), result.height());
    const size_t sourceWidth = size_t(source.width());
    const size_t width = size_t(result.width());
    std::vector<qint32> firsts, offsets;
    std::vector<quint32> weights;
    for (const Tap &tap : bilinearTaps(source.width(), result.width())) {
        firsts.push_back(tap.first);
        weights.push_back(tap.secondWeight);
    }
    // Eight target pixels whose first taps lie within 16 source pixels can be picked by
    // permutes; under twice the target's width they always do.
    bool permutable = true;
    for (size_t x = 0; x < width; ++x) {
        offsets.push_back(firsts[x] - firsts[x - x % 8]);
        permutable = permutable && offsets.back() < 16;
    }
    constexpr size_t padding = 16;
    std::vector<quint32> blended(sourceWidth + padding);
    for (int y = 0; y < result.height(); ++y) {
        const Tap &tap = down[size_t(y)];
        const uchar *first = source.constScanLine(tap.first);
        auto *out = reinterpret_cast<quint32 *>(result.scanLine(y));
        // As wide as the target, the blended row is the target row itself.
        auto *row = reinterpret_cast<uchar *>(sourceWidth == width ? out : blended.data());
        if (tap.secondWeight != 0)
            blendRows(first, source.constScanLine(tap.second), tap.secondWeight, row,
                      4 * sourceWidth);
        else
            std::memcpy(row, first, 4 * sourceWidth);
        if (sourceWidth == width)
            continue;
#ifdef QUORB_AVX2_ACROSS
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2 && permutable) {
            blendAcrossAvx2(blended.data(), firsts.data(), offsets.data(), weights.data(), out,
                            width);
            continue;
        }
#endif
        blendAcross(blended.data(), firsts.data(), weights.data(), out, width);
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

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

// Averages blocks of blockWidth x blockHeight pixels of `source` into each pixel of
// `result`, which is as many blocks wide and high as fit; the last block of a row or
// column also takes what is left over, so that no block stands for fewer pixels than the
// rest. Rows are handled as bytes, each channel alike: a block's rows are summed down,
// the column sums summed across (a pixel's four channels to a 64-bit word), and the sums
// divided.
void blockAverages(const QImage &source, int blockWidth, int blockHeight, QImage &result)
{
    const int sourceWidth = source.width();
    const int width = result.width();
    const int height = result.height();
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

// The taps of one source size to one target size, laid out as the loops read them. The
// same sizes come again with every picture, so the last plan is kept.
struct Plan
{
    QSize source, target;
    std::vector<Tap> down;
    std::vector<qint32> firsts;
    // Each first tap less its group of eight's first, and whether all are below 16.
    std::vector<qint32> offsets;
    bool permutable = true;
    std::vector<quint32> weights;
    // Each weight * 128 in both halves of a 32-bit word, as blendBytes() takes it.
    std::vector<quint32> times;
};

const Plan &planFor(QSize source, QSize target)
{
    thread_local Plan plan;
    if (plan.source == source && plan.target == target)
        return plan;
    plan = Plan();
    plan.source = source;
    plan.target = target;
    plan.down = bilinearTaps(source.height(), target.height());
    for (const Tap &tap : bilinearTaps(source.width(), target.width())) {
        plan.firsts.push_back(tap.first);
        plan.weights.push_back(tap.secondWeight);
        plan.times.push_back(quint32(tap.secondWeight << 7) * 0x10001u);
    }
    for (size_t x = 0; x < plan.firsts.size(); ++x) {
        plan.offsets.push_back(plan.firsts[x] - plan.firsts[x - x % 8]);
        plan.permutable = plan.permutable && plan.offsets.back() < 16;
    }
    return plan;
}

// a + ((b - a) * weight + 128) / 256, rounded down, for each channel: two channels at a
// time, each in a 16-bit half of a 32-bit word.
quint32 interpolate(quint32 a, quint32 b, quint32 weight)
{
    constexpr quint32 mask = 0x00ff00ffu, half = 0x00800080u;
    const quint32 rb = ((a & mask) * (256 - weight) + (b & mask) * weight + half) >> 8 & mask;
    const quint32 ag =
            (((a >> 8) & mask) * (256 - weight) + ((b >> 8) & mask) * weight + half) & ~mask;
    return rb | ag;
}

// The same for every byte of two rows.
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
        const quint32 weight = weights[x];
        // A last pixel's taps are one pixel twice; its weight is 0, but the read must stay
        // in the row.
        out[x] = interpolate(row[first], row[first + (weight != 0)], weight);
    }
}

// The same with AVX2, chosen at run time rather than by the loader so that sanitizer
// builds check it too. Both give what interpolate() gives, to the bit: a rounding
// multiply-high of the difference by weight * 128 is ((b - a) * weight + 128) / 256 rounded
// down. The bytes are split into even and odd ones, each widened in place to a 16-bit lane,
// rather than unpacked and packed again: shuffles all compete for one execution port.
#if defined(__x86_64__) && defined(__GNUC__)
#  define QUORB_AVX2
[[gnu::target("avx2")]] __m256i load(const void *at)
{
    return _mm256_loadu_si256(static_cast<const __m256i *>(at));
}

// For channels in 16-bit lanes; `times`: each lane's weight * 128.
[[gnu::target("avx2")]] __m256i towards(__m256i from, __m256i to, __m256i times)
{
    return _mm256_add_epi16(from, _mm256_mulhrs_epi16(_mm256_sub_epi16(to, from), times));
}

// For bytes, each 16-bit lane's two bytes with its weight.
[[gnu::target("avx2")]] __m256i blendBytes(__m256i a, __m256i b, __m256i times)
{
    const __m256i even = _mm256_set1_epi16(0x00ff);
    const __m256i low = towards(_mm256_and_si256(a, even), _mm256_and_si256(b, even), times);
    const __m256i high = towards(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8), times);
    return _mm256_or_si256(low, _mm256_slli_epi16(high, 8));
}

[[gnu::target("avx2")]] void blendRowsAvx2(const uchar *a, const uchar *b, quint16 weight,
                                           uchar *out, size_t count)
{
    const __m256i times = _mm256_set1_epi16(qint16(weight << 7));
    size_t i = 0;
    for (; i + 32 <= count; i += 32)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + i),
                            blendBytes(load(a + i), load(b + i), times));
    blendRows(a + i, b + i, weight, out + i, count - i);
}

// Eight pixels of `from`, each at its offset, below 16; `high` marks offsets above 7.
[[gnu::target("avx2")]] __m256i pick(const quint32 *from, __m256i offset, __m256i high)
{
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(load(from), offset),
                              _mm256_permutevar8x32_epi32(load(from + 8), offset), high);
}

// Eight target pixels at a time, for a row padded with 16 pixels: the pixels they lie
// between are picked by permutes from the 16 source pixels at their first tap (gather
// instructions are slow on processors with the recent mitigations).
[[gnu::target("avx2")]] void blendAcrossAvx2(const quint32 *row, const Plan &plan, quint32 *out)
{
    const size_t count = plan.firsts.size();
    size_t x = 0;
    for (; x + 8 <= count; x += 8) {
        const quint32 *from = row + plan.firsts[x];
        const __m256i offset = load(plan.offsets.data() + x);
        const __m256i high = _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(7));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x),
                            blendBytes(pick(from, offset, high), pick(from + 1, offset, high),
                                       load(plan.times.data() + x)));
    }
    blendAcross(row, plan.firsts.data() + x, plan.weights.data() + x, out + x, count - x);
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

// A freshly decoded picture is mostly out of the cache, and the processor's own prefetching
// stops at each page's end: the source rows a later target row needs are fetched ahead.
constexpr size_t prefetchAhead = 2;
static_assert(prefetchAhead > 0);

void prefetchRows(const QImage &source, const std::vector<Tap> &down, size_t y)
{
    if (y >= down.size())
        return;
    const size_t bytes = 4 * size_t(source.width());
    for (const int row : { down[y].first, down[y].second }) {
        if (row <= down[y - 1].second)
            continue; // fetched for an earlier target row
        const auto *line = reinterpret_cast<const char *>(source.constScanLine(row));
        for (size_t at = 0; at < bytes; at += 64)
            __builtin_prefetch(line + at);
    }
}

// Bilinear filtering into `result`, a target row at a time: the two source rows it lies
// between are blended, then the two pixels of that row each target pixel lies between.
void bilinear(const QImage &source, QImage &result)
{
    const Plan &plan = planFor(source.size(), result.size());
    const size_t sourceWidth = size_t(source.width());
    const size_t width = size_t(result.width());
#ifdef QUORB_AVX2
    const bool avx2 = hasAvx2();
#else
    constexpr bool avx2 = false;
#endif
    constexpr size_t padding = 16;
    std::vector<quint32> blended(sourceWidth + padding);
    for (int y = 0; y < result.height(); ++y) {
        const Tap &tap = plan.down[size_t(y)];
        const uchar *first = source.constScanLine(tap.first);
        prefetchRows(source, plan.down, size_t(y) + prefetchAhead);
        auto *out = reinterpret_cast<quint32 *>(result.scanLine(y));
        // As wide as the target, the blended row is the target row itself.
        auto *row = reinterpret_cast<uchar *>(sourceWidth == width ? out : blended.data());
        if (tap.secondWeight == 0)
            std::memcpy(row, first, 4 * sourceWidth);
#ifdef QUORB_AVX2
        else if (avx2)
            blendRowsAvx2(first, source.constScanLine(tap.second), tap.secondWeight, row,
                          4 * sourceWidth);
#endif
        else
            blendRows(first, source.constScanLine(tap.second), tap.secondWeight, row,
                      4 * sourceWidth);
        if (sourceWidth == width)
            continue;
#ifdef QUORB_AVX2
        if (avx2 && plan.permutable) {
            blendAcrossAvx2(blended.data(), plan, out);
            continue;
        }
#endif
        blendAcross(blended.data(), plan.firsts.data(), plan.weights.data(), out, width);
    }
}

} // namespace

QImage::Format stretchedFormat(const QImage &picture)
{
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

bool stretchInto(const QImage &picture, QImage &into)
{
    const QSize target = into.size();
    if (picture.isNull() || target.isEmpty() || into.format() != stretchedFormat(picture))
        return false;
    QImage source = picture.convertToFormat(into.format());
    if (source.isNull())
        return false;
    while (source.width() >= 2 * target.width() || source.height() >= 2 * target.height()) {
        const int blockWidth = std::clamp(source.width() / target.width(), 1, maxBlock);
        const int blockHeight = std::clamp(source.height() / target.height(), 1, maxBlock);
        const QSize reduced(std::max(1, source.width() / blockWidth),
                            std::max(1, source.height() / blockHeight));
        if (reduced == target) {
            blockAverages(source, blockWidth, blockHeight, into);
            return true;
        }
        QImage blocks(reduced, into.format());
        if (blocks.isNull())
            return false;
        blockAverages(source, blockWidth, blockHeight, blocks);
        source = std::move(blocks);
    }
    if (source.size() == target) {
        for (int y = 0; y < target.height(); ++y)
            std::memcpy(into.scanLine(y), source.constScanLine(y), 4 * size_t(target.width()));
        return true;
    }
    bilinear(source, into);
    return true;
}

QImage stretched(const QImage &picture, QSize target, QImage recycled)
{
    if (picture.isNull() || target.isEmpty())
        return QImage();
    const QImage::Format format = stretchedFormat(picture);
    if (picture.size() == target)
        return picture.convertToFormat(format);
    QImage result = std::move(recycled);
    if (result.size() != target || result.format() != format || !result.isDetached())
        result = QImage(target, format);
    if (result.isNull() || !stretchInto(picture, result))
        return QImage();
    return result;
}

} // namespace platform

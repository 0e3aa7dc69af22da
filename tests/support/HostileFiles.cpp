// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "HostileFiles.h"
#include "BmpBuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace fixture {

namespace {

const QString streamReadError = QStringLiteral("Stream read error");
const QString notValid = QStringLiteral("Bitmap image is not valid");
const QString tooLarge = QStringLiteral("Bitmap image is too large");
const QString cannotOpen = QStringLiteral("Cannot open file %1");

BmpSpec changed(BmpSpec spec, const std::function<void(BmpSpec &)> &change)
{
    change(spec);
    return spec;
}

QByteArray encoded(const char *format)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray withRuns(const char *runs, int size)
{
    BmpSpec spec = patternBmp(8, 1, 5, 3);
    spec.pixels = QByteArray(runs, size);
    return buildBmp(spec);
}

} // namespace

std::vector<HostileFile> hostileFiles()
{
    const BmpSpec good = patternBmp(24, 0, 5, 3);
    const QByteArray valid = buildBmp(good);
    QByteArray notBm = valid;
    notBm.replace(0, 2, "MB");
    const auto bytes = [](const char *name, QByteArray content, const QString &message) {
        return HostileFile{ QString::fromUtf8(name), QStringLiteral("bytes"), std::move(content),
                            message };
    };
    const auto spec = [&](const char *name, const std::function<void(BmpSpec &)> &change,
                          const QString &message, const BmpSpec &base) {
        return bytes(name, buildBmp(changed(base, change)), message);
    };
    const BmpSpec rle8 = patternBmp(8, 1, 5, 3);
    const BmpSpec largeSpec = patternBmp(24, 0, 200, 150);
    const QByteArray large = buildBmp(largeSpec);

    std::vector<HostileFile> files{
        { "missing", "missing", {}, cannotOpen },
        { "a directory", "directory", {}, cannotOpen },
        { "a FIFO without writer", "fifo", {}, cannotOpen },
        { "a link to /dev/zero", "link", "/dev/zero", cannotOpen },
        { "a link to /dev/urandom", "link", "/dev/urandom", cannotOpen },
        { "a dangling link", "link", "nowhere.bmp", cannotOpen },
        // A regular file whose size is given as 0: it is read to its end all the same.
        { "a link to /proc/self/status", "link", "/proc/self/status", notValid },
        { "several gigabytes, sparse", "sparse", {}, tooLarge },
        bytes("1 byte", "B", streamReadError),
        bytes("13 bytes", valid.left(13), streamReadError),
        bytes("file header only", valid.left(14), streamReadError),
        bytes("info header cut short", valid.left(30), streamReadError),
        bytes("not starting with BM", notBm, notValid),
        bytes("PNG named .bmp", encoded("PNG"), notValid),
        bytes("JPEG named .bmp", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + valid,
              notValid),
        spec(
                "header size 0", [](BmpSpec &s) { s.headerSize = 0; }, notValid, good),
        spec(
                "planes 0", [](BmpSpec &s) { s.planes = 0; }, notValid, good),
        spec(
                "planes 2", [](BmpSpec &s) { s.planes = 2; }, notValid, good),
        spec(
                "bit depth 0", [](BmpSpec &s) { s.bitCount = 0; }, notValid, good),
        spec(
                "bit depth 3", [](BmpSpec &s) { s.bitCount = 3; }, notValid, good),
        spec(
                "bit depth 64", [](BmpSpec &s) { s.bitCount = 64; }, notValid, good),
        spec(
                "unknown compression", [](BmpSpec &s) { s.compression = 9; }, notValid, good),
        spec(
                "RLE8 at 24 bits", [](BmpSpec &s) { s.compression = 1; }, notValid, good),
        spec(
                "width 0", [](BmpSpec &s) { s.width = 0; }, notValid, good),
        spec(
                "height 0", [](BmpSpec &s) { s.height = 0; }, notValid, good),
        spec(
                "negative width", [](BmpSpec &s) { s.width = -5; }, notValid, good),
        spec(
                "top-down RLE", [](BmpSpec &s) { s.height = -3; }, notValid, rle8),
        spec(
                "width 2^31-1", [](BmpSpec &s) { s.width = 0x7fffffff; }, tooLarge, good),
        spec(
                "height 2^31-1", [](BmpSpec &s) { s.height = 0x7fffffff; }, tooLarge, good),
        spec(
                "billions of pixels in a small file",
                [](BmpSpec &s) {
                    s.width = 100000;
                    s.height = 100000;
                },
                tooLarge, rle8),
        spec(
                "palette beyond the file",
                [](BmpSpec &s) {
                    s.palette.clear();
                    s.pixels.clear();
                },
                streamReadError, patternBmp(8, 0, 5, 3)),
        spec(
                "pixel offset past the end", [](BmpSpec &s) { s.pixelOffset = 1 << 20; },
                streamReadError, good),
        bytes("pixel array cut short", valid.left(valid.size() - 1), streamReadError),
        // Files past the part read before the decode, whose rows are read as it goes.
        bytes("a large picture cut short", large.left(large.size() - 1), streamReadError),
        bytes("a large picture cut short in its first rows", large.left(70'000), streamReadError),
        spec(
                "a large picture, pixel offset past the end",
                [](BmpSpec &s) { s.pixelOffset = 1 << 20; }, streamReadError, largeSpec),
        spec(
                "a large picture at bit depth 3", [](BmpSpec &s) { s.bitCount = 3; }, notValid,
                largeSpec),
        spec(
                "a large picture of 2^31-1 rows", [](BmpSpec &s) { s.height = 0x7fffffff; },
                tooLarge, largeSpec),
        bytes("RLE run overflowing its row", withRuns("\x0a\x01\x00\x00\x05\x02\x00\x01", 8),
              notValid),
        bytes("RLE rows beyond the image",
              withRuns("\x05\x01\x00\x00\x05\x01\x00\x00\x05\x01\x00\x00\x05\x01\x00\x01", 16),
              notValid),
        bytes("RLE literal run overflowing its row",
              withRuns("\x00\x0a\x01\x02\x03\x04\x05\x06\x07\x01\x02\x03\x00\x01", 14), notValid),
        bytes("RLE move beyond the image", withRuns("\x00\x02\x09\x09\x00\x01", 6), notValid),
        spec(
                "RLE declaring 18 million pixels, then a bad run",
                [](BmpSpec &s) {
                    s.width = 9;
                    s.height = 2'000'000;
                    s.pixels = QByteArray("\x02\x01\x0a\x01\x00\x01", 6);
                },
                notValid, rle8),
        bytes("RLE stream cut short", withRuns("\x05\x01\x00\x00", 4), streamReadError),
        spec(
                "RLE4 run overflowing its row",
                [](BmpSpec &s) { s.pixels = QByteArray("\x0a\x11\x00\x00\x00\x01", 6); }, notValid,
                patternBmp(4, 2, 5, 3)),
    };
    return files;
}

void plant(const HostileFile &file, const QString &path)
{
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    const QByteArray native = QFile::encodeName(path);
    if (file.kind == "missing")
        return;
    if (file.kind == "directory") {
        QVERIFY(QDir().mkdir(path));
    } else if (file.kind == "fifo") {
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (file.kind == "link") {
        QCOMPARE(::symlink(file.content.constData(), native.constData()), 0);
    } else if (file.kind == "sparse") {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QCOMPARE(sparse.write("BM", 2), qint64(2));
        QVERIFY(sparse.resize(qint64(3) << 30));
    } else {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(file.content), qint64(file.content.size()));
    }
}

} // namespace fixture

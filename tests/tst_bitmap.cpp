// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "BmpBuilder.h"
#include "Error.h"
#include "TBitmap.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using fixture::BmpSpec;
using fixture::buildBmp;
using fixture::patternBmp;

namespace {

const QString streamReadError = QStringLiteral("Stream read error");
const QString notValid = QStringLiteral("Bitmap image is not valid");
const QString tooLarge = QStringLiteral("Bitmap image is too large");

// The message a load raises, or "" when it succeeds.
QString loadError(const std::function<void()> &load)
{
    try {
        load();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

BmpSpec withSpec(BmpSpec spec, const std::function<void(BmpSpec &)> &change)
{
    change(spec);
    return spec;
}

QByteArray patched(QByteArray bytes, int offset, QByteArray with)
{
    bytes.replace(offset, with.size(), with);
    return bytes;
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

class tst_Bitmap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesTheCommonForms_data();
    void decodesTheCommonForms();
    void refusesBadBytes_data();
    void refusesBadBytes();
    void refusesBadFilesAtOnce_data();
    void refusesBadFilesAtOnce();
    void emptyFileIsAnEmptyPicture();
    void failedLoadKeepsThePicture();
    void closesTheFileOnEveryPath();
    void readsAChangedFileAnew();
};

void tst_Bitmap::decodesTheCommonForms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("tolerance");
    const auto row = [](const char *name, BmpSpec spec, int colours, int tolerance = 0) {
        QTest::addRow("%s", name) << buildBmp(spec) << colours << tolerance;
    };
    row("1 bit", patternBmp(1, 0, 11, 3), 2);
    row("4 bits", patternBmp(4, 0, 5, 3), 8);
    row("8 bits", patternBmp(8, 0, 5, 3), 8);
    row("16 bits, 5-5-5", patternBmp(16, 0, 5, 3), 8, 8);
    row("16 bits, bit fields 5-6-5", patternBmp(16, 3, 5, 3), 8, 8);
    row("24 bits", patternBmp(24, 0, 5, 3), 8);
    row("32 bits", patternBmp(32, 0, 5, 3), 8);
    row("32 bits, bit fields", patternBmp(32, 3, 5, 3), 8);
    row("RLE8", patternBmp(8, 1, 5, 3), 8);
    row("RLE4", patternBmp(4, 2, 5, 3), 8);
    row("OS/2 core header, 24 bits", patternBmp(24, 0, 5, 3, 12), 8);
    row("OS/2 core header, 8 bits", patternBmp(8, 0, 5, 3, 12), 8);
    row("version 4 header", patternBmp(24, 0, 5, 3, 108), 8);
    row("version 5 header, bit fields", patternBmp(32, 3, 5, 3, 124), 8);
    row("top-down rows, 24 bits", patternBmp(24, 0, 5, -3), 8);
    row("top-down rows, 8 bits", patternBmp(8, 0, 5, -3), 8);
    row("written by Qt", fixture::BmpSpec {}, 0);
}

void tst_Bitmap::decodesTheCommonForms()
{
    QFETCH(QByteArray, file);
    QFETCH(int, colours);
    QFETCH(int, tolerance);
    if (colours == 0) {
        QImage image(7, 2, QImage::Format_RGB32);
        image.fill(qRgb(12, 34, 56));
        const QImage decoded = decodeBitmap(encoded(image, "BMP"));
        QCOMPARE(decoded.size(), image.size());
        QCOMPARE(decoded.pixel(6, 1), qRgb(12, 34, 56));
        return;
    }
    QImage image;
    QCOMPARE(loadError([&] { image = decodeBitmap(file); }), QString());
    QCOMPARE(image.height(), 3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = fixture::patternColour(x, y, colours);
            const QRgb got = image.pixel(x, y);
            const int off = qMax(qAbs(qRed(got) - qRed(want)),
                qMax(qAbs(qGreen(got) - qGreen(want)), qAbs(qBlue(got) - qBlue(want))));
            if (off > tolerance)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(got, 8, 16)
                                     .arg(want, 8, 16)));
        }
}

void tst_Bitmap::refusesBadBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    const BmpSpec good = patternBmp(24, 0, 5, 3);
    const QByteArray valid = buildBmp(good);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);

    QTest::addRow("1 byte") << QByteArray("B") << streamReadError;
    QTest::addRow("13 bytes") << valid.left(13) << streamReadError;
    QTest::addRow("file header only") << valid.left(14) << streamReadError;
    QTest::addRow("info header cut short") << valid.left(30) << streamReadError;
    QTest::addRow("not starting with BM") << patched(valid, 0, "MB") << notValid;
    QTest::addRow("PNG named .bmp") << encoded(picture, "PNG") << notValid;
    QTest::addRow("JPEG named .bmp")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + valid << notValid;
    QTest::addRow("header size 0")
        << buildBmp(withSpec(good, [](BmpSpec &s) { s.headerSize = 0; })) << notValid;
    for (int planes : {0, 2})
        QTest::addRow("planes %d", planes)
            << buildBmp(withSpec(good, [=](BmpSpec &s) { s.planes = quint16(planes); }))
            << notValid;
    for (int bits : {0, 3, 64})
        QTest::addRow("bit depth %d", bits)
            << buildBmp(withSpec(good, [=](BmpSpec &s) { s.bitCount = quint16(bits); }))
            << notValid;
    QTest::addRow("unknown compression")
        << buildBmp(withSpec(good, [](BmpSpec &s) { s.compression = 9; })) << notValid;
    QTest::addRow("RLE8 at 24 bits")
        << buildBmp(withSpec(good, [](BmpSpec &s) { s.compression = 1; })) << notValid;
    QTest::addRow("width 0") << buildBmp(withSpec(good, [](BmpSpec &s) { s.width = 0; }))
                             << notValid;
    QTest::addRow("height 0") << buildBmp(withSpec(good, [](BmpSpec &s) { s.height = 0; }))
                              << notValid;
    QTest::addRow("negative width")
        << buildBmp(withSpec(good, [](BmpSpec &s) { s.width = -5; })) << notValid;
    QTest::addRow("top-down RLE") << buildBmp(
        withSpec(patternBmp(8, 1, 5, 3), [](BmpSpec &s) { s.height = -3; }))
                                  << notValid;
    QTest::addRow("width 2^31-1") << buildBmp(
        withSpec(good, [](BmpSpec &s) { s.width = 0x7fffffff; }))
                                  << tooLarge;
    QTest::addRow("billions of pixels in a small file") << buildBmp(
        withSpec(patternBmp(8, 1, 5, 3), [](BmpSpec &s) {
            s.width = 100000;
            s.height = 100000;
        })) << tooLarge;
    QTest::addRow("palette beyond the file") << buildBmp(
        withSpec(patternBmp(8, 0, 5, 3), [](BmpSpec &s) {
            s.palette.clear();
            s.pixels.clear();
        })) << streamReadError;
    QTest::addRow("pixel offset past the end")
        << buildBmp(withSpec(good, [](BmpSpec &s) { s.pixelOffset = 1 << 20; })) << streamReadError;
    QTest::addRow("pixel array cut short") << valid.left(valid.size() - 1) << streamReadError;
}

void tst_Bitmap::refusesBadBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(loadError([&] { decodeBitmap(file); }), message);
    QVERIFY(clock.elapsed() < 1000);
}

void tst_Bitmap::refusesBadFilesAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    const QString cannotOpen = QStringLiteral("Cannot open file NUTL.bmp");
    QTest::addRow("missing") << "missing" << cannotOpen;
    QTest::addRow("a directory") << "directory" << cannotOpen;
    QTest::addRow("a FIFO without writer") << "fifo" << cannotOpen;
    QTest::addRow("a link to /dev/zero") << "/dev/zero" << cannotOpen;
    QTest::addRow("a link to /dev/urandom") << "/dev/urandom" << cannotOpen;
    QTest::addRow("a dangling link") << "dangling" << cannotOpen;
    QTest::addRow("several gigabytes, sparse") << "huge" << tooLarge;
}

void tst_Bitmap::refusesBadFilesAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QByteArray name = "NUTL.bmp";
    if (kind == "directory")
        QVERIFY(QDir().mkdir(name));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(name, 0600), 0);
    else if (kind.startsWith('/'))
        QCOMPARE(::symlink(kind.toUtf8(), name), 0);
    else if (kind == "dangling")
        QCOMPARE(::symlink("nowhere.bmp", name), 0);
    else if (kind == "huge") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("BM", 2) == 2);
        QVERIFY(file.resize(qint64(3) << 30));
    }
    QElapsedTimer clock;
    clock.start();
    TBitmap bitmap;
    const QString error = loadError([&] { bitmap.loadFromFile(QString::fromLatin1(name)); });
    QDir::setCurrent(previous);
    QCOMPARE(error, message);
    QVERIFY2(clock.elapsed() < 1000, "a bad file must fail at once");
}

void tst_Bitmap::emptyFileIsAnEmptyPicture()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("NLWL.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TBitmap bitmap;
    bitmap.loadFromData(buildBmp(patternBmp(24, 0, 5, 3)));
    QVERIFY(!bitmap.empty());
    QCOMPARE(loadError([&] { bitmap.loadFromFile(file.fileName()); }), QString());
    QVERIFY(bitmap.empty());
}

void tst_Bitmap::failedLoadKeepsThePicture()
{
    TBitmap bitmap;
    bitmap.loadFromData(buildBmp(patternBmp(24, 0, 5, 3)));
    const QImage before = bitmap.image();
    QCOMPARE(loadError([&] { bitmap.loadFromData("BMxxxxxxxxxxxxxxxxxxxx"); }), streamReadError);
    QCOMPARE(loadError([&] { bitmap.loadFromFile(QStringLiteral("/nonexistent/NUTL.bmp")); }),
        QStringLiteral("Cannot open file /nonexistent/NUTL.bmp"));
    QCOMPARE(bitmap.image(), before);
}

void tst_Bitmap::closesTheFileOnEveryPath()
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.bmp");
    const QString bad = dir.filePath("bad.bmp");
    const QString directory = dir.filePath("dir.bmp");
    QVERIFY(QDir().mkdir(directory));
    for (const auto &[path, bytes] : {std::pair {good, buildBmp(patternBmp(8, 1, 5, 3))},
             std::pair {bad, QByteArray("BM and then nothing useful")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QVERIFY(QFile::setPermissions(good, QFile::ReadOwner)); // opened for reading only
    const int before = openDescriptors();
    TBitmap bitmap;
    for (int i = 0; i < 50; ++i)
        for (const QString &path : {good, bad, directory})
            loadError([&] { bitmap.loadFromFile(path); });
    QCOMPARE(openDescriptors(), before);
    QVERIFY(!bitmap.empty());
}

void tst_Bitmap::readsAChangedFileAnew()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("NUTR.bmp");
    const auto write = [&](int width) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(buildBmp(patternBmp(24, 0, width, 3)));
    };
    TBitmap bitmap;
    write(5);
    bitmap.loadFromFile(path);
    QCOMPARE(bitmap.image().width(), 5);
    write(9);
    bitmap.loadFromFile(path);
    QCOMPARE(bitmap.image().width(), 9);
    QVERIFY(QFile::remove(path));
    QCOMPARE(
        loadError([&] { bitmap.loadFromFile(path); }), QStringLiteral("Cannot open file ") + path);
}

QTEST_GUILESS_MAIN(tst_Bitmap)
#include "tst_bitmap.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "BmpBuilder.h"
#include "Error.h"
#include "HostileFiles.h"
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

Q_DECLARE_METATYPE(fixture::HostileFile)

namespace {

const QString streamReadError = QStringLiteral("Stream read error");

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
    void refusesHostileFiles_data();
    void refusesHostileFiles();
    void runLengthEndingEarlyLeavesColourZero();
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
    row("written by Qt", fixture::BmpSpec{}, 0);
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
            const int off =
                    qMax(qAbs(qRed(got) - qRed(want)),
                         qMax(qAbs(qGreen(got) - qGreen(want)), qAbs(qBlue(got) - qBlue(want))));
            if (off > tolerance)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
        }
}

void tst_Bitmap::refusesHostileFiles_data()
{
    QTest::addColumn<fixture::HostileFile>("file");
    for (const fixture::HostileFile &file : fixture::hostileFiles())
        QTest::addRow("%s", qPrintable(file.name)) << file;
}

void tst_Bitmap::refusesHostileFiles()
{
    QFETCH(fixture::HostileFile, file);
    QTemporaryDir dir;
    const QString path = dir.filePath("NUTL.bmp");
    fixture::plant(file, path);
    QElapsedTimer clock;
    clock.start();
    TBitmap bitmap;
    bitmap.loadFromData(buildBmp(patternBmp(24, 0, 5, 3)));
    const QImage before = bitmap.image();
    QCOMPARE(loadError([&] { bitmap.loadFromFile(path); }), file.message.arg(path));
    QVERIFY2(clock.elapsed() < 1000, "a bad file must fail at once");
    QCOMPARE(bitmap.image(), before);
}

void tst_Bitmap::runLengthEndingEarlyLeavesColourZero()
{
    // Two pixels of colour 2, then a move right by one and up by one, then the end.
    BmpSpec spec = patternBmp(8, 1, 5, 3);
    spec.pixels = QByteArray("\x02\x02\x00\x02\x01\x01\x01\x03\x00\x01", 10);
    QImage image;
    QCOMPARE(loadError([&] { image = decodeBitmap(buildBmp(spec)); }), QString());
    const QRgb background = fixture::patternColour(0, 0, 8); // palette entry 0
    const QRgb two = qRgb(0, 248, 0);
    QCOMPARE(image.pixel(0, 2), two);
    QCOMPARE(image.pixel(1, 2), two);
    QCOMPARE(image.pixel(2, 2), background);
    QCOMPARE(image.pixel(3, 1), qRgb(0, 0, 248));
    for (QPoint p : { QPoint(4, 2), QPoint(0, 1), QPoint(4, 1), QPoint(0, 0), QPoint(4, 0) })
        QCOMPARE(image.pixel(p), background);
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
    for (const auto &[path, bytes] :
         { std::pair{ good, buildBmp(patternBmp(8, 1, 5, 3)) },
           std::pair{ bad, QByteArray("BM and then nothing useful") } }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QVERIFY(QFile::setPermissions(good, QFile::ReadOwner)); // opened for reading only
    const int before = openDescriptors();
    TBitmap bitmap;
    for (int i = 0; i < 50; ++i)
        for (const QString &path : { good, bad, directory })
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
    QCOMPARE(loadError([&] { bitmap.loadFromFile(path); }),
             QStringLiteral("Cannot open file ") + path);
}

QTEST_GUILESS_MAIN(tst_Bitmap)
#include "tst_bitmap.moc"

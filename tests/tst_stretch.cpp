// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Stretching a picture to its control: what each pixel of the result holds.

#include "Stretch.h"

#include <QTest>

using platform::stretched;

class tst_Stretch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneColourStaysExact_data();
    void oneColourStaysExact();
    void shrinkingAveragesEverySourcePixel_data();
    void shrinkingAveragesEverySourcePixel();
    void followsASmoothPicture_data();
    void followsASmoothPicture();
    void keepsTransparency();
    void recyclesOnlyMemoryNobodyElseHolds();
};

namespace {

int maxDifference(QRgb a, QRgb b)
{
    return std::max({ qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                      qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b)) });
}

// Sizes that shrink by at least half along an axis, where whole blocks are averaged.
void addShrinkingSizes()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addRow("shipped to compact") << QSize(1058, 994) << QSize(289, 289);
    QTest::addRow("shipped to enlarged, exactly half") << QSize(1058, 994) << QSize(529, 497);
    QTest::addRow("twice shipped to compact") << QSize(2116, 1988) << QSize(289, 289);
    QTest::addRow("wider and lower at once") << QSize(900, 40) << QSize(37, 300);
    QTest::addRow("blocks in two passes") << QSize(5000, 40) << QSize(20, 10);
    QTest::addRow("all to one pixel") << QSize(64, 48) << QSize(1, 1);
}

} // namespace

void tst_Stretch::oneColourStaysExact_data()
{
    addShrinkingSizes();
    QTest::addRow("enlarged to compact, under half") << QSize(529, 497) << QSize(289, 289);
    QTest::addRow("compact to enlarged") << QSize(289, 289) << QSize(529, 497);
    QTest::addRow("tiny to large") << QSize(3, 2) << QSize(30, 41);
    QTest::addRow("same size") << QSize(40, 30) << QSize(40, 30);
}

void tst_Stretch::oneColourStaysExact()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    for (const QColor colour : { QColor(200, 40, 90), QColor(0, 0, 0), QColor(255, 255, 255) }) {
        QImage picture(source, QImage::Format_RGB32);
        picture.fill(colour);
        const QImage result = stretched(picture, target);
        QCOMPARE(result.size(), target);
        QCOMPARE(result.format(), QImage::Format_RGB32);
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                if (result.pixel(x, y) != colour.rgb())
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3, not %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(result.pixel(x, y), 8, 16)
                                             .arg(colour.rgb(), 8, 16)));
    }
}

// Shrinking by less than half is filtered bilinearly, which leaves a checkerboard uneven;
// the shipped pictures are drawn at twice the largest picture area, so they never are.
void tst_Stretch::shrinkingAveragesEverySourcePixel_data()
{
    addShrinkingSizes();
}

void tst_Stretch::shrinkingAveragesEverySourcePixel()
{
    // Black and white pixels in a checkerboard: every pixel of a shrunk picture is the grey
    // they average to. Sampling a few source pixels instead shows black, white or moire.
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QImage checkers(source, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(checkers.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    const QImage result = stretched(checkers, target);
    QCOMPARE(result.size(), target);
    int worst = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            worst = std::max(worst, maxDifference(result.pixel(x, y), qRgb(128, 128, 128)));
    QVERIFY2(worst <= 24, qPrintable(QStringLiteral("a pixel is %1 levels off grey").arg(worst)));
}

void tst_Stretch::followsASmoothPicture_data()
{
    addShrinkingSizes();
    QTest::addRow("enlarged to compact, under half") << QSize(529, 497) << QSize(289, 289);
    QTest::addRow("compact to enlarged") << QSize(289, 289) << QSize(529, 497);
}

void tst_Stretch::followsASmoothPicture()
{
    // Each channel runs its own way across the picture: a result turned, shifted, mirrored
    // or with its channels swapped departs from Qt's own smooth scaling at once.
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QImage picture(source, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            picture.setPixel(x, y,
                             qRgb(255 * x / source.width(), 255 * y / source.height(),
                                  255 - 127 * (x + y) / (source.width() + source.height())));
    const QImage result = stretched(picture, target);
    const QImage reference =
            picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(result.size(), target);
    int worst = 0;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            worst = std::max(worst, maxDifference(result.pixel(x, y), reference.pixel(x, y)));
    // A pixel's worth of the steepest ramp (255 levels over 37 pixels, in one row) plus
    // rounding.
    const int step = 255 / std::min(target.width(), target.height()) + 3;
    QVERIFY2(worst <= step,
             qPrintable(QStringLiteral("%1 levels from Qt's, allowed %2").arg(worst).arg(step)));
}

void tst_Stretch::keepsTransparency()
{
    // Left half clear, right half half-transparent red: the clear half stays clear and the
    // red keeps its strength, which averaging unpremultiplied pixels would not do.
    QImage picture(QSize(400, 300), QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x < 200 ? qRgba(0, 255, 0, 0) : qRgba(255, 0, 0, 128));
    for (const QSize target : { QSize(100, 75), QSize(150, 150), QSize(800, 600) }) {
        const QImage result = stretched(picture, target);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        const int y = target.height() / 2;
        QCOMPARE(result.pixelColor(target.width() / 10, y).alpha(), 0);
        const QColor red = result.pixelColor(target.width() * 9 / 10, y);
        QVERIFY2(qAbs(red.alpha() - 128) <= 1 && red.red() >= 254 && red.green() == 0,
                 qPrintable(red.name(QColor::HexArgb)));
    }
}

void tst_Stretch::recyclesOnlyMemoryNobodyElseHolds()
{
    QImage picture(QSize(529, 497), QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage last = stretched(picture, QSize(289, 289));
    const uchar *memory = last.constBits();

    picture.fill(Qt::green);
    last = stretched(picture, QSize(289, 289), std::move(last));
    QCOMPARE(last.constBits(), memory); // unshared, of the same size: used again
    QCOMPARE(last.pixel(100, 100), qRgb(0, 255, 0));

    const QImage shown = last; // somebody else holds it now
    picture.fill(Qt::red);
    last = stretched(picture, QSize(289, 289), std::move(last));
    QCOMPARE(last.pixel(100, 100), qRgb(255, 0, 0));
    QCOMPARE(shown.pixel(100, 100), qRgb(0, 255, 0));
}

QTEST_GUILESS_MAIN(tst_Stretch)
#include "tst_stretch.moc"

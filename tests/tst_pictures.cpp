// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AttitudeScene.h"
#include "TBitmap.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace attitude;

Q_DECLARE_METATYPE(attitude::Pitch)
Q_DECLARE_METATYPE(attitude::Bank)

class tst_Pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void pitchOrdersTheNose();
    void horizonIsFixedToTheWorld();
    void programWritesTheNineBitmaps();
};

void tst_Pictures::geometry_data()
{
    QTest::addColumn<Pitch>("pitch");
    QTest::addColumn<Bank>("bank");
    QTest::addColumn<QSize>("size");
    for (QSize size : { QSize(289, 289), QSize(529, 497) })
        for (Pitch pitch : { Pitch::NoseUp, Pitch::Level, Pitch::NoseDown })
            for (Bank bank : { Bank::Left, Bank::WingsLevel, Bank::Right })
                QTest::addRow("%s at %dx%d", qPrintable(codeOf(pitch, bank)), size.width(),
                              size.height())
                        << pitch << bank << size;
}

void tst_Pictures::geometry()
{
    QFETCH(Pitch, pitch);
    QFETCH(Bank, bank);
    QFETCH(QSize, size);
    const View view = viewOf(pitch, bank, size);
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    for (QPointF p : { view.nose, view.tail, view.leftWingtip, view.rightWingtip })
        QVERIFY(picture.contains(p));
    // Seen from behind: the left wingtip (red light) stays on the left, never mirrored.
    QVERIFY(view.leftWingtip.x() < view.rightWingtip.x());
    const double span = view.rightWingtip.x() - view.leftWingtip.x();
    QVERIFY(span > size.width() * 0.4);
    // Picture y grows downwards: a bank lowers the wingtip on its side clearly.
    const double drop = view.rightWingtip.y() - view.leftWingtip.y();
    switch (bank) {
    case Bank::Right:
        QVERIFY(drop > span * 0.3);
        break;
    case Bank::Left:
        QVERIFY(-drop > span * 0.3);
        break;
    case Bank::WingsLevel:
        QVERIFY2(qAbs(drop) < span * 0.03, qPrintable(QString::number(drop)));
        break;
    }
    const double rise = view.tail.y() - view.nose.y(); // > 0: nose above the tail
    if (pitch == Pitch::NoseUp)
        QVERIFY(rise > 0);
    if (pitch == Pitch::NoseDown)
        QVERIFY(rise < 0);
    if (pitch == Pitch::Level)
        QVERIFY2(qAbs(rise) < size.height() * 0.03, qPrintable(QString::number(rise)));
    const QImage image = draw(pitch, bank, size);
    QCOMPARE(image.size(), size);
}

void tst_Pictures::pitchOrdersTheNose()
{
    const QSize size(529, 497);
    for (Bank bank : { Bank::Left, Bank::WingsLevel, Bank::Right }) {
        const auto rise = [&](Pitch pitch) {
            const View v = viewOf(pitch, bank, size);
            return v.tail.y() - v.nose.y();
        };
        QVERIFY(rise(Pitch::NoseUp) > rise(Pitch::Level) + size.height() * 0.03);
        QVERIFY(rise(Pitch::Level) > rise(Pitch::NoseDown) + size.height() * 0.03);
    }
}

void tst_Pictures::horizonIsFixedToTheWorld()
{
    const QSize size(289, 289);
    const double horizon = viewOf(Pitch::Level, Bank::WingsLevel, size).horizonY;
    QVERIFY(horizon > 0 && horizon < size.height());
    for (Pitch pitch : { Pitch::NoseUp, Pitch::NoseDown })
        for (Bank bank : { Bank::Left, Bank::Right }) {
            QCOMPARE(viewOf(pitch, bank, size).horizonY, horizon);
            // Never tilted: the same colour all along one row just above and below it.
            const QImage image = draw(pitch, bank, size);
            for (int y : { int(horizon) - 3, int(horizon) + 4 }) {
                const QRgb atLeft = image.pixel(0, y);
                QCOMPARE(image.pixel(size.width() - 1, y), atLeft);
            }
            QVERIFY(qBlue(image.pixel(0, 1)) > qRed(image.pixel(0, 1))); // sky above
            QVERIFY(qBlue(image.pixel(0, size.height() - 2))
                    < qGreen(image.pixel(0, size.height() - 2)));
        }
}

void tst_Pictures::programWritesTheNineBitmaps()
{
    QTemporaryDir dir;
    QProcess program;
    program.start(QStringLiteral(QUORB_PICTURES_PROGRAM), { dir.path(), QStringLiteral("100x80") });
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    for (const char *code :
         { "NUTL", "NUWL", "NUTR", "NLTL", "NLWL", "NLTR", "NDTL", "NDWL", "NDTR" }) {
        platform::TBitmap bitmap;
        bitmap.loadFromFile(dir.filePath(QString::fromLatin1(code) + ".bmp"));
        QCOMPARE(bitmap.image().size(), QSize(100, 80));
    }
    QProcess wrong;
    wrong.start(QStringLiteral(QUORB_PICTURES_PROGRAM), { dir.path(), QStringLiteral("0x-1") });
    QVERIFY(wrong.waitForFinished(30000));
    QCOMPARE(wrong.exitCode(), 2);
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "BmpBuilder.h"
#include "QuizFixture.h"
#include "Quorbu1.h"
#include "TButton.h"
#include "TImage.h"
#include "TPanel.h"
#include "TRadioButton.h"

#include <QTest>

using namespace fixture;

// Run with QT_SCALE_FACTOR=2: the window and its controls scale together.
class tst_HighDpi : public QuizTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void everythingScalesTogether();
    void pictureStaysSharp();
    void pictureLandsOnTheWindowsPixels();
};

void tst_HighDpi::everythingScalesTogether()
{
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    // Places and sizes stay in device-independent pixels: the layout's own numbers.
    const bool enlarged = layoutName() == "enlarged";
    QCOMPARE(form->frameGeometry().size(), enlarged ? QSize(860, 719) : QSize(561, 505));
    QCOMPARE(form->buQuit->geometry(), enlarged ? QRect(744, 32, 75, 25) : QRect(440, 16, 75, 25));
    const QImage window = form->client()->grab().toImage();
    QCOMPARE(window.size(), form->client()->size() * 2);
    // Controls keep their places: no two windowed controls overlap.
    const QList<QWidget *> controls{ form->pa1,           form->pa2,    form->buQuit,
                                     form->buFinalAnswer, form->buNext, form->buCredits };
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
    // Text is drawn at the device's resolution, not drawn at 96 dpi and doubled: in a
    // doubled caption every device pixel row would repeat the one above it.
    const QImage quit = form->buQuit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(quit.size(), QSize(150, 50));
    const QRect caption(20, 10, 110, 30); // inside the button's bevel
    int inkRows = 0, rowsUnlikeTheirTwin = 0;
    for (int y = caption.top(); y < caption.bottom(); y += 2) {
        bool ink = false, unlike = false;
        for (int x = caption.left(); x <= caption.right(); ++x) {
            ink |= qGray(quit.pixel(x, y)) < 128 || qGray(quit.pixel(x, y + 1)) < 128;
            unlike |= qAbs(qGray(quit.pixel(x, y)) - qGray(quit.pixel(x, y + 1))) > 40;
        }
        inkRows += ink;
        rowsUnlikeTheirTwin += ink && unlike;
    }
    QVERIFY2(inkRows >= 5, "the caption has ink");
    QVERIFY2(rowsUnlikeTheirTwin * 2 > inkRows, "the caption is drawn at device resolution");
}

void tst_HighDpi::pictureStaysSharp()
{
    // Stripes one device pixel wide, at twice the control's size: they survive only if
    // the picture is scaled straight to device pixels.
    const QSize area = layoutUnderTest().Image1.size();
    QImage stripes(area * 2, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QVERIFY(stripes.save(pictures().path("NUTL.bmp"), "BMP"));
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage shot = form->Image1->grab().toImage();
    QCOMPARE(shot.size(), area * 2);
    int sharp = 0;
    const int y = shot.height() / 2;
    for (int x = 0; x + 1 < shot.width(); ++x)
        sharp += qAbs(qGray(shot.pixel(x, y)) - qGray(shot.pixel(x + 1, y))) > 200;
    QVERIFY2(sharp > shot.width() * 9 / 10, qPrintable(QString::number(sharp)));
}

void tst_HighDpi::pictureLandsOnTheWindowsPixels()
{
    // Noise of another size than the control's, which is stretched straight onto the
    // window's device pixels when the window is painted whole: there it must be what the
    // control draws on its own.
    const QSize area = layoutUnderTest().Image1.size();
    const QImage noise = noisePicture(area + QSize(37, 23), 5);
    QVERIFY(noise.save(pictures().path("NUTL.bmp"), "BMP"));
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage shot = form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), area * 2);
    QWidget *client = form->client();
    QImage window(client->size() * 2, QImage::Format_RGB32);
    window.setDevicePixelRatio(2);
    window.fill(Qt::black);
    client->render(&window);
    const QPoint at = form->Image1->mapTo(client, QPoint()) * 2;
    QCOMPARE(window.copy(QRect(at, shot.size())), shot);
}

QTEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"

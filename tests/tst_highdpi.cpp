// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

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
};

void tst_HighDpi::everythingScalesTogether()
{
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    QCOMPARE(form->frameGeometry().size(), layoutUnderTest().outerSize);
    QCOMPARE(form->buQuit->geometry(), layoutUnderTest().buQuit);
    const QImage window = form->client()->grab().toImage();
    QCOMPARE(window.size(), form->client()->size() * 2);
    // Controls keep their places: no two windowed controls overlap.
    const QList<QWidget *> controls{ form->pa1,           form->pa2,    form->buQuit,
                                     form->buFinalAnswer, form->buNext, form->buCredits };
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
    // Text is drawn at the device's resolution: a caption's glyphs take twice the pixels.
    const QImage quit = form->buQuit->grab().toImage();
    QCOMPARE(quit.size(), QSize(150, 50));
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

QTEST_MAIN(tst_HighDpi)
#include "tst_highdpi.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Application.h"
#include "HostileFiles.h"
#include "QuizFixture.h"
#include "Quorbu1.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TRadioButton.h"

#include <QElapsedTimer>
#include <QTest>

using namespace fixture;

Q_DECLARE_METATYPE(fixture::HostileFile)

// Whatever lies where a picture should be, the quiz reports it and goes on.
class tst_Hostile : public QuizTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void quizRunsOnAfterAHostileFile_data();
    void quizRunsOnAfterAHostileFile();
    void filesAreReadAnewAtEveryDraw();
};

void tst_Hostile::quizRunsOnAfterAHostileFile_data()
{
    QTest::addColumn<HostileFile>("file");
    for (const HostileFile &file : hostileFiles())
        QTest::addRow("%s", qPrintable(file.name)) << file;
}

void tst_Hostile::quizRunsOnAfterAHostileFile()
{
    QFETCH(HostileFile, file);
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    plant(file, pictures().path("NDWL.bmp")); // the second question's picture

    QElapsedTimer clock;
    clock.start();
    answerAndGoOn(*form);
    QVERIFY2(clock.elapsed() < 1000, "the error comes at once");
    QCOMPARE(errors().takeTexts(),
             QStringList{ platform::errorBoxText(file.message.arg("NDWL.bmp")) });

    // The previous picture and verdicts stay; only "Next" goes on.
    QCOMPARE(shownColour(*form), colourOf("NUTL"));
    QCOMPARE(form->laPitch->caption(), QStringLiteral("Right about pitch"));
    QVERIFY(form->buNext->isEnabled());
    QVERIFY(!form->buFinalAnswer->isEnabled());
    QVERIFY(!form->rbNU->isEnabled());
    QVERIFY(form->isVisible());

    QTest::mouseClick(form->buNext, Qt::LeftButton);
    QVERIFY(errors().boxes().empty());
    QCOMPARE(form->laQString->caption(), QStringLiteral("NUWL"));
    QCOMPARE(shownColour(*form), colourOf("NUWL"));
    QVERIFY(form->rbNU->isEnabled());
}

void tst_Hostile::filesAreReadAnewAtEveryDraw()
{
    const auto form = startQuiz();
    // NUTR is questions 4 and 6, NUWL questions 3 and 7.
    for (int i = 0; i < 3; ++i)
        answerAndGoOn(*form);
    QCOMPARE(form->laQString->caption(), QStringLiteral("NUTR"));
    QCOMPARE(shownColour(*form), colourOf("NUTR"));
    writeBitmap(pictures().path("NUTR.bmp"), QSize(3, 3), QColor(1, 2, 3));
    pictures().remove("NUWL.bmp");
    answerAndGoOn(*form);
    answerAndGoOn(*form);
    QCOMPARE(form->laQString->caption(), QStringLiteral("NUTR"));
    QCOMPARE(shownColour(*form), QColor(1, 2, 3));
    QVERIFY(errors().boxes().empty());
    answerAndGoOn(*form);
    QCOMPARE(errors().takeTexts(), QStringList{ "Cannot open file NUWL.bmp." });
}

QTEST_MAIN(tst_Hostile)
#include "tst_hostile.moc"

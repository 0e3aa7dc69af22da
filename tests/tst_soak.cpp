// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "QuizFixture.h"
#include "ResidentMemory.h"
#include "Quorbu1.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TRadioButton.h"

#include <QTest>

using namespace fixture;

namespace {

// One question from answer to the next picture painted. It presses the buttons through
// click(), not simulated mouse events as fixture::answerAndGoOn does: 100,000 questions
// of mouse events would take the soak far beyond its time.
void cycle(TZindlef1 &form)
{
    form.rbNL->click();
    form.rbWL->click();
    form.buFinalAnswer->click();
    form.buNext->click();
    form.Image1->repaint();
}

} // namespace

// Question after question, the quiz's memory stays put. QUORB_SOAK_CYCLES sets how many.
class tst_Soak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void memoryStaysFlat();
};

void tst_Soak::memoryStaysFlat()
{
    const int cycles = qEnvironmentVariableIntValue("QUORB_SOAK_CYCLES") > 0
            ? qEnvironmentVariableIntValue("QUORB_SOAK_CYCLES")
            : 100000;
    const PictureFolder pictures;
    // Pictures of the enlarged size, so that a leak of one per question would show.
    for (const QString &code : codes())
        writeBitmap(pictures.path(code + ".bmp"), QSize(529, 497), colourOf(code));
    const ErrorBoxWatcher errors;
    const auto form = startQuiz();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    const int warmUp = qMin(1000, cycles / 10);
    for (int i = 0; i < warmUp; ++i)
        cycle(*form);
    const long before = residentKiB();
    for (int i = warmUp; i < cycles; ++i)
        cycle(*form);
    const long after = residentKiB();
    QVERIFY(errors.boxes().empty());
    QVERIFY(form->laPitch->caption().isEmpty());
    qInfo("%d questions: resident %ld KiB before, %ld KiB after", cycles - warmUp, before, after);
    // Under valgrind resident memory says nothing; there its own leak check speaks.
    if (qEnvironmentVariableIsSet("QUORB_SOAK_UNDER_VALGRIND"))
        return;
    QVERIFY(before > 0);
    QVERIFY2(after - before <= 256, "resident memory grew by more than 256 KiB");
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"

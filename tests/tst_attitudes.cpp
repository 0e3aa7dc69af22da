// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Attitudes.h"

#include <QTest>

using namespace attitudes;

// The rules without a window: the table of attitudes, the draw and the grading.
class tst_Attitudes : public QObject
{
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void everyAttitudeOnce();
    void generatorFromZero();
    void drawSequence();
    void drawNeverRepeats();
    void grading_data();
    void grading();
    void verdictText_data();
    void verdictText();
};

// The table as the quiz states it, written out independently of the code under test.
void tst_Attitudes::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("pitchCaption");
    QTest::addColumn<QString>("bankCaption");
    QTest::addRow("0") << 0 << "NUTL" << 0 << 0 << "Nose pitched up"
                       << "Turning Left";
    QTest::addRow("1") << 1 << "NUWL" << 0 << 1 << "Nose pitched up"
                       << "No bank";
    QTest::addRow("2") << 2 << "NUTR" << 0 << 2 << "Nose pitched up"
                       << "Turning Right";
    QTest::addRow("3") << 3 << "NLTL" << 1 << 0 << "No pitch"
                       << "Turning Left";
    QTest::addRow("4") << 4 << "NLWL" << 1 << 1 << "No pitch"
                       << "No bank";
    QTest::addRow("5") << 5 << "NLTR" << 1 << 2 << "No pitch"
                       << "Turning Right";
    QTest::addRow("6") << 6 << "NDTL" << 2 << 0 << "Nose pitched down"
                       << "Turning Left";
    QTest::addRow("7") << 7 << "NDWL" << 2 << 1 << "Nose pitched down"
                       << "No bank";
    QTest::addRow("8") << 8 << "NDTR" << 2 << 2 << "Nose pitched down"
                       << "Turning Right";
}

void tst_Attitudes::table()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(int, pitch);
    QFETCH(int, bank);
    QFETCH(QString, pitchCaption);
    QFETCH(QString, bankCaption);

    const Attitude attitude = attitudeAt(index);
    QCOMPARE(int(attitude.pitch), pitch);
    QCOMPARE(int(attitude.bank), bank);
    QCOMPARE(indexOf(attitude), index);
    QCOMPARE(codeOf(attitude), code);
    QCOMPARE(codeAt(index), code);
    QCOMPARE(pictureFileOf(attitude), code + ".bmp");
    QCOMPARE(captionOf(attitude.pitch), pitchCaption);
    QCOMPARE(captionOf(attitude.bank), bankCaption);
}

void tst_Attitudes::everyAttitudeOnce()
{
    QSet<QString> codes;
    for (Pitch pitch : pitches)
        for (Bank bank : banks)
            codes.insert(codeOf({ pitch, bank }));
    QCOMPARE(codes.size(), attitudeCount);
}

void tst_Attitudes::generatorFromZero()
{
    quint32 seed = 0;
    QList<quint32> values;
    for (int i = 0; i < 14; ++i)
        values << stepBelow(seed, 9);
    QCOMPARE(values, (QList<quint32>{ 0, 0, 7, 1, 2, 6, 2, 1, 3, 3, 0, 4, 0, 7 }));
}

void tst_Attitudes::drawSequence()
{
    quint32 seed = 0;
    quint8 previous = 255;
    QStringList codes;
    for (int i = 0; i < 12; ++i) {
        previous = drawQuestion(seed, previous);
        codes << codeAt(previous);
    }
    QCOMPARE(codes,
             (QStringList{ "NUTL", "NDWL", "NUWL", "NUTR", "NDTL", "NUTR", "NUWL", "NLTL", "NUTL",
                           "NLWL", "NUTL", "NDWL" }));
    // Rejected draws step the generator too: 14 steps gave those 12 questions.
    quint32 fourteen = 0;
    for (int i = 0; i < 14; ++i)
        stepBelow(fourteen, 9);
    QCOMPARE(seed, fourteen);
}

void tst_Attitudes::drawNeverRepeats()
{
    quint32 seed = 0x12345678;
    quint8 previous = 255;
    QList<int> seen(attitudeCount);
    for (int i = 0; i < 10000; ++i) {
        const quint8 drawn = drawQuestion(seed, previous);
        QVERIFY(drawn < attitudeCount);
        QVERIFY(drawn != previous);
        ++seen[drawn];
        previous = drawn;
    }
    for (int count : seen)
        QVERIFY2(count > 900, "every attitude comes up about as often as the others");
}

void tst_Attitudes::grading_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<bool>("pitchRight");
    QTest::addColumn<bool>("bankRight");
    QTest::addRow("both right") << "NLWL"
                                << "NLWL" << true << true;
    QTest::addRow("both wrong") << "NLWL"
                                << "NUTL" << false << false;
    QTest::addRow("pitch only") << "NLWL"
                                << "NLTR" << true << false;
    QTest::addRow("bank only") << "NDTR"
                               << "NUTR" << false << true;
    QTest::addRow("opposite corners") << "NUTL"
                                      << "NDTR" << false << false;
}

void tst_Attitudes::grading()
{
    QFETCH(QString, asked);
    QFETCH(QString, answered);
    QFETCH(bool, pitchRight);
    QFETCH(bool, bankRight);
    auto byCode = [](const QString &code) {
        for (int i = 0; i < attitudeCount; ++i)
            if (codeAt(i) == code)
                return attitudeAt(i);
        qFatal("no attitude %s", qPrintable(code));
    };
    const Verdict verdict = grade(byCode(asked), byCode(answered));
    QCOMPARE(verdict.pitchRight, pitchRight);
    QCOMPARE(verdict.bankRight, bankRight);
    QCOMPARE(verdict.allRight(), pitchRight && bankRight);
}

void tst_Attitudes::verdictText_data()
{
    QTest::addColumn<bool>("pitch");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");
    QTest::addRow("pitch right") << true << true << "Right about pitch";
    QTest::addRow("pitch wrong") << true << false << "Wrong about pitch";
    QTest::addRow("bank right") << false << true << "Right about bank";
    QTest::addRow("bank wrong") << false << false << "Wrong about bank";
}

void tst_Attitudes::verdictText()
{
    QFETCH(bool, pitch);
    QFETCH(bool, right);
    QFETCH(QString, text);
    QCOMPARE(attitudes::verdictText(pitch ? Axis::Pitch : Axis::Bank, right), text);
}

QTEST_APPLESS_MAIN(tst_Attitudes)
#include "tst_attitudes.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Questions.h"
#include "Session.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <array>

using namespace trainer;
using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;

Q_DECLARE_METATYPE(trainer::QuestionKind)
Q_DECLARE_METATYPE(trainer::Difference)

namespace {

// Seeds per attitude for the draws' statistics: 9 x 4,000 questions of each choice kind.
constexpr quint64 seedsPerAttitude = 4000;
// The chi-square statistic of four places with three degrees of freedom exceeds 16.27 by
// chance once in a thousand draws. A draw that put the right one first in 27 % of the
// questions rather than 25 % would exceed it about 75-fold over 36,000 questions.
constexpr double chiSquareBound = 16.27;

Attitude attitudeFrom(const QString &code)
{
    for (int i = 0; i < attitudes::attitudeCount; ++i)
        if (attitudes::codeAt(i) == code)
            return attitudes::attitudeAt(i);
    qFatal("no attitude %s", qPrintable(code));
}

// "NUTR" or "NUTR+90": an attitude and a heading offset.
Choice choiceFrom(Attitude right, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('+'));
    const Attitude shown = attitudeFrom(parts.at(0));
    const int offset = parts.size() > 1 ? parts.at(1).toInt() : 0;
    return { shown, offset, differenceOf(right, shown, offset) };
}

double chiSquare(const std::array<int, choiceCount> &counts)
{
    int total = 0;
    for (int count : counts)
        total += count;
    const double expected = double(total) / choiceCount;
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// What the student tells the choices apart by: four outside pictures differ in attitude
// or heading; four attitude indicators in attitude alone.
QString shownBy(QuestionKind kind, const Choice &choice)
{
    QString shown = attitudes::codeOf(choice.attitude);
    if (kind == QuestionKind::InstrumentsToView)
        shown += QLatin1Char('+') + QString::number(choice.headingOffsetDegrees);
    return shown;
}

// A test-wise student: sees the four choices (their attitudes and how their headings lie to
// each other) but never the picture they answer, and learns from each verdict which pattern
// tends to be the right one. Each lens describes a choice by what sets it apart in its set;
// the student takes the choice whose description was right most often so far.
enum class Lens : quint8 {
    WholeSet, // the choice's attitude and every other choice as seen from it: all there is
    Counts, // its mirrored banks, reversed pitches, copies at other headings, shared headings
    OddOneOut, // whether its attitude, heading, pitch or bank is the only one of its kind
    Place, // where it stands
};

QString headingFrom(const Choice &from, const Choice &to)
{
    return QString::number(((to.headingOffsetDegrees - from.headingOffsetDegrees) % 360 + 360)
                           % 360);
}

QString describe(Lens lens, const QList<Choice> &choices, int place)
{
    const Choice &self = choices.at(place);
    const auto others = [&](auto test) {
        int count = 0;
        for (int other = 0; other < choices.size(); ++other)
            count += other != place && test(choices.at(other));
        return count;
    };
    switch (lens) {
    case Lens::WholeSet: {
        QStringList seen;
        for (int other = 0; other < choices.size(); ++other)
            if (other != place)
                seen << attitudes::codeOf(choices.at(other).attitude) + QLatin1Char('@')
                                + headingFrom(self, choices.at(other));
        seen.sort();
        return attitudes::codeOf(self.attitude) + QLatin1Char(':') + seen.join(QLatin1Char(' '));
    }
    case Lens::Counts: {
        const auto is = [&](Difference difference) {
            return [&self, difference](const Choice &other) {
                return differenceOf(self.attitude, other.attitude,
                                    other.headingOffsetDegrees - self.headingOffsetDegrees)
                        == difference;
            };
        };
        const int sameHeading = others([&](const Choice &other) {
            return other.headingOffsetDegrees == self.headingOffsetDegrees;
        });
        return QStringLiteral("m%1 r%2 t%3 o%4 h%5")
                .arg(others(is(Difference::MirroredBank)))
                .arg(others(is(Difference::ReversedPitch)))
                .arg(others(is(Difference::TurnedHeading)))
                .arg(others(is(Difference::OtherAttitude)))
                .arg(sameHeading);
    }
    case Lens::OddOneOut: {
        const int attitude = others([&](const Choice &o) { return o.attitude == self.attitude; });
        const int heading = others([&](const Choice &o) {
            return o.headingOffsetDegrees == self.headingOffsetDegrees;
        });
        const int pitch =
                others([&](const Choice &o) { return o.attitude.pitch == self.attitude.pitch; });
        const int bank =
                others([&](const Choice &o) { return o.attitude.bank == self.attitude.bank; });
        return QStringLiteral("a%1 h%2 p%3 b%4 level%5%6")
                .arg(attitude == 0)
                .arg(heading == 0)
                .arg(pitch == 0)
                .arg(bank == 0)
                .arg(self.attitude.pitch == Pitch::Level)
                .arg(self.attitude.bank == Bank::WingsLevel);
    }
    case Lens::Place:
        return QString::number(place);
    }
    return {};
}

class TestWiseStudent
{
public:
    explicit TestWiseStudent(Lens lens) : m_lens(lens) { }

    // The place it takes, then learns the verdict: which place was right.
    bool play(const QList<Choice> &choices, int right)
    {
        int taken = 0;
        double best = -1;
        for (int place = 0; place < choices.size(); ++place) {
            const Tally tally = m_seen.value(describe(m_lens, choices, place));
            // Laplace's rule: an unseen description counts as right half the time.
            const double rate = (tally.right + 1.0) / (tally.shown + 2.0);
            if (rate > best) {
                best = rate;
                taken = place;
            }
        }
        for (int place = 0; place < choices.size(); ++place) {
            Tally &tally = m_seen[describe(m_lens, choices, place)];
            ++tally.shown;
            tally.right += place == right;
        }
        return taken == right;
    }

private:
    struct Tally
    {
        int shown = 0;
        int right = 0;
    };
    Lens m_lens;
    QHash<QString, Tally> m_seen;
};

constexpr std::array<Lens, 4> lenses{ Lens::WholeSet, Lens::Counts, Lens::OddOneOut, Lens::Place };
constexpr int testWiseQuestions = 10000;
// Chance is a quarter; over 10,000 questions the share right has a standard deviation of
// 0.43 points, and exceeds 25 % + 3.29 of them (26.4 %) by chance once in 2,000 runs.
constexpr double chanceAtMost = 0.25 + 3.29 * 0.00433;

} // namespace

class tst_Questions : public QObject
{
    Q_OBJECT
private slots:
    void generator();
    void kinds_data();
    void kinds();
    void choicesAreSound_data();
    void choicesAreSound();
    void rightPlaceIsUniform_data();
    void rightPlaceIsUniform();
    void everyDistractorOccurs_data();
    void everyDistractorOccurs();
    void testWiseStudentScoresChance_data();
    void testWiseStudentScoresChance();
    void testWiseStudentSeesAGiveaway_data();
    void testWiseStudentSeesAGiveaway();
    void posedAgainFromItsSeed();
    void gradeChoice_data();
    void gradeChoice();
    void rollReversal_data();
    void rollReversal();
    void angles_data();
    void angles();
    void exam();
    void publishedFigures();
    void seatToViewOffersFive();
    void panelToViewOffersFive_data();
    void panelToViewOffersFive();
    void kindNumbers();
    void examInParts();
};

// SplitMix64's published outputs from seed 0, and an even draw below a bound.
void tst_Questions::generator()
{
    SplitMix64 draw(0);
    QCOMPARE(draw.next(), 0xe220a8397b1dcdafull);
    QCOMPARE(draw.next(), 0x6e789e6aa1b965f4ull);
    QCOMPARE(draw.next(), 0x06c45d188009454full);

    SplitMix64 one(7);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(one.below(1), 0u);
    std::array<int, 7> seen{};
    SplitMix64 seven(11);
    for (int i = 0; i < 7000; ++i) {
        const quint32 value = seven.below(7);
        QVERIFY(value < 7);
        ++seen[value];
    }
    for (int count : seen)
        QVERIFY2(count > 850 && count < 1150, qPrintable(QString::number(count)));
}

void tst_Questions::kinds_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("choices");
    QTest::addRow("outside view") << QuestionKind::OutsideView << "outside-view"
                                  << "Outside view" << false;
    QTest::addRow("read the instrument") << QuestionKind::ReadInstrument << "read-instrument"
                                         << "Read the instrument" << false;
    QTest::addRow("instruments to view") << QuestionKind::InstrumentsToView << "instruments-to-view"
                                         << "Instruments to view" << true;
    QTest::addRow("view to instrument") << QuestionKind::ViewToInstrument << "view-to-instrument"
                                        << "View to instrument" << true;
    QTest::addRow("from the seat") << QuestionKind::SeatView << "seat-view"
                                   << "From the seat" << false;
    QTest::addRow("seat to instrument") << QuestionKind::SeatToInstrument << "seat-to-instrument"
                                        << "Seat to instrument" << true;
    QTest::addRow("instrument to seat") << QuestionKind::InstrumentToSeat << "instrument-to-seat"
                                        << "Instrument to seat" << true;
    QTest::addRow("seat to view") << QuestionKind::SeatToView << "seat-to-view"
                                  << "Seat to view" << true;
    QTest::addRow("partial panel") << QuestionKind::PartialPanel << "partial-panel"
                                   << "Partial panel" << false;
    QTest::addRow("the instrument that disagrees")
            << QuestionKind::OddInstrument << "odd-instrument"
            << "The instrument that disagrees" << false;
    QTest::addRow("panel to view") << QuestionKind::PanelToView << "panel-to-view"
                                   << "Panel to view" << true;
    QTest::addRow("two instruments to view")
            << QuestionKind::TwoInstrumentsToView << "two-instruments-to-view"
            << "Two instruments to view" << true;
}

void tst_Questions::kinds()
{
    QFETCH(QuestionKind, kind);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(bool, choices);

    QCOMPARE(codeOf(kind), code);
    QCOMPARE(questionKindFrom(code), kind);
    QCOMPARE(nameOf(kind), name);
    QCOMPARE(offersChoices(kind), choices);
    QCOMPARE(questionKindFrom(code.toUpper()), std::nullopt);
    QCOMPARE(questionKindFrom(code + QLatin1Char(' ')), std::nullopt);
    QCOMPARE(questionKindFrom(u""), std::nullopt);

    const Question question = poseQuestion(kind, { Pitch::NoseUp, Bank::Left }, 99);
    QCOMPARE(question.kind, kind);
    QCOMPARE(question.choices.size(), choiceCountOf(kind));
    const bool five = kind == QuestionKind::SeatToView || kind == QuestionKind::PanelToView
            || kind == QuestionKind::TwoInstrumentsToView;
    QCOMPARE(choiceCountOf(kind), !choices ? 0 : five ? 5 : 4);
    QCOMPARE(questionKindOfNumber(int(kind)), kind);
    // The instrument that disagrees has its right one, the failed instrument, among none.
    QCOMPARE(question.rightChoice >= 0, choices || kind == QuestionKind::OddInstrument);
    QCOMPARE(question.fault.has_value(), kind == QuestionKind::OddInstrument);
    QCOMPARE(picksInstrument(kind), kind == QuestionKind::OddInstrument);
    QCOMPARE(readsBank(kind), kind != QuestionKind::OddInstrument);
    QCOMPARE(canReverseRoll(question), kind != QuestionKind::OddInstrument);
    if (!choices)
        QCOMPARE(question.headingDegrees, 0);
}

void tst_Questions::choicesAreSound_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addRow("instruments to view") << QuestionKind::InstrumentsToView;
    QTest::addRow("view to instrument") << QuestionKind::ViewToInstrument;
    QTest::addRow("seat to instrument") << QuestionKind::SeatToInstrument;
    QTest::addRow("instrument to seat") << QuestionKind::InstrumentToSeat;
}

// Over every attitude and many seeds: four choices, exactly one right and in its stated
// place, no distractor that shows what the right one or another distractor shows, each
// one's difference as it is, the mirrored bank offered whenever there is one.
void tst_Questions::choicesAreSound()
{
    QFETCH(QuestionKind, kind);
    QSet<int> headings;
    for (int index = 0; index < attitudes::attitudeCount; ++index) {
        const Attitude right = attitudes::attitudeAt(index);
        for (quint64 seed = 0; seed < seedsPerAttitude; ++seed) {
            const Question question = poseQuestion(kind, right, seed);
            QCOMPARE(question.choices.size(), choiceCount);
            QVERIFY(question.rightChoice >= 0 && question.rightChoice < choiceCount);
            QCOMPARE(question.choices.at(question.rightChoice),
                     (Choice{ right, 0, Difference::None }));
            QVERIFY(question.headingDegrees >= 0 && question.headingDegrees < 360);
            QCOMPARE(question.headingDegrees % headingStepDegrees, 0);
            headings.insert(question.headingDegrees);

            QSet<QString> shown;
            bool mirrorOffered = false;
            for (int place = 0; place < choiceCount; ++place) {
                const Choice &choice = question.choices.at(place);
                QCOMPARE(choice.difference,
                         differenceOf(right, choice.attitude, choice.headingOffsetDegrees));
                QCOMPARE(choice.difference == Difference::None, place == question.rightChoice);
                shown.insert(shownBy(kind, choice));
                mirrorOffered |= choice.difference == Difference::MirroredBank;
                if (kind != QuestionKind::InstrumentsToView)
                    QCOMPARE(choice.headingOffsetDegrees, 0);
                else
                    QVERIFY(choice.headingOffsetDegrees % 90 == 0
                            && choice.headingOffsetDegrees < 360);
            }
            QCOMPARE(shown.size(), choiceCount);
            QCOMPARE(mirrorOffered, right.bank != Bank::WingsLevel);
        }
    }
    QCOMPARE(headings.size(), 360 / headingStepDegrees);
}

void tst_Questions::rightPlaceIsUniform_data()
{
    choicesAreSound_data();
}

// The right one's place, over the seeds, for each attitude and over all of them; and the
// mirrored bank's, which would hint at the right one if it kept to a place.
void tst_Questions::rightPlaceIsUniform()
{
    QFETCH(QuestionKind, kind);
    std::array<int, choiceCount> all{};
    std::array<int, choiceCount> mirrors{};
    for (int index = 0; index < attitudes::attitudeCount; ++index) {
        // Seeds of its own for each attitude: attitudes whose distractors are drawn alike
        // take the same place from the same seed, and would count twice in the sum.
        std::array<int, choiceCount> counts{};
        for (quint64 seed = 0; seed < seedsPerAttitude; ++seed) {
            const Question question = poseQuestion(kind, attitudes::attitudeAt(index),
                                                   index * seedsPerAttitude + seed);
            ++counts[question.rightChoice];
            for (int place = 0; place < choiceCount; ++place)
                if (question.choices.at(place).difference == Difference::MirroredBank)
                    ++mirrors[place];
        }
        QVERIFY2(chiSquare(counts) < chiSquareBound,
                 qPrintable(QStringLiteral("%1: %2 %3 %4 %5")
                                    .arg(attitudes::codeAt(index))
                                    .arg(counts[0])
                                    .arg(counts[1])
                                    .arg(counts[2])
                                    .arg(counts[3])));
        for (int place = 0; place < choiceCount; ++place)
            all[place] += counts[place];
    }
    QVERIFY2(chiSquare(all) < chiSquareBound, qPrintable(QString::number(chiSquare(all))));
    QVERIFY2(chiSquare(mirrors) < chiSquareBound, qPrintable(QString::number(chiSquare(mirrors))));

    // The bound is tight enough to catch a draw biased towards the first place by two
    // points in a hundred.
    std::array<int, choiceCount> biased{};
    const int total = attitudes::attitudeCount * int(seedsPerAttitude);
    biased[0] = total * 27 / 100;
    for (int place = 1; place < choiceCount; ++place)
        biased[place] = (total - biased[0]) / (choiceCount - 1);
    QVERIFY(chiSquare(biased) > chiSquareBound);
}

void tst_Questions::everyDistractorOccurs_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("instruments to view")
            << QuestionKind::InstrumentsToView
            << QStringList{ "mirrored bank", "reversed pitch", "heading +90",
                            "heading +180",  "heading +270",   "other attitude" };
    QTest::addRow("view to instrument")
            << QuestionKind::ViewToInstrument
            << QStringList{ "mirrored bank", "reversed pitch", "other attitude" };
    QTest::addRow("seat to instrument")
            << QuestionKind::SeatToInstrument
            << QStringList{ "mirrored bank", "reversed pitch", "other attitude" };
    QTest::addRow("instrument to seat")
            << QuestionKind::InstrumentToSeat
            << QStringList{ "mirrored bank", "reversed pitch", "other attitude" };
}

// Each kind of distractor the question kind can offer is offered, and no other.
void tst_Questions::everyDistractorOccurs()
{
    QFETCH(QuestionKind, kind);
    QFETCH(QStringList, expected);
    QSet<QString> seen;
    for (int index = 0; index < attitudes::attitudeCount; ++index)
        for (quint64 seed = 0; seed < 200; ++seed)
            for (const Choice &choice :
                 poseQuestion(kind, attitudes::attitudeAt(index), seed).choices) {
                switch (choice.difference) {
                case Difference::None:
                    break;
                case Difference::MirroredBank:
                    seen.insert(QStringLiteral("mirrored bank"));
                    break;
                case Difference::ReversedPitch:
                    seen.insert(QStringLiteral("reversed pitch"));
                    break;
                case Difference::TurnedHeading:
                    seen.insert(QStringLiteral("heading +%1").arg(choice.headingOffsetDegrees));
                    break;
                case Difference::OtherAttitude:
                    seen.insert(QStringLiteral("other attitude"));
                    break;
                case Difference::OtherInstrument:
                    seen.insert(QStringLiteral("other instrument"));
                    break;
                }
            }
    QCOMPARE(seen, QSet<QString>(expected.begin(), expected.end()));
}

void tst_Questions::testWiseStudentScoresChance_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<int>("level");
    for (QuestionKind kind :
         { QuestionKind::InstrumentsToView, QuestionKind::ViewToInstrument,
           QuestionKind::SeatToInstrument, QuestionKind::InstrumentToSeat, QuestionKind::SeatToView,
           QuestionKind::PanelToView, QuestionKind::TwoInstrumentsToView })
        for (int level = firstLevel; level < firstLevel + levelCount; ++level)
            QTest::addRow("%s, level %d", qPrintable(codeOf(kind)), level) << kind << level;
}

// A session's questions, 10,000 of them, played by test-wise students who never see the
// picture: none of them does better than chance.
void tst_Questions::testWiseStudentScoresChance()
{
    QFETCH(QuestionKind, kind);
    QFETCH(int, level);
    Options options;
    options.kind = int(kind);
    options.level = level;
    options.length = 0;
    options.seed = quint32(1000 * level + int(kind));
    Session session(options, [] { return qint64(0); });
    std::array<TestWiseStudent, lenses.size()> students{ TestWiseStudent(lenses[0]),
                                                         TestWiseStudent(lenses[1]),
                                                         TestWiseStudent(lenses[2]),
                                                         TestWiseStudent(lenses[3]) };
    std::array<int, lenses.size()> right{};
    for (int i = 0; i < testWiseQuestions; ++i) {
        QVERIFY(session.next());
        const Question &question = session.question();
        for (size_t lens = 0; lens < lenses.size(); ++lens)
            right[lens] += students[lens].play(question.choices, question.rightChoice);
        session.answerChoice(question.rightChoice);
    }
    for (size_t lens = 0; lens < lenses.size(); ++lens)
        QVERIFY2(double(right[lens]) / testWiseQuestions <= chanceAtMost,
                 qPrintable(QStringLiteral("lens %1: %2 of %3 right")
                                    .arg(lens)
                                    .arg(right[lens])
                                    .arg(testWiseQuestions)));
}

void tst_Questions::testWiseStudentSeesAGiveaway_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<int>("lens");
    QTest::addRow("view to instrument, the whole set")
            << QuestionKind::ViewToInstrument << int(Lens::WholeSet);
    QTest::addRow("view to instrument, counts")
            << QuestionKind::ViewToInstrument << int(Lens::Counts);
    QTest::addRow("instruments to view, the whole set")
            << QuestionKind::InstrumentsToView << int(Lens::WholeSet);
    QTest::addRow("instruments to view, odd one out")
            << QuestionKind::InstrumentsToView << int(Lens::OddOneOut);
}

// The students are sharp enough to fail a draw that gives the answer away: one that always
// offers the right one's mirrored bank and its reversed pitch (or, among outside pictures,
// the right one at other headings), as a plain draw of distractors would.
void tst_Questions::testWiseStudentSeesAGiveaway()
{
    QFETCH(QuestionKind, kind);
    QFETCH(int, lens);
    SplitMix64 draw(5);
    TestWiseStudent student{ Lens(lens) };
    int right = 0;
    for (int i = 0; i < testWiseQuestions; ++i) {
        const Attitude asked = attitudes::attitudeAt(int(draw.below(attitudes::attitudeCount)));
        QList<Choice> choices{ { asked, 0, Difference::None } };
        const auto offer = [&](Attitude shown, int offset) {
            const Choice choice{ shown, offset, differenceOf(asked, shown, offset) };
            if (!choices.contains(choice) && choices.size() < choiceCount)
                choices.append(choice);
        };
        offer({ asked.pitch, Bank(2 - int(asked.bank)) }, 0);
        if (kind == QuestionKind::ViewToInstrument)
            offer({ Pitch(2 - int(asked.pitch)), asked.bank }, 0);
        else
            offer(asked, headingOffsets[draw.below(3)]);
        while (choices.size() < choiceCount) {
            if (kind == QuestionKind::ViewToInstrument)
                offer(attitudes::attitudeAt(int(draw.below(attitudes::attitudeCount))), 0);
            else
                offer(asked, headingOffsets[draw.below(3)]);
        }
        for (qsizetype place = choices.size() - 1; place > 0; --place)
            choices.swapItemsAt(place, draw.below(quint32(place + 1)));
        const qsizetype at = choices.indexOf(Choice{ asked, 0, Difference::None });
        right += student.play(choices, int(at));
    }
    QVERIFY2(double(right) / testWiseQuestions > 0.4,
             qPrintable(QStringLiteral("%1 of %2 right").arg(right).arg(testWiseQuestions)));
}

// The kind, the attitude and the seed pose the same question again; another seed another.
void tst_Questions::posedAgainFromItsSeed()
{
    const Attitude attitude{ Pitch::NoseDown, Bank::Right };
    QSet<QString> different;
    for (quint64 seed : { 0ull, 1ull, 42ull, 0xffffffffffffffffull }) {
        const Question question = poseQuestion(QuestionKind::InstrumentsToView, attitude, seed);
        QCOMPARE(poseQuestion(QuestionKind::InstrumentsToView, attitude, seed), question);
        QCOMPARE(question.seed, seed);
        QString layout = QString::number(question.headingDegrees);
        for (const Choice &choice : question.choices)
            layout += QLatin1Char(' ') + shownBy(question.kind, choice);
        different.insert(layout);
    }
    QCOMPARE(different.size(), 4);
}

void tst_Questions::gradeChoice_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("isRight");
    QTest::addColumn<bool>("mirroredBank");
    QTest::addColumn<bool>("reversal");
    QTest::addColumn<Difference>("difference");
    const auto toView = QuestionKind::InstrumentsToView;
    const auto toInstrument = QuestionKind::ViewToInstrument;
    // clang-format off
    QTest::addRow("the right one") << toView << "NUTL" << "NUTL" << true << false << false << Difference::None;
    QTest::addRow("left for right") << toView << "NUTL" << "NUTR" << false << true << true << Difference::MirroredBank;
    QTest::addRow("right for left") << toInstrument << "NLTR" << "NLTL" << false << true << true << Difference::MirroredBank;
    QTest::addRow("pitch reversed") << toView << "NDTR" << "NUTR" << false << false << false << Difference::ReversedPitch;
    QTest::addRow("heading turned") << toView << "NDTR" << "NDTR+90" << false << false << false << Difference::TurnedHeading;
    QTest::addRow("heading turned round") << toView << "NLTL" << "NLTL+180" << false << false << false << Difference::TurnedHeading;
    QTest::addRow("both axes the other way") << toInstrument << "NUTL" << "NDTR" << false << false << true << Difference::OtherAttitude;
    QTest::addRow("wings level for a bank") << toInstrument << "NUTL" << "NUWL" << false << false << false << Difference::OtherAttitude;
    QTest::addRow("a bank for wings level") << toInstrument << "NLWL" << "NLTR" << false << false << false << Difference::OtherAttitude;
    QTest::addRow("level for nose up") << toInstrument << "NUWL" << "NLWL" << false << false << false << Difference::OtherAttitude;
    // clang-format on
}

// A choice is right or wrong as a whole; a mirrored bank is told apart, and a roll
// reversal is any choice banked the other way.
void tst_Questions::gradeChoice()
{
    QFETCH(QuestionKind, kind);
    QFETCH(QString, right);
    QFETCH(QString, chosen);
    QFETCH(bool, isRight);
    QFETCH(bool, mirroredBank);
    QFETCH(bool, reversal);
    QFETCH(Difference, difference);

    Question question;
    question.kind = kind;
    question.attitude = attitudeFrom(right);
    const Choice choice = choiceFrom(question.attitude, chosen);
    QCOMPARE(choice.difference, difference);
    // The choice in a place of its own among three others that do not matter here.
    question.choices = { Choice{ question.attitude, 0, Difference::None }, choice };
    question.rightChoice = 0;
    QCOMPARE(trainer::gradeChoice(question, 1), (ChoiceVerdict{ isRight, mirroredBank }));
    QCOMPARE(rollReversed(question, 1), reversal);
    QCOMPARE(trainer::gradeChoice(question, 0), (ChoiceVerdict{ true, false }));
    QCOMPARE(rollReversed(question, 0), false);
    // A place that is not there is a wrong answer, and no reversal.
    QCOMPARE(trainer::gradeChoice(question, 2), ChoiceVerdict{});
    QCOMPARE(trainer::gradeChoice(question, -1), ChoiceVerdict{});
    QCOMPARE(rollReversed(question, 7), false);
}

void tst_Questions::rollReversal_data()
{
    QTest::addColumn<Bank>("asked");
    QTest::addColumn<Bank>("answered");
    QTest::addColumn<bool>("reversal");
    // clang-format off
    QTest::addRow("left for right") << Bank::Right << Bank::Left << true;
    QTest::addRow("right for left") << Bank::Left << Bank::Right << true;
    QTest::addRow("left for left") << Bank::Left << Bank::Left << false;
    QTest::addRow("right for right") << Bank::Right << Bank::Right << false;
    QTest::addRow("level for left") << Bank::Left << Bank::WingsLevel << false;
    QTest::addRow("level for right") << Bank::Right << Bank::WingsLevel << false;
    QTest::addRow("left for level") << Bank::WingsLevel << Bank::Left << false;
    QTest::addRow("right for level") << Bank::WingsLevel << Bank::Right << false;
    QTest::addRow("level for level") << Bank::WingsLevel << Bank::WingsLevel << false;
    // clang-format on
}

// The nine-answer kinds: the bank answered against the bank asked, whatever the pitch.
void tst_Questions::rollReversal()
{
    QFETCH(Bank, asked);
    QFETCH(Bank, answered);
    QFETCH(bool, reversal);

    QCOMPARE(rollReversed(asked, answered), reversal);
    for (QuestionKind kind :
         { QuestionKind::OutsideView, QuestionKind::ReadInstrument, QuestionKind::SeatView }) {
        const Question question = poseQuestion(kind, { Pitch::NoseDown, asked }, 5);
        QCOMPARE(canReverseRoll(question), asked != Bank::WingsLevel);
        for (Pitch pitch : attitudes::pitches)
            QCOMPARE(rollReversed(question, Attitude{ pitch, answered }), reversal);
    }
}

void tst_Questions::angles_data()
{
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("bank");
    QTest::addColumn<double>("heading");
    // The right attitude drawn at pitch 12, bank -25 (or within a degree of level where it
    // is level), heading 300; magnitudes of 20 and 45 where the right one has none.
    // clang-format off
    QTest::addRow("the right one") << "NUTL" << "NUTL" << 12.0 << -25.0 << 300.0;
    QTest::addRow("mirrored bank") << "NUTL" << "NUTR" << 12.0 << 25.0 << 300.0;
    QTest::addRow("reversed pitch") << "NUTL" << "NDTL" << -12.0 << -25.0 << 300.0;
    QTest::addRow("turned by 90") << "NUTL" << "NUTL+90" << 12.0 << -25.0 << 30.0;
    QTest::addRow("turned by 270") << "NUTL" << "NUTL+270" << 12.0 << -25.0 << 210.0;
    QTest::addRow("level pitch, wings level") << "NUTL" << "NLWL" << 0.0 << 0.0 << 300.0;
    QTest::addRow("from level: banked right") << "NLWL" << "NLTR" << 0.5 << 45.0 << 300.0;
    QTest::addRow("from level: nose down, left") << "NLWL" << "NDTL" << -20.0 << -45.0 << 300.0;
    QTest::addRow("level stays as drawn") << "NLWL" << "NLWL+180" << 0.5 << -0.8 << 120.0;
    // clang-format on
}

// A choice drawn from the right one's angles keeps what it shares and mirrors what it
// turns, so a mirrored bank is the same bank, the other way.
void tst_Questions::angles()
{
    QFETCH(QString, right);
    QFETCH(QString, choice);
    QFETCH(double, pitch);
    QFETCH(double, bank);
    QFETCH(double, heading);

    const Attitude rightAttitude = attitudeFrom(right);
    const Angles drawn{ rightAttitude.pitch == Pitch::Level ? 0.5 : 12.0,
                        rightAttitude.bank == Bank::WingsLevel ? -0.8 : -25.0, 300.0 };
    const Angles magnitudes{ 20.0, 45.0, 0.0 };
    const Angles angles =
            anglesOf(choiceFrom(rightAttitude, choice), rightAttitude, drawn, magnitudes);
    QCOMPARE(angles.pitchDegrees, pitch);
    QCOMPARE(angles.bankDegrees, bank);
    QCOMPARE(angles.headingDegrees, heading);
}

// The aptitude-test exam: 25 items of instruments to view in 5 minutes, adjustable within
// bounds, its items posed again from their seeds.
void tst_Questions::exam()
{
    const AptitudeExam standard = aptitudeExam();
    QCOMPARE(standard, (AptitudeExam{ QuestionKind::InstrumentsToView, 25, 300 }));
    QCOMPARE(standard.millisPerItem(), 12000);
    QCOMPARE(aptitudeExam(10, 240).millisPerItem(), 24000);
    QCOMPARE(aptitudeExam(0, 0), (AptitudeExam{ QuestionKind::InstrumentsToView, 1, 10 }));
    QCOMPARE(aptitudeExam(-5, 1'000'000),
             (AptitudeExam{ QuestionKind::InstrumentsToView, 1, examSecondsAtMost }));
    QCOMPARE(aptitudeExam(100'000, 300).items, examItemsAtMost);

    const QList<Question> items = poseExam(standard, 2026);
    QCOMPARE(items.size(), 25);
    QCOMPARE(poseExam(standard, 2026), items);
    QVERIFY(poseExam(standard, 2027) != items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Question &item = items.at(i);
        QCOMPARE(item.kind, QuestionKind::InstrumentsToView);
        QCOMPARE(poseQuestion(item.kind, item.attitude, item.seed), item);
        if (i > 0)
            QVERIFY(item.attitude != items.at(i - 1).attitude);
    }

    // Over a long exam every attitude comes, each about as often.
    std::array<int, attitudes::attitudeCount> counts{};
    for (const Question &item : poseExam(aptitudeExam(examItemsAtMost, 600), 7))
        ++counts[attitudes::indexOf(item.attitude)];
    for (int count : counts)
        QVERIFY2(count >= 8 && count <= 40, qPrintable(QString::number(count)));

    AptitudeExam ofViews = standard;
    ofViews.kind = QuestionKind::ViewToInstrument;
    for (const Question &item : poseExam(ofViews, 1))
        QCOMPARE(item.kind, QuestionKind::ViewToInstrument);
}

// The figures shown beside the student's rate, with their sources.
void tst_Questions::publishedFigures()
{
    const QString text = publishedRollReversal();
    for (const char *part : { "3.9 %", "8.7 %", "fixed-base simulators", "Beringer", "Roscoe 1975",
                              "Manzey 2018", "Landman et al. 2020" })
        QVERIFY2(text.contains(QLatin1StringView(part)), part);
    QVERIFY(text.contains(QStringLiteral("Müller")));
}

// The spatial-apperception format: five distinct views, one of them right and in its stated
// place, the others of other attitudes or headings, each difference as it is; the right one's
// place even over the five, every attitude at every heading offered, and the exam's format.
void tst_Questions::seatToViewOffersFive()
{
    std::array<int, 5> places{};
    QSet<QString> offered;
    for (int index = 0; index < attitudes::attitudeCount; ++index) {
        const Attitude right = attitudes::attitudeAt(index);
        for (quint64 seed = 0; seed < seedsPerAttitude; ++seed) {
            const Question question =
                    poseQuestion(QuestionKind::SeatToView, right, index * seedsPerAttitude + seed);
            QCOMPARE(question.choices.size(), 5);
            QVERIFY(question.rightChoice >= 0 && question.rightChoice < 5);
            ++places[size_t(question.rightChoice)];
            QSet<QString> shown;
            for (int place = 0; place < 5; ++place) {
                const Choice &choice = question.choices.at(place);
                QCOMPARE(choice.difference,
                         differenceOf(right, choice.attitude, choice.headingOffsetDegrees));
                QCOMPARE(choice.difference == Difference::None, place == question.rightChoice);
                QVERIFY(choice.headingOffsetDegrees % 90 == 0 && choice.headingOffsetDegrees < 360);
                shown.insert(shownBy(QuestionKind::InstrumentsToView, choice));
                offered.insert(shownBy(QuestionKind::InstrumentsToView, choice));
            }
            QCOMPARE(shown.size(), 5);
        }
    }
    QCOMPARE(offered.size(), attitudes::attitudeCount * 4);
    const double expected = attitudes::attitudeCount * seedsPerAttitude / 5.0;
    double chi = 0;
    for (int count : places)
        chi += (count - expected) * (count - expected) / expected;
    QVERIFY2(chi < 18.47, qPrintable(QString::number(chi))); // p = 0.001 with 4 degrees
    QCOMPARE(AptitudeExam::spatialApperception(),
             (AptitudeExam{ QuestionKind::SeatToView, 25, 600 }));
    for (const Question &item : poseExam(AptitudeExam::spatialApperception(), 3))
        QCOMPARE(item.choices.size(), 5);
}

void tst_Questions::panelToViewOffersFive_data()
{
    QTest::addColumn<QuestionKind>("kind");
    QTest::addRow("panel to view") << QuestionKind::PanelToView;
    QTest::addRow("two instruments to view") << QuestionKind::TwoInstrumentsToView;
}

// The instrument-comprehension format's five views: distinct, one right and in its stated
// place, each difference as it is; every banked view's mirrored bank beside it at its heading
// (the right one's included); the right one's place and the mirrored bank's even over the
// five, for each attitude and over all; and both the attitude at another heading and other
// attitudes at other headings offered.
void tst_Questions::panelToViewOffersFive()
{
    QFETCH(QuestionKind, kind);
    const auto chiOfFive = [](const std::array<int, 5> &counts) {
        double total = 0;
        for (int count : counts)
            total += count;
        double chi = 0;
        for (int count : counts)
            chi += (count - total / 5) * (count - total / 5) / (total / 5);
        return chi;
    };
    constexpr double bound = 18.47; // p = 0.001 with 4 degrees of freedom
    std::array<int, 5> all{}, mirrors{};
    QSet<QString> differences;
    for (int index = 0; index < attitudes::attitudeCount; ++index) {
        const Attitude right = attitudes::attitudeAt(index);
        std::array<int, 5> places{};
        for (quint64 seed = 0; seed < seedsPerAttitude; ++seed) {
            const Question question = poseQuestion(kind, right, index * seedsPerAttitude + seed);
            QCOMPARE(question.choices.size(), 5);
            QVERIFY(question.rightChoice >= 0 && question.rightChoice < 5);
            QCOMPARE(question.choices.at(question.rightChoice),
                     (Choice{ right, 0, Difference::None }));
            ++places[size_t(question.rightChoice)];
            QSet<QString> shown;
            for (int place = 0; place < 5; ++place) {
                const Choice &choice = question.choices.at(place);
                QCOMPARE(choice.difference,
                         differenceOf(right, choice.attitude, choice.headingOffsetDegrees));
                QCOMPARE(choice.difference == Difference::None, place == question.rightChoice);
                QVERIFY(choice.headingOffsetDegrees % 90 == 0 && choice.headingOffsetDegrees < 360);
                shown.insert(shownBy(QuestionKind::InstrumentsToView, choice));
                if (choice.difference == Difference::MirroredBank)
                    ++mirrors[size_t(place)];
                differences.insert(QStringLiteral("%1 %2")
                                           .arg(int(choice.difference))
                                           .arg(choice.headingOffsetDegrees != 0));
            }
            QCOMPARE(shown.size(), 5);
            for (const Choice &choice : question.choices)
                if (choice.attitude.bank != Bank::WingsLevel) {
                    const Choice mirror{ { choice.attitude.pitch,
                                           Bank(2 - int(choice.attitude.bank)) },
                                         choice.headingOffsetDegrees,
                                         Difference::None };
                    QVERIFY(shown.contains(shownBy(QuestionKind::InstrumentsToView, mirror)));
                }
        }
        QVERIFY2(chiOfFive(places) < bound, qPrintable(attitudes::codeAt(index)));
        for (size_t place = 0; place < 5; ++place)
            all[place] += places[place];
    }
    QVERIFY2(chiOfFive(all) < bound, qPrintable(QString::number(chiOfFive(all))));
    QVERIFY2(chiOfFive(mirrors) < bound, qPrintable(QString::number(chiOfFive(mirrors))));
    // The same attitude at another heading, and each other difference at the heading and away.
    for (const QString &expected :
         { QStringLiteral("3 1"), QStringLiteral("1 0"), QStringLiteral("1 1"),
           QStringLiteral("2 0"), QStringLiteral("2 1"), QStringLiteral("4 0"),
           QStringLiteral("4 1") })
        QVERIFY2(differences.contains(expected), qPrintable(expected));
}

// The history's numbers: each kind's own, none between them or past the last.
void tst_Questions::kindNumbers()
{
    for (QuestionKind kind : questionKinds)
        QCOMPARE(questionKindOfNumber(int(kind)), kind);
    for (int number : { -1, kindNumbersBelow, 255 })
        QCOMPARE(questionKindOfNumber(number), std::nullopt);
    QCOMPARE(int(QuestionKind::OddInstrument), 9);
    QCOMPARE(int(QuestionKind::PanelToView), 10);
    QCOMPARE(int(QuestionKind::TwoInstrumentsToView), 11);
}

// The instrument-comprehension format: 60 items in 18 minutes, the first 30 with two
// instruments and the last 30 with six, each posed again from its seed, the attitudes even
// over a long run of exams and never the same twice in a row; a session poses the same halves.
void tst_Questions::examInParts()
{
    const AptitudeExam format = AptitudeExam::instrumentComprehension();
    QCOMPARE(format.items, 60);
    QCOMPARE(format.totalSeconds, 18 * 60);
    QCOMPARE(format.millisPerItem(), 18000);
    QCOMPARE(format.partsInOrder(),
             (QList<ExamPart>{ { QuestionKind::TwoInstrumentsToView, 30 },
                               { QuestionKind::PanelToView, 30 } }));
    QCOMPARE(aptitudeExam().partsInOrder(),
             (QList<ExamPart>{ { QuestionKind::InstrumentsToView, 25 } }));
    QCOMPARE(kindAt(format.parts, 29, QuestionKind::OutsideView),
             QuestionKind::TwoInstrumentsToView);
    QCOMPARE(kindAt(format.parts, 30, QuestionKind::OutsideView), QuestionKind::PanelToView);
    QCOMPARE(kindAt(format.parts, 1000, QuestionKind::OutsideView), QuestionKind::PanelToView);
    QCOMPARE(kindAt({}, 3, QuestionKind::SeatToView), QuestionKind::SeatToView);

    const QList<Question> items = poseExam(format, 37);
    QCOMPARE(items.size(), 60);
    QCOMPARE(poseExam(format, 37), items);
    QVERIFY(poseExam(format, 38) != items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Question &item = items.at(i);
        QCOMPARE(item.kind,
                 i < 30 ? QuestionKind::TwoInstrumentsToView : QuestionKind::PanelToView);
        QCOMPARE(item.choices.size(), 5);
        QCOMPARE(poseQuestion(item.kind, item.attitude, item.seed), item);
        if (i > 0)
            QVERIFY(item.attitude != items.at(i - 1).attitude);
    }
    // Over 100 exams each attitude comes about a ninth of the time in each half: 333 of 3,000
    // with a standard deviation of 17.
    std::array<std::array<int, attitudes::attitudeCount>, 2> counts{};
    for (quint64 seed = 0; seed < 100; ++seed) {
        const QList<Question> exam = poseExam(format, seed);
        for (qsizetype i = 0; i < exam.size(); ++i)
            ++counts[i < 30 ? 0 : 1][size_t(attitudes::indexOf(exam.at(i).attitude))];
    }
    for (const auto &half : counts)
        for (int count : half)
            QVERIFY2(count > 333 - 70 && count < 333 + 70, qPrintable(QString::number(count)));

    // A session of the format poses the two halves, and a review the six.
    Options options;
    options.mode = Mode::Exam;
    options.kind = int(format.kind);
    options.length = format.items;
    options.secondsInAll = format.totalSeconds;
    options.parts = format.parts;
    options.seed = 5;
    Session session(options, [] { return qint64(0); });
    for (int i = 0; i < 60; ++i) {
        const std::optional<Question> coming = session.upcoming();
        QVERIFY(session.next());
        QCOMPARE(session.question().kind,
                 i < 30 ? QuestionKind::TwoInstrumentsToView : QuestionKind::PanelToView);
        if (coming)
            QCOMPARE(*coming, session.question());
        if (i + 1 < 60) {
            const std::optional<Question> after = session.upcoming();
            QVERIFY(after);
            QCOMPARE(after->kind,
                     i + 1 < 30 ? QuestionKind::TwoInstrumentsToView : QuestionKind::PanelToView);
        }
        session.answerChoice((session.question().rightChoice + 1) % 5);
    }
    QVERIFY(session.finished());
    session.startReview();
    QVERIFY(session.next());
    QCOMPARE(session.question().kind, QuestionKind::PanelToView);

    // Parts of no kind this trainer knows are dropped.
    options.parts = { { QuestionKind(kindNumbersBelow), 30 }, { QuestionKind::PanelToView, 30 } };
    Session unknown(options, [] { return qint64(0); });
    QVERIFY(unknown.next());
    QCOMPARE(unknown.question().kind, QuestionKind::PanelToView);
}

QTEST_MAIN(tst_Questions)
#include "tst_questions.moc"

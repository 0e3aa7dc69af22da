// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Cues.h"
#include "Session.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>

using attitudes::Attitude;
using attitudes::attitudeAt;
using attitudes::Bank;
using attitudes::codeAt;
using attitudes::Pitch;
using namespace trainer;

Q_DECLARE_METATYPE(trainer::Order)

namespace {

// A clock the test moves by hand.
struct FakeClock
{
    qint64 now = 1'000'000;
    Clock clock()
    {
        return [this] { return now; };
    }
};

// The answer that is wrong on both axes for an attitude.
Attitude wrongFor(int index)
{
    const Attitude asked = attitudeAt(index);
    return { asked.pitch == Pitch::NoseUp ? Pitch::NoseDown : Pitch::NoseUp,
             asked.bank == Bank::Left ? Bank::Right : Bank::Left };
}

QStringList codesOf(const QList<int> &indices)
{
    QStringList codes;
    for (int index : indices)
        codes << codeAt(index);
    return codes;
}

// Poses and answers count questions; answerRight(i) says which are answered right.
QList<int> run(Session &session, FakeClock &time, int count,
               const std::function<bool(int)> &answerRight, qint64 millisEach = 1500)
{
    QList<int> asked;
    for (int i = 0; i < count && session.next(); ++i) {
        asked << session.current();
        time.now += millisEach;
        session.answer(answerRight(i) ? attitudeAt(session.current())
                                      : wrongFor(session.current()));
    }
    return asked;
}

} // namespace

class tst_TrainerSession : public QObject
{
    Q_OBJECT

private slots:
    void orders_data();
    void orders();
    void freshSeedsDiffer();
    void neverTwiceInARow_data();
    void neverTwiceInARow();
    void adaptiveBringsBackMissed();
    void adaptiveBringsBackSlow();
    void adaptiveFollowsTheSeed();
    void sessionOnThePath();
    void levelLearntMidSession_data();
    void levelLearntMidSession();
    void slowStudentMovesOn_data();
    void slowStudentMovesOn();
    void lengthEndsTheSession_data();
    void lengthEndsTheSession();
    void summary_data();
    void summary();
    void reviewUntilRightOnce();
    void reviewNeverRepeatsAPicture();
    void examHasNoFeedbackAndFixedLength();
    void examTimeLimit_data();
    void examTimeLimit();
    void kindsPoseTheirQuestions_data();
    void kindsPoseTheirQuestions();
    void choiceIsRightOrWrongWhole_data();
    void choiceIsRightOrWrongWhole();
    void rollReversalsCounted();
    void instrumentPickedIsNoAttitude_data();
    void instrumentPickedIsNoAttitude();
    void timeLimitInAll();
    void skippedQuestionIsNotCounted();
    void clockStandsWhilePaused();
    void cueNamesTheAskedAxis_data();
    void cueNamesTheAskedAxis();
};

void tst_TrainerSession::orders_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QStringList>("expected");
    const QStringList quiz{ "NUTL", "NDWL", "NUWL", "NUTR", "NDTL", "NUTR",
                            "NUWL", "NLTL", "NUTL", "NLWL", "NUTL", "NDWL" };
    // The fixed order is the quiz's, whatever seed the options carry.
    QTest::addRow("fixed") << Order::Fixed << 0u << quiz;
    QTest::addRow("fixed ignores the seed") << Order::Fixed << 12345u << quiz;
    // A fresh order from seed 0 replays the quiz: the summary's seed replays a session.
    QTest::addRow("fresh from seed 0") << Order::Fresh << 0u << quiz;
}

void tst_TrainerSession::orders()
{
    QFETCH(Order, order);
    QFETCH(quint32, seed);
    QFETCH(QStringList, expected);
    FakeClock time;
    Session session({ 0, order, Mode::Practice, 0, seed }, time.clock());
    QCOMPARE(codesOf(run(session, time, 12, [](int) { return true; })), expected);
}

void tst_TrainerSession::freshSeedsDiffer()
{
    FakeClock time;
    QSet<QStringList> sequences;
    for (quint32 seed : { 1u, 2u, 3u, 0xdeadbeefu }) {
        Session first({ 0, Order::Fresh, Mode::Practice, 0, seed }, time.clock());
        Session again({ 0, Order::Fresh, Mode::Practice, 0, seed }, time.clock());
        const QStringList sequence = codesOf(run(first, time, 20, [](int) { return true; }));
        QCOMPARE(codesOf(run(again, time, 20, [](int) { return false; })), sequence);
        sequences.insert(sequence);
    }
    QCOMPARE(sequences.size(), 4);
}

void tst_TrainerSession::neverTwiceInARow_data()
{
    QTest::addColumn<Order>("order");
    QTest::addColumn<int>("pattern"); // 0 all right, 1 all wrong, 2 every third wrong
    for (Order order : { Order::Fixed, Order::Fresh, Order::Adaptive })
        for (int pattern : { 0, 1, 2 })
            QTest::addRow("order %d, pattern %d", int(order), pattern) << order << pattern;
}

void tst_TrainerSession::neverTwiceInARow()
{
    QFETCH(Order, order);
    QFETCH(int, pattern);
    const auto right = [pattern](int i) { return pattern == 0 || (pattern == 2 && i % 3 != 0); };
    for (quint32 seed : { 0u, 7u, 99u, 4242u }) {
        FakeClock time;
        Session session({ 0, order, Mode::Practice, 0, seed }, time.clock());
        const QList<int> asked = run(session, time, 300, right);
        QCOMPARE(asked.size(), 300);
        for (qsizetype i = 1; i < asked.size(); ++i)
            QVERIFY2(asked[i] != asked[i - 1], qPrintable(QString("question %1").arg(i)));
    }
}

void tst_TrainerSession::adaptiveBringsBackMissed()
{
    for (quint32 seed : { 0u, 5u, 77u, 31337u }) {
        FakeClock time;
        Session session({ 0, Order::Adaptive, Mode::Practice, 0, seed }, time.clock());
        run(session, time, 4, [](int) { return true; });
        QVERIFY(session.next());
        const int missed = session.current();
        session.answer(wrongFor(missed));
        // Two others come between, then the missed one, before any not yet posed.
        QList<int> after = run(session, time, missedComesBackAfter + 1, [](int) { return true; });
        QVERIFY(!after.mid(0, missedComesBackAfter).contains(missed));
        QCOMPARE(after.last(), missed);
        // Missed again, it comes back again.
        session.next();
        const int second = session.current();
        session.answer(wrongFor(second));
        after = run(session, time, missedComesBackAfter + 1, [](int) { return true; });
        QCOMPARE(after.last(), second);
    }
}

void tst_TrainerSession::adaptiveBringsBackSlow()
{
    constexpr qint64 fast = 1000;
    constexpr qint64 slow = 6000;
    for (quint32 seed : { 0u, 5u, 77u, 31337u }) {
        // Each attitude once, one of them right but slowly: of the right answers, the slow one
        // comes back first.
        FakeClock time;
        Session session({ 0, Order::Adaptive, Mode::Practice, 0, seed }, time.clock());
        QList<int> first;
        int slowOne = -1;
        for (int i = 0; i < attitudes::attitudeCount; ++i) {
            QVERIFY(session.next());
            first << session.current();
            const bool isSlow = i == 3;
            if (isSlow)
                slowOne = session.current();
            time.now += isSlow ? slow : fast;
            session.answer(attitudeAt(session.current()));
        }
        QCOMPARE(QSet<int>(first.begin(), first.end()).size(), attitudes::attitudeCount);
        QVERIFY(session.next());
        QCOMPARE(session.current(), slowOne);
    }
}

void tst_TrainerSession::adaptiveFollowsTheSeed()
{
    FakeClock time;
    QSet<QStringList> sequences;
    const auto rightTwoInThree = [](int i) { return i % 3 != 1; };
    for (quint32 seed : { 1u, 2u, 3u, 0xdeadbeefu }) {
        Session first({ 0, Order::Adaptive, Mode::Practice, 0, seed }, time.clock());
        Session again({ 0, Order::Adaptive, Mode::Practice, 0, seed }, time.clock());
        const QStringList sequence = codesOf(run(first, time, 40, rightTwoInThree));
        QCOMPARE(codesOf(run(again, time, 40, rightTwoInThree)), sequence);
        QCOMPARE(first.summary().seed, seed);
        sequences.insert(sequence);
    }
    QCOMPARE(sequences.size(), 4);
}

void tst_TrainerSession::sessionOnThePath()
{
    // The student's path, rebuilt from the history: at level 2 of kind 1, all attitudes but one
    // already mastered.
    Mastery path({}, 42);
    constexpr int level = 2;
    constexpr int kind = 1;
    constexpr int notYet = 6;
    FakeClock time;
    FakeClock wall;
    wall.now = 1'773'000'000'000;
    // Answered a minute before: nothing is due for review yet.
    for (int round = 0; round < MasteryRules{}.retireAfter; ++round)
        for (int attitude = 0; attitude < attitudes::attitudeCount; ++attitude)
            path.record(
                    { level, kind, attitude, attitude != notYet, false, 1000, wall.now - 60'000 });
    const int before = path.answers(level, kind);

    Options options{ 0, Order::Adaptive, Mode::Practice, 0, 7 };
    options.level = level;
    options.kind = kind;
    Session session(options, time.clock(), &path, wall.clock());
    QCOMPARE(session.path(), &path);
    // The one left comes first, unless a check of a mastered one comes between now and then;
    // each answer goes into the path, stamped with the wall clock.
    int asked = 0;
    qint64 masteredAt = -1;
    while (!path.mastered(level, kind) && asked < 40) {
        QVERIFY(session.next());
        time.now += 1200;
        wall.now += 5000;
        session.answer(attitudeAt(session.current()));
        ++asked;
        masteredAt = wall.now;
    }
    QVERIFY(path.mastered(level, kind));
    QCOMPARE(path.figures(level, kind).masteredAt.value_or(-1), masteredAt);
    QCOMPARE(path.answers(level, kind), before + asked);
    QVERIFY2(asked <= 2 * MasteryRules{}.retireAfter + 3, qPrintable(QString::number(asked)));
    QCOMPARE(path.answers(firstLevel, 0), 0);
    QCOMPARE(session.summary().questions, asked);

    // The review's answers stay out of the path.
    QVERIFY(session.next());
    session.answer(wrongFor(session.current()));
    const int now = session.options().level;
    const int answered = path.answers(now, kind);
    session.startReview();
    while (session.next())
        session.answer(attitudeAt(session.current()));
    QCOMPARE(path.answers(now, kind), answered);

    // A fresh session given the path keeps it up to date too.
    Session fresh({ 3, Order::Fresh, Mode::Practice, 0, 1 }, time.clock(), &path, wall.clock());
    wall.now = 1'800'000'000'000;
    run(fresh, time, 3, [](int) { return true; });
    QCOMPARE(path.answers(firstLevel, 0), 3);
    QCOMPARE(path.figures(firstLevel, 0).firstAnswerAt.value_or(-1), wall.now);

    // A level or kind off the path falls back to the first level of the outside view.
    Options off{ 3, Order::Adaptive, Mode::Practice, 0, 1 };
    off.level = 9;
    off.kind = -2;
    Session offPath(off, time.clock());
    QCOMPARE(offPath.options().level, firstLevel);
    QCOMPARE(offPath.options().kind, 0);
    QVERIFY(offPath.next());
}

void tst_TrainerSession::levelLearntMidSession_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<Order>("order");
    QTest::addColumn<bool>("onThePath"); // the student's path, or one of the session's own
    QTest::addColumn<bool>("learntBefore");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("goesOnAt");
    // Questions: too few to learn a second level after the first.
    QTest::addColumn<int>("length");
    // clang-format off
    QTest::addRow("level 1, on to level 2") << 1 << Order::Adaptive << true << false << true << 2 << 20;
    QTest::addRow("level 4, on to level 5") << 4 << Order::Adaptive << true << false << true << 5 << 20;
    QTest::addRow("the last level stays") << 5 << Order::Adaptive << true << false << true << 5 << 20;
    QTest::addRow("learnt before: nothing new") << 2 << Order::Adaptive << true << true << false << 2 << 20;
    QTest::addRow("a fresh order keeps its level") << 1 << Order::Fresh << true << false << true << 1 << 60;
    QTest::addRow("a path of the session's own") << 1 << Order::Adaptive << false << false << false << 1 << 60;
    // clang-format on
}

// A fluent student learns a level in the middle of a session: the answer that learns it says
// so, and the rest of the session is asked, scheduled and recorded at the next level.
void tst_TrainerSession::levelLearntMidSession()
{
    QFETCH(int, level);
    QFETCH(Order, order);
    QFETCH(bool, onThePath);
    QFETCH(bool, learntBefore);
    QFETCH(bool, told);
    QFETCH(int, goesOnAt);
    QFETCH(int, length);
    constexpr int kind = 2;
    Mastery path({}, 5);
    // All but one attitude learnt already (or all of them).
    constexpr int notYet = 3;
    for (int round = 0; round < MasteryRules{}.retireAfter; ++round)
        for (int attitude = 0; attitude < attitudes::attitudeCount; ++attitude)
            if (learntBefore || attitude != notYet)
                path.record({ level, kind, attitude, true, false, 1000, 0 });
    QCOMPARE(path.mastered(level, kind), learntBefore);

    FakeClock time;
    Options options{ length, order, Mode::Practice, 0, 9 };
    options.level = level;
    options.kind = kind;
    std::optional<Session> session;
    if (onThePath)
        session.emplace(options, time.clock(), &path, time.clock());
    else
        session.emplace(options, time.clock());
    QList<Answer> answers;
    while (session->next()) {
        time.now += 1200;
        answers << session->answerChoice(session->question().rightChoice);
    }
    QCOMPARE(answers.size(), length);
    const qsizetype learnt = std::find_if(answers.begin(), answers.end(),
                                          [](const Answer &answer) { return answer.learntLevel; })
            - answers.begin();
    QCOMPARE(learnt < answers.size(), told);
    QCOMPARE(std::count_if(answers.begin(), answers.end(),
                           [](const Answer &answer) { return answer.learntLevel; }),
             qsizetype(told ? 1 : 0));
    if (told) {
        // The one left, learnt with its third fluent answer.
        QCOMPARE(answers[learnt].asked, notYet);
        QVERIFY(path.mastered(level, kind));
    }
    QCOMPARE(session->options().level, goesOnAt);
    for (qsizetype i = 0; i < answers.size(); ++i)
        QCOMPARE(answers[i].level, i <= learnt ? level : goesOnAt);
    if (onThePath && goesOnAt != level) {
        // Every answer after the one that learnt the level went into the next one.
        QCOMPARE(path.answers(goesOnAt, kind), int(answers.size() - learnt - 1));
        QVERIFY(path.answers(goesOnAt, kind) > 0);
    }
}

void tst_TrainerSession::slowStudentMovesOn_data()
{
    QTest::addColumn<qint64>("startTargetAtMost");
    QTest::addColumn<bool>("reachesLevel2");
    QTest::addRow("the target starts where the student is")
            << MasteryRules{}.startTargetAtMost << true;
    // The goal from the first answer on: the student of 4 s never moves on that day.
    QTest::addRow("the goal from the start") << MasteryRules{}.targetMillis << false;
}

// A first-day student, slower than the goal: right nine times in ten, a median of 4 s at
// first, 0.25 % faster with each answer (3.4 s after 60 answers, 3.0 s after 115), the times
// spread by a factor of e^0.15 either way. Six sessions of 20 questions on the path, as the
// window poses them: with the target starting where the student is, level 2 opens.
void tst_TrainerSession::slowStudentMovesOn()
{
    QFETCH(qint64, startTargetAtMost);
    QFETCH(bool, reachesLevel2);
    constexpr int students = 20;
    constexpr int sessions = 6;
    int reached = 0;
    for (int student = 0; student < students; ++student) {
        MasteryRules rules;
        rules.startTargetAtMost = startTargetAtMost;
        Mastery path(rules, quint64(student));
        std::mt19937_64 random(quint64(student) + 100);
        std::normal_distribution<double> spread(0, 0.15);
        FakeClock time;
        int answered = 0;
        for (int day = 0; day < sessions; ++day) {
            Options options{ 20, Order::Adaptive, Mode::Practice, 0, quint32(student * 10 + day) };
            options.level = path.learningLevel(0).value_or(firstLevel);
            Session session(options, time.clock(), &path, time.clock());
            while (session.next()) {
                const double seconds =
                        4.0 * std::pow(1 - 0.0025, answered) * std::exp(spread(random));
                time.now += qint64(seconds * 1000);
                const bool right = random() % 10 != 0;
                const qint64 target =
                        path.targetMillis(session.options().level, 0, session.current());
                const Answer answer = session.answer(right ? attitudeAt(session.current())
                                                           : wrongFor(session.current()));
                // The answer keeps the target it was measured against, for the feedback.
                QCOMPARE(answer.targetMillis, target);
                ++answered;
            }
        }
        reached += int(path.unlocked(firstLevel + 1, 0));
    }
    qInfo("%d of %d students reached level 2", reached, students);
    if (reachesLevel2)
        QVERIFY2(reached >= students * 9 / 10, qPrintable(QString::number(reached)));
    else
        QVERIFY2(reached <= students / 10, qPrintable(QString::number(reached)));
}

void tst_TrainerSession::lengthEndsTheSession_data()
{
    QTest::addColumn<int>("length");
    QTest::addRow("10") << 10;
    QTest::addRow("20") << 20;
    QTest::addRow("50") << 50;
}

void tst_TrainerSession::lengthEndsTheSession()
{
    QFETCH(int, length);
    FakeClock time;
    Session session({ length, Order::Fresh, Mode::Practice, 0, 9 }, time.clock());
    QCOMPARE(run(session, time, 1000, [](int) { return true; }).size(), length);
    QVERIFY(session.finished());
    QVERIFY(!session.next());
    QCOMPARE(session.current(), -1);

    // The window asks for the question after the one on show, to draw it ahead: there is
    // none after the last, and the session ends at its length all the same.
    Session ahead({ length, Order::Fresh, Mode::Exam, 0, 9 }, time.clock());
    int shown = 0;
    while (ahead.next() && shown <= length) {
        ++shown;
        QCOMPARE(ahead.upcoming().has_value(), shown < length);
        ahead.answer(attitudes::attitudeAt(ahead.current()));
    }
    QCOMPARE(shown, length);

    // Open-ended runs until the student ends it; the question on show is dropped.
    Session open({ 0, Order::Fresh, Mode::Practice, 0, 9 }, time.clock());
    run(open, time, length, [](int) { return true; });
    QVERIFY(!open.finished());
    QVERIFY(open.next());
    open.finish();
    QVERIFY(open.finished());
    QCOMPARE(open.summary().questions, length);
}

void tst_TrainerSession::summary_data()
{
    QTest::addColumn<QList<int>>(
            "answers"); // 0 right, 1 pitch wrong, 2 bank wrong, 3 both, 4 timed out
    QTest::addColumn<QList<int>>("millis");
    QTest::addColumn<double>("pitchPercent");
    QTest::addColumn<double>("bankPercent");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<qint64>("median"); // -1: none
    QTest::addRow("all right, odd count") << QList<int>{ 0, 0, 0 } << QList<int>{ 900, 3000, 1200 }
                                          << 100.0 << 100.0 << 0 << qint64(1200);
    QTest::addRow("per axis, even count")
            << QList<int>{ 1, 2, 0, 3 } << QList<int>{ 1000, 2000, 4000, 8000 } << 50.0 << 50.0 << 0
            << qint64(3000);
    QTest::addRow("pitch only wrong") << QList<int>{ 1, 1, 1, 0 } << QList<int>{ 1, 1, 1, 1 }
                                      << 25.0 << 100.0 << 0 << qint64(1);
    QTest::addRow("timed out counts wrong, not timed")
            << QList<int>{ 4, 0, 4, 0 } << QList<int>{ 10000, 2000, 10000, 4000 } << 50.0 << 50.0
            << 2 << qint64(3000);
    QTest::addRow("nothing answered")
            << QList<int>{ 4 } << QList<int>{ 10000 } << 0.0 << 0.0 << 1 << qint64(-1);
}

void tst_TrainerSession::summary()
{
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, millis);
    QFETCH(double, pitchPercent);
    QFETCH(double, bankPercent);
    QFETCH(int, unanswered);
    QFETCH(qint64, median);
    FakeClock time;
    Session session({ int(answers.size()), Order::Fresh, Mode::Practice, 0, 0xbeef }, time.clock());
    QList<int> asked;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QVERIFY(session.next());
        asked << session.current();
        time.now += millis[i];
        const Attitude right = attitudeAt(session.current());
        const Attitude wrong = wrongFor(session.current());
        switch (answers[i]) {
        case 0:
            session.answer(right);
            break;
        case 1:
            session.answer({ wrong.pitch, right.bank });
            break;
        case 2:
            session.answer({ right.pitch, wrong.bank });
            break;
        case 3:
            session.answer(wrong);
            break;
        case 4:
            session.timeOut();
            break;
        }
    }
    const Summary summary = session.summary();
    QCOMPARE(summary.questions, answers.size());
    QCOMPARE(summary.pitchPercent, pitchPercent);
    QCOMPARE(summary.bankPercent, bankPercent);
    QCOMPARE(summary.unanswered, unanswered);
    QCOMPARE(summary.medianMillis.value_or(-1), median);
    QCOMPARE(summary.seed, 0xbeefu);
    QCOMPARE(summary.answers.size(), answers.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        QCOMPARE(summary.answers[i].asked, asked[i]);
        QCOMPARE(summary.answers[i].verdict.allRight(), answers[i] == 0);
        QCOMPARE(summary.answers[i].timedOut(), answers[i] == 4);
    }
}

void tst_TrainerSession::reviewUntilRightOnce()
{
    FakeClock time;
    Session session({ 10, Order::Fixed, Mode::Practice, 0, 0 }, time.clock());
    // The quiz's order: NUTL NDWL NUWL NUTR NDTL NUTR NUWL NLTL NUTL NLWL; miss 2nd, 4th, 6th.
    run(session, time, 10, [](int i) { return i != 1 && i != 3 && i != 5; });
    QCOMPARE(codesOf(session.missed()), (QStringList{ "NDWL", "NUTR" }));
    const Summary before = session.summary();

    session.startReview();
    QVERIFY(session.inReview());
    QCOMPARE(session.reviewLeft(), 2);
    // NDWL missed again comes back after NUTR; NUTR right is done.
    QVERIFY(session.next());
    QCOMPARE(codeAt(session.current()), "NDWL");
    QVERIFY(!session.answer(wrongFor(session.current())).verdict.allRight());
    QVERIFY(session.next());
    QCOMPARE(codeAt(session.current()), "NUTR");
    QVERIFY(session.answer(attitudeAt(session.current())).review);
    QCOMPARE(session.reviewLeft(), 1);
    QVERIFY(session.next());
    QCOMPARE(codeAt(session.current()), "NDWL");
    session.answer(attitudeAt(session.current()));
    QVERIFY(session.reviewFinished());
    QVERIFY(!session.next());
    // The review changes nothing of the session's summary.
    QCOMPARE(session.summary().pitchPercent, before.pitchPercent);
    QCOMPARE(session.summary().answers.size(), 10);
}

void tst_TrainerSession::reviewNeverRepeatsAPicture()
{
    FakeClock time;
    Session session({ 5, Order::Fixed, Mode::Practice, 0, 0 }, time.clock());
    run(session, time, 5, [](int i) { return i != 0; }); // NUTL missed only
    session.startReview();
    QList<int> asked;
    // Missed three times more, then right: something else comes between each time.
    int misses = 0;
    while (session.next()) {
        asked << session.current();
        const bool target = codeAt(session.current()) == "NUTL";
        session.answer(target && misses++ < 3 ? wrongFor(session.current())
                                              : attitudeAt(session.current()));
        QVERIFY(asked.size() < 50);
    }
    QCOMPARE(asked.count(0), 4); // NUTL
    for (qsizetype i = 1; i < asked.size(); ++i)
        QVERIFY(asked[i] != asked[i - 1]);
    QVERIFY(session.reviewFinished());
}

void tst_TrainerSession::examHasNoFeedbackAndFixedLength()
{
    FakeClock time;
    Session practice({ 10, Order::Fresh, Mode::Practice, 0, 1 }, time.clock());
    QVERIFY(practice.givesFeedback());
    Session exam({ 0, Order::Fresh, Mode::Exam, 0, 1 }, time.clock());
    QVERIFY(!exam.givesFeedback());
    QCOMPARE(exam.options().length, 20);
    QVERIFY(exam.next());
    QVERIFY(!exam.millisLeft()); // no time limit unless asked for
}

void tst_TrainerSession::examTimeLimit_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("answerAfter");
    QTest::addColumn<bool>("counted");
    QTest::addRow("in time") << 5 << qint64(4999) << true;
    QTest::addRow("on the limit") << 5 << qint64(5000) << true;
    QTest::addRow("late") << 5 << qint64(5001) << false;
    QTest::addRow("no limit") << 0 << qint64(600000) << true;
}

void tst_TrainerSession::examTimeLimit()
{
    QFETCH(int, seconds);
    QFETCH(qint64, answerAfter);
    QFETCH(bool, counted);
    FakeClock time;
    Session exam({ 3, Order::Fresh, Mode::Exam, seconds, 4 }, time.clock());
    QVERIFY(exam.next());
    if (seconds > 0) {
        QCOMPARE(exam.millisLeft().value(), seconds * 1000);
        time.now += 1500;
        QCOMPARE(exam.millisLeft().value(), seconds * 1000 - 1500);
        time.now -= 1500;
    }
    time.now += answerAfter;
    const Answer answer = exam.answer(attitudeAt(exam.current()));
    QCOMPARE(answer.timedOut(), !counted);
    QCOMPARE(answer.verdict.allRight(), counted);

    // The countdown ran out: the window reports it and the question counts unanswered.
    QVERIFY(exam.next());
    time.now += 100000;
    if (seconds > 0)
        QCOMPARE(exam.millisLeft().value(), 0);
    QVERIFY(exam.timeOut().timedOut());
    const Summary summary = exam.summary();
    QCOMPARE(summary.unanswered, counted ? 1 : 2);
    QCOMPARE(summary.questions, 2);
    QCOMPARE(exam.missed().size(), counted ? 1 : 2);
}

void tst_TrainerSession::kindsPoseTheirQuestions_data()
{
    QTest::addColumn<int>("kind");
    for (QuestionKind kind : questionKinds)
        QTest::addRow("%s", qPrintable(codeOf(kind))) << int(kind);
}

void tst_TrainerSession::kindsPoseTheirQuestions()
{
    // Each question is posed from its own seed: the same session seed poses the same
    // questions, choice for choice, and each question can be posed again from its seed.
    QFETCH(int, kind);
    FakeClock time;
    Options options;
    options.kind = kind;
    options.seed = 77;
    Session first(options, time.clock()), second(options, time.clock());
    QSet<quint64> seeds;
    for (int i = 0; i < 6; ++i) {
        QVERIFY(first.next() && second.next());
        const Question &question = first.question();
        QCOMPARE(question, second.question());
        QCOMPARE(int(question.kind), kind);
        QCOMPARE(question.attitude, attitudeAt(first.current()));
        QCOMPARE(question, poseQuestion(question.kind, question.attitude, question.seed));
        QCOMPARE(question.choices.size(), choiceCountOf(question.kind));
        seeds.insert(question.seed);
        first.answer(question.attitude);
        second.answer(question.attitude);
    }
    QCOMPARE(seeds.size(), 6);
}

void tst_TrainerSession::choiceIsRightOrWrongWhole_data()
{
    QTest::addColumn<int>("difference");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("reversed");
    QTest::addRow("the right one") << int(Difference::None) << true << false;
    QTest::addRow("the bank mirrored") << int(Difference::MirroredBank) << false << true;
    QTest::addRow("the heading turned, the attitude the same")
            << int(Difference::TurnedHeading) << false << false;
}

void tst_TrainerSession::choiceIsRightOrWrongWhole()
{
    QFETCH(int, difference);
    QFETCH(bool, right);
    QFETCH(bool, reversed);
    FakeClock time;
    Options options;
    options.kind = int(QuestionKind::InstrumentsToView);
    options.order = Order::Fixed; // NUTL first: banked, pitched
    // Not every question offers every kind of choice: the first seed whose first one does.
    std::optional<Session> session;
    Question question;
    int place = -1;
    for (options.seed = 0; options.seed < 50 && place < 0; ++options.seed) {
        session.emplace(options, time.clock());
        QVERIFY(session->next());
        question = session->question();
        for (int i = 0; i < question.choices.size(); ++i)
            if (question.choices[i].difference == Difference(difference))
                place = i;
    }
    QVERIFY2(place >= 0, "a question offers that choice");
    time.now += 2000;
    const Answer answer = session->answerChoice(place);
    QCOMPARE(answer.chosen, std::optional<int>(place));
    QCOMPARE(answer.right(), right);
    QCOMPARE(answer.rollReversed, reversed);
    QCOMPARE(answer.kind, QuestionKind::InstrumentsToView);
    QCOMPARE(answer.seed, question.seed);
    QCOMPARE(answer.millis, 2000);
    const Summary summary = session->summary();
    QVERIFY(summary.choices);
    QCOMPARE(summary.allRight, right ? 1 : 0);
    QCOMPARE(summary.rollReversals, reversed ? 1 : 0);
    QCOMPARE(session->missed(), right ? QList<int>{} : QList<int>{ 0 });
}

void tst_TrainerSession::rollReversalsCounted()
{
    // Of the banked attitudes answered, those whose bank was read the wrong way; wings level
    // gives no chance of it, a time-out no answer.
    FakeClock time;
    Options options;
    options.order = Order::Fixed; // NUTL, NDWL, NUWL, NUTR
    options.secondsPerQuestion = 5;
    Session session(options, time.clock());
    QVERIFY(session.next()); // NUTL answered turning right
    QVERIFY(session.answer({ Pitch::NoseUp, Bank::Right }).rollReversed);
    QVERIFY(session.next()); // NDWL: wings level, no chance
    session.answer({ Pitch::NoseDown, Bank::Right });
    QVERIFY(session.next()); // NUWL
    session.answer({ Pitch::NoseUp, Bank::WingsLevel });
    QVERIFY(session.next()); // NUTR, the time runs out
    time.now += 6000;
    session.timeOut();
    const Summary summary = session.summary();
    QCOMPARE(summary.rollChances, 1);
    QCOMPARE(summary.rollReversals, 1);
}

void tst_TrainerSession::instrumentPickedIsNoAttitude_data()
{
    QTest::addColumn<QString>("how"); // "right", "wrong" or "late"
    QTest::addRow("the failed one picked") << "right";
    QTest::addRow("another picked") << "wrong";
    QTest::addRow("picked after the time ran out") << "late";
}

// The instrument that disagrees: a pick is right or wrong whole, answers no attitude, and on
// a banked attitude gives no chance of a roll reversal.
void tst_TrainerSession::instrumentPickedIsNoAttitude()
{
    QFETCH(QString, how);
    FakeClock time;
    Options options;
    options.kind = int(QuestionKind::OddInstrument);
    options.order = Order::Fixed; // NUTL first: banked
    options.secondsPerQuestion = 5;
    Session session(options, time.clock());
    QVERIFY(session.next());
    const Question question = session.question();
    QVERIFY(question.fault);
    const int failed = question.rightChoice;
    time.now += how == "late" ? 6000 : 2000;
    const Answer answer = session.answerChoice(how == "wrong" ? (failed + 2) % panelPicks : failed);
    QVERIFY(!answer.answered);
    QCOMPARE(answer.timedOut(), how == "late");
    QCOMPARE(answer.chosen.has_value(), how != "late");
    QCOMPARE(answer.right(), how == "right");
    QCOMPARE(answer.difference, how == "wrong" ? Difference::OtherInstrument : Difference::None);
    QVERIFY(!answer.rollReversed);
    const Summary summary = session.summary();
    QVERIFY(summary.choices);
    QCOMPARE(summary.allRight, how == "right" ? 1 : 0);
    QCOMPARE(summary.unanswered, how == "late" ? 1 : 0);
    QCOMPARE(summary.rollChances, 0);
    QCOMPARE(summary.pitchRight + summary.bankRight, 0);
    QCOMPARE(session.missed(), how == "right" ? QList<int>{} : QList<int>{ 0 });
}

void tst_TrainerSession::timeLimitInAll()
{
    FakeClock time;
    Options options;
    options.mode = Mode::Exam;
    options.secondsInAll = 10;
    Session session(options, time.clock());
    QVERIFY(session.next());
    QCOMPARE(session.millisLeft(), std::optional<qint64>(10000));
    time.now += 4000;
    QVERIFY(!session.answer(session.question().attitude).timedOut());
    QVERIFY(session.next());
    QCOMPARE(session.millisLeft(), std::optional<qint64>(6000));
    time.now += 4000;
    QVERIFY(!session.answer(session.question().attitude).timedOut());
    QVERIFY(session.next());
    time.now += 2500;
    QCOMPARE(session.millisLeft(), std::optional<qint64>(0));
    const Answer late = session.answer(session.question().attitude);
    QVERIFY(late.timedOut());
    QVERIFY(late.shown);
    QCOMPARE(late.millis, 2500);
    // The questions that come after the clock has run out are never shown: no answer, no time,
    // whether the window times them out or an answer comes all the same.
    QVERIFY(session.next());
    QCOMPARE(session.millisLeft(), std::optional<qint64>(0));
    time.now += 30;
    const Answer unseen = session.timeOut();
    QVERIFY(!unseen.shown);
    QVERIFY(unseen.timedOut());
    QCOMPARE(unseen.millis, 0);
    QVERIFY(session.next());
    time.now += 20;
    const Answer answeredUnseen = session.answer(session.question().attitude);
    QVERIFY(!answeredUnseen.shown);
    QVERIFY(answeredUnseen.timedOut());
    QCOMPARE(answeredUnseen.millis, 0);
    const Summary summary = session.summary();
    QCOMPARE(summary.unanswered, 3);
    QCOMPARE(summary.answers[1].shown, true);
    QCOMPARE(summary.answers[3].shown, false);
}

void tst_TrainerSession::skippedQuestionIsNotCounted()
{
    FakeClock time;
    Options options;
    options.length = 2;
    options.order = Order::Fixed;
    Session session(options, time.clock());
    QVERIFY(session.next());
    session.skip();
    QCOMPARE(session.current(), -1);
    QVERIFY(session.next());
    QCOMPARE(session.questionNumber(), 1);
    session.answer(session.question().attitude);
    QVERIFY(session.next());
    session.answer(session.question().attitude);
    QVERIFY(!session.next());
    const Summary summary = session.summary();
    QCOMPARE(summary.questions, 2);
    QCOMPARE(summary.skipped, 1);
    QVERIFY(!summary.endedEarly);
}

void tst_TrainerSession::clockStandsWhilePaused()
{
    FakeClock time;
    Options options;
    options.secondsPerQuestion = 5;
    Session session(options, time.clock());
    QVERIFY(session.next());
    time.now += 1000;
    session.pauseClock();
    time.now += 60000; // a box open a minute
    QCOMPARE(session.millisLeft(), std::optional<qint64>(4000));
    session.resumeClock();
    time.now += 1000;
    QCOMPARE(session.millisLeft(), std::optional<qint64>(3000));
    const Answer answer = session.answer(session.question().attitude);
    QVERIFY(!answer.timedOut());
    QCOMPARE(answer.millis, 2000);
}

void tst_TrainerSession::cueNamesTheAskedAxis_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("pitchCue");
    QTest::addColumn<QString>("bankCue");
    QTest::addColumn<QString>("description");
    QTest::addRow("NUTL")
            << 0 << "The nose is above the horizon: the nose is pitched up."
            << "The red tip light, on the left wing, is the lower one: it is turning left."
            << "nose pitched up, turning left";
    QTest::addRow("NLWL") << 4 << "The nose is on the horizon: the pitch is level."
                          << "The two tip lights stand level: the wings are level."
                          << "level pitch, wings level";
    QTest::addRow("NDTR")
            << 8 << "The nose is below the horizon: the nose is pitched down."
            << "The green tip light, on the right wing, is the lower one: it is turning right."
            << "nose pitched down, turning right";
}

void tst_TrainerSession::cueNamesTheAskedAxis()
{
    QFETCH(int, asked);
    QFETCH(QString, pitchCue);
    QFETCH(QString, bankCue);
    QFETCH(QString, description);
    QCOMPARE(attitudes::cueOf(attitudes::Axis::Pitch, attitudeAt(asked)), pitchCue);
    QCOMPARE(attitudes::cueOf(attitudes::Axis::Bank, attitudeAt(asked)), bankCue);
    QCOMPARE(attitudes::describe(attitudeAt(asked)), description);
}

QTEST_GUILESS_MAIN(tst_TrainerSession)
#include "tst_trainer_session.moc"

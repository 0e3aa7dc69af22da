// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Mastery.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

using namespace trainer;

namespace {

// One answer of a fixture: right or not, its time, and whether the time ran out.
struct Step
{
    bool right;
    qint64 millis;
    bool timedOut = false;
};

// One event of a category's life across days: hours later, an answer fluent or not; at 0
// hours, a few seconds later.
struct Later
{
    double hours;
    bool fluent;
};

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Later)
Q_DECLARE_METATYPE(trainer::CategoryState)

namespace {

constexpr qint64 someEpoch = 1'773'000'000'000; // a day in 2026, in milliseconds
constexpr qint64 questionEvery = 5000; // the fixtures' answers are this far apart
constexpr qint64 hour = 3'600'000;

MasteryAnswer answerOf(int attitude, const Step &step, int level = firstLevel, int kind = 0,
                       qint64 at = someEpoch)
{
    return { level, kind, attitude, step.right, step.timedOut, step.millis, at };
}

// Answers every category of a level with three fluent right answers, in rounds.
void masterLevel(Mastery &mastery, int level, int kind, qint64 &at)
{
    for (int round = 0; round < MasteryRules{}.retireAfter; ++round)
        for (int attitude = 0; attitude < categoryCount; ++attitude) {
            mastery.record(answerOf(attitude, { true, 1000 }, level, kind, at));
            at += questionEvery;
        }
}

QString stateName(CategoryState state)
{
    constexpr const char *names[] = { "unseen", "learning", "mastered" }; // in the enum's order
    return QString::fromLatin1(names[size_t(state)]);
}

// Everything the path shows and the scheduler uses, for comparing two states.
QStringList describe(const Mastery &mastery)
{
    QStringList lines;
    for (int kind = 0; kind < kindCount; ++kind)
        for (int level = firstLevel; level < firstLevel + levelCount; ++level) {
            const LevelFigures figures = mastery.figures(level, kind);
            QString line = QStringLiteral("%1/%2 open %3 answers %4 first %5 mastered %6 after %7 "
                                          "next %8:")
                                   .arg(level)
                                   .arg(kind)
                                   .arg(figures.unlocked)
                                   .arg(figures.answers)
                                   .arg(figures.firstAnswerAt.value_or(-1))
                                   .arg(figures.masteredAt.value_or(-1))
                                   .arg(figures.answersToMastery)
                                   .arg(mastery.next(level, kind));
            for (int attitude = 0; attitude < categoryCount; ++attitude) {
                const CategoryFigures &category = figures.categories[size_t(attitude)];
                line += QStringLiteral(" %1,%2,%3,%4")
                                .arg(stateName(category.state))
                                .arg(category.answers)
                                .arg(category.medianMillis.value_or(-1))
                                .arg(mastery.priority(level, kind, attitude), 0, 'g', 17);
            }
            lines << line;
        }
    return lines;
}

// A student on the path, answering at random: right nine times in ten, in 0.4 to 3.6 s.
QList<MasteryAnswer> liveRun(Mastery &mastery, int count, quint64 seed)
{
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> outcome(0, 9);
    std::uniform_int_distribution<qint64> millis(400, 3600);
    QList<MasteryAnswer> answers;
    qint64 at = someEpoch;
    for (int i = 0; i < count; ++i) {
        const int kind = (i / 97) % 2; // a change of kind now and then
        const int level = mastery.learningLevel(kind).value_or(firstLevel + levelCount - 1);
        const int attitude = mastery.next(level, kind);
        MasteryAnswer answer{ level, kind, attitude };
        answer.right = outcome(random) != 0;
        answer.millis = millis(random);
        answer.atMillis = at;
        mastery.record(answer);
        answers << answer;
        at += questionEvery;
    }
    return answers;
}

// Guesses of the next category from the ones before it, as a student who knows the rules
// (never within the enforced gap) might try them.
enum class Guess : quint8 {
    LongestAgo, // the one asked longest ago, or not at all lately
    NineAgo, // the one asked nine questions ago: a fixed cycle of the nine
    Recency, // how long ago the next one was asked, as most often so far
    AfterLast, // what most often followed the last one so far
    AfterLastTwo, // what most often followed the last two so far
};
constexpr Guess guesses[] = { Guess::LongestAgo, Guess::NineAgo, Guess::Recency, Guess::AfterLast,
                              Guess::AfterLastTwo };
constexpr int lookBack = 9;

class Guesser
{
public:
    explicit Guesser(int gap) : m_gap(std::max(gap, 1)) { }

    // The guess from the last nine and what was learnt so far.
    int guess(Guess how, const QList<int> &asked) const
    {
        const auto ago = [&asked](int category) {
            for (int back = 1; back <= lookBack; ++back)
                if (asked[asked.size() - back] == category)
                    return back;
            return lookBack + 1;
        };
        QList<int> allowed;
        for (int category = 0; category < categoryCount; ++category)
            if (ago(category) > m_gap)
                allowed << category;
        const auto mostOf = [&allowed](auto count) {
            int best = allowed.first();
            for (int category : allowed)
                if (count(category) > count(best))
                    best = category;
            return best;
        };
        const int last = asked.last();
        const int beforeLast = asked[asked.size() - 2];
        switch (how) {
        case Guess::LongestAgo:
            return mostOf(ago);
        case Guess::NineAgo:
            return asked[asked.size() - lookBack];
        case Guess::Recency:
            return mostOf([&](int category) { return m_recency[size_t(ago(category))]; });
        case Guess::AfterLast:
            return mostOf([&](int category) { return m_after[size_t(last)][size_t(category)]; });
        case Guess::AfterLastTwo:
            return mostOf([&](int category) {
                return m_afterTwo[size_t(beforeLast * categoryCount + last)][size_t(category)];
            });
        }
        return -1;
    }

    // Learns what came after the last nine.
    void learn(const QList<int> &asked, int next)
    {
        int back = 1;
        while (back <= lookBack && asked[asked.size() - back] != next)
            ++back;
        ++m_recency[size_t(back)];
        ++m_after[size_t(asked.last())][size_t(next)];
        ++m_afterTwo[size_t(asked[asked.size() - 2] * categoryCount + asked.last())][size_t(next)];
    }

private:
    int m_gap;
    std::array<int, lookBack + 2> m_recency{};
    std::array<std::array<int, categoryCount>, categoryCount> m_after{};
    std::array<std::array<int, categoryCount>, categoryCount * categoryCount> m_afterTwo{};
};

} // namespace

// Simulated learners, for comparing the scheduler with a random order: two models from the
// literature, the first chosen before the comparison and not adjusted to it, the second one
// that favours no order whatever its numbers.
//
// The first is ACT-R's declarative memory as Pavlik & Anderson (2005, "Practice and forgetting
// effects on vocabulary memory: an activation-based model of the spacing effect", Cognitive
// Science 29:559-586) fitted it, with ACT-R's recall and latency equations (Anderson &
// Lebiere 1998). Each showing of a category leaves a trace (the feedback shows the answer);
// the category's activation at time t is
//     m(t) = beta + ln( sum_j (t - t_j)^(-d_j) ),   d_j = c e^(m(t_j)) + alpha,
// so every trace fades with the time since it was laid down, and a trace laid down while the
// category is still strong (massed practice) fades faster: the spacing effect. An answer draws
// logistic noise of scale s; above the threshold tau the category is recalled and answered
// right in F e^(-m) + T0 seconds (m with its noise); below it the student guesses one of the
// nine (right one time in nine) after F e^(-tau) + T0, ACT-R's time of a failed retrieval.
// c, alpha, tau and s are Pavlik & Anderson's fitted values, and so is h, by which they scale
// the time between sessions (psychological time: a pause between sessions counts h times its
// length), 0.025; we could not read the paper itself here and take the values as the paper's
// readers quote them. F, T0, the feedback time and the
// two betas are ours: a well-learnt attitude is named in about 1.5 to 2.5 s, near the 3 s
// target; a weak category's beta is a whole unit below the others', so that it is recalled far
// less often at the same practice and spacing (after one showing and 45 s, 14 % against 89 %).
//
// The second is a learning curve per category, as the exponential law of practice has it
// (Heathcote, Brown & Mewhort 2000, "The power law repealed", Psychonomic Bulletin & Review
// 7:185-207; by trial, perceptual learning too follows exponential curves: Cochrane & Green
// 2021, Journal of Vision 21(13):5). After n showings a category is known with the share
// L = 1 - e^(-k n); the student is right with the chance L + (1 - L)/9 (guessing the rest),
// and answers in A + B e^(-k n) e^(sigma z) seconds, z standard normal. k, A, B and sigma are
// ours. Nothing is forgotten and the curve counts showings only: in any order a category
// needs as many showings, in expectation, to retire first, and orders differ only in the
// questions they spend on categories already retired (checks, and fillers where a gap or
// "never twice in a row" leaves nothing else).
namespace learner {

constexpr int weakCategories[] = { 2, 6 }; // nose up turning right, nose down turning left
constexpr double targetSeconds = double(MasteryRules{}.targetMillis) / 1000;
constexpr double chanceRight = 1.0 / categoryCount;

bool isWeak(int category)
{
    return std::find(std::begin(weakCategories), std::end(weakCategories), category)
            != std::end(weakCategories);
}

// The ACT-R student (Pavlik & Anderson 2005).
class MemoryStudent
{
public:
    static constexpr double decayScale = 0.217; // c
    static constexpr double decayFloor = 0.177; // alpha
    static constexpr double threshold = -0.704; // tau
    static constexpr double noise = 0.255; // s
    static constexpr double latencyScale = 1.5; // F, seconds
    static constexpr double baseSeconds = 1.0; // T0: seeing the picture and pressing the key
    static constexpr double feedbackSeconds = 3.0; // between an answer and the next question
    static constexpr double strongBeta = 0.5;
    static constexpr double weakBeta = -0.5;
    // Psychological time: the time between sessions counts h times, as Pavlik & Anderson
    // (2005) scaled it, with their fitted h = 0.025 (a day weighs as 36 minutes within a
    // session). Without it, a day's pause would leave every order at chance.
    static constexpr double betweenSessions = 0.025; // h

    explicit MemoryStudent(quint64 seed) : m_random(seed)
    {
        for (int category = 0; category < categoryCount; ++category)
            m_beta[size_t(category)] = isWeak(category) ? weakBeta : strongBeta;
    }

    double activation(int category, double at) const
    {
        const auto &traces = m_traces[size_t(category)];
        if (traces.empty())
            return -INFINITY;
        double sum = 0;
        for (const Trace &trace : traces)
            sum += std::pow(at - trace.at, -trace.decay);
        return m_beta[size_t(category)] + std::log(sum);
    }

    // Answers one question; returns whether right and the seconds taken.
    std::pair<bool, double> answer(int category)
    {
        const double strength = activation(category, m_now);
        const double u = std::uniform_real_distribution<double>(1e-12, 1 - 1e-12)(m_random);
        const double noisy = strength + noise * std::log(u / (1 - u));
        bool right = false;
        double seconds = latencyScale * std::exp(-threshold) + baseSeconds;
        if (noisy > threshold) {
            right = true;
            seconds = latencyScale * std::exp(-noisy) + baseSeconds;
        } else {
            right = std::uniform_int_distribution<int>(0, categoryCount - 1)(m_random) == 0;
        }
        const double decay =
                std::isinf(strength) ? decayFloor : decayScale * std::exp(strength) + decayFloor;
        m_now += seconds;
        m_traces[size_t(category)].push_back({ m_now, decay });
        m_now += feedbackSeconds;
        return { right, seconds };
    }

    // Real seconds away from the trainer, between two sessions.
    void away(double seconds) { m_now += betweenSessions * seconds; }

    // The chance that a category is answered right within the target after a pause.
    double fluentAfter(int category, double pauseSeconds) const
    {
        const double fluentActivation =
                std::log(latencyScale / (targetSeconds - baseSeconds)); // F e^(-m) + T0 = target
        const double strength = activation(category, m_now + pauseSeconds);
        return 1 / (1 + std::exp((fluentActivation - strength) / noise));
    }

private:
    struct Trace
    {
        double at;
        double decay;
    };
    std::mt19937_64 m_random;
    std::array<double, categoryCount> m_beta{};
    std::array<std::vector<Trace>, categoryCount> m_traces;
    double m_now = 0;
};

// The student on an exponential learning curve per category (Heathcote et al. 2000).
class CurveStudent
{
public:
    static constexpr double strongRate = 0.5; // k per showing
    static constexpr double weakRate = 0.2;
    static constexpr double fastestSeconds = 1.0; // A
    static constexpr double slowerAtFirst = 3.0; // B: the first answers take about 4 s
    static constexpr double timeNoise = 0.25; // the spread of ln(time - A)

    explicit CurveStudent(quint64 seed) : m_random(seed) { }

    std::pair<bool, double> answer(int category)
    {
        const double unknown = unknownShare(category);
        const bool right = std::uniform_real_distribution<double>(0, 1)(m_random)
                < 1 - unknown + unknown * chanceRight;
        const double seconds = fastestSeconds
                + slowerAtFirst * unknown
                        * std::exp(timeNoise * std::normal_distribution<double>()(m_random));
        ++m_showings[size_t(category)];
        return { right, seconds };
    }

    // Nothing is forgotten: the chance of a fluent right answer is the same after any pause.
    double fluentAfter(int category, double) const
    {
        const double unknown = unknownShare(category);
        const double withinTarget = 0.5
                * std::erfc(-std::log((targetSeconds - fastestSeconds) / (slowerAtFirst * unknown))
                            / (timeNoise * std::sqrt(2.0)));
        return (1 - unknown + unknown * chanceRight) * withinTarget;
    }

private:
    double unknownShare(int category) const // e^(-k n)
    {
        const double rate = isWeak(category) ? weakRate : strongRate;
        return std::exp(-rate * m_showings[size_t(category)]);
    }

    std::mt19937_64 m_random;
    std::array<int, categoryCount> m_showings{};
};

enum class Model { Memory, Curve };

// The scheduler; a random choice among the categories not retired; and, for reference, a
// massed order: the lowest two not retired in turn, what an immediate criterion rewards under
// the memory model. All three check retired categories alike, through Mastery::check().
enum class Order { Scheduler, Random, Massed };
constexpr Order orders[] = { Order::Scheduler, Order::Random, Order::Massed };

struct Run
{
    int questions = 0;
    int toRetired = 0; // questions on a category retired at the time: checks and fillers
    bool mastered = false;
    bool repeated = false; // a category posed twice in a row
    std::array<int, categoryCount> posed{};
    double fluentAfterPause[2] = {}; // mean over the categories, 5 and 20 minutes later
};

constexpr double pauses[2] = { 5 * 60, 20 * 60 };
constexpr int questionCap = 2000;

template <typename Student>
Run learn(Order order, quint64 seed)
{
    Student student(seed);
    Mastery mastery({}, seed);
    std::mt19937_64 choice(seed ^ 0x5eedu);
    Run run;
    int previous = -1;
    while (run.questions < questionCap) {
        QList<int> left = mastery.figures(firstLevel, 0).left;
        if (left.isEmpty()) {
            run.mastered = true;
            break;
        }
        int category = order == Order::Scheduler ? mastery.next(firstLevel, 0)
                                                 : mastery.check(firstLevel, 0, previous);
        if (category < 0) {
            // Among the categories not retired, never the last one; when it is the only one
            // left, any other comes between.
            left.removeAll(previous);
            if (left.isEmpty())
                for (int other = 0; other < categoryCount; ++other)
                    if (other != previous)
                        left << other;
            category = order == Order::Massed
                    ? left.first()
                    : left[std::uniform_int_distribution<qsizetype>(0, left.size() - 1)(choice)];
        }
        run.repeated = run.repeated || category == previous;
        run.toRetired += int(mastery.state(firstLevel, 0, category) == CategoryState::Mastered);
        previous = category;
        const auto [right, seconds] = student.answer(category);
        mastery.record({ firstLevel, 0, category, right, false, qint64(seconds * 1000), 0 });
        ++run.posed[size_t(category)];
        ++run.questions;
    }
    for (int pause = 0; pause < 2; ++pause) {
        for (int category = 0; category < categoryCount; ++category)
            run.fluentAfterPause[pause] += student.fluentAfter(category, pauses[pause]);
        run.fluentAfterPause[pause] /= categoryCount;
    }
    return run;
}

// Five daily sessions of 20 questions at the same hour, each taken on the path as Continue
// takes it: the level's due reviews first (in every order, through Mastery::check()), and
// only while the level has work, something to learn or a review due; the rest of a session
// goes to the next level and is not counted here. Then a test a day and a week after the
// last session: the chance of a right answer within the target, over the nine categories.
struct Days
{
    int questions = 0; // spent on the level
    double fluentAfter[2] = {}; // a day, a week after the last session
};

constexpr int sessionDays = 5;
constexpr int sessionQuestions = 20;
constexpr double daySeconds = 86'400;
constexpr double testsAfter[2] = { daySeconds, 7 * daySeconds };

Days learnOverDays(Order order, quint64 seed, const MasteryRules &rules = {})
{
    MemoryStudent student(seed);
    Mastery mastery(rules, seed);
    std::mt19937_64 choice(seed ^ 0xda75u);
    Days days;
    constexpr qint64 firstMorning = 1'773'046'800'000; // 9:00 on a day in 2026
    qint64 wall = firstMorning;
    for (int day = 0; day < sessionDays; ++day) {
        const qint64 start = firstMorning + qint64(day * daySeconds * 1000);
        if (day > 0)
            student.away(double(start - wall) / 1000);
        wall = start;
        int previous = -1;
        for (int question = 0; question < sessionQuestions; ++question) {
            QList<int> left = mastery.figures(firstLevel, 0).left;
            if (left.isEmpty() && mastery.dueCount(firstLevel, 0, wall) == 0)
                break;
            int category = order == Order::Scheduler ? mastery.next(firstLevel, 0, previous, wall)
                                                     : mastery.check(firstLevel, 0, previous, wall);
            if (category < 0) {
                left.removeAll(previous);
                if (left.isEmpty())
                    for (int other = 0; other < categoryCount; ++other)
                        if (other != previous)
                            left << other;
                category = order == Order::Massed ? left.first()
                                                  : left[std::uniform_int_distribution<qsizetype>(
                                                          0, left.size() - 1)(choice)];
            }
            previous = category;
            const auto [right, seconds] = student.answer(category);
            wall += qint64((seconds + MemoryStudent::feedbackSeconds) * 1000);
            mastery.record({ firstLevel, 0, category, right, false, qint64(seconds * 1000), wall });
            ++days.questions;
        }
    }
    for (int test = 0; test < 2; ++test) {
        for (int category = 0; category < categoryCount; ++category)
            days.fluentAfter[test] += student.fluentAfter(
                    category, MemoryStudent::betweenSessions * testsAfter[test]);
        days.fluentAfter[test] /= categoryCount;
    }
    return days;
}

Run learn(Model model, Order order, quint64 seed)
{
    return model == Model::Memory ? learn<MemoryStudent>(order, seed)
                                  : learn<CurveStudent>(order, seed);
}

} // namespace learner

class tst_Mastery : public QObject
{
    Q_OBJECT

private slots:
    void retirement_data();
    void retirement();
    void targetStartsWhereTheStudentIs_data();
    void targetStartsWhereTheStudentIs();
    void enforcedGap_data();
    void enforcedGap();
    void priorities_data();
    void priorities();
    void nextPicksTheHighestPriority();
    void retiredCategoriesAreChecked();
    void levelUnlock();
    void replayEqualsLive();
    void replaySkipsAnswersOffThePath();
    void replayIsFast();
    void pathFigures();
    void choicesFollowTheSeed();
    void fluentOrderIsUnpredictable_data();
    void fluentOrderIsUnpredictable();
    void weakCategoryComesMoreOften_data();
    void weakCategoryComesMoreOften();
    void simulatedLearner_data();
    void simulatedLearner();
    void learningOverDays();
    void reviewAcrossDays_data();
    void reviewAcrossDays();
    void dueReviewsComeFirst();
};

void tst_Mastery::retirement_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<CategoryState>("expected");
    const qint64 target = MasteryRules{}.targetMillis;
    const Step fast{ true, 1200 };
    const Step slow{ true, target + 1 };
    const Step miss{ false, 900 };
    QTest::addRow("no answer") << QList<Step>{} << target << CategoryState::Unseen;
    QTest::addRow("two right and fast")
            << QList<Step>{ fast, fast } << target << CategoryState::Learning;
    QTest::addRow("three right and fast retire")
            << QList<Step>{ fast, fast, fast } << target << CategoryState::Mastered;
    QTest::addRow("on the target is fast")
            << QList<Step>{ { true, target }, { true, target }, { true, target } } << target
            << CategoryState::Mastered;
    QTest::addRow("a slow right answer does not retire")
            << QList<Step>{ fast, slow, fast } << target << CategoryState::Learning;
    QTest::addRow("the run starts again after a slow one")
            << QList<Step>{ fast, fast, slow, fast, fast, fast } << target
            << CategoryState::Mastered;
    QTest::addRow("a quick wrong answer breaks the run")
            << QList<Step>{ fast, miss, fast, fast } << target << CategoryState::Learning;
    QTest::addRow("a time-out is a miss")
            << QList<Step>{ fast, fast, { true, 800, true } } << target << CategoryState::Learning;
    QTest::addRow("a miss after retiring un-retires")
            << QList<Step>{ fast, fast, fast, miss } << target << CategoryState::Learning;
    QTest::addRow("a slow answer after retiring un-retires")
            << QList<Step>{ fast, fast, fast, fast, slow } << target << CategoryState::Learning;
    QTest::addRow("retired again after three more")
            << QList<Step>{ fast, fast, fast, miss, fast, fast, fast } << target
            << CategoryState::Mastered;
    QTest::addRow("a longer target counts 4 s answers")
            << QList<Step>{ { true, 4000 }, { true, 4000 }, { true, 4000 } } << qint64(5000)
            << CategoryState::Mastered;
    QTest::addRow("a shorter target does not count 2 s answers")
            << QList<Step>{ { true, 2000 }, { true, 2000 }, { true, 2000 } } << qint64(1500)
            << CategoryState::Learning;
}

void tst_Mastery::retirement()
{
    QFETCH(QList<Step>, steps);
    QFETCH(qint64, target);
    QFETCH(CategoryState, expected);
    MasteryRules rules;
    rules.targetMillis = target;
    Mastery mastery(rules);
    constexpr int asked = 4;
    for (const Step &step : steps) {
        QVERIFY(mastery.record(answerOf(asked, step)));
        // Other categories between change nothing of this one.
        mastery.record(answerOf(asked + 1, { false, 1000 }));
    }
    QCOMPARE(stateName(mastery.state(firstLevel, 0, asked)), stateName(expected));
    QCOMPARE(mastery.figures(firstLevel, 0).categories[asked].answers, int(steps.size()));
    // The same category in another level or kind is untouched.
    QCOMPARE(mastery.state(firstLevel + 1, 0, asked), CategoryState::Unseen);
    QCOMPARE(mastery.state(firstLevel, 1, asked), CategoryState::Unseen);
}

void tst_Mastery::targetStartsWhereTheStudentIs_data()
{
    QTest::addColumn<QList<qint64>>("early"); // right answers on other categories first
    QTest::addColumn<QList<Step>>("steps"); // then these on the category looked at
    QTest::addColumn<qint64>("target"); // its target after them
    QTest::addColumn<CategoryState>("expected");
    const QList<qint64> slow(9, 4000);
    // clang-format off
    QTest::addRow("nothing answered: the goal") << QList<qint64>{} << QList<Step>{} << qint64(3000) << CategoryState::Unseen;
    QTest::addRow("a student of 4 s: 5 s") << slow << QList<Step>{} << qint64(5000) << CategoryState::Unseen;
    QTest::addRow("a fast student: the goal") << QList<qint64>(9, 1200) << QList<Step>{} << qint64(3000) << CategoryState::Unseen;
    QTest::addRow("a very slow one: 6 s at most") << QList<qint64>(9, 9000) << QList<Step>{} << qint64(6000) << CategoryState::Unseen;
    QTest::addRow("the median of the first nine alone")
            << (QList<qint64>(9, 4000) << 1000 << 1000 << 1000 << 1000 << 1000 << 1000)
            << QList<Step>{} << qint64(5000) << CategoryState::Unseen;
    QTest::addRow("4.5 s is fluent at first and retires")
            << slow << QList<Step>{ { true, 4500 }, { true, 4500 }, { true, 4500 } } << qint64(4700) << CategoryState::Mastered;
    QTest::addRow("each fluent answer a step tighter")
            << slow << QList<Step>{ { true, 4950 }, { true, 4850 } } << qint64(4800) << CategoryState::Learning;
    QTest::addRow("beyond the tightened target breaks the run")
            << slow << QList<Step>{ { true, 4950 }, { true, 4950 }, { true, 4850 } } << qint64(4800) << CategoryState::Learning;
    QTest::addRow("a slow or wrong answer takes no step")
            << slow << QList<Step>{ { true, 5200 }, { false, 1000 }, { true, 800, true } } << qint64(5000) << CategoryState::Learning;
    QTest::addRow("down to the goal, no further")
            << slow << QList<Step>(30, Step{ true, 2000 }) << qint64(3000) << CategoryState::Mastered;
    // clang-format on
}

// A category's target starts a quarter above the student's early median at the level, capped,
// and tightens a step with each fluent answer down to the goal; retiring counts against it.
void tst_Mastery::targetStartsWhereTheStudentIs()
{
    QFETCH(QList<qint64>, early);
    QFETCH(QList<Step>, steps);
    QFETCH(qint64, target);
    QFETCH(CategoryState, expected);
    Mastery mastery;
    constexpr int looked = 8;
    for (qsizetype i = 0; i < early.size(); ++i)
        mastery.record(answerOf(int(i % looked), { true, early[i] }));
    for (const Step &step : steps)
        mastery.record(answerOf(looked, step));
    QCOMPARE(mastery.targetMillis(firstLevel, 0, looked), target);
    QCOMPARE(mastery.figures(firstLevel, 0).categories[looked].targetMillis, target);
    QCOMPARE(stateName(mastery.state(firstLevel, 0, looked)), stateName(expected));
    // Another level starts from its own answers.
    QCOMPARE(mastery.targetMillis(firstLevel + 1, 0, looked), MasteryRules{}.targetMillis);
}

void tst_Mastery::enforcedGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("pattern"); // 0 all right and fast, 1 all wrong, 2 at random
    for (int gap : { 0, 1, 2, 4 })
        for (int pattern : { 0, 1, 2 })
            QTest::addRow("gap %d, pattern %d", gap, pattern) << gap << pattern;
}

void tst_Mastery::enforcedGap()
{
    QFETCH(int, gap);
    QFETCH(int, pattern);
    MasteryRules rules;
    rules.enforcedGap = gap;
    for (quint64 seed : { 0u, 1u, 77u, 4242u }) {
        Mastery mastery(rules, seed);
        std::mt19937_64 random(seed);
        QList<int> asked;
        for (int i = 0; i < 400; ++i) {
            const int attitude = mastery.next(firstLevel, 0);
            QVERIFY(attitude >= 0 && attitude < categoryCount);
            // At least gap others between two showings, and never twice in a row.
            const qsizetype since = asked.lastIndexOf(attitude);
            if (since >= 0)
                QVERIFY2(asked.size() - since - 1 >= std::max(gap, 1),
                         qPrintable(QString("question %1, %2 after %3")
                                            .arg(i)
                                            .arg(attitude)
                                            .arg(asked.size() - since - 1)));
            asked << attitude;
            const bool right = pattern == 0 || (pattern == 2 && random() % 4 != 0);
            mastery.record(answerOf(attitude, { right, qint64(500 + random() % 5000) }));
        }
    }
}

void tst_Mastery::priorities_data()
{
    QTest::addColumn<Step>("last");
    QTest::addColumn<int>("between"); // other questions since
    QTest::addColumn<double>("expected");
    // The published form, P = a (N - D) [b (1 - alpha) log(RT / r) + alpha W], with N - D the
    // questions waited past the gap D: 1 as soon as the gap allows. Its numbers as the ARTS
    // papers give them, here on their own rather than read from the rules: a = 0.1, b = 1.1,
    // r = 1.7 s, W = 20, D = 2; and our floor of the time term, 0.05.
    constexpr int gap = 2;
    constexpr double a = 0.1, b = 1.1, r = 1700, w = 20, floor = 0.05;
    QTest::addRow("right after it") << Step{ false, 1000 } << 0 << 0.0;
    QTest::addRow("within the gap") << Step{ false, 1000 } << gap - 1 << 0.0;
    QTest::addRow("wrong, as soon as the gap allows") << Step{ false, 1000 } << gap << 2.0;
    QTest::addRow("wrong, five past the gap") << Step{ false, 1000 } << gap + 4 << 10.0;
    QTest::addRow("timed out is wrong") << Step{ true, 1000, true } << gap << a * w;
    // 0.11 ln(6 / 1.7) = 0.1387...
    QTest::addRow("right and slow") << Step{ true, 6000 } << gap << a * b * std::log(6000 / r);
    // 4 x 0.11 ln(3 / 1.7) = 0.2499...
    QTest::addRow("right on the target")
            << Step{ true, 3000 } << gap + 3 << 4 * a * b * std::log(3000 / r);
    QTest::addRow("right and quicker than r") << Step{ true, 400 } << gap << a * b * floor;
}

void tst_Mastery::priorities()
{
    QFETCH(Step, last);
    QFETCH(int, between);
    QFETCH(double, expected);
    Mastery mastery;
    constexpr int asked = 0;
    mastery.record(answerOf(asked, last));
    for (int i = 0; i < between; ++i)
        mastery.record(answerOf(1 + i % 2, { true, 1000 }));
    const double priority = mastery.priority(firstLevel, 0, asked);
    QVERIFY2(qAbs(priority - expected) < 1e-9,
             qPrintable(QStringLiteral("%1, expected %2").arg(priority).arg(expected)));
    QCOMPARE(mastery.priority(firstLevel, 0, 8), MasteryRules{}.unseenPriority);

    // The order the scheme promises: a miss above a slow right answer above a fast one, all
    // rising with the wait.
    Mastery order;
    order.record(answerOf(0, { true, 1500 }));
    order.record(answerOf(1, { true, 6000 }));
    order.record(answerOf(2, { false, 1500 }));
    for (int i = 0; i < 3; ++i)
        order.record(answerOf(3 + i % 2, { true, 1000 }));
    const double fast = order.priority(firstLevel, 0, 0);
    const double slow = order.priority(firstLevel, 0, 1);
    const double missed = order.priority(firstLevel, 0, 2);
    QVERIFY(fast > 0 && slow > fast && missed > slow);
    order.record(answerOf(3, { true, 1000 }));
    QVERIFY(order.priority(firstLevel, 0, 0) > fast);
}

void tst_Mastery::nextPicksTheHighestPriority()
{
    for (quint64 seed : { 0u, 3u, 99u }) {
        // Each category once, one of them missed: it comes back as soon as the gap allows.
        Mastery mastery({}, seed);
        QSet<int> first;
        for (int i = 0; i < categoryCount; ++i) {
            const int attitude = mastery.next(firstLevel, 0);
            first << attitude;
            mastery.record(answerOf(attitude, { true, 1500 }));
        }
        QCOMPARE(first.size(), categoryCount); // each category before any comes again
        const int missed = mastery.next(firstLevel, 0);
        mastery.record(answerOf(missed, { false, 1500 }));
        for (int i = 0; i < MasteryRules{}.enforcedGap; ++i) {
            const int other = mastery.next(firstLevel, 0);
            QVERIFY(other != missed);
            mastery.record(answerOf(other, { true, 1500 }));
        }
        QCOMPARE(mastery.next(firstLevel, 0), missed);

        // Of two right answers, the slower comes back first.
        Mastery speed({}, seed);
        speed.record(answerOf(0, { true, 1200 }));
        speed.record(answerOf(1, { true, 2900 }));
        for (int attitude = 2; attitude < categoryCount; ++attitude)
            speed.record(answerOf(attitude, { true, 1000 }));
        QCOMPARE(speed.next(firstLevel, 0), 1);
    }
}

void tst_Mastery::retiredCategoriesAreChecked()
{
    Mastery mastery({}, 11);
    qint64 at = someEpoch;
    masterLevel(mastery, firstLevel, 0, at);
    QVERIFY(mastery.figures(firstLevel, 0).left.isEmpty());
    // All retired: every question checks one, any past the gap by chance, so that the order
    // is the seed's and not the order they were learnt in; within five rounds each comes.
    bool allRetired = true;
    const auto checksOf = [&at, &allRetired](Mastery &path) {
        QList<int> checks;
        for (int i = 0; i < 5 * categoryCount; ++i) {
            checks << path.next(firstLevel, 0);
            allRetired = allRetired
                    && path.state(firstLevel, 0, checks.last()) == CategoryState::Mastered;
            path.record(answerOf(checks.last(), { true, 1000 }, firstLevel, 0, at));
            at += questionEvery;
        }
        return checks;
    };
    Mastery other({}, 12);
    masterLevel(other, firstLevel, 0, at);
    const QList<int> checks = checksOf(mastery);
    for (int attitude = 0; attitude < categoryCount; ++attitude)
        QVERIFY2(checks.count(attitude) > 0, qPrintable(QString::number(attitude)));
    QVERIFY(checks.mid(0, categoryCount) != (QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
    QVERIFY(checksOf(other) != checks);
    QVERIFY(allRetired);

    // A missed check un-retires the category and it comes back to be learnt.
    mastery.record(answerOf(5, { false, 1000 }));
    QCOMPARE(mastery.state(firstLevel, 0, 5), CategoryState::Learning);
    QCOMPARE(mastery.figures(firstLevel, 0).left, QList<int>{ 5 });

    // With some learnt and some not, about one question in checkOneIn is a check.
    const MasteryRules rules;
    int checked = 0;
    constexpr int trials = 4000;
    for (int trial = 0; trial < trials; ++trial) {
        Mastery half({}, quint64(trial));
        for (int round = 0; round < rules.retireAfter; ++round)
            for (int attitude = 0; attitude < categoryCount; ++attitude)
                half.record(answerOf(attitude, { attitude < 4, 1000 }));
        const int chosen = half.next(firstLevel, 0);
        const bool isCheck = half.state(firstLevel, 0, chosen) == CategoryState::Mastered;
        checked += int(isCheck);
        // With categories to learn past the gap, next() poses a retired one only as the check
        // that check() names, which another order can use alike; never the one to avoid.
        const int named = half.check(firstLevel, 0);
        QCOMPARE(named >= 0, isCheck);
        if (isCheck) {
            QCOMPARE(named, chosen);
            QVERIFY(half.check(firstLevel, 0, named) != named);
        }
    }
    const double share = double(checked) / trials;
    QVERIFY2(share > 0.6 / rules.checkOneIn && share < 1.4 / rules.checkOneIn,
             qPrintable(QString::number(share)));
}

void tst_Mastery::levelUnlock()
{
    Mastery mastery;
    qint64 at = someEpoch;
    QVERIFY(mastery.unlocked(1, 0));
    QVERIFY(!mastery.unlocked(2, 0));
    QCOMPARE(mastery.learningLevel(0).value_or(-1), 1);

    // Eight of nine retired is not enough.
    for (int round = 0; round < 3; ++round)
        for (int attitude = 0; attitude < categoryCount - 1; ++attitude)
            mastery.record(answerOf(attitude, { true, 1000 }, 1, 0, at += questionEvery));
    QVERIFY(!mastery.unlocked(2, 0));
    QCOMPARE(mastery.figures(1, 0).left, QList<int>{ 8 });
    for (int round = 0; round < 3; ++round)
        mastery.record(answerOf(8, { true, 1000 }, 1, 0, at += questionEvery));
    QVERIFY(mastery.mastered(1, 0));
    QVERIFY(mastery.unlocked(2, 0));
    QVERIFY(!mastery.unlocked(3, 0));
    QCOMPARE(mastery.learningLevel(0).value_or(-1), 2);

    // A later miss un-retires a category but does not close the level above again.
    mastery.record(answerOf(3, { false, 1000 }, 1, 0, at += questionEvery));
    QVERIFY(mastery.unlocked(2, 0));
    QCOMPARE(mastery.learningLevel(0).value_or(-1), 2);

    // Each kind of question has a path of its own.
    QVERIFY(!mastery.unlocked(2, 1));
    QCOMPARE(mastery.learningLevel(1).value_or(-1), 1);

    for (int level = 2; level <= levelCount; ++level)
        masterLevel(mastery, level, 0, at);
    QVERIFY(!mastery.learningLevel(0));
    QVERIFY(!mastery.unlocked(levelCount + 1, 0));
    QVERIFY(!mastery.unlocked(0, 0));
}

void tst_Mastery::replayEqualsLive()
{
    for (quint64 seed : { 1u, 2u, 3u }) {
        MasteryRules rules;
        rules.targetMillis = 2500 + qint64(seed) * 250;
        Mastery live(rules, seed);
        const QList<MasteryAnswer> answers = liveRun(live, 3000, seed);
        QVERIFY(live.learningLevel(0).value_or(levelCount + 1) > 1); // the run went up a level

        Mastery replayed(rules, seed);
        QCOMPARE(replayed.replay(answers), 0);
        QCOMPARE(describe(replayed), describe(live));

        // Replayed in two halves, as two runs of the trainer would.
        Mastery resumed(rules, seed);
        resumed.replay(answers.mid(0, answers.size() / 2));
        resumed.replay(answers.mid(answers.size() / 2));
        QCOMPARE(describe(resumed), describe(live));
    }
}

void tst_Mastery::replaySkipsAnswersOffThePath()
{
    Mastery clean(MasteryRules{}, 5);
    const QList<MasteryAnswer> answers = liveRun(clean, 400, 5);
    QList<MasteryAnswer> damaged;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        damaged << answers[i];
        if (i % 50 == 0) {
            damaged << MasteryAnswer{ 0, 0, 1, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ levelCount + 1, 0, 1, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ 1, kindCount, 1, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ 1, -1, 1, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ 1, 0, categoryCount, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ 1, 0, -1, true, false, 1000, someEpoch };
            damaged << MasteryAnswer{ 1, 0, 1, true, false, -5, someEpoch };
        }
    }
    Mastery replayed(MasteryRules{}, 5);
    QCOMPARE(replayed.replay(damaged), 7 * 8);
    QCOMPARE(describe(replayed), describe(clean));
    QCOMPARE(replayed.next(0, 0), -1);
    QCOMPARE(replayed.next(1, kindCount), -1);
}

void tst_Mastery::replayIsFast()
{
    Mastery source(MasteryRules{}, 8);
    const QList<MasteryAnswer> answers = liveRun(source, 100'000, 8);
    QElapsedTimer clock;
    clock.start();
    Mastery replayed(MasteryRules{}, 8);
    replayed.replay(answers);
    const qint64 millis = clock.elapsed();
    qInfo("replaying %lld answers took %lld ms", qlonglong(answers.size()), millis);
    // The trainer replays the whole history at start: well under a tenth of a second. The
    // sanitizers' build is some thirty times slower, and looks for memory faults here.
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 most = 3000;
#else
    constexpr qint64 most = 100;
#endif
    QVERIFY2(millis < most, qPrintable(QString::number(millis)));
    QCOMPARE(replayed.answers(firstLevel, 0), source.answers(firstLevel, 0));
}

void tst_Mastery::pathFigures()
{
    Mastery mastery;
    qint64 at = someEpoch;
    const auto answer = [&](int attitude, Step step) {
        mastery.record(answerOf(attitude, step, 3, 0, at));
        at += questionEvery;
    };
    // Category 4 is missed once and runs out of time once before its three fluent answers.
    answer(4, { false, 5000 });
    answer(4, { false, 10000, true });
    for (qint64 millis : { 1000, 2000, 3000 })
        for (int attitude = 0; attitude < categoryCount; ++attitude)
            answer(attitude, { true, millis });

    LevelFigures figures = mastery.figures(3, 0);
    QVERIFY(figures.left.isEmpty());
    QCOMPARE(figures.answers, 29);
    QCOMPARE(figures.answersToMastery, 29);
    QCOMPARE(figures.firstAnswerAt.value_or(-1), someEpoch);
    QCOMPARE(figures.masteredAt.value_or(-1), someEpoch + 28 * questionEvery);
    QCOMPARE(figures.millisToMastery().value_or(-1), 28 * questionEvery);
    QCOMPARE(figures.categories[0].answers, 3);
    QCOMPARE(figures.categories[0].medianMillis.value_or(-1), qint64(2000));
    QCOMPARE(figures.categories[4].answers, 5);
    QCOMPARE(figures.categories[4].medianMillis.value_or(-1), qint64(2500)); // time-out left out
    // Level 3 is open only once level 2 is mastered; its figures are kept all the same.
    QVERIFY(!figures.unlocked);

    // Missed later: "the one left", while the time to mastery stays the first one.
    answer(6, { false, 2000 });
    figures = mastery.figures(3, 0);
    QCOMPARE(figures.left, QList<int>{ 6 });
    QCOMPARE(figures.categories[6].state, CategoryState::Learning);
    QCOMPARE(figures.millisToMastery().value_or(-1), 28 * questionEvery);
    QCOMPARE(figures.answersToMastery, 29);
    // Learnt again, the level keeps the time it took the first time.
    for (int i = 0; i < MasteryRules{}.retireAfter; ++i)
        answer(6, { true, 1000 });
    figures = mastery.figures(3, 0);
    QVERIFY(figures.left.isEmpty());
    QCOMPARE(figures.masteredAt.value_or(-1), someEpoch + 28 * questionEvery);
    QCOMPARE(figures.answersToMastery, 29);

    // A level not yet begun.
    figures = mastery.figures(4, 0);
    QCOMPARE(figures.answers, 0);
    QVERIFY(!figures.firstAnswerAt);
    QVERIFY(!figures.millisToMastery());
    QCOMPARE(figures.left.size(), categoryCount);
    QCOMPARE(figures.categories[0].state, CategoryState::Unseen);
    QVERIFY(!figures.categories[0].medianMillis);
}

void tst_Mastery::choicesFollowTheSeed()
{
    QSet<QList<int>> sequences;
    for (quint64 seed : { 1u, 2u, 3u, 0xdeadbeefu }) {
        Mastery first({}, seed);
        Mastery again({}, seed);
        const auto sequence = [](Mastery &mastery) {
            QList<int> asked;
            for (const MasteryAnswer &answer : liveRun(mastery, 60, 1))
                asked << answer.attitude;
            return asked;
        };
        const QList<int> one = sequence(first);
        QCOMPARE(sequence(again), one);
        sequences.insert(one);
    }
    QCOMPARE(sequences.size(), 4);
}

void tst_Mastery::fluentOrderIsUnpredictable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("retired"); // all nine retired first, or none ever
    QTest::addColumn<double>("nearPriority");
    QTest::addColumn<bool>("predictable");
    const double near = MasteryRules{}.nearPriority;
    // Every kind the path has; a number between kinds is none.
    for (QuestionKind questionKind : questionKinds) {
        const int kind = int(questionKind);
        QTest::addRow("kind %d, learning", kind) << kind << false << near << false;
        QTest::addRow("kind %d, all retired", kind) << kind << true << near << false;
    }
    // Ties taken strictly: the fluent student's cycle, which the guesses must see.
    QTest::addRow("kind 0, learning, strict ties") << 0 << false << 0.0 << true;
}

// A fluent student (every answer right, in 0.8 to 1.7 s) on a level still being learnt or on
// one learnt already: no guess from the last nine questions names the next one more often
// than chance, one in the seven categories the rules allow (never one of the last two).
// 20 runs of 1,000 questions, the first nine of each left out (the unseen come first, by
// rule): of 19,820 guesses chance gets 2,831 right, with a standard deviation of 49; a guess
// more than 3.29 of them above (2,994) fails, which chance does once in 2,000 runs. And two
// seeds give two orders.
void tst_Mastery::fluentOrderIsUnpredictable()
{
    QFETCH(int, kind);
    QFETCH(bool, retired);
    QFETCH(double, nearPriority);
    QFETCH(bool, predictable);
    constexpr int runs = 20;
    constexpr int questions = 1000;
    MasteryRules rules;
    rules.nearPriority = nearPriority;
    if (!retired)
        rules.retireAfter = questions; // nothing retires: the fluent ties alone
    const int allowed = categoryCount - std::max(rules.enforcedGap, 1);
    std::array<int, std::size(guesses)> hits{};
    int guessed = 0;
    QSet<QList<int>> orders;
    for (int run = 0; run < runs; ++run) {
        const quint64 seed = quint64(run * kindCount + kind) + 1;
        Mastery mastery(rules, seed);
        qint64 at = someEpoch;
        if (retired)
            masterLevel(mastery, firstLevel, kind, at);
        std::mt19937_64 random(seed);
        std::uniform_int_distribution<qint64> millis(800, 1700);
        Guesser guesser(rules.enforcedGap);
        QList<int> asked;
        for (int i = 0; i < questions; ++i) {
            const int next = mastery.next(firstLevel, kind);
            if (i >= lookBack) {
                for (size_t how = 0; how < std::size(guesses); ++how)
                    hits[how] += int(guesser.guess(guesses[how], asked) == next);
                guesser.learn(asked, next);
                ++guessed;
            }
            asked << next;
            mastery.record(answerOf(next, { true, millis(random) }, firstLevel, kind, at));
            at += questionEvery;
        }
        orders.insert(asked);
    }
    const double chance = double(guessed) / allowed;
    const double bound = chance + 3.29 * std::sqrt(guessed * (1.0 / allowed) * (1 - 1.0 / allowed));
    int best = 0;
    for (size_t how = 0; how < std::size(guesses); ++how) {
        qInfo("guess %d: %d of %d right (chance %.0f, at most %.0f)", int(how), hits[how], guessed,
              chance, bound);
        best = std::max(best, hits[how]);
    }
    QCOMPARE(best > bound, predictable);
    if (!predictable)
        QCOMPARE(orders.size(), runs);
}

void tst_Mastery::weakCategoryComesMoreOften_data()
{
    QTest::addColumn<int>("retireAfter");
    QTest::addRow("fluent ones retire") << MasteryRules{}.retireAfter;
    QTest::addRow("nothing retires") << 1000;
}

// With the ties broken by chance, a category missed three times in four still comes more often
// than any answered right and fast, and half again as often as they do on average at least.
void tst_Mastery::weakCategoryComesMoreOften()
{
    QFETCH(int, retireAfter);
    MasteryRules rules;
    rules.retireAfter = retireAfter;
    constexpr int weak = 4;
    for (quint64 seed : { 1u, 2u, 3u }) {
        Mastery mastery(rules, seed);
        std::mt19937_64 random(seed);
        std::array<int, categoryCount> posed{};
        for (int i = 0; i < 300; ++i) {
            const int next = mastery.next(firstLevel, 0);
            ++posed[size_t(next)];
            const bool right = next != weak || random() % 4 == 0;
            mastery.record(answerOf(next, { right, qint64(800 + random() % 900) }));
        }
        int fluent = 0;
        for (int category = 0; category < categoryCount; ++category)
            if (category != weak) {
                QVERIFY2(posed[weak] > posed[size_t(category)],
                         qPrintable(QStringLiteral("seed %1: the weak one %2 times, %3 %4 times")
                                            .arg(seed)
                                            .arg(posed[weak])
                                            .arg(category)
                                            .arg(posed[size_t(category)])));
                fluent += posed[size_t(category)];
            }
        // Half again as often as a fluent one on average, at least.
        QVERIFY2(2 * (categoryCount - 1) * posed[weak] > 3 * fluent,
                 qPrintable(QStringLiteral("seed %1: the weak one %2 times, the others %3")
                                    .arg(seed)
                                    .arg(posed[weak])
                                    .arg(fluent)));
    }
}

void tst_Mastery::simulatedLearner_data()
{
    using namespace learner;
    QTest::addColumn<int>("model");
    // The scheduler's questions to mastery over the random order's, as measured now (0.982 and
    // 1.011) with a little room: a change that makes the scheduler spend more fails.
    QTest::addColumn<double>("worstRatio");
    QTest::addColumn<bool>("forgets");
    QTest::addRow("ACT-R memory") << int(Model::Memory) << 1.075 << true;
    QTest::addRow("learning curve") << int(Model::Curve) << 1.015 << false;
}

void tst_Mastery::simulatedLearner()
{
    using namespace learner;
    QFETCH(int, model);
    QFETCH(double, worstRatio);
    QFETCH(bool, forgets);
    constexpr int learners = 200;
    QElapsedTimer clock;
    clock.start();
    struct Totals
    {
        double questions = 0;
        double toRetired = 0;
        double weakPosed = 0;
        double strongPosed = 0;
        double fluentAfter[2] = {};
        bool allMastered = true;
        bool repeated = false;
    };
    Totals totals[std::size(orders)];
    for (int i = 0; i < learners; ++i)
        for (Order order : orders) {
            const Run run = learn(Model(model), order, quint64(i) + 1);
            Totals &total = totals[int(order)];
            total.questions += run.questions;
            total.toRetired += run.toRetired;
            total.allMastered = total.allMastered && run.mastered;
            total.repeated = total.repeated || run.repeated;
            for (int category = 0; category < categoryCount; ++category)
                (isWeak(category) ? total.weakPosed : total.strongPosed) +=
                        run.posed[size_t(category)];
            for (int pause = 0; pause < 2; ++pause)
                total.fluentAfter[pause] += run.fluentAfterPause[pause];
        }
    const int weakCount = int(std::size(weakCategories));
    const int strongCount = categoryCount - weakCount;
    constexpr const char *names[] = { "scheduler", "random   ", "massed   " }; // as in Order
    for (Order order : orders) {
        const Totals &total = totals[int(order)];
        qInfo("%s: %.1f questions to mastery, %.1f of them on retired categories; a weak "
              "category posed %.2f times, a strong one %.2f (weak share %.1f %%); right within "
              "the target 5 min later %.1f %%, 20 min later %.1f %%",
              names[int(order)], total.questions / learners, total.toRetired / learners,
              total.weakPosed / weakCount / learners, total.strongPosed / strongCount / learners,
              100 * total.weakPosed / (total.weakPosed + total.strongPosed),
              100 * total.fluentAfter[0] / learners, 100 * total.fluentAfter[1] / learners);
        QVERIFY(total.allMastered);
        QVERIFY(!total.repeated);
    }
    qInfo("%d learners in three orders in %lld ms", learners, clock.elapsed());

    const Totals &ours = totals[int(Order::Scheduler)];
    const Totals &random = totals[int(Order::Random)];
    const Totals &massed = totals[int(Order::Massed)];
    // The weak categories get more of the scheduler's questions than the strong ones do.
    QVERIFY(ours.weakPosed / weakCount > 1.25 * ours.strongPosed / strongCount);
    if (forgets) {
        // More than the random order gives them; and what retiring on fluency at growing
        // spacing buys: mastery that lasts better after a pause.
        QVERIFY(ours.weakPosed > random.weakPosed);
        QVERIFY(ours.fluentAfter[0] > random.fluentAfter[0]);
        QVERIFY(ours.fluentAfter[1] > random.fluentAfter[1]);
    }
    const double ratio = ours.questions / random.questions;
    qInfo("the scheduler needs %.3f times the random order's questions", ratio);
    QVERIFY2(ratio <= worstRatio,
             qPrintable(QStringLiteral("the scheduler needs %1 times the random order's questions")
                                .arg(ratio)));

    // Fewer questions to mastery is not the criterion (learningOverDays below is): neither
    // model allows a quarter fewer than the random order to any order, and not for a fault of
    // the scheduler:
    // - Under the memory model a category's first showing is a guess, right one time in nine,
    //   so that retiring it takes about four showings: some 35 questions for the nine, where a
    //   quarter fewer than the random order (about 44) is 33. With the target starting where
    //   these students start (about 5 s), the scheduler needs about as many questions as the
    //   random order, and its enforced gap and growing spacing buy the retention checked
    //   above; massed practice now needs the most, on fillers and checks of retired ones.
    // - Under the learning curve a category needs as many showings in any order (see the
    //   model), so every order needs the same number of questions in expectation.
    // The published comparisons speak of efficiency and retention on later tests, not of
    // fewer questions to a criterion (trainer/teaching/Mastery.cpp).
    QVERIFY2(massed.questions > 0.75 * random.questions,
             qPrintable(QString::number(massed.questions / random.questions)));
}

// The criterion the ARTS papers measure, on the ACT-R student over five days: what lasts to a
// test a day and a week after the last session, and the learning per question spent.
void tst_Mastery::learningOverDays()
{
    using namespace learner;
    constexpr int learners = 1000;
    QElapsedTimer clock;
    clock.start();
    struct Totals
    {
        double questions = 0;
        double fluentAfter[2] = {};
    };
    Totals totals[std::size(orders)];
    for (int i = 0; i < learners; ++i)
        for (Order order : orders) {
            const Days days = learnOverDays(order, quint64(i) + 1);
            Totals &total = totals[int(order)];
            total.questions += days.questions;
            for (int test = 0; test < 2; ++test)
                total.fluentAfter[test] += days.fluentAfter[test];
        }
    constexpr const char *names[] = { "scheduler", "random   ", "massed   " }; // as in Order
    // Learning per question: the categories fluent at the test, per question spent.
    const auto perQuestion = [&totals](Order order, int test) {
        return categoryCount * totals[int(order)].fluentAfter[test] / totals[int(order)].questions;
    };
    for (Order order : orders) {
        const Totals &total = totals[int(order)];
        qInfo("%s: %.1f questions on the level; fluent a day later %.1f %%, a week later %.1f "
              "%%; per 100 questions %.2f and %.2f categories fluent",
              names[int(order)], total.questions / learners, 100 * total.fluentAfter[0] / learners,
              100 * total.fluentAfter[1] / learners, 100 * perQuestion(order, 0),
              100 * perQuestion(order, 1));
    }
    qInfo("%d learners over five days in three orders in %lld ms", learners, clock.elapsed());
    // For reference, what review across days adds: the scheduler with reviews never due.
    MasteryRules noReview;
    noReview.firstSpacingMillis = noReview.longestSpacingMillis;
    Totals without;
    for (int i = 0; i < learners; ++i) {
        const Days days = learnOverDays(Order::Scheduler, quint64(i) + 1, noReview);
        without.questions += days.questions;
        for (int test = 0; test < 2; ++test)
            without.fluentAfter[test] += days.fluentAfter[test];
    }
    qInfo("scheduler without review across days: %.1f questions on the level; fluent a day "
          "later %.1f %%, a week later %.1f %%",
          without.questions / learners, 100 * without.fluentAfter[0] / learners,
          100 * without.fluentAfter[1] / learners);
    const Totals &ours = totals[int(Order::Scheduler)];
    const Totals &random = totals[int(Order::Random)];
    for (int test = 0; test < 2; ++test) {
        QVERIFY2(ours.fluentAfter[test] >= random.fluentAfter[test],
                 qPrintable(QStringLiteral("test %1: %2 against %3")
                                    .arg(test)
                                    .arg(ours.fluentAfter[test] / learners)
                                    .arg(random.fluentAfter[test] / learners)));
        const double overMassed =
                perQuestion(Order::Scheduler, test) / perQuestion(Order::Massed, test);
        qInfo("test %d: learning per question %.3f times massed practice's", test, overMassed);
        QVERIFY2(overMassed >= 1.25, qPrintable(QString::number(overMassed)));
    }
}

void tst_Mastery::reviewAcrossDays_data()
{
    // After three fluent answers the category is learnt; then each event, hours after the one
    // before; then it is due after `spacing` hours, and not an hour before. The spacing rule,
    // restated on its own: 20 h at first; a fluent check makes it 2.5 times the time since
    // the last answer where that is longer; a miss divides it by 2.5, never below 20 h.
    QTest::addColumn<QList<Later>>("events");
    QTest::addColumn<double>("spacing");
    QTest::addRow("learnt: due the next day") << QList<Later>{} << 20.0;
    QTest::addRow("a check within the session keeps it") << QList<Later>{ { 0.1, true } } << 20.0;
    QTest::addRow("a fluent check when due lengthens it") << QList<Later>{ { 20, true } } << 50.0;
    QTest::addRow("a fluent check a day later: 2.5 days") << QList<Later>{ { 24, true } } << 60.0;
    QTest::addRow("two fluent checks when due")
            << QList<Later>{ { 20, true }, { 50, true } } << 125.0;
    QTest::addRow("a fluent check long overdue earns the more")
            << QList<Later>{ { 24 * 10, true } } << 600.0;
    // Missed on review, learnt again in three fluent answers: a 2.5 times shorter spacing.
    QTest::addRow("a miss shortens it") << QList<Later>{ { 20, true }, { 50, true }, { 125, false },
                                                         { 0, true },  { 0, true },  { 0, true } }
                                        << 50.0;
    QTest::addRow("never below the first")
            << QList<Later>{ { 20, false }, { 0, true }, { 0, true }, { 0, true } } << 20.0;
    QTest::addRow("at most a year") << QList<Later>{ { 24 * 200, true } } << 24.0 * 365;
}

// Whether a learnt category is due, at a time set by the test: no clock is read.
void tst_Mastery::reviewAcrossDays()
{
    QFETCH(QList<Later>, events);
    QFETCH(double, spacing);
    Mastery mastery;
    constexpr int looked = 3;
    qint64 at = someEpoch;
    for (int i = 0; i < MasteryRules{}.retireAfter; ++i)
        mastery.record(answerOf(looked, { true, 1000 }, firstLevel, 0, at += questionEvery));
    QCOMPARE(mastery.state(firstLevel, 0, looked), CategoryState::Mastered);
    QVERIFY(!mastery.due(firstLevel, 0, looked, at));
    QVERIFY(!mastery.due(firstLevel, 0, looked, at + 12 * hour));
    for (const Later &event : events) {
        at += event.hours > 0 ? qint64(event.hours * hour) : questionEvery;
        mastery.record(answerOf(looked, { event.fluent, 1000 }, firstLevel, 0, at));
    }
    QCOMPARE(mastery.state(firstLevel, 0, looked), CategoryState::Mastered);
    const qint64 dueAt = at + qint64(spacing * hour);
    QVERIFY(!mastery.due(firstLevel, 0, looked, dueAt - hour));
    QVERIFY(mastery.due(firstLevel, 0, looked, dueAt));
    QCOMPARE(mastery.figures(firstLevel, 0).categories[looked].reviewAt.value_or(-1), dueAt);
    QCOMPARE(mastery.figures(firstLevel, 0, dueAt).categories[looked].due, true);
    // The same history read back gives the same due time: nothing but the answers is kept.
    Mastery replayed;
    QList<MasteryAnswer> answers;
    at = someEpoch;
    for (int i = 0; i < MasteryRules{}.retireAfter; ++i)
        answers << answerOf(looked, { true, 1000 }, firstLevel, 0, at += questionEvery);
    for (const Later &event : events) {
        at += event.hours > 0 ? qint64(event.hours * hour) : questionEvery;
        answers << answerOf(looked, { event.fluent, 1000 }, firstLevel, 0, at);
    }
    replayed.replay(answers);
    QVERIFY(!replayed.due(firstLevel, 0, looked, dueAt - hour));
    QVERIFY(replayed.due(firstLevel, 0, looked, dueAt));
}

// A day after a level was learnt: the path goes back to it, its due reviews come first and
// all of them before anything else, and once they are answered fluently the path goes on at
// the level being learnt. A miss on review keeps the level due until it is learnt again.
void tst_Mastery::dueReviewsComeFirst()
{
    for (quint64 seed : { 1u, 2u, 3u }) {
        Mastery mastery({}, seed);
        qint64 at = someEpoch;
        masterLevel(mastery, firstLevel, 0, at);
        mastery.record(answerOf(0, { true, 1000 }, 2, 0, at += questionEvery));
        QCOMPARE(mastery.workLevel(0, at), 2);
        QCOMPARE(mastery.dueCount(firstLevel, 0, at), 0);
        at += 21 * hour;
        QCOMPARE(mastery.dueCount(firstLevel, 0, at), categoryCount);
        QCOMPARE(mastery.figures(firstLevel, 0, at).due, categoryCount);
        QCOMPARE(mastery.figures(firstLevel, 0).due, 0); // without a time, nothing is due
        QCOMPARE(mastery.workLevel(0, at), firstLevel);
        // The learning level asks its own reviews first too: none due there yet.
        QCOMPARE(mastery.dueCount(2, 0, at), 0);
        QList<int> reviewed;
        for (int i = 0; i < categoryCount; ++i) {
            const int next =
                    mastery.next(firstLevel, 0, reviewed.isEmpty() ? -1 : reviewed.last(), at);
            QVERIFY(mastery.due(firstLevel, 0, next, at));
            QCOMPARE(mastery.check(firstLevel, 0, reviewed.isEmpty() ? -1 : reviewed.last(), at),
                     next);
            reviewed << next;
            // The third is missed: it falls back, and stays due until learnt again.
            mastery.record(answerOf(next, { i != 2, 1000 }, firstLevel, 0, at += questionEvery));
        }
        QCOMPARE(QSet<int>(reviewed.begin(), reviewed.end()).size(), categoryCount);
        QVERIFY(reviewed.mid(0, categoryCount) != (QList<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
        QCOMPARE(mastery.dueCount(firstLevel, 0, at), 1);
        QCOMPARE(mastery.workLevel(0, at), firstLevel);
        QVERIFY(mastery.mastered(firstLevel, 0)); // a learnt level stays learnt
        for (int i = 0; i < MasteryRules{}.retireAfter; ++i)
            mastery.record(
                    answerOf(reviewed[2], { true, 1000 }, firstLevel, 0, at += questionEvery));
        QCOMPARE(mastery.dueCount(firstLevel, 0, at), 0);
        QCOMPARE(mastery.workLevel(0, at), 2);
    }
}

QTEST_GUILESS_MAIN(tst_Mastery)
#include "tst_mastery.moc"

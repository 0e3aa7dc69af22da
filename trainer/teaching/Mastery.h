// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Attitudes.h"
#include "Questions.h"

#include <QList>

#include <array>
#include <optional>

// Mastery by accuracy and speed: which category of a level to pose next, when a category is
// learnt (retired), when the next level opens, and the figures of the path. Plain C++ over
// attitudes/: no widgets, no storage; the whole state is a function of the answers in order.
namespace trainer {

// The path: levels 1..5, each with the nine attitudes as its categories, once for each kind of
// question (kind 0 is the outside view; the instruments add kinds 1..3; the view from the
// seat kinds 4..7; the panel kinds 8 to 11). Kind numbers lie below kindCount; only the
// kinds questionKinds holds are on the path.
inline constexpr int firstLevel = 1;
inline constexpr int levelCount = 5;
inline constexpr int kindCount = kindNumbersBelow;
inline constexpr int categoryCount = attitudes::attitudeCount;

// The scheduler's numbers; Mastery.cpp says where they come from.
struct MasteryRules
{
    qint64 targetMillis =
            3000; // the level's goal: at the end, a right answer within this is fluent
    // Where a category's target starts: a quarter above the student's median over the
    // level's first earlyAnswers answers (so that most of their answers at that speed are
    // within it), held between the goal and startTargetAtMost. Each right answer within it
    // tightens it by targetStepMillis, down to the goal.
    int earlyAnswers = 9;
    double startAboveMedian = 1.25;
    qint64 startTargetAtMost = 6000;
    qint64 targetStepMillis = 100;
    int retireAfter = 3; // fluent right answers in a row that retire a category
    int enforcedGap = 2; // other questions at least between two showings of a category
    double counterWeight = 0.1; // a: how fast a priority rises per question waited
    double slownessWeight = 1.1; // b: the weight of a right answer's response time
    double errorWeight = 20; // W: the weight of a wrong answer
    double referenceShare = 1.7 / 3; // r as a share of the target time: 1.7 s at 3 s
    double leastSlowness = 0.05; // the time term's floor: a fast right answer still comes back
    double unseenPriority = 1; // never posed: below a fresh miss, above a fresh right answer
    int checkOneIn = 10; // one question in this many, on average, checks a retired category
    // Priorities within this of the highest are a tie, broken by the seed: what a category
    // answered right and fast gains over some 45 questions, so that a fluent student's order
    // is the seed's and keeps to no cycle, while a miss (2 a question waited) or a right
    // answer at the target (0.06 a question) soon comes first.
    double nearPriority = 0.25;
    // Review across days (Mastery.cpp says where the numbers come from): a learnt category
    // is due again once this long has passed since its last answer; a fluent check makes
    // the spacing spacingGrowth times the time it was checked after, if that is longer, and
    // a miss divides it by spacingGrowth, never below the first spacing nor above the last.
    qint64 firstSpacingMillis = 20 * 3'600'000ll;
    double spacingGrowth = 2.5;
    qint64 longestSpacingMillis = 365 * 86'400'000ll;
};

// The fluency goals a student or an instructor may set, in milliseconds: 3 s by default.
inline constexpr qint64 fluencyGoalAtLeast = 1000;
inline constexpr qint64 fluencyGoalAtMost = 10000;
// The rules with another goal, held within the bounds above: a target never starts below it.
MasteryRules withFluencyGoal(MasteryRules rules, qint64 goalMillis);

// One graded answer, as the history keeps it.
struct MasteryAnswer
{
    int level = firstLevel;
    int kind = 0;
    int attitude = 0; // the category asked, 0..8
    bool right = false; // both axes right; a time-out is wrong
    bool timedOut = false;
    qint64 millis = 0; // response time
    qint64 atMillis = 0; // when it was answered, milliseconds since the epoch
};

enum class CategoryState : quint8 {
    Unseen, // never posed
    Learning,
    Mastered, // retired: its last answers were right and fluent
};

struct CategoryFigures
{
    CategoryState state = CategoryState::Unseen;
    int answers = 0;
    std::optional<qint64> medianMillis; // over the answers that did not time out
    int right = 0;
    int fluentRun = 0; // right answers within the target in a row, up to retireAfter
    qint64 targetMillis = 0; // the target now
    // A learnt one: when it is due for review, and whether it is at the time asked for.
    std::optional<qint64> reviewAt;
    bool due = false;
};

struct LevelFigures
{
    bool unlocked = false;
    std::array<CategoryFigures, categoryCount> categories;
    int answers = 0;
    std::optional<qint64> firstAnswerAt; // milliseconds since the epoch
    // The answer that first retired the level's last category; the level stays mastered
    // (and the next one open) even if a later check un-retires a category.
    std::optional<qint64> masteredAt;
    int answersToMastery = 0; // 0 until mastered
    QList<int> left; // the categories not mastered now, in attitude order
    int due = 0; // the categories due for review at the time asked for (dueCount())

    std::optional<qint64> millisToMastery() const
    {
        if (!masteredAt || !firstAnswerAt)
            return std::nullopt;
        return *masteredAt - *firstAnswerAt;
    }
};

// The median of a list of durations; empty when there are none. The mean of the two middle
// values for an even count.
std::optional<qint64> medianOf(QList<qint64> values);

class Mastery
{
public:
    explicit Mastery(const MasteryRules &rules = {}, quint64 seed = 0);

    const MasteryRules &rules() const { return m_rules; }
    quint64 seed() const { return m_seed; }

    static bool isOnPath(int level, int kind);
    // False, and nothing changes, for an answer outside the path (a damaged history row).
    bool record(const MasteryAnswer &answer);
    // Records the answers in order; returns how many were outside the path and skipped.
    int replay(const QList<MasteryAnswer> &answers);

    // The category to pose next in a level and kind, never the one answered last there nor
    // avoid: of the highest priority, and among those of near-equal priority (or, with every
    // category retired, among all past the gap) one by chance. The same state gives the same
    // choice: the scheduler's chance comes from a generator seeded by the seed, the level, the
    // kind and the number of answers.
    // A learnt category due for review at `now` (milliseconds since the epoch) comes first,
    // by chance among those due; without `now`, the time of the last answer recorded.
    int next(int level, int kind, int avoid, qint64 now) const;
    int next(int level, int kind, int avoid = -1) const
    {
        return next(level, kind, avoid, m_lastAt);
    }
    // The time a right answer of the category must keep within now to count as fluent:
    // from where the student started at the level, a step tighter with each fluent answer,
    // never looser than startTargetAtMost nor tighter than the goal.
    qint64 targetMillis(int level, int kind, int attitude) const;
    // A category's priority now; 0 for a mastered one and within the enforced gap.
    double priority(int level, int kind, int attitude) const;
    // The retired category to check now, or -1 when this question is not a check: by chance
    // one question in checkOneIn, the retired one answered longest ago and past the gap (with
    // every category retired, any past the gap by chance), never avoid nor the one answered
    // last. next() makes the same choice from the same chance, so
    // that another order (a comparison, a test) can check retired categories alike.
    // A category due for review at `now` is always a check.
    int check(int level, int kind, int avoid, qint64 now) const;
    int check(int level, int kind, int avoid = -1) const
    {
        return check(level, kind, avoid, m_lastAt);
    }

    // Review across days. A learnt category is due once its spacing has passed since its
    // last answer; in a learnt level, one that fell back to being learnt is due as well.
    bool due(int level, int kind, int attitude, qint64 now) const;
    int dueCount(int level, int kind, qint64 now) const;
    // The first learnt level with a review due at `now`; empty when there is none.
    std::optional<int> reviewLevel(int kind, qint64 now) const;
    // Where the path goes on at `now`: the first learnt level with a review due, else the
    // level being learnt, else the hardest.
    int workLevel(int kind, qint64 now) const;
    // The time of the last answer recorded, milliseconds since the epoch; 0 before any.
    qint64 lastAnswerAt() const { return m_lastAt; }

    CategoryState state(int level, int kind, int attitude) const;
    // Level 1 is always open; each further one once the level below was mastered.
    bool unlocked(int level, int kind) const;
    bool mastered(int level, int kind) const;
    // The level being learnt: the first not yet mastered; empty when all five are.
    std::optional<int> learningLevel(int kind) const;
    // Answers recorded in a level and kind.
    int answers(int level, int kind) const;
    // With `now`, what is due for review then.
    LevelFigures figures(int level, int kind, std::optional<qint64> now = std::nullopt) const;

private:
    struct Category
    {
        int answers = 0;
        int lastAnswer = -1; // the level's answer number it was last answered at
        bool lastRight = false;
        qint64 lastMillis = 0;
        int fluentRun = 0; // fluent right answers in a row, up to retireAfter
        int right = 0;
        int fluent = 0; // fluent right answers in all: the steps its target took
        QList<qint64> millis; // the answers that did not time out
        qint64 lastAt = 0; // when it was last answered, milliseconds since the epoch
        qint64 spacing = 0; // the review spacing now; 0 until it is first learnt
    };
    struct Level
    {
        std::array<Category, categoryCount> categories;
        int answers = 0;
        int retired = 0;
        std::optional<qint64> firstAnswerAt;
        std::optional<qint64> masteredAt;
        int answersToMastery = 0;
        QList<qint64> early; // the times of the level's first answers, earlyAnswers at most
    };

    // The categories next() may choose from: all but avoid and the one answered last; of those,
    // the ones past the enforced gap, learning and retired.
    struct Candidates
    {
        QList<int> all;
        QList<int> learning;
        QList<int> retired;
    };

    const Level &levelAt(int level, int kind) const;
    bool retired(const Category &category) const;
    qint64 targetIn(const Level &level, const Category &category) const;
    double priorityOf(const Level &level, const Category &category) const;
    static double waitedIn(const Level &level, int attitude);
    Candidates candidatesIn(const Level &level, int avoid) const;
    int checkIn(const Level &level, int levelIndex, const Candidates &candidates, qint64 now) const;
    bool dueIn(const Level &level, const Category &category, qint64 now) const;
    void space(Category &category, bool wasRetired, bool fluent, qint64 at) const;

    MasteryRules m_rules;
    quint64 m_seed;
    std::array<Level, levelCount * kindCount> m_levels;
    qint64 m_lastAt = 0;
};

} // namespace trainer

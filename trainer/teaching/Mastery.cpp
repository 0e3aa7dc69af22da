// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Mastery.h"
#include "SplitMix64.h"

#include <algorithm>
#include <cmath>

namespace trainer {

namespace {

// A number from 0 to range - 1 from the top 32 bits, scaled rather than taken modulo: the
// path's ties are broken with it.
quint32 scaledBelow(SplitMix64 &chance, quint32 range)
{
    return quint32(((chance.next() >> 32) * range) >> 32);
}

// The chance for one choice: a function of the seed, the level and kind, and the number of
// answers there, so that a replayed history makes the same next choice as the live one did.
SplitMix64 chanceFor(quint64 seed, int levelIndex, int answers)
{
    const quint64 key = (quint64(quint32(levelIndex)) << 32) | quint32(answers);
    return SplitMix64(SplitMix64(seed).next() ^ key);
}

// Scores within this of each other are a tie, where nothing wider is asked.
constexpr double exactTie = 1e-9;

// Picks among candidates those whose score is within tie of the highest, and among those one
// by chance.
template <typename Score>
int bestOf(const QList<int> &candidates, Score score, SplitMix64 &chance, double tie = exactTie)
{
    double bestScore = 0;
    for (qsizetype i = 0; i < candidates.size(); ++i)
        bestScore = i == 0 ? score(candidates[i]) : std::max(bestScore, score(candidates[i]));
    QList<int> best;
    for (int candidate : candidates)
        if (score(candidate) >= bestScore - tie)
            best.append(candidate);
    if (best.isEmpty())
        return -1;
    return best[qsizetype(scaledBelow(chance, quint32(best.size())))];
}

int anyOf(const QList<int> &candidates, SplitMix64 &chance)
{
    return bestOf(
            candidates, [](int) { return 0.0; }, chance);
}

int levelIndexOf(int level, int kind)
{
    return kind * levelCount + (level - firstLevel);
}

MasteryRules sane(MasteryRules rules)
{
    rules.targetMillis = std::max<qint64>(rules.targetMillis, 1);
    rules.earlyAnswers = std::max(rules.earlyAnswers, 0);
    rules.startTargetAtMost = std::max(rules.startTargetAtMost, rules.targetMillis);
    rules.targetStepMillis = std::max<qint64>(rules.targetStepMillis, 0);
    rules.startAboveMedian = std::clamp(rules.startAboveMedian, 0.0, 10.0);
    rules.retireAfter = std::max(rules.retireAfter, 1);
    rules.enforcedGap = std::clamp(rules.enforcedGap, 0, categoryCount - 2);
    rules.referenceShare = std::max(rules.referenceShare, 1e-3);
    rules.checkOneIn = std::max(rules.checkOneIn, 1);
    rules.nearPriority = std::max(rules.nearPriority, exactTie);
    rules.firstSpacingMillis = std::max<qint64>(rules.firstSpacingMillis, 1);
    rules.longestSpacingMillis = std::max(rules.longestSpacingMillis, rules.firstSpacingMillis);
    rules.spacingGrowth = std::clamp(rules.spacingGrowth, 1.0, 100.0);
    return rules;
}

} // namespace

std::optional<qint64> medianOf(QList<qint64> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

Mastery::Mastery(const MasteryRules &rules, quint64 seed) : m_rules(sane(rules)), m_seed(seed) { }

bool Mastery::isOnPath(int level, int kind)
{
    return level >= firstLevel && level < firstLevel + levelCount
            && questionKindOfNumber(kind).has_value();
}

const Mastery::Level &Mastery::levelAt(int level, int kind) const
{
    return m_levels[size_t(levelIndexOf(level, kind))];
}

bool Mastery::retired(const Category &category) const
{
    return category.fluentRun >= m_rules.retireAfter;
}

qint64 Mastery::targetIn(const Level &level, const Category &category) const
{
    const std::optional<qint64> median = medianOf(level.early);
    const qint64 start =
            std::clamp(median ? qint64(std::llround(double(*median) * m_rules.startAboveMedian))
                              : m_rules.targetMillis,
                       m_rules.targetMillis, m_rules.startTargetAtMost);
    return std::max(m_rules.targetMillis, start - category.fluent * m_rules.targetStepMillis);
}

qint64 Mastery::targetMillis(int level, int kind, int attitude) const
{
    if (!isOnPath(level, kind) || attitude < 0 || attitude >= categoryCount)
        return m_rules.targetMillis;
    const Level &at = levelAt(level, kind);
    return targetIn(at, at.categories[size_t(attitude)]);
}

bool Mastery::record(const MasteryAnswer &answer)
{
    if (!isOnPath(answer.level, answer.kind) || answer.attitude < 0
        || answer.attitude >= categoryCount || answer.millis < 0)
        return false;
    Level &level = m_levels[size_t(levelIndexOf(answer.level, answer.kind))];
    Category &category = level.categories[size_t(answer.attitude)];
    const bool wasRetired = retired(category);

    const bool right = answer.right && !answer.timedOut;
    const qint64 target = targetIn(level, category);
    if (!answer.timedOut && level.early.size() < m_rules.earlyAnswers)
        level.early.append(answer.millis);
    ++category.answers;
    category.right += int(right);
    category.lastAnswer = level.answers;
    category.lastRight = right;
    category.lastMillis = answer.millis;
    if (!answer.timedOut)
        category.millis.append(answer.millis);
    const bool fluent = right && answer.millis <= target;
    category.fluent += int(fluent);
    category.fluentRun = fluent ? std::min(category.fluentRun + 1, m_rules.retireAfter) : 0;
    space(category, wasRetired, fluent, answer.atMillis);
    m_lastAt = std::max(m_lastAt, answer.atMillis);

    if (!level.firstAnswerAt)
        level.firstAnswerAt = answer.atMillis;
    ++level.answers;
    level.retired += int(retired(category)) - int(wasRetired);
    if (!level.masteredAt && level.retired == categoryCount) {
        level.masteredAt = answer.atMillis;
        level.answersToMastery = level.answers;
    }
    return true;
}

// Review across days: expanding retrieval practice (Landauer & Bjork 1978), across days
// rather than within a session, where spacing pays most for retention weeks later (Cepeda et
// al. 2006, Psychological Bulletin 132:354-380; Cepeda et al. 2008, Psychological Science
// 19:1095-1102, where the best gap grows with the time the skill must last); reviews spaced
// at growing intervals over days kept recall higher throughout than equal ones (Kang,
// Lindsey, Mozer & Pashler 2014, Psychonomic Bulletin & Review 21:1544-1550). The numbers are
// those of SuperMemo's SM-2 (Wozniak 1990), the schedule most flash-card programs still
// start from: the first review a day after learning, each later one 2.5 times as far. Ours:
// - The first spacing is 20 hours, a day less a few hours, so that a session the next day
//   at the same time, or a little earlier, finds it due.
// - A fluent check makes the spacing 2.5 times the time since the category's last answer,
//   if that is longer: a check within the session (which says little of a day later) keeps
//   it; one at the time due multiplies it by 2.5; one long overdue and still fluent earns
//   the more. Adapting the spacing to each category's own answers, rather than a fixed
//   schedule, is what ARTS does within a session (Mettler, Massey & Kellman 2016, Journal of
//   Experimental Psychology: General 145:897-917, found it better than fixed schedules).
// - A miss (or a slow answer) un-retires the category, as any check does, and divides its
//   spacing by 2.5, never below the first: learnt again, it comes back sooner. SM-2 starts
//   again from a day; a slip of an attitude read well for weeks is not a new attitude.
void Mastery::space(Category &category, bool wasRetired, bool fluent, qint64 at) const
{
    if (category.spacing == 0)
        category.spacing = m_rules.firstSpacingMillis;
    if (wasRetired && fluent) {
        const double checkedAfter = double(std::max<qint64>(at - category.lastAt, 0));
        const double grown = std::min(m_rules.spacingGrowth * checkedAfter,
                                      double(m_rules.longestSpacingMillis));
        category.spacing = std::max(category.spacing, qint64(grown));
    } else if (wasRetired) {
        category.spacing = std::max(m_rules.firstSpacingMillis,
                                    qint64(double(category.spacing) / m_rules.spacingGrowth));
    }
    category.lastAt = at;
}

bool Mastery::dueIn(const Level &level, const Category &category, qint64 now) const
{
    if (category.answers == 0)
        return false;
    if (!retired(category))
        return level.masteredAt.has_value(); // learnt once, missed since: to learn again
    return now - category.lastAt >= category.spacing;
}

bool Mastery::due(int level, int kind, int attitude, qint64 now) const
{
    if (!isOnPath(level, kind) || attitude < 0 || attitude >= categoryCount)
        return false;
    const Level &at = levelAt(level, kind);
    return dueIn(at, at.categories[size_t(attitude)], now);
}

int Mastery::dueCount(int level, int kind, qint64 now) const
{
    if (!isOnPath(level, kind))
        return 0;
    const Level &at = levelAt(level, kind);
    return int(std::count_if(at.categories.begin(), at.categories.end(),
                             [&](const Category &category) { return dueIn(at, category, now); }));
}

std::optional<int> Mastery::reviewLevel(int kind, qint64 now) const
{
    for (int level = firstLevel; level < firstLevel + levelCount; ++level)
        if (mastered(level, kind) && dueCount(level, kind, now) > 0)
            return level;
    return std::nullopt;
}

int Mastery::workLevel(int kind, qint64 now) const
{
    if (const std::optional<int> review = reviewLevel(kind, now))
        return *review;
    return learningLevel(kind).value_or(firstLevel + levelCount - 1);
}

int Mastery::replay(const QList<MasteryAnswer> &answers)
{
    int skipped = 0;
    for (const MasteryAnswer &answer : answers)
        skipped += int(!record(answer));
    return skipped;
}

// The scheduler follows ARTS, adaptive response-time-based sequencing (Mettler, Massey &
// Kellman 2011; for perceptual categories, Mettler & Kellman 2014, Vision Research
// 99:111-123). Each item's priority is
//     P = a (N - D) [ b (1 - alpha) ln(RT / r) + alpha W ]
// with N the trials since it was last shown, D an enforced delay, alpha 1 after an error and 0
// after a right answer, RT that answer's response time and W the weight of an error; the
// highest priority is shown next, and an item retires once it meets a criterion on accuracy
// and response time. The constants are the 2014 paper's as those who implemented it quote
// them: a = 0.1, b = 1.1, r = 1.7 (seconds), W = 20, D = 2; we could not read the paper's
// method itself, nor its retirement criterion or how it counted efficiency. It reports
// learning more efficient than with random order or mini-blocks, kept a week later and
// larger on pictures never seen in training; a later study (Mettler, Massey, Burke & Kellman
// 2020) found better learning than a random order that also retires learnt items. Both speak
// of efficiency and retention on tests after the learning, not of fewer trials to a criterion.
// Where ours differs, and why:
// - A category is an attitude within a level and a kind of question; the scenes draw a new
//   picture of it each time, as the paper drew a new exemplar of a genus.
// - Retirement needs retireAfter right answers in a row, each within the target time:
//   fluency, not only accuracy, is what the student pilot needs. The target starts where the
//   student is (the median of the level's first answers, 6 s at most) and tightens a step with
//   each fluent answer to the level's goal (3 s): a first-day student slower than the goal
//   moves on as they get faster, rather than never.
// - r is a share of the target, so that changing the target keeps the balance (1.7 s at 3 s),
//   and the time term has a floor: a right answer faster than r still comes back in the end,
//   where the published log would turn the priority negative.
// - A category never posed has a fixed priority, below a fresh miss and above a fresh right
//   answer.
// - Retired categories do not leave for good: one question in checkOneIn (by chance) checks
//   the one retired longest ago, and any answer but a fluent right one un-retires it.
// - Never the same category twice in a row, even when it is the only one left to learn.
// - Priorities near the highest (within nearPriority) are a tie broken by the seed, and with
//   everything retired any category past the gap may come: a fluent student's priorities
//   differ by little more than the order they were last answered in, and taking the highest
//   strictly would pose the nine in the same cycle session after session.
// - Learnt categories due for review across days come first (see space() below).
// Against simulated learners (tests/tst_mastery.cpp) this order needs about as many questions
// as a random one to retire every category (from 2 % fewer to 1 % more), and leaves more of it
// fluent after a pause: spacing right answers out pays later. Over five daily sessions the
// ACT-R learner keeps more to a test a day and a week later than under a random order with
// the same retirement and review, and learns more per question than with massed practice.
double Mastery::priorityOf(const Level &level, const Category &category) const
{
    if (retired(category))
        return 0;
    if (category.answers == 0)
        return m_rules.unseenPriority;
    const int pastGap = level.answers - category.lastAnswer - m_rules.enforcedGap;
    if (pastGap <= 0)
        return 0;
    double term = m_rules.errorWeight;
    if (category.lastRight) {
        const double reference = m_rules.referenceShare * double(m_rules.targetMillis);
        term = m_rules.slownessWeight
                * std::max(std::log(double(category.lastMillis) / reference),
                           m_rules.leastSlowness);
    }
    return m_rules.counterWeight * pastGap * term;
}

double Mastery::priority(int level, int kind, int attitude) const
{
    if (!isOnPath(level, kind) || attitude < 0 || attitude >= categoryCount)
        return 0;
    const Level &at = levelAt(level, kind);
    return priorityOf(at, at.categories[size_t(attitude)]);
}

double Mastery::waitedIn(const Level &level, int attitude)
{
    const Category &category = level.categories[size_t(attitude)];
    // A category never posed has waited longest of all.
    return category.answers == 0 ? double(level.answers + 1)
                                 : double(level.answers - category.lastAnswer);
}

Mastery::Candidates Mastery::candidatesIn(const Level &level, int avoid) const
{
    Candidates candidates;
    for (int attitude = 0; attitude < categoryCount; ++attitude) {
        const Category &category = level.categories[size_t(attitude)];
        if (attitude == avoid || (level.answers > 0 && category.lastAnswer == level.answers - 1))
            continue;
        candidates.all.append(attitude);
        if (category.answers > 0 && waitedIn(level, attitude) <= m_rules.enforcedGap)
            continue;
        (retired(category) ? candidates.retired : candidates.learning).append(attitude);
    }
    return candidates;
}

int Mastery::checkIn(const Level &level, int levelIndex, const Candidates &candidates,
                     qint64 now) const
{
    if (candidates.retired.isEmpty())
        return -1;
    // A chance of its own, apart from the one that breaks ties, so that check() and next()
    // agree whatever else next() draws.
    constexpr quint64 checkSalt = 0xc4ec4ec4ec4ec4ecull;
    SplitMix64 chance = chanceFor(m_seed ^ checkSalt, levelIndex, level.answers);
    // Those due for review come first, in an order nobody can predict.
    QList<int> due;
    for (int attitude : candidates.retired)
        if (dueIn(level, level.categories[size_t(attitude)], now))
            due.append(attitude);
    if (!due.isEmpty())
        return anyOf(due, chance);
    if (scaledBelow(chance, quint32(m_rules.checkOneIn)) != 0)
        return -1;
    if (candidates.learning.isEmpty())
        return anyOf(candidates.retired, chance);
    return bestOf(
            candidates.retired, [&level](int attitude) { return waitedIn(level, attitude); },
            chance);
}

int Mastery::check(int level, int kind, int avoid, qint64 now) const
{
    if (!isOnPath(level, kind))
        return -1;
    const Level &at = levelAt(level, kind);
    return checkIn(at, levelIndexOf(level, kind), candidatesIn(at, avoid), now);
}

int Mastery::next(int level, int kind, int avoid, qint64 now) const
{
    if (!isOnPath(level, kind))
        return -1;
    const Level &at = levelAt(level, kind);
    const int levelIndex = levelIndexOf(level, kind);
    const Candidates candidates = candidatesIn(at, avoid);
    if (const int checked = checkIn(at, levelIndex, candidates, now); checked >= 0)
        return checked;

    SplitMix64 chance = chanceFor(m_seed, levelIndex, at.answers);
    const auto waited = [&at](int attitude) { return waitedIn(at, attitude); };
    if (!candidates.learning.isEmpty())
        return bestOf(
                candidates.learning,
                [this, &at](int attitude) {
                    return priorityOf(at, at.categories[size_t(attitude)]);
                },
                chance, m_rules.nearPriority);
    // Nothing left to learn is past the gap: a retired one checked, any past the gap; failing
    // that, whichever waited longest.
    if (!candidates.retired.isEmpty())
        return anyOf(candidates.retired, chance);
    return bestOf(candidates.all, waited, chance);
}

CategoryState Mastery::state(int level, int kind, int attitude) const
{
    if (!isOnPath(level, kind) || attitude < 0 || attitude >= categoryCount)
        return CategoryState::Unseen;
    const Category &category = levelAt(level, kind).categories[size_t(attitude)];
    if (category.answers == 0)
        return CategoryState::Unseen;
    return retired(category) ? CategoryState::Mastered : CategoryState::Learning;
}

bool Mastery::unlocked(int level, int kind) const
{
    if (!isOnPath(level, kind))
        return false;
    return level == firstLevel || mastered(level - 1, kind);
}

bool Mastery::mastered(int level, int kind) const
{
    return isOnPath(level, kind) && levelAt(level, kind).masteredAt.has_value();
}

std::optional<int> Mastery::learningLevel(int kind) const
{
    for (int level = firstLevel; level < firstLevel + levelCount; ++level)
        if (isOnPath(level, kind) && !mastered(level, kind))
            return level;
    return std::nullopt;
}

int Mastery::answers(int level, int kind) const
{
    return isOnPath(level, kind) ? levelAt(level, kind).answers : 0;
}

LevelFigures Mastery::figures(int level, int kind, std::optional<qint64> now) const
{
    LevelFigures figures;
    if (!isOnPath(level, kind))
        return figures;
    const Level &at = levelAt(level, kind);
    figures.unlocked = unlocked(level, kind);
    figures.answers = at.answers;
    figures.firstAnswerAt = at.firstAnswerAt;
    figures.masteredAt = at.masteredAt;
    figures.answersToMastery = at.answersToMastery;
    for (int attitude = 0; attitude < categoryCount; ++attitude) {
        const Category &category = at.categories[size_t(attitude)];
        CategoryFigures &shown = figures.categories[size_t(attitude)];
        shown.state = state(level, kind, attitude);
        shown.answers = category.answers;
        shown.medianMillis = medianOf(category.millis);
        shown.right = category.right;
        shown.fluentRun = category.fluentRun;
        shown.targetMillis = targetIn(at, category);
        if (shown.state == CategoryState::Mastered)
            shown.reviewAt = category.lastAt + category.spacing;
        shown.due = now && dueIn(at, category, *now);
        figures.due += int(shown.due);
        if (shown.state != CategoryState::Mastered)
            figures.left.append(attitude);
    }
    return figures;
}

MasteryRules withFluencyGoal(MasteryRules rules, qint64 goalMillis)
{
    rules.targetMillis = std::clamp(goalMillis, fluencyGoalAtLeast, fluencyGoalAtMost);
    rules.startTargetAtMost = std::max(rules.startTargetAtMost, rules.targetMillis);
    return rules;
}

} // namespace trainer

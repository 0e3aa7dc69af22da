// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Session.h"

#include <algorithm>
#include <limits>
#include <utility>

// The path has a set of levels for each kind of question.
static_assert(trainer::kindCount == trainer::kindNumbersBelow);

namespace trainer {

using attitudes::Attitude;

namespace {

// The value the quiz starts its draw with, before any question was asked.
constexpr int noQuestion = 255;

// Each question's seed: its scene and its choices follow from it alone.
quint64 questionSeed(quint32 sessionSeed, int posed)
{
    // The session seed fills the high half and the count of questions posed is spread by the
    // multiplication, and one SplitMix64 step mixes the two, so the same session seed and count
    // always give the same question seed.
    return SplitMix64((quint64(sessionSeed) << 32) ^ quint64(posed) * 0x9e3779b97f4a7c15u).next();
}

} // namespace

// With no path and an empty wall clock, the wall clock falls back to the session clock at the end
// of the full constructor.
Session::Session(const Options &options, Clock clock)
    : Session(options, std::move(clock), nullptr, {})
{
}

// Fixed order starts its attitude draw from seed 0, so every fixed session asks the attitudes in
// the same order; question seeds still come from the options' seed.
Session::Session(const Options &options, Clock clock, Mastery *path, Clock wallClock)
    : m_options(options),
      m_clock(std::move(clock)),
      m_seed(options.order == Order::Fixed ? 0 : options.seed),
      m_path(path),
      m_wallClock(std::move(wallClock))
{
    // An exam has a fixed number of questions.
    if (m_options.mode == Mode::Exam && m_options.length <= 0)
        m_options.length = 20;
    // Zero means no limit per question to millisLeft and pastTimeLimit, so a negative value is
    // held there.
    if (m_options.secondsPerQuestion < 0)
        m_options.secondsPerQuestion = 0;
    // A level and kind not on the path fall back to the first level of kind 0.
    if (!Mastery::isOnPath(m_options.level, m_options.kind)) {
        m_options.level = firstLevel;
        m_options.kind = 0;
    }
    // Parts of kinds this trainer knows, each of some questions.
    m_options.parts.removeIf([](const ExamPart &part) {
        // Dropping these here means the kinds looked up for each place are all known kinds with
        // items.
        return part.items <= 0 || !questionKindOfNumber(int(part.kind));
    });
    // Adaptive order needs a path; one the session owns is never reported as learnt and never
    // moves the session to another level.
    if (!m_path && m_options.order == Order::Adaptive) {
        m_ownPath = std::make_unique<Mastery>(MasteryRules{}, m_options.seed);
        m_path = m_ownPath.get();
    }
    if (!m_wallClock)
        m_wallClock = m_clock;
}

// The number of the question on show within the current phase: with three answers given and a
// fourth on show, 4; 0 between questions.
int Session::questionNumber() const
{
    if (m_current < 0)
        return 0;
    return int(m_inReview ? m_reviewAnswers.size() : m_answers.size()) + 1;
}

// A length of 0 or less means no end but finish(); review answers never count towards the length.
bool Session::finished() const
{
    return m_ended || (m_options.length > 0 && m_answers.size() >= m_options.length);
}

// The drawn attitude is kept until next() takes it, so peeking with upcoming() and posing with
// next() agree.
std::optional<int> Session::drawUpcoming()
{
    // A question drawn ahead never outlasts the session's length.
    if (!m_inReview && finished())
        return std::nullopt;
    if (m_upcoming)
        return m_upcoming;
    // In review the first queued attitude other than the one just shown comes next; with a queue
    // of only that attitude, a freshly drawn one comes between and the queued one waits.
    if (m_inReview) {
        if (m_reviewQueue.isEmpty())
            return std::nullopt;
        const auto other = std::find_if(m_reviewQueue.begin(), m_reviewQueue.end(),
                                        [this](int attitude) { return attitude != m_previous; });
        // Where only the attitude just missed is left, another one comes between, so that
        // no picture shows twice in a row.
        m_upcoming = other != m_reviewQueue.end()
                ? *other
                : int(attitudes::drawQuestion(m_seed, quint8(m_previous)));
    } else {
        m_upcoming = drawNext(); // a finished session returned above
    }
    return m_upcoming;
}

// With a length of 20 and 19 answered while the 20th is on show, 19 + 1 reaches 20 and nothing
// follows.
std::optional<Question> Session::upcoming()
{
    // None after the last question.
    if (!m_inReview && m_options.length > 0 && m_current >= 0
        && m_answers.size() + 1 >= m_options.length)
        return std::nullopt;
    const std::optional<int> attitude = drawUpcoming();
    if (!attitude)
        return std::nullopt;
    // The question after the one on show, or the next one between questions.
    const int place = int(m_answers.size()) + (m_current >= 0 ? 1 : 0);
    // The count of questions posed is read without being raised, so this is the seed next() will
    // pose with and the preview matches the question, choice for choice.
    return poseQuestion(kindFor(place), attitudes::attitudeAt(*attitude),
                        questionSeed(m_options.seed, m_posed));
}

// Clearing the question first leaves none on show when nothing more can be drawn.
bool Session::next()
{
    m_current = -1;
    const std::optional<int> attitude = drawUpcoming();
    m_upcoming.reset();
    if (!attitude)
        return false;
    m_current = *attitude;
    m_previous = m_current;
    // Only posed questions raise the count, so a skipped question still uses up its seed.
    m_question = poseQuestion(kindFor(int(m_answers.size())), attitudes::attitudeAt(m_current),
                              questionSeed(m_options.seed, m_posed++));
    m_shownAt = m_clock();
    m_pausedAt = -1;
    return true;
}

// The largest place lies beyond every part, which gives the last part's kind.
QuestionKind Session::kindFor(int place) const
{
    // A review asks again in the last part's kind: its questions come after the session's.
    return m_options.kindAt(m_inReview ? std::numeric_limits<int>::max() : place);
}

// While paused the time stays frozen at the moment of the pause.
qint64 Session::shownFor() const
{
    return (m_pausedAt >= 0 ? m_pausedAt : m_clock()) - m_shownAt;
}

void Session::pauseClock()
{
    if (m_current >= 0 && m_pausedAt < 0)
        m_pausedAt = m_clock();
}

void Session::resumeClock()
{
    if (m_pausedAt < 0)
        return;
    // Moving the start forward by the pause leaves it uncounted: shown at 1000, paused at 4000,
    // resumed at 10000, the start becomes 7000 and the time shown is 3000.
    m_shownAt += m_clock() - m_pausedAt;
    m_pausedAt = -1;
}

// A skipped question is neither recorded nor sent to the path; it counts only in the skipped
// total.
void Session::skip()
{
    if (m_current < 0)
        return;
    m_current = -1;
    m_pausedAt = -1;
    ++m_skipped;
}

// The adaptive path is told -1 before any question; the other orders draw avoiding the attitude
// just shown.
int Session::drawNext()
{
    if (m_options.order == Order::Adaptive)
        return m_path->next(m_options.level, m_options.kind,
                            m_previous == noQuestion ? -1 : m_previous, m_wallClock());
    return attitudes::drawQuestion(m_seed, quint8(m_previous));
}

// The smaller of the question's and the session's time left, held at 0: with 10 s a question, 60 s
// in all, 55000 ms already used and 2000 shown, 8000 and 3000 give 3000.
std::optional<qint64> Session::millisLeft() const
{
    if (m_current < 0)
        return std::nullopt;
    std::optional<qint64> left;
    if (m_options.secondsPerQuestion > 0)
        left = qint64(m_options.secondsPerQuestion) * 1000 - shownFor();
    if (m_options.secondsInAll > 0) {
        const qint64 inAll = qint64(m_options.secondsInAll) * 1000 - m_sessionMillis - shownFor();
        left = left ? std::min(*left, inAll) : inAll;
    }
    if (!left)
        return std::nullopt;
    return std::max<qint64>(0, *left);
}

// Only answered time counts towards the session's whole clock; reaching a limit exactly is still
// within it.
bool Session::pastTimeLimit(qint64 millis) const
{
    return (m_options.secondsPerQuestion > 0
            && millis > qint64(m_options.secondsPerQuestion) * 1000)
            || (m_options.secondsInAll > 0
                && m_sessionMillis + millis > qint64(m_options.secondsInAll) * 1000);
}

// A late answer is kept as unanswered but with the time it took.
Answer Session::answer(Attitude answered)
{
    const qint64 millis = shownFor();
    if (pastTimeLimit(millis))
        return record(std::nullopt, millis);
    return record(answered, millis);
}

// For the instrument that disagrees the place is held within the panel's six and no attitude is
// answered; otherwise an out-of-range place is held to the nearest choice, 7 of four becoming 3.
Answer Session::answerChoice(int place)
{
    const qint64 millis = shownFor();
    if (picksInstrument(m_question.kind) && !pastTimeLimit(millis))
        return record(std::nullopt, millis, std::clamp(place, 0, panelPicks - 1));
    if (pastTimeLimit(millis) || m_question.choices.isEmpty())
        return record(std::nullopt, millis);
    const int chosen = std::clamp(place, 0, int(m_question.choices.size()) - 1);
    return record(m_question.choices[chosen].attitude, millis, chosen);
}

Answer Session::timeOut()
{
    return record(std::nullopt, shownFor());
}

// Without a question on show nothing is recorded and the answer's asked is -1.
Answer Session::record(std::optional<Attitude> answered, qint64 millis, std::optional<int> chosen)
{
    Answer result;
    if (m_current < 0) {
        result.asked = -1;
        return result;
    }
    result.asked = m_current;
    // A question that came after the exam's whole clock had run out was put up and taken down
    // at once: never shown, unanswered, without a time.
    if (m_options.secondsInAll > 0 && !m_inReview
        && m_sessionMillis >= qint64(m_options.secondsInAll) * 1000) {
        result.shown = false;
        answered.reset();
        chosen.reset();
        millis = 0;
    }
    result.answered = answered;
    result.kind = m_question.kind;
    result.seed = m_question.seed;
    result.chosen = chosen;
    // Only an answered attitude is graded for pitch and bank.
    if (answered)
        result.verdict = attitudes::grade(attitudes::attitudeAt(m_current), *answered);
    if (chosen && picksInstrument(m_question.kind)) {
        result.difference = gradeChoice(m_question, *chosen).right ? Difference::None
                                                                   : Difference::OtherInstrument;
    } else if (chosen) {
        result.difference = m_question.choices[*chosen].difference;
        result.rollReversed = trainer::rollReversed(m_question, *chosen);
    } else if (answered) {
        result.rollReversed = trainer::rollReversed(m_question, *answered);
    }
    result.millis = millis;
    result.review = m_inReview;
    result.level = m_options.level;
    // Review answers also add to the session's time.
    m_sessionMillis += millis;
    m_current = -1;
    // What comes next follows the answer in the adaptive order and in review.
    if (m_inReview || m_options.order == Order::Adaptive)
        m_upcoming.reset();

    // A wrong review answer sends its attitude to the queue's end and a right one drops it, so a
    // missed attitude comes back after the others.
    if (m_inReview) {
        m_reviewQueue.removeAll(result.asked);
        if (!result.right())
            m_reviewQueue.append(result.asked);
        m_reviewAnswers.append(result);
    } else {
        // The target is read before the answer is recorded, and whether the level was learnt or
        // had reviews due is taken before too, so the record's effect can be seen.
        if (m_path) {
            result.targetMillis =
                    m_path->targetMillis(m_options.level, m_options.kind, result.asked);
            const bool wasLearnt = m_path->mastered(m_options.level, m_options.kind);
            const qint64 now = m_wallClock();
            const bool wasDue = wasLearnt && m_path->dueCount(m_options.level, m_options.kind, now);
            m_path->record({ m_options.level, m_options.kind, result.asked, result.right(),
                             result.timedOut(), result.millis, now });
            result.learntLevel =
                    !m_ownPath && !wasLearnt && m_path->mastered(m_options.level, m_options.kind);
            const bool reviewed =
                    wasDue && m_path->dueCount(m_options.level, m_options.kind, now) == 0;
            if (!m_ownPath && (result.learntLevel || reviewed))
                goOnWhereThereIsWork(now);
        } else if (m_options.goalMillis > 0) {
            result.targetMillis = m_options.goalMillis;
        }
        m_answers.append(result);
    }
    return result;
}

// A due review of the same kind comes first, at any level; the drawn attitude is dropped because
// it was chosen for the old level.
void Session::goOnWhereThereIsWork(qint64 now)
{
    // The level just learnt, or just reviewed, is done with: the session goes on at a review
    // due elsewhere, else at the next level above not yet learnt, else where it is.
    if (m_options.order != Order::Adaptive)
        return;
    const int kind = m_options.kind;
    std::optional<int> work = m_path->reviewLevel(kind, now);
    for (int level = m_options.level + 1; !work && Mastery::isOnPath(level, kind); ++level)
        if (!m_path->mastered(level, kind))
            work = level;
    if (work && *work != m_options.level) {
        m_options.level = *work;
        m_upcoming.reset();
    }
}

// In review the question on show stays up.
void Session::finish()
{
    m_ended = true;
    if (!m_inReview)
        m_current = -1;
}

// Both counts cover the session's answers, never the review's.
int Session::pitchRightCount() const
{
    return int(std::count_if(m_answers.begin(), m_answers.end(),
                             [](const Answer &a) { return a.verdict.pitchRight; }));
}

int Session::bankRightCount() const
{
    return int(std::count_if(m_answers.begin(), m_answers.end(),
                             [](const Answer &a) { return a.verdict.bankRight; }));
}

// Roll chances count only answers given in time, of kinds that read the bank, to a banked
// attitude; percentages are over all questions, so 15 pitches right of 20 give 75.
Summary Session::summary() const
{
    Summary summary;
    summary.answers = m_answers;
    summary.seed = m_options.order == Order::Fixed ? 0 : m_options.seed;
    summary.questions = int(m_answers.size());
    summary.skipped = m_skipped;
    summary.endedEarly = m_ended && m_options.length > 0 && m_answers.size() < m_options.length;
    summary.choices =
            offersChoices(m_options.questionKind()) || picksInstrument(m_options.questionKind());
    QList<qint64> times;
    for (const Answer &answer : m_answers) {
        summary.pitchRight += answer.verdict.pitchRight;
        summary.bankRight += answer.verdict.bankRight;
        summary.allRight += answer.right();
        if (!answer.timedOut() && readsBank(answer.kind)
            && attitudes::attitudeAt(answer.asked).bank != attitudes::Bank::WingsLevel) {
            ++summary.rollChances;
            summary.rollReversals += answer.rollReversed;
        }
        if (answer.timedOut())
            ++summary.unanswered;
        else
            times.append(answer.millis);
        // Time-outs are left out of the median but still count against the target.
        if (answer.targetMillis > 0) {
            ++summary.withTarget;
            summary.withinTarget += answer.right() && answer.millis <= answer.targetMillis;
        }
    }
    if (summary.questions > 0) {
        summary.pitchPercent = 100.0 * summary.pitchRight / summary.questions;
        summary.bankPercent = 100.0 * summary.bankRight / summary.questions;
    }
    summary.medianMillis = medianOf(times);
    return summary;
}

// Each missed attitude once, in the order it was first missed.
QList<int> Session::missed() const
{
    QList<int> result;
    for (const Answer &answer : m_answers)
        if (!answer.right() && !result.contains(answer.asked))
            result.append(answer.asked);
    return result;
}

// The session's own answers are left untouched, so the summary stays that of the questions before
// review.
void Session::startReview()
{
    m_upcoming.reset();
    m_inReview = true;
    m_current = -1;
    m_reviewQueue = missed();
    m_reviewAnswers.clear();
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Attitudes.h"
#include "Mastery.h"
#include "Questions.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

// One training session: which attitude comes next, the answers and their times, the summary
// and the review of the mistakes. Plain C++ over attitudes/: no widgets, no storage.
namespace trainer {

enum class Order : quint8 {
    Fresh, // the generator from a new seed each session
    Fixed, // the quiz's own sequence
    Adaptive, // the path's scheduler: missed and slow attitudes come back sooner (Mastery)
};

enum class Mode : quint8 {
    Practice, // feedback after every answer
    Exam, // a fixed number of questions, feedback only in the summary
};

struct Options
{
    int length = 10; // questions; 0 is open-ended (practice only)
    Order order = Order::Fresh;
    Mode mode = Mode::Practice;
    int secondsPerQuestion = 0; // exam time limit; 0 is none
    quint32 seed = 0; // the generator's start for Fresh and Adaptive; Fixed always starts at 0
    int level = firstLevel; // the path's level and kind of question the session works in
    int kind = 0; // a QuestionKind
    int secondsInAll = 0; // a time limit for the whole session, as aptitude tests set it; 0 none
    bool classicPictures = false; // the nine classic pictures from their files, not fresh scenes
    // Off the path, the time a right answer is to be within (set work's goal); 0 for none.
    qint64 goalMillis = 0;
    // An exam in parts: each part's kind in turn for its number of questions (kind is then the
    // last part's); empty for kind throughout.
    QList<ExamPart> parts{};
    QuestionKind questionKind() const { return QuestionKind(kind); }
    // The kind of the question at a place in the session, from 0.
    QuestionKind kindAt(int place) const { return trainer::kindAt(parts, place, questionKind()); }
};

// Milliseconds from any fixed point; the window passes a steady clock, tests their own.
using Clock = std::function<qint64()>;

struct Answer
{
    int asked = 0; // attitude index 0..8
    std::optional<attitudes::Attitude> answered; // empty when the time ran out
    attitudes::Verdict verdict; // of the attitude answered, or of the choice taken
    qint64 millis = 0; // from the question on show to the answer
    bool review = false;
    QuestionKind kind = QuestionKind::OutsideView;
    quint64 seed = 0; // the question's: its scene and its choices come from it
    // The place taken among the choices, for the kinds with choices; for the instrument that
    // disagrees, the place of the one picked in the panel's order.
    std::optional<int> chosen;
    Difference difference = Difference::None; // of the choice taken from the right one
    bool rollReversed = false; // the bank read the wrong way
    int level = firstLevel; // the path's level it was asked at
    // The time it had to be within to count as fluent on the path; 0 off the path.
    qint64 targetMillis = 0;
    // This answer learnt its level on the student's path; the session goes on at the next
    // one where there is one.
    bool learntLevel = false;
    // False for a question of an exam that came after its whole clock had run out: it was
    // never shown, so it is unanswered and has no time (millis 0).
    bool shown = true;
    // An instrument picked names no attitude: answered stays empty, chosen says which.
    bool timedOut() const { return !answered.has_value() && !chosen.has_value(); }
    // Right as a whole: both axes, or the right one of the choices.
    bool right() const
    {
        return chosen ? difference == Difference::None : !timedOut() && verdict.allRight();
    }
};

struct Summary
{
    int questions = 0;
    int pitchRight = 0;
    int bankRight = 0;
    int allRight = 0;
    int unanswered = 0;
    double pitchPercent = 0;
    double bankPercent = 0;
    std::optional<qint64> medianMillis; // over the answered questions
    QList<Answer> answers; // the session's own questions in order, the review left out
    quint32 seed = 0;
    bool endedEarly = false; // ended before its length was reached
    int skipped = 0; // questions whose picture could not be shown
    // The kind answered by choosing one of four (or picking an instrument), right or wrong whole.
    bool choices = false;
    // Questions with a banked attitude, answered, and those in which the bank was read the
    // wrong way.
    int rollChances = 0;
    int rollReversals = 0;
    // Right answers within the time each was measured against; of those with one.
    int withinTarget = 0;
    int withTarget = 0;
};

class Session
{
public:
    // An adaptive session schedules from a path of its own, empty at the start.
    Session(const Options &options, Clock clock);
    // A session on the student's path: it schedules an adaptive order from the path and
    // records each of its own answers (the review left out) into it, stamped with wallClock's
    // milliseconds since the epoch; the caller does not record them again. The session
    // poses the reviews due at wallClock's time first; once its level is learnt and nothing
    // there is due, it moves on (Mastery::workLevel), so that the rest of it is not spent on
    // what is learnt. The path must outlive the session.
    Session(const Options &options, Clock clock, Mastery *path, Clock wallClock);

    // The options; on the student's path the level is the one the session is at now.
    const Options &options() const { return m_options; }
    bool givesFeedback() const { return m_options.mode == Mode::Practice; }

    // The attitude on show, or -1 when nothing is asked (between questions or at the end).
    int current() const { return m_current; }
    bool inReview() const { return m_inReview; }
    // The number of the question on show, from 1; in review the number within the review.
    int questionNumber() const;
    bool finished() const;
    bool reviewFinished() const { return m_inReview && m_reviewQueue.isEmpty(); }

    // Poses the next question and starts its clock. Returns false when there is none.
    bool next();
    // The question on show, or the last one: its kind, attitude, seed and choices.
    const Question &question() const { return m_question; }
    // The question next() will pose, without posing it, for the window to draw while the
    // student answers; empty where there is none. After an answer it may be another.
    std::optional<Question> upcoming();
    // Whether the question after this one is settled before this one is answered: the order
    // alone decides it, no answer changes it.
    bool nextSettledBeforeAnswer() const
    {
        return m_options.order != Order::Adaptive && !m_inReview;
    }
    // Grades an answer to the question on show. An answer after the time limit counts as
    // unanswered.
    Answer answer(attitudes::Attitude answered);
    // Grades the choice at a place among the four, for the kinds with choices; for the
    // instrument that disagrees, the instrument at that place in the panel's order.
    Answer answerChoice(int place);
    // The time limit ran out: the question counts as unanswered.
    Answer timeOut();
    // Milliseconds left for the question on show; empty without a time limit.
    std::optional<qint64> millisLeft() const;
    // The question on show cannot be put (its picture failed): it is dropped, neither
    // graded nor counted, and the next one comes in its place.
    void skip();
    // The clock of the question on show stops while the student cannot answer (a message
    // box is open), and goes on again: neither the time taken nor the limit counts it.
    void pauseClock();
    void resumeClock();
    // Ends an open-ended (or any) session now; the question on show is dropped.
    void finish();

    Summary summary() const;
    // The attitudes missed in the session, each once, in the order first missed.
    QList<int> missed() const;
    // Starts posing each missed attitude again until it is answered right once.
    void startReview();
    int reviewLeft() const { return int(m_reviewQueue.size()); }

    // The running score of the session (review left out).
    int answeredCount() const { return int(m_answers.size()); }
    int pitchRightCount() const;
    int bankRightCount() const;

    // The path the adaptive order schedules from, and the session's answers go into.
    const Mastery *path() const { return m_path; }

private:
    int drawNext();
    QuestionKind kindFor(int place) const;
    std::optional<int> drawUpcoming();
    void goOnWhereThereIsWork(qint64 now);
    Answer record(std::optional<attitudes::Attitude> answered, qint64 millis,
                  std::optional<int> chosen = std::nullopt);
    bool pastTimeLimit(qint64 millis) const;
    // Milliseconds since the question on show came, the clock's stops left out.
    qint64 shownFor() const;

    Options m_options;
    Clock m_clock;
    quint32 m_seed;
    int m_previous = 255;
    int m_current = -1;
    Question m_question;
    std::optional<int> m_upcoming; // the attitude next() will pose, once drawn
    int m_posed = 0; // questions posed, for each one's seed
    qint64 m_sessionMillis = 0; // answering time spent, for a limit in all
    qint64 m_shownAt = 0;
    qint64 m_pausedAt = -1; // while the clock stands
    bool m_ended = false;
    int m_skipped = 0;
    QList<Answer> m_answers;

    std::unique_ptr<Mastery> m_ownPath; // on the heap: m_path stays valid when moved
    Mastery *m_path = nullptr;
    Clock m_wallClock;

    bool m_inReview = false;
    QList<int> m_reviewQueue;
    QList<Answer> m_reviewAnswers;
};

// The adaptive order's least gap, named for the window's help and the tests: a missed
// attitude comes back, first of all, once this many other questions came between.
inline constexpr int missedComesBackAfter = MasteryRules{}.enforcedGap;

} // namespace trainer

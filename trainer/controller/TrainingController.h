// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ClassFiles.h"
#include "HistoryReading.h"
#include "Mastery.h"
#include "QuestionMaker.h"
#include "Session.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

namespace trainer {

class Store;

// What the trainer does between the pages, without a widget: it owns the session on show,
// the student's path, the question drawn ahead off the GUI thread, the question's clock and
// every write to the history. The window shows what it says and hands it the student's
// keys and clicks; it grades nothing and writes nothing itself.
class TrainingController : public QObject
{
    Q_OBJECT
public:
    // The sizes the question page shows the picture asked and each of four choices at, in
    // device pixels, asked for each question drawn.
    using Sizes = std::function<std::pair<QSize, QSize>()>;

    TrainingController(Store *store, Clock clock, Sizes sizes, QObject *parent = nullptr);
    ~TrainingController() override;

    Store *store() const { return m_store; }
    const Session *session() const { return m_session.get(); }
    const Mastery &path() const { return m_path; }
    // What the question on show shows.
    const Shown &shown() const { return m_shown; }
    bool onPath() const { return m_onPath; }

    // The student who trains: the one remembered from the last start, or nobody.
    qint64 student() const { return m_student; }
    void setStudent(qint64 student);
    // The students to choose from: the history's, or while it cannot be read the one who
    // trained here last; the student no longer known is nobody.
    QList<Student> listStudents();
    // Whether the list above came from the history itself.
    bool studentsListed() const { return m_studentsListed; }
    std::optional<qint64> addStudent(const QString &name, QString *why);
    // The path read back from the student's answers on it, in order, as it learnt them live.
    void replayPath();
    // The time a right answer must be within, at the end, to be fluent on the path; kept
    // between runs. Setting it reads the path back under it.
    qint64 fluencyGoal() const { return m_path.rules().targetMillis; }
    void setFluencyGoal(qint64 millis);

    // The time of day the path is read at, milliseconds since the epoch: what is due for
    // review, and the time each answer is kept with. The system clock unless a test sets
    // another.
    void setWallClock(Clock clock) { m_wallClock = std::move(clock); }
    qint64 now() const { return m_wallClock(); }
    // The level Continue goes on at now: a review due first (Mastery::workLevel).
    int continueLevel(int kind) const { return m_path.workLevel(kind, now()); }

    // The folder the nine pictures are read from; empty is the working folder.
    void setPictureFolder(const QString &folder) { m_pictureFolder = folder; }

    // A session, its answers kept where `recording`; next() shows its first question.
    void begin(const Options &options, bool onPath, bool recording);
    // The path's next session at a level and kind.
    void continuePath(int level, int kind, bool recording);
    // Set work taken by a student (the name as the result will carry it): exactly its
    // settings, its questions the student's own unless it sets one set for all; its result
    // written at its end.
    void beginAssignment(const Assignment &assignment, const QString &student, bool recording);
    bool hasAssignment() const { return m_assignment.has_value(); }
    // The work the session on show was set, its review included, also once its result is taken.
    const std::optional<Assignment> &assignment() const { return m_sessionAssignment; }

    void next();
    void answer(attitudes::Attitude answer);
    void choose(int place);
    void endSession();
    void startReview();
    // The question's clock stops while a message box is open.
    void pauseClock();
    void resumeClock();
    // Waits for the question drawn ahead, so that nothing draws after the window has gone.
    void stop();

    // The result of the set work just finished, once. It is kept at once in a folder of the
    // trainer's own, beside the history, and stays there until it is written where the
    // student hands it in: a cancelled dialog or a failed write loses nothing, and the same
    // result (its id unchanged) can be written again later.
    Result takeResult();
    bool writeResult(const Result &result, const QString &folder, QString *path, QString *why);
    struct KeptResult
    {
        QString path;
        Result result;
    };
    // The results kept and not yet written elsewhere, the latest first.
    QList<KeptResult> keptResults() const;
    QString keptFolder() const;
    // The folder results are kept in beside a history file.
    static QString keptFolderBeside(const QString &historyPath);
    // Where the result was kept, or why it could not be.
    bool keep(const Result &result, QString *path, QString *why);

    // The wrong answers of a cell of the statistics, the latest first.
    QList<PastQuestion> mistakesIn(int shown, AnswerSet set, const StatisticsFilter &filter) const;

    // The question on show drawn again at the sizes now shown, off the GUI thread, and the
    // picture of the answer given with it; told by redrawn() unless another question or
    // another redraw came meanwhile. The nine pictures are files: they stay as they are.
    void redraw();

    // Score line: pitch and bank right, or choices right.
    QString scoreText() const;

signals:
    // A question is on show (see shown()); `feedback` where an answer is followed by its
    // feedback, `millisLeft` 0 where it has no clock.
    void questionShown(const QString &progress, const QString &score, bool feedback,
                       qint64 millisLeft);
    // The question on show cannot be shown and is left out, neither graded nor kept.
    void questionLeftOut(const QString &message);
    void timeLeft(qint64 millis);
    // An answer is taken: no other counts for the question.
    void answerTaken();
    // The answer's feedback, measured against `targetMillis`.
    void feedbackReady(const Answer &answer, const QString &score, qint64 targetMillis);
    void levelLearnt(int learnt, int sessionLevel);
    // The picture of the attitude answered, beside the one asked after a wrong answer.
    void answeredDrawn(const QImage &picture, const CueMarks &cues, const Angles &angles);
    // The question on show with its pictures drawn again (see redraw()).
    void redrawn(const Shown &shown);
    void sessionEnded();
    // The history's state may have changed: its status line, its boxes.
    void storeChanged();

private:
    struct Picture
    {
        QImage image;
        QString why;
    };
    Picture pictureOf(int attitude) const;
    void showQuestion();
    void leaveOut(const QString &why);
    Shown shownOf(const Question &question);
    void prepareUpcoming();
    void tick();
    void afterAnswer(const Answer &answer);
    void record(const Answer &answer);
    void drawAnswered(const Answer &answer);
    void showSummary();

    Store *m_store;
    Clock m_clock;
    Clock m_wallClock;
    Sizes m_sizes;
    std::unique_ptr<Session> m_session;
    Mastery m_path;
    qint64 m_student = noNamedStudent;
    bool m_studentsListed = false;
    QString m_pictureFolder;
    std::optional<Assignment> m_assignment; // the work the session on show was set
    QString m_assignmentStudent; // who takes it, as the result names them
    std::optional<Assignment> m_sessionAssignment; // the same, kept after the result is taken
    QDateTime m_sessionStarted;
    QList<QDateTime> m_answeredAt; // when each of the session's own questions was answered
    bool m_onPath = false;
    Shown m_shown;
    QFuture<Shown> m_upcoming; // the next question's pictures, drawn while this one is on show
    int m_answeredSerial = 0; // which answer a picture of the answer given belongs to
    int m_redrawSerial = 0; // which question and resize a redrawn question belongs to
    std::optional<Answer> m_answerShown; // the answer whose feedback is on show
    qint64 m_sessionId = 0;
    bool m_recording = false;
    QTimer *m_timer = nullptr;
};

} // namespace trainer

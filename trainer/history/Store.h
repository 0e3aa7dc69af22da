// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "HistoryReading.h"
#include "Questions.h"
#include "Session.h"
#include "SqliteFile.h"

#include <QDateTime>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QSqlError>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

// The trainer's history: every answer in an SQLite file that is ours alone, one transaction per
// answer. A file that is not ours, damaged, newer or of another schema is never written; an
// intact one on a read-only disk, or one another trainer keeps, is read. An answer that cannot
// be written now (another program's lock, another trainer keeping the history, a full disk)
// waits in memory and is written, in order, as soon as the history can take it. A second
// trainer takes the history over once the first has closed. Whatever the state, the store says
// it in words (error()) and signals each change (statusChanged()); it looks again by a timer of
// its own, so that the window only listens.
namespace trainer {

// What a session is, as the history keeps it.
struct SessionRecord
{
    Options options;
    qint64 student = noNamedStudent; // a named student's id from addStudent(), or none
    QuestionKind kind = QuestionKind::OutsideView;
    int level = 1;
    bool masteryPath = false;
    QString assignment; // the assignment's id where the session is set work; empty otherwise
};

// What an answer's question showed, so that it can be posed again.
struct Posed
{
    QuestionKind kind = QuestionKind::OutsideView;
    int level = 1;
    std::optional<quint64> seed; // the scene's; empty for the nine pictures
    QString scene; // its parameters as compact JSON; kept as it comes
    // For the kinds that offer choices: the attitudes offered in their order, the right one's
    // place and the place of the one taken (empty when the time ran out). The answer's own
    // attitude answered is the one the choice taken shows. For the instrument that
    // disagrees: no choices, the failed instrument's place and the one picked, in the
    // panel's order, and no attitude answered.
    QList<int> choices;
    int rightChoice = -1;
    std::optional<int> chosen;
};

// Where a worker thread opens a connection of its own to read the history.
struct ReaderPlace
{
    QString path;
    bool immutable = false; // on a read-only disk: no lock taken, no log made
    int version = 0;
    bool readable = false;
    bool writable = false; // this trainer keeps it: it may be deleted
};

class Store : public QObject
{
    Q_OBJECT

public:
    static constexpr int schemaVersion = 4;
    // The history's schema: its steps from version 0 and the versions written before files
    // were marked.
    static SqliteSchema schema();

    enum class State : quint8 {
        Writable, // answers are kept; some may wait for another program's lock
        InUse, // another Quorb Trainer keeps it: read here, taken over when that one closes
        ReadOnly, // its file, folder or disk cannot be written: read, nothing new kept
        Locked, // another program locks it so that it cannot be checked: looked at again
        Off, // not ours to write, or writing it failed: problem() and error() say why
        Closed,
    };

    // A write waits this long for another program's lock before its answer waits in memory.
    static constexpr int writeWaitMillis = 50;
    // How often waiting answers are tried again, and how often a history in use or locked is
    // looked at again.
    static constexpr int retryMillis = 500;
    static constexpr int lookAgainMillis = 2000;
    // Closing, the answers still waiting get one last, longer chance.
    static constexpr int closingWaitMillis = 1000;
    // Beyond this many answers waiting, the history gives up and says how many are lost.
    static constexpr int maxWaitingAnswers = 100'000;

    // Opens (and makes, or brings up to date) the history file at path.
    explicit Store(const QString &path, QObject *parent = nullptr);
    ~Store() override;
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // The file the trainer uses: history.sqlite in the user's data folder.
    static QString defaultPath();

    State state() const { return m_state; }
    // This trainer writes the history: answers are written now, or wait for a lock or for room.
    bool available() const { return m_state == State::Writable; }
    // Answers are kept: written, or waiting in memory until the history can take them (a lock,
    // room on the disk, another trainer that closes). The rest of a session waits with them.
    bool keepsAnswers() const
    {
        return m_state == State::Writable || m_state == State::InUse || m_state == State::Locked;
    }
    // What waits does so for room on a full disk.
    bool waitsForRoom() const { return m_waitFor == WaitFor::Room; }
    // The history can be read: its statistics shown, exported.
    bool readable() const;
    // Answers that wait in memory for another program's lock to go.
    int waitingAnswers() const { return m_waitingAnswers; }
    // What the student is told of the history now, in words; empty while all is well.
    const QString &error() const { return m_error; }
    // Why the file is not ours to write, where it is not.
    SqliteProblem problem() const;
    const QString &path() const { return m_path; }
    // The GUI thread's connection, for the calls below; empty while there is none.
    QString connectionName() const;
    int version() const;
    ReaderPlace readerPlace() const;

    // A damaged file, or one that is no Quorb history, can be put aside (renamed beside it,
    // never deleted) and a new history started in its place.
    bool canStartNew() const;
    bool startNewHistory(const QDateTime &now = QDateTime::currentDateTime());
    // Where the last file put aside went.
    QString setAsidePath() const;

    // Adds a student by name (trimmed; the window checks names as the class files do), or
    // finds one of that name: the student's id. Empty with *why in words when it fails.
    std::optional<qint64> addStudent(const QString &name, QString *why = nullptr,
                                     const QDateTime &added = QDateTime::currentDateTimeUtc());
    QList<Student> students();

    // Starts a session's record: its id, 0 when the store keeps no answers or the write
    // failed. A session that cannot be written now waits with its answers; its id stands for
    // the one it is given once written.
    qint64 beginSession(const SessionRecord &session, const QDateTime &started);
    qint64 beginSession(const Options &options, const QDateTime &started);
    // Writes one answer in its own transaction, or keeps it waiting for a lock: true when it
    // is kept either way. False (and the store off) when writing failed.
    bool record(qint64 session, const Answer &answer, const QDateTime &at, const Posed &posed);
    bool record(qint64 session, const Answer &answer, const QDateTime &at);

    // Reads on the GUI thread; a long history is read off it with HistoryTask.
    qint64 answerCount();
    Statistics statistics(const StatisticsFilter &filter = {});
    // A student's answers (or noNamedStudent's, or everyStudent's), oldest first.
    QList<PathAnswer> answersOf(qint64 student);
    std::optional<PastQuestion> pastQuestion(qint64 answer);
    // The answers in one cell of the grid, newest first, at most limit: an attitude shown and
    // what it was taken for (attitudeCount for unanswered), to pose them again.
    QList<qint64> answersIn(int shown, int takenFor, AnswerSet set,
                            const StatisticsFilter &filter = {}, int limit = 50);
    // Writes the filter student's answers to a CSV file: the number written; empty with
    // error() saying why.
    std::optional<qint64> exportCsv(const QString &fileName, const StatisticsFilter &filter = {});
    // Deletes the answers and sessions of a student (or of no named student), or with
    // everyStudent everything, students too, and gives the space back.
    bool deleteHistory(qint64 student = everyStudent);
    // The same on a connection of any thread, in one transaction: empty, or what failed.
    static std::optional<QSqlError> deleteOn(QSqlDatabase db, qint64 student);
    static QString deletionFailure(const QString &path, const QSqlError &error);
    // A deletion made off the GUI thread is done: what waited for everyone's history goes.
    void historyDeleted(qint64 student);

    // Closes the history: answers still waiting get one last chance. The number of answers
    // that could not be kept; error() then says it in words. The store keeps nothing after.
    int close();
    // Tries the answers waiting now, as the store does every few seconds by itself.
    void lookAgain();

signals:
    // The state, the words, or the number of answers waiting changed.
    void statusChanged();

private:
    struct Pending
    {
        bool isSession = false;
        qint64 session = 0;
        QDateTime at;
        SessionRecord record; // a session's
        Answer answer; // an answer's
        Posed posed;
    };
    enum class Outcome : quint8 { Written, Busy, Full, Failed };
    enum class WaitFor : quint8 { Nothing, Lock, Room };

    void openHistory();
    void takeFile(std::unique_ptr<SqliteFile> file);
    bool flush();
    Outcome write(const Pending &pending, QString *why);
    qint64 writtenId(qint64 session);
    void keepWaiting(WaitFor what, const QString &why);
    QString waitingWords() const;
    void turnOff(const QString &what, const QString &why);
    void setState(State state, const QString &error);
    std::optional<HistoryReading> reading();
    bool failRead(const QString &why);
    QString where() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<SqliteFile> m_file;
    bool m_readOnlyAccess = false; // opened for reading only, another trainer holding the lock
    State m_state = State::Off;
    QString m_error;
    std::deque<Pending> m_waiting;
    int m_waitingAnswers = 0;
    WaitFor m_waitFor = WaitFor::Nothing; // what waits met, and the words say so
    qint64 m_nextSession = 1;
    // A session begun before this trainer could write the history has an id below 0 until
    // it is written.
    qint64 m_nextUnwritten = -1;
    QHash<qint64, qint64> m_writtenIds;
    QTimer m_timer;
};

} // namespace trainer

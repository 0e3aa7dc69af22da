// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Store.h"
#include "HistoryTallies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <functional>

namespace trainer {

namespace {

// One step per schema version: steps[n] brings version n to version n + 1.
// clang-format off
const QList<QStringList> steps{
    {
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, session INTEGER NOT NULL,"
        " shown INTEGER NOT NULL, pitch INTEGER, bank INTEGER, millis INTEGER NOT NULL)",
    },
    {
        "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started TEXT NOT NULL,"
        " mode TEXT NOT NULL DEFAULT 'practice', ordering TEXT NOT NULL DEFAULT 'fresh',"
        " seed INTEGER, length INTEGER)",
        "INSERT INTO sessions (id, started) SELECT session, min(at) FROM answers GROUP BY session",
        "ALTER TABLE answers ADD COLUMN review INTEGER NOT NULL DEFAULT 0",
        "CREATE INDEX answers_session ON answers (session)",
    },
    QStringList{
        // Students by name; a session before names belongs to no named student. Every question
        // before this version was one of the nine pictures: outside view, level 1.
        "CREATE TABLE students (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
        " added TEXT NOT NULL)",
        "ALTER TABLE sessions ADD COLUMN student INTEGER REFERENCES students (id)",
        "ALTER TABLE sessions ADD COLUMN kind INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE sessions ADD COLUMN level INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE sessions ADD COLUMN mastery INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE sessions ADD COLUMN assignment TEXT",
        "ALTER TABLE sessions ADD COLUMN time_limit INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE answers ADD COLUMN kind INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE answers ADD COLUMN level INTEGER NOT NULL DEFAULT 1",
        "ALTER TABLE answers ADD COLUMN seed TEXT",
        "ALTER TABLE answers ADD COLUMN scene TEXT",
        "ALTER TABLE answers ADD COLUMN choices TEXT",
        "ALTER TABLE answers ADD COLUMN right_choice INTEGER",
        "ALTER TABLE answers ADD COLUMN chosen INTEGER",
        "CREATE INDEX sessions_student ON sessions (student)",
    } + tallyStatements(),
};
// clang-format on
// The time of an answer whose question was never shown: the column is NOT NULL, and no time
// that was taken is below 0.
constexpr qint64 notShownMillis = -1;
// Files were marked with the application_id from the third version on.
constexpr int lastUnmarkedVersion = 2;

// SQLite's primary result codes for a lock held by another connection.
constexpr int sqliteBusy = 5;
// A lock held by another connection shows up as one of these two codes. Both are treated alike:
// the write waits in memory, or the caller is told to try again later.
constexpr int sqliteLocked = 6;
// Extended result codes keep the primary code in their low byte. For example, 261 & 0xff is 5, so
// an extended busy code counts as busy too.
constexpr int primaryCodeMask = 0xff;

// The native code arrives as text. If it is empty or not a number, toInt gives 0, which matches
// neither code, so that error is handled as a real failure rather than as a wait.
bool isBusy(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & primaryCodeMask;
    return code == sqliteBusy || code == sqliteLocked;
}

// Every time is stored in UTC, in one format, with milliseconds. Comparing the texts, as min(at)
// does in the second schema step, then compares the times.
QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// Any mode other than Exam is stored as 'practice', the same text the column has as its default.
const char *modeName(Mode mode)
{
    return mode == Mode::Exam ? "exam" : "practice";
}

// These texts are what the ordering column holds, and 'fresh' matches its default. The empty text
// after the switch is reached only by a value outside the three enumerators.
const char *orderName(Order order)
{
    switch (order) {
    case Order::Fresh:
        return "fresh";
    case Order::Fixed:
        return "fixed";
    case Order::Adaptive:
        return "adaptive";
    }
    return "";
}

// This is a null of a known type. Binding it writes SQL NULL where a plain QVariant() would leave
// the driver no type to go by.
QVariant nullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

QVariant nullText()
{
    return QVariant(QMetaType::fromType<QString>());
}

// Whether a file is in WAL mode with no log beside it: SQLite reads such a file on a
// read-only disk only as immutable, as the file's own check does.
bool walWithoutLog(const QString &path)
{
    // The first 100 bytes are the SQLite file header. Byte 18 of it, the write version, is 2 for a
    // file in WAL mode.
    constexpr int headerSize = 100;
    constexpr int writeVersionOffset = 18;
    constexpr char walWriteVersion = 2;
    QFile file(path);
    // A file that cannot be opened is reported as not WAL. So is one shorter than the header, such
    // as an empty or new file.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(headerSize);
    // Both parts are needed: the header must say WAL, and no log may lie beside the file.
    return head.size() == headerSize && head[writeVersionOffset] == walWriteVersion
            && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

// Whether another program still locks the file so that it cannot be read: asked without
// waiting, so that looking again never holds up the window.
bool stillLocked(const QString &path)
{
    // The counter gives every probe its own connection name. A probe therefore never reuses or
    // removes a connection that is still registered.
    static int count = 0;
    const QString name = QStringLiteral("trainer-store-probe-%1").arg(++count);
    bool locked = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Opening read-only means the probe never makes or changes the file. A busy timeout of 0
        // makes a held lock fail at once instead of waiting.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            // Only a busy or locked error counts as locked. A file that cannot be opened, or fails
            // in any other way, counts as free, so lookAgain goes on and lets takeFile judge it.
            locked = !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                    && isBusy(query.lastError());
        }
        db.close();
    }
    // The QSqlDatabase copy has already gone out of scope above. Qt removes a connection cleanly
    // only when no handle to it is still alive.
    QSqlDatabase::removeDatabase(name);
    return locked;
}

// Runs what writes in one transaction: all of it is kept, or nothing. Empty, or what failed.
std::optional<QSqlError> inTransaction(QSqlDatabase &db,
                                       const std::function<std::optional<QSqlError>()> &writes)
{
    // If no transaction can begin, writes never runs and the database's error is returned.
    if (!db.transaction())
        return db.lastError();
    if (std::optional<QSqlError> failed = writes()) {
        // Anything that writes did before it failed is discarded, so a half-done batch never stays
        // in the file.
        db.rollback();
        return failed;
    }
    if (db.commit())
        return std::nullopt;
    // The commit's error is taken before the rollback can replace it. The rollback keeps the
    // connection from staying inside an open transaction.
    const QSqlError failed = db.lastError();
    db.rollback();
    return failed;
}

} // namespace

SqliteSchema Store::schema()
{
    // steps holds three steps, taking a new file from version 0 to 3. The assertion makes any
    // change to schemaVersion come here, where the steps must change with it.
    static_assert(schemaVersion == 3);
    // Files at lastUnmarkedVersion or below were written before the application_id mark, so an
    // unmarked file of those versions is still taken as this kind.
    return SqliteSchema{ SqliteKind::StudentHistory, steps, lastUnmarkedVersion };
}

QString Store::defaultPath()
{
    // AppDataLocation is per user and per application. The folder may not exist yet; openHistory
    // makes it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("history.sqlite"));
}

Store::Store(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    // The timer is connected before openHistory runs, because openHistory can already start it
    // through setState.
    connect(&m_timer, &QTimer::timeout, this, &Store::lookAgain);
    openHistory();
}

Store::~Store()
{
    // A store that was already closed has nothing left to write or warn about.
    if (m_state == State::Closed)
        return;
    // close writes what still waits. Its count of answers that could not be written is only logged
    // here, because no window is left to show m_error.
    if (close() > 0)
        qWarning("%s", qPrintable(m_error));
}

QString Store::where() const
{
    return QDir::toNativeSeparators(m_path);
}

bool Store::readable() const
{
    // close resets m_file, so a closed store is unreadable even though m_file is checked here as
    // well.
    return m_state != State::Closed && m_file && m_file->readable();
}

SqliteProblem Store::problem() const
{
    // Without any file object there is nothing to ask, so the problem is reported as CannotOpen.
    return m_file ? m_file->problem() : SqliteProblem::CannotOpen;
}

QString Store::connectionName() const
{
    return readable() ? m_file->connectionName() : QString();
}

int Store::version() const
{
    return readable() ? m_file->version() : 0;
}

ReaderPlace Store::readerPlace() const
{
    ReaderPlace place;
    place.path = m_path;
    place.readable = readable();
    place.writable = available();
    place.version = version();
    // A file is immutable to readers only when this store reads it without the lock and the file
    // is in WAL mode with no log beside it.
    place.immutable = m_state == State::ReadOnly && walWithoutLog(m_path);
    return place;
}

bool Store::canStartNew() const
{
    // Setting the file aside is offered only when the store is off, holds the file for writing
    // rather than read-only access, and the file itself allows it. A file in use by another
    // trainer or under a lock is never put aside.
    return m_state == State::Off && m_file && !m_readOnlyAccess && m_file->canSetAside();
}

QString Store::setAsidePath() const
{
    return m_file ? m_file->setAsidePath() : QString();
}

// Every change of state passes through here, so the timer follows the state. InUse and Locked poll
// at lookAgainMillis to take the file back. Writable with records waiting retries at retryMillis.
// Every other case stops the timer. statusChanged is emitted even when nothing changed.
void Store::setState(State state, const QString &error)
{
    m_state = state;
    m_error = error;
    if (state == State::InUse || state == State::Locked)
        m_timer.start(lookAgainMillis);
    else if (state == State::Writable && !m_waiting.empty())
        m_timer.start(retryMillis);
    else
        m_timer.stop();
    emit statusChanged();
}

void Store::openHistory()
{
    const QFileInfo file(m_path);
    // The folder is made first so that a first run can make the lock and the file. A folder that
    // cannot be made is handled by the checks below.
    QDir().mkpath(file.absolutePath());
    // A second trainer would interleave its sessions with this one's: one owns the file.
    // The lock of a trainer that was killed is taken over.
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // With 0, age alone never makes a lock stale. A lock is taken over only when QLockFile finds
    // that its owner is gone, never because a running trainer held it for a long time.
    m_lock->setStaleLockTime(0);
    // The timeout of 0 means it does not wait. A lock held by another trainer fails at once, so
    // opening never blocks the window.
    if (m_lock->tryLock(0)) {
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        return;
    }
    // LockFailedError means another process holds the lock. Permission and other errors fall
    // through to the checks below.
    if (m_lock->error() == QLockFile::LockFailedError) {
        // Read for the statistics, never written; looked at again until the other closes.
        m_readOnlyAccess = true;
        m_file = std::make_unique<SqliteFile>(m_path, schema(), SqliteFile::Access::ReadOnly);
        setState(State::InUse,
                 tr("The history file %1 is in use by another Quorb Trainer: its statistics can be "
                    "shown, but this trainer keeps no answers until the other one closes. It "
                    "then takes the history over by itself.")
                         .arg(where()));
        return;
    }
    // No lock could be made at all, so none is kept. The InUse path of lookAgain needs m_lock, and
    // it is not entered from the states reached below.
    m_lock.reset();
    const QFileInfo folder(file.absolutePath());
    // The file is opened for writing here; its own check is what finds the place read-only.
    if (!folder.isDir() || !folder.isWritable()) {
        // No lock can be made where nothing can be written: the file's own check finds the
        // place read-only, and reads it without writing a byte.
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        return;
    }
    // The folder is writable, yet no lock could be made. The file is read without the lock, and
    // nothing is written, because a second writer could not be kept out.
    m_readOnlyAccess = true;
    m_file = std::make_unique<SqliteFile>(m_path, schema(), SqliteFile::Access::ReadOnly);
    const QString words = tr("The history file %1 could not be locked (the folder may be "
                             "read-only or the disk full): it is opened read-only, so it can be "
                             "read but nothing new is kept.")
                                  .arg(where());
    // If even reading fails, the store is off and shows the file's own error rather than the words
    // about the lock.
    setState(m_file->readable() ? State::ReadOnly : State::Off,
             m_file->readable() ? words : m_file->error());
}

void Store::takeFile(std::unique_ptr<SqliteFile> file)
{
    m_file = std::move(file);
    // A file taken here is opened for writing. Clearing this flag lets canStartNew offer to set it
    // aside later.
    m_readOnlyAccess = false;
    switch (m_file->problem()) {
    case SqliteProblem::None: {
        // The busy timeout is set once on this connection. Every write keeps it, until close
        // raises it for one last try.
        QSqlQuery query(m_file->database());
        // Short, so that another program's lock never holds up the window: what cannot be
        // written now waits in memory.
        query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(writeWaitMillis));
        // Above every session an answer names too: a new session never adopts answers
        // whose session is not in the history.
        if (query.exec(QStringLiteral("SELECT max(coalesce((SELECT max(id) FROM sessions), 0), "
                                      "coalesce((SELECT max(session) FROM answers), 0))"))
            && query.next())
            m_nextSession = query.value(0).toLongLong() + 1;
        setState(State::Writable, {});
        return;
    }
    case SqliteProblem::ReadOnlyPlace:
        setState(State::ReadOnly, m_file->error());
        return;
    case SqliteProblem::Locked:
        setState(State::Locked,
                 m_file->error() + u' '
                         + tr("The trainer keeps no answers until it is free, and looks at it "
                              "again every few seconds."));
        return;
    // Every other problem turns the store off. Only a file that can be set aside gets the words
    // offering a new history.
    default:
        setState(State::Off,
                 m_file->error() + u' '
                         + (m_file->canSetAside()
                                    ? tr("Start a new history to put it aside (it is kept beside, "
                                         "renamed) and begin again; until then the trainer goes "
                                         "on without keeping a history.")
                                    : tr("The trainer goes on without keeping a history.")));
        return;
    }
}

void Store::lookAgain()
{
    switch (m_state) {
    // Writable is polled only while records wait, and flush retries them in order.
    case State::Writable:
        flush();
        return;
    case State::InUse:
        // The other trainer still holds the lock, so it waits for the next tick.
        if (!m_lock || !m_lock->tryLock(0))
            return;
        // The read-only connection is dropped before the file is opened again for writing.
        m_file.reset();
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        // takeFile has already set the state and its words. Only a Writable result has them
        // replaced by the news that the history was taken over.
        if (m_state == State::Writable)
            setState(State::Writable,
                     tr("The other Quorb Trainer has closed: this one keeps the history %1 now.")
                             .arg(where()));
        return;
    case State::Locked:
        // The probe does not wait, so a tick never holds up the window while the other program
        // keeps its lock.
        if (stillLocked(m_path))
            return;
        m_file.reset();
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        if (m_state == State::Writable)
            setState(State::Writable,
                     tr("The history file %1 is free again: answers are kept.").arg(where()));
        return;
    default:
        // Polling cannot change Off, ReadOnly or Closed, so the timer stops for good.
        m_timer.stop();
        return;
    }
}

// Builds one INSERT from a queued record and runs it in its own transaction. The record stays at
// the front of the queue; the caller removes it only on Written. why must not be null.
Store::Outcome Store::write(const Pending &pending, QString *why)
{
    QSqlDatabase db = m_file->database();
    QSqlQuery query(db);
    if (pending.isSession) {
        const SessionRecord &record = pending.record;
        query.prepare(QStringLiteral(
                "INSERT INTO sessions (id, started, mode, ordering, seed, length, student, kind, "
                "level, mastery, assignment, time_limit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?)"));
        // The store chooses the id, not SQLite. Answers queued behind a session that still waits
        // already carry its number.
        query.addBindValue(pending.session);
        query.addBindValue(timeText(pending.at));
        query.addBindValue(QString::fromLatin1(modeName(record.options.mode)));
        query.addBindValue(QString::fromLatin1(orderName(record.options.order)));
        // A fixed order stores seed 0, because no seed decides that order.
        query.addBindValue(qint64(record.options.order == Order::Fixed ? 0 : record.options.seed));
        query.addBindValue(record.options.length);
        // A student of 0 or below is stored as NULL, the same as sessions from before students had
        // names.
        query.addBindValue(record.student > 0 ? QVariant(record.student)
                                              : QVariant(QMetaType::fromType<qint64>()));
        query.addBindValue(int(record.kind));
        query.addBindValue(record.level);
        query.addBindValue(record.masteryPath ? 1 : 0);
        query.addBindValue(record.assignment.isEmpty() ? nullText() : QVariant(record.assignment));
        query.addBindValue(record.options.secondsPerQuestion);
    } else {
        const Answer &answer = pending.answer;
        const Posed &posed = pending.posed;
        query.prepare(QStringLiteral(
                "INSERT INTO answers (at, session, shown, pitch, bank, millis, review, kind, "
                "level, seed, scene, choices, right_choice, chosen) VALUES (?, ?, ?, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(timeText(pending.at));
        query.addBindValue(pending.session);
        query.addBindValue(answer.asked);
        // When no attitude was answered, pitch and bank stay NULL.
        query.addBindValue(answer.answered ? QVariant(int(answer.answered->pitch)) : nullInt());
        query.addBindValue(answer.answered ? QVariant(int(answer.answered->bank)) : nullInt());
        // millis is NOT NULL, so a question that was never shown stores notShownMillis instead.
        query.addBindValue(answer.shown ? answer.millis : notShownMillis);
        query.addBindValue(answer.review ? 1 : 0);
        query.addBindValue(int(posed.kind));
        query.addBindValue(posed.level);
        query.addBindValue(posed.seed ? QVariant(QString::number(*posed.seed)) : nullText());
        query.addBindValue(posed.scene.isEmpty() ? nullText() : QVariant(posed.scene));
        // The choices are kept as a comma list. For example, {3, 0, 7} becomes '3,0,7', and no
        // choices at all become NULL.
        QStringList choices;
        for (int choice : posed.choices)
            choices << QString::number(choice);
        query.addBindValue(choices.isEmpty() ? nullText() : QVariant(choices.join(u',')));
        // A negative rightChoice means there is none, and NULL is stored.
        query.addBindValue(posed.rightChoice >= 0 ? QVariant(posed.rightChoice) : nullInt());
        query.addBindValue(posed.chosen ? QVariant(*posed.chosen) : nullInt());
    }
    const std::optional<QSqlError> failed =
            inTransaction(db, [&query]() -> std::optional<QSqlError> {
                if (query.exec())
                    return std::nullopt;
                return query.lastError();
            });
    if (!failed)
        return Outcome::Written;
    *why = sqlErrorText(*failed);
    // Busy tells flush to keep the record and retry it later. Any other failure makes flush turn
    // the store off.
    return isBusy(*failed) ? Outcome::Busy : Outcome::Failed;
}

bool Store::flush()
{
    // Returns true when everything was written or still waits on a lock. Returns false when the
    // store is not writable, or when it has just turned off.
    if (m_state != State::Writable)
        return false;
    while (!m_waiting.empty()) {
        QString why;
        // This is a reference into the deque. It is read before pop_front, which destroys the
        // record it points to.
        const Pending &pending = m_waiting.front();
        switch (write(pending, &why)) {
        case Outcome::Written:
            if (!pending.isSession)
                --m_waitingAnswers;
            m_waiting.pop_front();
            continue;
        case Outcome::Busy:
            // The loop stops at the first busy write. That record and everything behind it stay
            // queued in order, so a session is still written before the answers that name it.
            keepWaiting(why);
            return true;
        case Outcome::Failed:
            turnOff(pending.isSession ? tr("A session could not be written to the history file %1")
                                                .arg(where())
                                      : tr("An answer could not be written to the history file %1")
                                                .arg(where()),
                    why);
            return false;
        }
    }
    // The words about records waiting on the lock are cleared only once the whole queue has been
    // written.
    if (m_lockWait) { // all that waited is written: the words about it go
        m_lockWait = false;
        setState(State::Writable, {});
    }
    return true;
}

void Store::keepWaiting(const QString &why)
{
    // Only answers count toward the limit. A session that waits alone never turns the store off.
    if (m_waitingAnswers > maxWaitingAnswers) {
        turnOff(tr("Answers could not be written to the history file %1 for too long").arg(where()),
                why);
        return;
    }
    m_lockWait = true;
    // The state stays Writable, so beginSession and record keep queueing. setState starts the
    // retry timer because the queue is not empty.
    setState(State::Writable,
             m_waitingAnswers > 0
                     ? tr("The history file %1 is locked by another program: %n answer(s) wait "
                          "here and are written as soon as it is free.",
                          nullptr, m_waitingAnswers)
                               .arg(where())
                     : tr("The history file %1 is locked by another program: the session waits "
                          "here and is written as soon as it is free.")
                               .arg(where()));
}

void Store::turnOff(const QString &what, const QString &why)
{
    // Only answers are counted as lost. A waiting session is dropped along with them, without a
    // count.
    const int lost = m_waitingAnswers;
    m_waiting.clear();
    m_waitingAnswers = 0;
    m_lockWait = false;
    QString words = tr("%1 (%2). The trainer goes on without keeping a history.").arg(what, why);
    if (lost > 0)
        words += u' ' + tr("%n answer(s) that waited could not be kept.", nullptr, lost);
    setState(State::Off, words);
}

qint64 Store::beginSession(const SessionRecord &session, const QDateTime &started)
{
    if (m_state != State::Writable)
        return 0;
    // A word that the history was taken over, or is free again, has been read by now.
    if (m_waiting.empty() && !m_error.isEmpty())
        setState(State::Writable, {});
    Pending pending;
    pending.isSession = true;
    // The id is taken even when the write then waits on a lock. record can name the session at
    // once, and flush returning true with the session still queued still gives back its id.
    pending.session = m_nextSession++;
    pending.at = started;
    pending.record = session;
    m_waiting.push_back(pending);
    // The id is 0 only when the write failed and the store turned off.
    return flush() ? pending.session : 0;
}

qint64 Store::beginSession(const Options &options, const QDateTime &started)
{
    SessionRecord session;
    // Every other field keeps its default: no named student, no assignment and no mastery path.
    session.options = options;
    return beginSession(session, started);
}

bool Store::record(qint64 session, const Answer &answer, const QDateTime &at, const Posed &posed)
{
    // A store that is not writable queues nothing, so answers given while it is off are not kept
    // later.
    if (m_state != State::Writable)
        return false;
    Pending pending;
    pending.session = session;
    pending.at = at;
    pending.answer = answer;
    pending.posed = posed;
    m_waiting.push_back(pending);
    // The answer is counted before flush runs. keepWaiting's limit and the lost counts therefore
    // include it.
    ++m_waitingAnswers;
    return flush();
}

bool Store::record(qint64 session, const Answer &answer, const QDateTime &at)
{
    return record(session, answer, at, Posed{});
}

bool Store::startNewHistory(const QDateTime &now)
{
    if (!canStartNew())
        return false;
    // If setting aside fails, the store stays Off and shows the file's own words.
    if (!m_file->setAsideAndStartNew(now)) {
        m_error = m_file->error();
        emit statusChanged();
        return false;
    }
    // The path is read before m_file is moved into takeFile.
    const QString aside = QDir::toNativeSeparators(m_file->setAsidePath());
    // The same object is handed back to takeFile, which runs the usual checks on the new file and
    // sets the state and the next session id.
    takeFile(std::move(m_file));
    // takeFile has already set the state and its words for any other outcome.
    if (m_state != State::Writable)
        return false;
    setState(State::Writable,
             tr("The old history file was put aside as %1; a new history is kept from now on.")
                     .arg(aside));
    return true;
}

std::optional<qint64> Store::addStudent(const QString &name, QString *why, const QDateTime &added)
{
    QString ignored;
    // why may be null. The reason is then written into a local and dropped.
    QString &reason = why ? *why : ignored;
    // A name with spaces around it is the same student as the bare name. A name of spaces only is
    // refused.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        reason = tr("A name needs at least one character besides spaces.");
        return std::nullopt;
    }
    if (m_state != State::Writable) {
        reason = m_error;
        return std::nullopt;
    }
    QSqlDatabase db = m_file->database();
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
            "INSERT INTO students (name, added) VALUES (?, ?) ON CONFLICT (name) DO NOTHING"));
    query.addBindValue(trimmed);
    query.addBindValue(timeText(added));
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        // A busy file does not queue the name, unlike answers. The caller gets words asking to try
        // again, and the store stays writable.
        if (isBusy(error)) {
            reason = tr("The history file %1 is locked by another program: the name could not be "
                        "added now. Try again in a moment.")
                             .arg(where());
            return std::nullopt;
        }
        turnOff(tr("A student could not be written to the history file %1").arg(where()),
                sqlErrorText(error));
        reason = m_error;
        return std::nullopt;
    }
    query.prepare(QStringLiteral("SELECT id FROM students WHERE name = ?"));
    query.addBindValue(trimmed);
    // If the row cannot be read back, the reason is reported but the store stays on.
    if (!query.exec() || !query.next()) {
        reason = sqlErrorText(query.lastError());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

std::optional<HistoryReading> Store::reading()
{
    if (!readable())
        return std::nullopt;
    // Reads use the file's own version, so they follow the schema the file actually has. They work
    // while the file is read-only or in use as well.
    return HistoryReading(m_file->database(), m_file->version());
}

bool Store::failRead(const QString &why)
{
    // An empty why means either that no read ran, because the store is unreadable, or that it
    // failed without words. The status is then left as it is. Every path returns false.
    if (why.isEmpty())
        return false;
    m_error = tr("The history file %1 could not be read (%2).").arg(where(), why);
    emit statusChanged();
    return false;
}

// An unreadable store and a failed read both give an empty list. Only a failed read changes the
// status words.
QList<Student> Store::students()
{
    QString why;
    if (auto history = reading()) {
        if (auto found = history->students(&why))
            return *found;
    }
    failRead(why);
    return {};
}

// 0 is returned when nothing could be counted, as well as for an empty history.
qint64 Store::answerCount()
{
    QString why;
    if (auto history = reading()) {
        if (auto count = history->answerCount(&why))
            return *count;
    }
    failRead(why);
    return 0;
}

Statistics Store::statistics(const StatisticsFilter &filter)
{
    QString why;
    if (auto history = reading()) {
        // The empty second argument is passed through to HistoryReading as it stands.
        if (auto found = history->statistics(filter, {}, &why))
            return *found;
    }
    failRead(why);
    return {};
}

QList<PathAnswer> Store::answersOf(qint64 student)
{
    QString why;
    if (auto history = reading()) {
        if (auto found = history->answersOf(student, &why))
            return *found;
    }
    failRead(why);
    return {};
}

// A missing question with no reason given leaves the status as it is.
std::optional<PastQuestion> Store::pastQuestion(qint64 answer)
{
    QString why;
    if (auto history = reading()) {
        if (auto found = history->pastQuestion(answer, &why))
            return found;
    }
    failRead(why);
    return std::nullopt;
}

// limit is handed to the reading unchanged. The ids come back as the reading orders them.
QList<qint64> Store::answersIn(int shown, int takenFor, AnswerSet set,
                               const StatisticsFilter &filter, int limit)
{
    QString why;
    if (auto history = reading()) {
        if (auto found = history->answersIn(shown, takenFor, set, filter, limit, &why))
            return *found;
    }
    failRead(why);
    return {};
}

std::optional<qint64> Store::exportCsv(const QString &fileName, const StatisticsFilter &filter)
{
    // An unreadable store returns no count and leaves the status words unchanged.
    auto history = reading();
    if (!history)
        return std::nullopt;
    QString why;
    const std::optional<qint64> written = history->exportCsv(fileName, filter, {}, &why);
    if (!written) {
        // A failed export leaves the history as it was; only its words change.
        m_error = why;
        emit statusChanged();
    }
    return written;
}

std::optional<QSqlError> Store::deleteOn(QSqlDatabase db, qint64 student)
{
    // The tally deletions come first and run in the same transaction as the rows below, so the
    // tallies and the rows go together or not at all.
    QStringList statements = tallyDeletions(student);
    if (student == everyStudent) {
        statements += { "DELETE FROM answers", "DELETE FROM sessions", "DELETE FROM students" };
    } else {
        // Sessions without a named student hold NULL, which only IS NULL matches. A real id is a
        // number written into the text.
        const QString whose = student == noNamedStudent
                ? QStringLiteral("student IS NULL")
                : QStringLiteral("student = %1").arg(student);
        // Answers are deleted before sessions because they find their sessions through the
        // sessions table. The other order would leave the subquery nothing to find.
        statements += { QStringLiteral("DELETE FROM answers WHERE session IN (SELECT id FROM "
                                       "sessions WHERE %1)")
                                .arg(whose),
                        QStringLiteral("DELETE FROM sessions WHERE %1").arg(whose) };
    }
    QSqlQuery query(db);
    const std::optional<QSqlError> failed = inTransaction(db, [&]() -> std::optional<QSqlError> {
        for (const QString &statement : std::as_const(statements))
            if (!query.exec(statement))
                return query.lastError();
        return std::nullopt;
    });
    if (failed)
        return failed;
    // The deleted answers leave the file, not only the table.
    query.exec(QStringLiteral("VACUUM"));
    // TRUNCATE empties the WAL log as well, so the deleted rows do not stay in it.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return std::nullopt;
}

QString Store::deletionFailure(const QString &path, const QSqlError &error)
{
    // A busy file gets words asking to try again. Any other error gets the driver's text.
    if (isBusy(error))
        return tr("The history file %1 is locked by another program: the history could not be "
                  "deleted now. Try again in a moment.")
                .arg(QDir::toNativeSeparators(path));
    return tr("The history could not be deleted (%1).").arg(sqlErrorText(error));
}

bool Store::deleteHistory(qint64 student)
{
    if (m_state != State::Writable)
        return false;
    if (const std::optional<QSqlError> error = deleteOn(m_file->database(), student)) {
        // A busy file only changes the words, and the store stays writable. Any other failure
        // turns it off.
        if (isBusy(*error)) {
            m_error = deletionFailure(m_path, *error);
            emit statusChanged();
        } else {
            turnOff(tr("The history could not be deleted"), sqlErrorText(*error));
        }
        return false;
    }
    historyDeleted(student);
    return true;
}

void Store::historyDeleted(qint64 student)
{
    // After a failed deletion turned the store off, it stays off and its words stay.
    if (m_state != State::Writable)
        return;
    // Only deleting everyone drops the queue. Deleting one student leaves queued rows in place,
    // since they may belong to any student.
    if (student == everyStudent) {
        // What waited is deleted with the rest.
        m_waiting.clear();
        m_waitingAnswers = 0;
        m_lockWait = false;
    }
    // Clearing the words also restarts the retry timer whenever records still wait.
    setState(State::Writable, {});
}

int Store::close()
{
    if (m_state == State::Closed)
        return 0;
    m_timer.stop();
    // A longer busy timeout gives waiting records one last chance before the file is let go.
    if (m_state == State::Writable && !m_waiting.empty()) {
        QSqlQuery(m_file->database())
                .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(closingWaitMillis));
        QString why;
        // The loop stops at the first write that is not Written. Busy and failed are treated
        // alike, and the rest are lost.
        while (!m_waiting.empty() && write(m_waiting.front(), &why) == Outcome::Written) {
            if (!m_waiting.front().isSession)
                --m_waitingAnswers;
            m_waiting.pop_front();
        }
    }
    const int lost = m_waitingAnswers;
    m_waiting.clear();
    m_waitingAnswers = 0;
    // The connection closes before the lock is released, so another trainer can take the file only
    // once this one has let go of it.
    m_file.reset();
    m_lock.reset();
    // The state is set directly, not through setState, because the timer has already stopped and
    // must stay stopped.
    m_state = State::Closed;
    m_error = lost > 0 ? tr("%n answer(s) could not be written to the history file %1 before the "
                            "trainer closed: another program held its lock. They are not kept.",
                            nullptr, lost)
                                 .arg(where())
                       : QString();
    emit statusChanged();
    // Only lost answers are counted, not lost sessions. The destructor logs m_error when this is
    // above 0.
    return lost;
}

} // namespace trainer

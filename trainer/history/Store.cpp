// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Store.h"
#include "HistorySchema.h"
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

// The time of an answer whose question was never shown: the column is NOT NULL, and no time
// that was taken is below 0.
constexpr qint64 notShownMillis = -1;
// Files were marked with the application_id from the third version on.
constexpr int lastUnmarkedVersion = 2;

// SQLite's primary result codes for a lock held by another connection, and a full disk.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteFull = 13;
constexpr int primaryCodeMask = 0xff;

int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & primaryCodeMask;
}

bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == sqliteBusy || code == sqliteLocked;
}

QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

const char *modeName(Mode mode)
{
    return mode == Mode::Exam ? "exam" : "practice";
}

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
    constexpr int headerSize = 100;
    constexpr int writeVersionOffset = 18;
    constexpr char walWriteVersion = 2;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(headerSize);
    return head.size() == headerSize && head[writeVersionOffset] == walWriteVersion
            && !QFileInfo::exists(path + QStringLiteral("-wal"));
}

// Whether another program still locks the file so that it cannot be read: asked without
// waiting, so that looking again never holds up the window.
bool stillLocked(const QString &path)
{
    static int count = 0;
    const QString name = QStringLiteral("trainer-store-probe-%1").arg(++count);
    bool locked = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        if (db.open()) {
            QSqlQuery query(db);
            locked = !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                    && isBusy(query.lastError());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return locked;
}

// Runs what writes in one transaction: all of it is kept, or nothing. Empty, or what failed.
std::optional<QSqlError> inTransaction(QSqlDatabase &db,
                                       const std::function<std::optional<QSqlError>()> &writes)
{
    if (!db.transaction())
        return db.lastError();
    if (std::optional<QSqlError> failed = writes()) {
        db.rollback();
        return failed;
    }
    if (db.commit())
        return std::nullopt;
    const QSqlError failed = db.lastError();
    db.rollback();
    return failed;
}

} // namespace

SqliteSchema Store::schema()
{
    static_assert(schemaVersion == 4);
    return SqliteSchema{ SqliteKind::StudentHistory, historySteps(), lastUnmarkedVersion };
}

QString Store::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("history.sqlite"));
}

Store::Store(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    connect(&m_timer, &QTimer::timeout, this, &Store::lookAgain);
    openHistory();
}

Store::~Store()
{
    if (m_state == State::Closed)
        return;
    if (close() > 0)
        qWarning("%s", qPrintable(m_error));
}

QString Store::where() const
{
    return QDir::toNativeSeparators(m_path);
}

bool Store::readable() const
{
    return m_state != State::Closed && m_file && m_file->readable();
}

SqliteProblem Store::problem() const
{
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
    place.immutable = m_state == State::ReadOnly && walWithoutLog(m_path);
    return place;
}

bool Store::canStartNew() const
{
    return m_state == State::Off && m_file && !m_readOnlyAccess && m_file->canSetAside();
}

QString Store::setAsidePath() const
{
    return m_file ? m_file->setAsidePath() : QString();
}

void Store::setState(State state, const QString &error)
{
    m_state = state;
    m_error = error;
    const int every = state == State::InUse || state == State::Locked ? lookAgainMillis
            : state == State::Writable && !m_waiting.empty()          ? retryMillis
                                                                      : 0;
    // A timer started again with every answer would never come round.
    if (every == 0)
        m_timer.stop();
    else if (!m_timer.isActive() || m_timer.interval() != every)
        m_timer.start(every);
    emit statusChanged();
}

void Store::openHistory()
{
    const QFileInfo file(m_path);
    QDir().mkpath(file.absolutePath());
    // A second trainer would interleave its sessions with this one's: one owns the file.
    // The lock of a trainer that was killed is taken over.
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        // No lock can be made where nothing can be written, nor a stale one taken over: the
        // file's own check finds the place read-only, and reads it without writing a byte.
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        return;
    }
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        return;
    }
    if (m_lock->error() == QLockFile::LockFailedError) {
        // Read for the statistics, never written; looked at again until the other closes.
        m_readOnlyAccess = true;
        m_file = std::make_unique<SqliteFile>(m_path, schema(), SqliteFile::Access::ReadOnly);
        m_state = State::InUse;
        setState(m_state, waitingWords());
        return;
    }
    m_lock.reset();
    m_readOnlyAccess = true;
    m_file = std::make_unique<SqliteFile>(m_path, schema(), SqliteFile::Access::ReadOnly);
    const QString words = tr("The history file %1 could not be locked (the folder may be "
                             "read-only or the disk full): it is opened read-only, so it can be "
                             "read but nothing new is kept.")
                                  .arg(where());
    setState(m_file->readable() ? State::ReadOnly : State::Off,
             m_file->readable() ? words : m_file->error());
}

void Store::takeFile(std::unique_ptr<SqliteFile> file)
{
    m_file = std::move(file);
    m_readOnlyAccess = false;
    switch (m_file->problem()) {
    case SqliteProblem::None: {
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
        m_state = State::Locked;
        setState(m_state, waitingWords());
        return;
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
    case State::Writable:
        flush();
        return;
    case State::InUse:
        if (!m_lock || !m_lock->tryLock(0))
            return;
        m_file.reset();
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        if (m_state == State::Writable && flush() && m_waiting.empty())
            setState(State::Writable,
                     tr("The other Quorb Trainer has closed: this one keeps the history %1 now, "
                        "and every answer given here meanwhile is written.")
                             .arg(where()));
        return;
    case State::Locked:
        if (stillLocked(m_path))
            return;
        m_file.reset();
        takeFile(std::make_unique<SqliteFile>(m_path, schema()));
        if (m_state == State::Writable && flush() && m_waiting.empty())
            setState(State::Writable,
                     tr("The history file %1 is free again: answers are kept, and every answer "
                        "given meanwhile is written.")
                             .arg(where()));
        return;
    default:
        m_timer.stop();
        return;
    }
}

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
        query.addBindValue(writtenId(pending.session));
        query.addBindValue(timeText(pending.at));
        query.addBindValue(QString::fromLatin1(modeName(record.options.mode)));
        query.addBindValue(QString::fromLatin1(orderName(record.options.order)));
        query.addBindValue(qint64(record.options.order == Order::Fixed ? 0 : record.options.seed));
        query.addBindValue(record.options.length);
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
        query.addBindValue(writtenId(pending.session));
        query.addBindValue(answer.asked);
        query.addBindValue(answer.answered ? QVariant(int(answer.answered->pitch)) : nullInt());
        query.addBindValue(answer.answered ? QVariant(int(answer.answered->bank)) : nullInt());
        query.addBindValue(answer.shown ? answer.millis : notShownMillis);
        query.addBindValue(answer.review ? 1 : 0);
        query.addBindValue(int(posed.kind));
        query.addBindValue(posed.level);
        query.addBindValue(posed.seed ? QVariant(QString::number(*posed.seed)) : nullText());
        query.addBindValue(posed.scene.isEmpty() ? nullText() : QVariant(posed.scene));
        QStringList choices;
        for (int choice : posed.choices)
            choices << QString::number(choice);
        query.addBindValue(choices.isEmpty() ? nullText() : QVariant(choices.join(u',')));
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
    return isBusy(*failed)                       ? Outcome::Busy
            : primaryCode(*failed) == sqliteFull ? Outcome::Full
                                                 : Outcome::Failed;
}

qint64 Store::writtenId(qint64 session)
{
    if (session >= 0)
        return session;
    auto written = m_writtenIds.find(session);
    if (written == m_writtenIds.end())
        written = m_writtenIds.insert(session, m_nextSession++);
    return *written;
}

bool Store::flush()
{
    if (m_state != State::Writable)
        return false;
    while (!m_waiting.empty()) {
        QString why;
        const Pending &pending = m_waiting.front();
        switch (write(pending, &why)) {
        case Outcome::Written:
            if (!pending.isSession)
                --m_waitingAnswers;
            m_waiting.pop_front();
            continue;
        case Outcome::Busy:
            keepWaiting(WaitFor::Lock, why);
            return true;
        case Outcome::Full:
            keepWaiting(WaitFor::Room, why);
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
    if (m_waitFor != WaitFor::Nothing) { // all that waited is written: the words about it go
        m_waitFor = WaitFor::Nothing;
        setState(State::Writable, {});
    }
    return true;
}

void Store::keepWaiting(WaitFor what, const QString &why)
{
    if (m_waitingAnswers > maxWaitingAnswers) {
        turnOff(tr("Answers could not be written to the history file %1 for too long").arg(where()),
                why);
        return;
    }
    m_waitFor = what;
    setState(m_state, waitingWords());
}

QString Store::waitingWords() const
{
    const int count = m_waitingAnswers;
    switch (m_state) {
    case State::InUse: {
        QString words = tr("The history file %1 is in use by another Quorb Trainer: its "
                           "statistics can be shown, and the answers given here wait in memory "
                           "until the other one closes. This trainer then takes the history over "
                           "by itself and writes them.")
                                .arg(where());
        if (count > 0)
            words += u' ' + tr("%n answer(s) wait.", nullptr, count);
        return words;
    }
    case State::Locked: {
        QString words = m_file->error() + u' '
                + tr("The answers given here wait in memory until it is free; the trainer looks "
                     "at it again every few seconds.");
        if (count > 0)
            words += u' ' + tr("%n answer(s) wait.", nullptr, count);
        return words;
    }
    default:
        break;
    }
    if (m_waitFor == WaitFor::Room)
        return count > 0 ? tr("The disk is full, so the history file %1 cannot grow: %n "
                              "answer(s) wait here and are written as soon as there is room.",
                              nullptr, count)
                                   .arg(where())
                         : tr("The disk is full, so the history file %1 cannot grow: the session "
                              "waits here and is written as soon as there is room.")
                                   .arg(where());
    return count > 0 ? tr("The history file %1 is locked by another program: %n answer(s) wait "
                          "here and are written as soon as it is free.",
                          nullptr, count)
                               .arg(where())
                     : tr("The history file %1 is locked by another program: the session waits "
                          "here and is written as soon as it is free.")
                               .arg(where());
}

void Store::turnOff(const QString &what, const QString &why)
{
    const int lost = m_waitingAnswers;
    m_waiting.clear();
    m_waitingAnswers = 0;
    m_waitFor = WaitFor::Nothing;
    QString words = tr("%1 (%2). The trainer goes on without keeping a history.").arg(what, why);
    if (lost > 0)
        words += u' ' + tr("%n answer(s) that waited could not be kept.", nullptr, lost);
    setState(State::Off, words);
}

qint64 Store::beginSession(const SessionRecord &session, const QDateTime &started)
{
    if (!keepsAnswers())
        return 0;
    const bool writable = m_state == State::Writable;
    // A word that the history was taken over, or is free again, has been read by now.
    if (writable && m_waiting.empty() && !m_error.isEmpty())
        setState(State::Writable, {});
    Pending pending;
    pending.isSession = true;
    pending.session = writable ? m_nextSession++ : m_nextUnwritten--;
    pending.at = started;
    pending.record = session;
    m_waiting.push_back(pending);
    if (!writable) {
        setState(m_state, waitingWords());
        return pending.session;
    }
    return flush() ? pending.session : 0;
}

qint64 Store::beginSession(const Options &options, const QDateTime &started)
{
    SessionRecord session;
    session.options = options;
    return beginSession(session, started);
}

bool Store::record(qint64 session, const Answer &answer, const QDateTime &at, const Posed &posed)
{
    if (!keepsAnswers())
        return false;
    Pending pending;
    pending.session = session;
    pending.at = at;
    pending.answer = answer;
    pending.posed = posed;
    m_waiting.push_back(pending);
    ++m_waitingAnswers;
    if (m_state == State::Writable)
        return flush();
    if (m_waitingAnswers > maxWaitingAnswers) {
        turnOff(tr("Answers could not be written to the history file %1 for too long").arg(where()),
                tr("it stayed in use or locked"));
        return false;
    }
    setState(m_state, waitingWords());
    return true;
}

bool Store::record(qint64 session, const Answer &answer, const QDateTime &at)
{
    return record(session, answer, at, Posed{});
}

bool Store::startNewHistory(const QDateTime &now)
{
    if (!canStartNew())
        return false;
    if (!m_file->setAsideAndStartNew(now)) {
        m_error = m_file->error();
        emit statusChanged();
        return false;
    }
    const QString aside = QDir::toNativeSeparators(m_file->setAsidePath());
    takeFile(std::move(m_file));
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
    QString &reason = why ? *why : ignored;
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
    return HistoryReading(m_file->database(), m_file->version());
}

bool Store::failRead(const QString &why)
{
    if (why.isEmpty())
        return false;
    m_error = tr("The history file %1 could not be read (%2).").arg(where(), why);
    emit statusChanged();
    return false;
}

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
    QStringList statements = tallyDeletions(student);
    if (student == everyStudent) {
        statements += { "DELETE FROM answers", "DELETE FROM sessions", "DELETE FROM students" };
    } else {
        const QString whose = student == noNamedStudent
                ? QStringLiteral("student IS NULL")
                : QStringLiteral("student = %1").arg(student);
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
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return std::nullopt;
}

QString Store::deletionFailure(const QString &path, const QSqlError &error)
{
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
    if (m_state != State::Writable)
        return;
    if (student == everyStudent) {
        // What waited is deleted with the rest.
        m_waiting.clear();
        m_waitingAnswers = 0;
        m_waitFor = WaitFor::Nothing;
    }
    setState(State::Writable, {});
}

int Store::close()
{
    if (m_state == State::Closed)
        return 0;
    m_timer.stop();
    // The other trainer or program may have let go just now.
    if (!m_waiting.empty() && (m_state == State::InUse || m_state == State::Locked))
        lookAgain();
    if (m_state == State::Writable && !m_waiting.empty()) {
        QSqlQuery(m_file->database())
                .exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(closingWaitMillis));
        QString why;
        while (!m_waiting.empty() && write(m_waiting.front(), &why) == Outcome::Written) {
            if (!m_waiting.front().isSession)
                --m_waitingAnswers;
            m_waiting.pop_front();
        }
    }
    const int lost = m_waitingAnswers;
    const QString why = m_state == State::InUse ? tr("another Quorb Trainer kept it")
            : m_waitFor == WaitFor::Room        ? tr("the disk was full")
                                                : tr("another program held its lock");
    m_waiting.clear();
    m_waitingAnswers = 0;
    m_file.reset();
    m_lock.reset();
    m_state = State::Closed;
    m_error = lost > 0 ? tr("%n answer(s) could not be written to the history file %1 before the "
                            "trainer closed: %2. They are not kept.",
                            nullptr, lost)
                                 .arg(where(), why)
                       : QString();
    emit statusChanged();
    return lost;
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace trainer {

namespace {

// How long a write waits for another connection's transaction before it gives up.
constexpr int busyTimeoutMillis = 2000;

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
};
// clang-format on
static_assert(Store::schemaVersion == 2);

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return text.isEmpty() ? Store::tr("unknown error") : text;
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

const std::array<const char *, attitudes::axisValueCount> pitchWords{ "up", "level", "down" };
const std::array<const char *, attitudes::axisValueCount> bankWords{ "left", "level", "right" };

} // namespace

QString csvField(const QString &value)
{
    QString cell = value;
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString Store::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("history.sqlite"));
}

Store::Store(const QString &path) : m_path(path)
{
    static std::atomic<int> count{ 0 };
    m_connection = QStringLiteral("trainer-store-%1").arg(++count);
    m_available = open();
}

Store::~Store()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Store::fail(const QString &what, const QString &why)
{
    m_available = false;
    m_error = tr("%1 (%2). The trainer goes on without keeping a history.").arg(what, why);
    return false;
}

bool Store::exec(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    return fail(tr("The history file %1 could not be used").arg(QDir::toNativeSeparators(m_path)),
                errorText(query.lastError()));
}

bool Store::open()
{
    const QString where = QDir::toNativeSeparators(m_path);
    const QFileInfo file(m_path);
    if (!QDir().mkpath(file.absolutePath()))
        return fail(tr("The folder for the history file %1 could not be made").arg(where),
                    tr("the disk may be read-only"));

    // A second trainer would interleave its sessions with this one's: one owns the file.
    // The lock of a trainer that was killed is taken over.
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const bool held = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        return fail(held ? tr("The history file %1 is in use by another Quorb Trainer").arg(where)
                         : tr("The history file %1 could not be locked").arg(where),
                    held ? tr("close the other trainer to keep a history")
                         : tr("the folder may be read-only or the disk full"));
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMillis));
    if (!db.open())
        return fail(tr("The history file %1 could not be opened").arg(where),
                    errorText(db.lastError()));

    QSqlQuery query(db);
    // A file that is no database, or a damaged one, fails here; it is left as it is.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return fail(tr("The history file %1 is damaged or is no history file").arg(where),
                    errorText(query.lastError()));
    if (query.value(0).toString() != QLatin1StringView("ok"))
        return fail(tr("The history file %1 is damaged").arg(where), query.value(0).toString());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(tr("The history file %1 could not be read").arg(where),
                    errorText(query.lastError()));
    const int version = query.value(0).toInt();
    query.finish();
    if (version > schemaVersion)
        return fail(tr("The history file %1 was written by a newer Quorb Trainer").arg(where),
                    tr("it is left untouched"));
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return false;
    return migrate(version);
}

bool Store::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (int version = from; version < schemaVersion; ++version) {
        // Each step and its version number in one transaction: a step done halfway is undone.
        if (!db.transaction())
            return fail(tr("The history file %1 could not be updated")
                                .arg(QDir::toNativeSeparators(m_path)),
                        errorText(db.lastError()));
        for (const QString &statement : steps[version]) {
            if (!exec(statement)) {
                db.rollback();
                return false;
            }
        }
        if (!exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1))) {
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            const QString why = errorText(db.lastError());
            db.rollback();
            return fail(tr("The history file %1 could not be updated")
                                .arg(QDir::toNativeSeparators(m_path)),
                        why);
        }
    }
    return true;
}

qint64 Store::beginSession(const Options &options, const QDateTime &started)
{
    if (!m_available)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT INTO sessions (started, mode, ordering, seed, length) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(timeText(started));
    query.addBindValue(QString::fromLatin1(modeName(options.mode)));
    query.addBindValue(QString::fromLatin1(orderName(options.order)));
    query.addBindValue(qint64(options.order == Order::Fixed ? 0 : options.seed));
    query.addBindValue(options.length);
    if (!query.exec()) {
        fail(tr("A session could not be written to the history file %1")
                     .arg(QDir::toNativeSeparators(m_path)),
             errorText(query.lastError()));
        return 0;
    }
    return query.lastInsertId().toLongLong();
}

bool Store::record(qint64 session, const Answer &answer, const QDateTime &at)
{
    if (!m_available)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString where = QDir::toNativeSeparators(m_path);
    if (!db.transaction())
        return fail(tr("An answer could not be written to the history file %1").arg(where),
                    errorText(db.lastError()));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO answers (at, session, shown, pitch, bank, millis, "
                                 "review) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(timeText(at));
    query.addBindValue(session);
    query.addBindValue(answer.asked);
    query.addBindValue(answer.answered ? QVariant(int(answer.answered->pitch))
                                       : QVariant(QMetaType::fromType<int>()));
    query.addBindValue(answer.answered ? QVariant(int(answer.answered->bank))
                                       : QVariant(QMetaType::fromType<int>()));
    query.addBindValue(answer.millis);
    query.addBindValue(answer.review ? 1 : 0);
    if (!query.exec()) {
        const QString why = errorText(query.lastError());
        db.rollback();
        return fail(tr("An answer could not be written to the history file %1").arg(where), why);
    }
    if (!db.commit()) {
        const QString why = errorText(db.lastError());
        db.rollback();
        return fail(tr("An answer could not be written to the history file %1").arg(where), why);
    }
    return true;
}

qint64 Store::answerCount()
{
    if (!m_available)
        return 0;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM answers")) || !query.next()) {
        fail(tr("The history file %1 could not be read").arg(QDir::toNativeSeparators(m_path)),
             errorText(query.lastError()));
        return 0;
    }
    return query.value(0).toLongLong();
}

Statistics Store::statistics()
{
    Statistics result;
    if (!m_available)
        return result;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const QString where = QDir::toNativeSeparators(m_path);
    QSqlQuery query(db);
    query.setForwardOnly(true);

    // One pass over the answers, oldest first: a grouped query per figure sorts the whole
    // table each time.
    if (!query.exec(QStringLiteral("SELECT id, started FROM sessions ORDER BY id"))) {
        fail(tr("The history file %1 could not be read").arg(where), errorText(query.lastError()));
        return result;
    }
    QHash<qint64, qsizetype> sessionAt;
    QList<SessionAccuracy> sessions;
    QList<std::pair<int, int>> sessionRight; // pitch, bank
    while (query.next()) {
        SessionAccuracy session;
        session.session = query.value(0).toLongLong();
        session.started = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs);
        sessionAt.insert(session.session, sessions.size());
        sessions.append(session);
        sessionRight.append({ 0, 0 });
    }
    if (!query.exec(QStringLiteral(
                "SELECT shown, pitch, bank, millis, session, review FROM answers"))) {
        fail(tr("The history file %1 could not be read").arg(where), errorText(query.lastError()));
        return result;
    }
    std::array<QList<qint64>, attitudes::attitudeCount> times;
    while (query.next()) {
        const int shown = query.value(0).toInt();
        if (shown < 0 || shown >= attitudes::attitudeCount)
            continue;
        ++result.answers;
        const QVariant pitchValue = query.value(1), bankValue = query.value(2);
        const int pitch = pitchValue.toInt(), bank = bankValue.toInt();
        const bool answered = !pitchValue.isNull() && !bankValue.isNull() && pitch >= 0
                && pitch < attitudes::axisValueCount && bank >= 0
                && bank < attitudes::axisValueCount;
        const attitudes::Attitude asked = attitudes::attitudeAt(shown);
        if (answered) {
            result.taken[shown][pitch * attitudes::axisValueCount + bank] += 1;
            times[shown].append(query.value(3).toLongLong());
        } else {
            result.taken[shown][attitudes::attitudeCount] += 1;
        }
        if (query.value(5).toInt() != 0)
            continue;
        const auto at = sessionAt.constFind(query.value(4).toLongLong());
        if (at == sessionAt.constEnd())
            continue;
        ++sessions[*at].questions;
        sessionRight[*at].first += answered && pitch == int(asked.pitch);
        sessionRight[*at].second += answered && bank == int(asked.bank);
    }
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (sessions[i].questions == 0)
            continue;
        sessions[i].pitchPercent = 100.0 * sessionRight[i].first / sessions[i].questions;
        sessions[i].bankPercent = 100.0 * sessionRight[i].second / sessions[i].questions;
        result.sessions.append(sessions[i]);
    }
    for (int shown = 0; shown < attitudes::attitudeCount; ++shown)
        result.medianMillis[shown] = medianOf(std::move(times[shown]));
    return result;
}

bool Store::exportCsv(const QString &fileName)
{
    if (!m_available)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT a.at, a.session, a.shown, a.pitch, a.bank, a.millis, "
                                   "a.review, s.mode FROM answers a LEFT JOIN sessions s "
                                   "ON s.id = a.session ORDER BY a.id"))) {
        fail(tr("The history file %1 could not be read").arg(QDir::toNativeSeparators(m_path)),
             errorText(query.lastError()));
        return false;
    }
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_error = tr("The file %1 could not be written (%2).")
                          .arg(QDir::toNativeSeparators(fileName), out.errorString());
        return false;
    }
    const QStringList header{ "time",        "session",     "mode",       "shown",   "pitch answer",
                              "bank answer", "pitch right", "bank right", "seconds", "review" };
    QStringList cells;
    for (const QString &name : header)
        cells << csvField(name);
    QByteArray text = cells.join(u',').toUtf8() + '\n';
    while (query.next()) {
        const int shown = query.value(2).toInt();
        const attitudes::Attitude asked =
                attitudes::attitudeAt(std::clamp(shown, 0, attitudes::attitudeCount - 1));
        const bool answered = !query.value(3).isNull() && !query.value(4).isNull();
        const int pitch = std::clamp(query.value(3).toInt(), 0, attitudes::axisValueCount - 1);
        const int bank = std::clamp(query.value(4).toInt(), 0, attitudes::axisValueCount - 1);
        cells = {
            csvField(query.value(0).toString()),
            csvField(query.value(1).toString()),
            csvField(query.value(7).toString()),
            csvField(attitudes::codeOf(asked)),
            csvField(answered ? QString::fromLatin1(pitchWords[size_t(pitch)]) : QString()),
            csvField(answered ? QString::fromLatin1(bankWords[size_t(bank)]) : QString()),
            csvField(answered && pitch == int(asked.pitch) ? "yes" : "no"),
            csvField(answered && bank == int(asked.bank) ? "yes" : "no"),
            csvField(QString::number(query.value(5).toLongLong() / 1000.0, 'f', 3)),
            csvField(query.value(6).toInt() ? "yes" : "no"),
        };
        text += cells.join(u',').toUtf8() + '\n';
    }
    if (out.write(text) != text.size() || !out.commit()) {
        m_error = tr("The file %1 could not be written (%2).")
                          .arg(QDir::toNativeSeparators(fileName), out.errorString());
        return false;
    }
    return true;
}

bool Store::deleteHistory()
{
    if (!m_available)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return fail(tr("The history could not be deleted"), errorText(db.lastError()));
    if (!exec(QStringLiteral("DELETE FROM answers"))
        || !exec(QStringLiteral("DELETE FROM sessions"))) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        const QString why = errorText(db.lastError());
        db.rollback();
        return fail(tr("The history could not be deleted"), why);
    }
    // The deleted answers leave the file, not only the table.
    return exec(QStringLiteral("VACUUM"))
            && exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

} // namespace trainer

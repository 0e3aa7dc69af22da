// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AsNobody.h"
#include "FileChecks.h"
#include "HistorySchema.h"
#include "HistoryTallies.h"
#include "HistoryTask.h"
#include "LocalTimeText.h"
#include "Store.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <QThread>

using attitudes::Attitude;
using attitudes::attitudeAt;
using attitudes::Bank;
using attitudes::Pitch;
using namespace trainer;

namespace {

// A fixed UTC instant stamped on most sessions and answers. In the zone that main sets, it reads
// 10:30 at +01:00, which the CSV rows in exportCsv expect.
const QDateTime someTime = QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);

// Builds an Answer for an attitude index asked. A timed-out answer passes std::nullopt and keeps
// the verdict an Answer starts with. Only an answered one is graded against attitudeAt(asked).
Answer answerOf(int asked, std::optional<Attitude> answered, qint64 millis, bool review = false)
{
    Answer answer;
    answer.asked = asked;
    answer.answered = answered;
    if (answered)
        answer.verdict = attitudes::grade(attitudeAt(asked), *answered);
    answer.millis = millis;
    answer.review = review;
    return answer;
}

// An Options with every field at its default except the mode, for tests that only need practice or
// exam sessions.
Options optionsOf(Mode mode)
{
    Options options;
    options.mode = mode;
    return options;
}

// A connection of the test's own, outside any store.
class RawConnection
{
public:
    // Each instance registers its own QSQLITE connection under a name made unique by the static
    // counter. Several can therefore be open beside one another and beside the store's connections
    // to the same file.
    explicit RawConnection(const QString &path) : name(QStringLiteral("test-raw-%1").arg(++count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
    }
    // The temporary handle from database() is gone at the end of the close line, so no
    // QSqlDatabase still refers to the connection when removeDatabase runs. Qt warns when a
    // connection in use is removed.
    ~RawConnection()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // On failure the statement and the driver's message go to qWarning, so a fixture that does not
    // build shows why in the test log.
    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << statement << query.lastError().text();
        return ok;
    }
    // std::all_of stops at the first statement that fails; the statements after it are not run,
    // and false is returned.
    bool execAll(const QStringList &statements)
    {
        return std::all_of(statements.cbegin(), statements.cend(),
                           [this](const QString &statement) { return exec(statement); });
    }
    // Returns the first column of the first row. It returns an invalid QVariant when the statement
    // fails or yields no row, so toInt() on it gives 0.
    QVariant value(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(statement) || !query.next())
            return {};
        return query.value(0);
    }
    // Each row becomes its cells joined by '|', with SQL NULL written as the word NULL so it
    // differs from empty text. A pitch and bank of NULL with right_choice 5 and chosen 1 read
    // "NULL|NULL|NULL|5|1". A statement that fails yields an empty list.
    QStringList rows(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        QStringList result;
        query.exec(statement);
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << (query.value(i).isNull() ? "NULL" : query.value(i).toString());
            result << cells.join('|');
        }
        return result;
    }
    // Handed to HistoryReading and talliedStatistics so that they read through the test's
    // connection rather than the store's.
    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }

private:
    // Shared by all instances and only ever incremented, so names run test-raw-1, test-raw-2 and
    // so on and are never reused within the process.
    static inline int count = 0;
    const QString name;
};

// The files the first two versions of the trainer wrote, unmarked, with a few rows: two
// sessions, an answer timed out and, from the second version on, an exam and a review.
void makeOldHistory(const QString &path, int version)
{
    // Writes a history as version 1, 2 or 3 left it, straight through SQL without a Store. The
    // folder is made first because m_path lies in a data folder that init does not create.
    QDir().mkpath(QFileInfo(path).absolutePath());
    RawConnection raw(path);
    raw.exec("PRAGMA journal_mode=WAL");
    // The first version's only table: no sessions, no review flag, and pitch and bank nullable for
    // an answer that timed out.
    raw.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, session INTEGER "
             "NOT NULL, shown INTEGER NOT NULL, pitch INTEGER, bank INTEGER, millis INTEGER NOT "
             "NULL)");
    // Session 1 gets shown 0 answered (0,0), shown 4 answered (0,1) and shown 8 with no answer.
    // Session 2 gets one answer to shown 3.
    raw.exec("INSERT INTO answers (at, session, shown, pitch, bank, millis) VALUES "
             "('2025-01-02T10:00:00.000Z', 1, 0, 0, 0, 1200), "
             "('2025-01-02T10:00:05.000Z', 1, 4, 0, 1, 2500), "
             "('2025-01-02T10:00:09.000Z', 1, 8, NULL, NULL, 9000), "
             "('2025-02-01T08:00:00.000Z', 2, 3, 1, 0, 700)");
    // Session rows take ids 1 and 2 to match the answers already there. The review column's
    // default of 0 marks the four earlier rows as not reviews. After this, session 1 holds three
    // practice answers and one review, and session 2 holds one exam answer.
    if (version >= 2) {
        raw.execAll({ "CREATE TABLE sessions (id INTEGER PRIMARY KEY, started TEXT NOT NULL, "
                      "mode TEXT NOT NULL DEFAULT 'practice', ordering TEXT NOT NULL DEFAULT "
                      "'fresh', seed INTEGER, length INTEGER)",
                      "INSERT INTO sessions (id, started, mode, ordering, seed, length) VALUES "
                      "(1, '2025-01-02T10:00:00.000Z', 'practice', 'fresh', 77, 10), "
                      "(2, '2025-02-01T08:00:00.000Z', 'exam', 'fixed', 0, 20)",
                      "ALTER TABLE answers ADD COLUMN review INTEGER NOT NULL DEFAULT 0",
                      "CREATE INDEX answers_session ON answers (session)",
                      "INSERT INTO answers (at, session, shown, pitch, bank, millis, review) "
                      "VALUES ('2025-01-02T10:01:00.000Z', 1, 4, 1, 1, 1800, 1)" });
    }
    // The third version's step as it was released: students, kinds, and the tallies counted.
    if (version >= 3) {
        // A copy of the third migration step's statements, so the application id can be appended
        // without touching what historySteps returns.
        QStringList third = historySteps()[2];
        third << QString("PRAGMA application_id = %1").arg(qint32(SqliteFile::studentHistoryId));
        raw.execAll(third);
    }
    // The version number is written last, once every table of that version is in the file.
    raw.exec(QString("PRAGMA user_version = %1").arg(version));
}

// The writer a test starts as a second process and kills: writes answers one transaction
// at a time and says after each commit how many are written.
int runWriter(const QString &path)
{
    // Run through --writer by killedWriterLosesAtMostOneAnswer. It loops until it is killed, or
    // returns 1 when the store cannot be opened or a record fails.
    Store store(path);
    if (!store.available()) {
        QTextStream(stderr) << store.error() << '\n';
        return 1;
    }
    const qint64 session = store.beginSession(Options{}, someTime);
    QTextStream out(stdout);
    for (int i = 1;; ++i) {
        // Asked and answered indices differ, and millis equals i, so each row can be told apart.
        if (!store.record(session, answerOf(i % 9, attitudeAt((i + 1) % 9), i), someTime))
            return 1;
        // Qt::endl flushes, so each line reaches the parent as soon as record has returned and the
        // count the parent reads does not lag behind the file.
        out << "written " << i << Qt::endl;
    }
}

// Another program that holds the database's write lock for a while (for ever when negative).
int holdLock(const QString &path, int millis)
{
    // Run through --hold-lock by startHolder. It takes the lock through a plain SQLite connection,
    // not a Store.
    RawConnection raw(path);
    // BEGIN EXCLUSIVE takes SQLite's write lock at once. In WAL mode other connections can still
    // read; with a rollback journal they cannot read either, which lockedSoThatItCannotBeChecked
    // relies on.
    if (!raw.exec("BEGIN EXCLUSIVE"))
        return 1;
    // Printed only once the lock is held. startHolder waits for this line, so the test goes on
    // with the lock already in place.
    QTextStream(stdout) << "locked" << Qt::endl;
    // A negative time holds the lock until the parent kills the process, as
    // closingSaysWhatWasNotKept does.
    if (millis < 0) {
        for (;;)
            QThread::sleep(1);
    }
    QThread::msleep(millis);
    // Ends the empty transaction and frees the lock; nothing was written under it.
    raw.exec("ROLLBACK");
    return 0;
}

// A trainer that reads the history and says what it found, line by line.
int readAndReport(const QString &path)
{
    // Run as another user through --read by readOnlyDisk. It prints five lines: the state as a
    // number; practice-and-exam answers, review answers and sessions; the version; the error text;
    // the worker's answer count and error.
    Store store(path);
    const Statistics statistics = store.statistics();
    // The worker's own connection reads it as well.
    std::unique_ptr<HistoryTask> task(HistoryTask::statistics(store.readerPlace(), {}));
    // The result of the wait is not looked at; the worker's count and error are printed whatever
    // it gives.
    QSignalSpy finished(task.get(), &HistoryTask::finished);
    finished.wait(10000);
    QTextStream out(stdout);
    out << int(store.state()) << '\n'
        << statistics.answers << ' ' << statistics.of(AnswerSet::Review).answers << ' '
        << statistics.sessions.size() << '\n'
        << store.version() << '\n'
        << store.error() << '\n'
        << task->statisticsResult().answers << ' ' << task->error() << '\n';
    return 0;
}

// Every quarter-hour's offset against Qt's own, over two years, in the zone of TZ.
int compareLocalTimes()
{
    // Run through --local-times with TZ set by localTimes; main leaves TZ alone in that mode. It
    // returns 1 and prints the first time at which LocalTimeTexts and localTimeText differ.
    LocalTimeTexts texts;
    // 2025 and 2026 have 365 days each, so the range spans 730 days.
    const qint64 from = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 to = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // 433017 ms is a little over seven minutes, shorter than a quarter of an hour and no divisor
    // of it. The sampled seconds and milliseconds therefore drift, and about 145,658 instants are
    // compared.
    constexpr qint64 step = (7 * 60 + 13) * 1000 + 17; // crosses every quarter of an hour
    int compared = 0;
    for (qint64 at = from; at < to; at += step, ++compared) {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC);
        const QByteArray plain = localTimeText(time).toUtf8();
        // Each instant is checked twice: as a QDateTime and as ISO text with milliseconds. Both
        // must give exactly the UTF-8 bytes of localTimeText.
        if (texts.text(time) != plain || texts.text(time.toString(Qt::ISODateWithMs)) != plain) {
            QTextStream(stdout) << "differs at " << time.toString(Qt::ISODateWithMs) << ": "
                                << texts.text(time) << " against " << localTimeText(time) << '\n';
            return 1;
        }
    }
    // Times kept in another form are read by Qt.
    for (const char *kept : { "2026-03-29T01:30:00Z", "2026-10-25T00:59:59.999+00:00",
                              "2026-13-01T00:00:00.000Z", "not a time" }) {
        // For text that is not in the usual form, or not a valid time at all, the expected bytes
        // come from what Qt's own parser makes of it, the invalid QDateTime included.
        const QDateTime time = QDateTime::fromString(QString(kept), Qt::ISODateWithMs);
        if (texts.text(QString(kept)) != localTimeText(time).toUtf8()) {
            QTextStream(stdout) << "differs for " << kept << '\n';
            return 1;
        }
    }
    // localTimes checks only that the output starts with "same "; the count is there for the log.
    QTextStream(stdout) << "same " << compared << '\n';
    return 0;
}

// Whether two readings give the same figures, set by set; empty when they do.
QString differenceOf(const Statistics &a, const Statistics &b)
{
    // Set -1 compares the two Statistics as Tallies in their own right. Each set from 0 to
    // answerSetCount - 1 is then compared through of(). The first difference found is returned,
    // checked in the order answers, grid, medians, sessions.
    for (int set = -1; set < answerSetCount; ++set) {
        const Tally &x = set < 0 ? a : a.of(AnswerSet(set));
        const Tally &y = set < 0 ? b : b.of(AnswerSet(set));
        const QString which = QString("set %1: ").arg(set);
        if (x.answers != y.answers)
            return which + QString("%1 against %2 answers").arg(x.answers).arg(y.answers);
        if (x.taken != y.taken)
            return which + "the grids differ";
        if (x.medianMillis != y.medianMillis)
            return which + "the medians differ";
        if (x.sessions.size() != y.sessions.size())
            return which + "the sessions differ";
        // Sessions are compared by position, so both readings must list them in the same order.
        for (qsizetype i = 0; i < x.sessions.size(); ++i) {
            const SessionAccuracy &p = x.sessions[i], &q = y.sessions[i];
            if (p.session != q.session || p.started != q.started || p.questions != q.questions
                || p.pitchPercent != q.pitchPercent || p.bankPercent != q.bankPercent)
                return which + QString("session %1 differs").arg(p.session);
        }
    }
    return {};
}

// Empty lines are dropped, so a trailing newline adds no element. A file that cannot be opened
// gives an empty list. For a CSV the count is the header plus one line per answer.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// QTest runs the private slots in declaration order and calls init before each, and before each
// data row of a data-driven test.
class tst_TrainerStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answersAndStatistics();
    void statisticsCountEachSetApart();
    void talliesCountAsTheAnswersDo_data();
    void talliesCountAsTheAnswersDo();
    void statisticsOfOneKindAndLevel();
    void migrationKeepsRows_data();
    void migrationKeepsRows();
    void readsEveryVersion_data();
    void readsEveryVersion();
    void filesNeverWritten_data();
    void filesNeverWritten();
    void answersWaitWhileAnotherProgramLocks();
    void closingSaysWhatWasNotKept();
    void secondTrainerTakesOver();
    void lockedSoThatItCannotBeChecked();
    void fullDisk_data();
    void fullDisk();
    void folderCannotBeMade();
    void readOnlyDisk_data();
    void readOnlyDisk();
    void killedWriterLosesAtMostOneAnswer();
    void studentsByName();
    void pastQuestionPosedAgain();
    void csvField_data();
    void csvField();
    void exportCsv();
    void cancelledExportLeavesNoFile_data();
    void cancelledExportLeavesNoFile();
    void localTimes_data();
    void localTimes();
    void deleteHistory();

private:
    // Starts this same test binary as a lock holder and returns it once it has said "locked".
    // Returns nullptr when it does not start, says nothing within ten seconds or says something
    // else.
    QProcess *startHolder(int millis);

    // Replaced in init, which deletes the previous temporary folder with everything tests left in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Points into a data folder that does not exist yet, so the store has to make it;
    // folderCannotBeMade blocks that folder with a file.
    QString m_path;
    // Keeps lock holders alive past startHolder. Clearing it destroys each QProcess, and Qt's
    // destructor kills a process that is still running.
    std::vector<std::unique_ptr<QProcess>> m_children;
};

void tst_TrainerStore::init()
{
    // Holders of the previous test are ended before its folder goes, so no process still has the
    // old file open.
    m_children.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("data/history.sqlite");
}

QProcess *tst_TrainerStore::startHolder(int millis)
{
    auto holder = std::make_unique<QProcess>();
    holder->start(QCoreApplication::applicationFilePath(),
                  { "--hold-lock", m_path, QString::number(millis) });
    if (!holder->waitForStarted())
        return nullptr;
    // waitForReadyRead can return with only part of a line, so it waits until a whole line is
    // there.
    while (!holder->canReadLine())
        if (!holder->waitForReadyRead(10000))
            return nullptr;
    if (holder->readLine().trimmed() != "locked")
        return nullptr;
    // The vector owns the process; the raw pointer returned stays valid until the next init.
    m_children.push_back(std::move(holder));
    return m_children.back().get();
}

void tst_TrainerStore::answersAndStatistics()
{
    {
        // Scoped so the store closes the file before it is opened again below.
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        QVERIFY(store.error().isEmpty());
        const qint64 first =
                store.beginSession(Options{ 10, Order::Fresh, Mode::Practice, 0, 7 }, someTime);
        // A session written at once gets a positive id; sessions kept in memory while the file is
        // busy get negative ones, as secondTrainerTakesOver shows.
        QVERIFY(first > 0);
        // NUTL right twice, NUTL taken once for NUTR, NDWL timed out, a review answer.
        QVERIFY(store.record(first, answerOf(0, attitudeAt(0), 1000), someTime));
        QVERIFY(store.record(first, answerOf(0, attitudeAt(2), 3000), someTime));
        QVERIFY(store.record(first, answerOf(7, std::nullopt, 10000), someTime));
        QVERIFY(store.record(first, answerOf(0, attitudeAt(0), 2000, true), someTime));
        const qint64 second =
                store.beginSession(Options{ 10, Order::Fixed, Mode::Exam, 5, 0 }, someTime);
        QVERIFY(second > first);
        QVERIFY(store.record(second, answerOf(8, Attitude{ Pitch::NoseDown, Bank::Left }, 500),
                             someTime));
        // answerCount includes the review answer, while statistics.answers below does not.
        QCOMPARE(store.answerCount(), 5);
    }
    Store store(m_path); // what was written is there after reopening
    QVERIFY2(store.available(), qPrintable(store.error()));
    const Statistics statistics = store.statistics();
    // Practice and exam together; the review apart.
    QCOMPARE(statistics.answers, 4);
    // taken is indexed [asked][answered]. The column attitudeCount, one past the last attitude,
    // counts timed-out answers, as the entry for shown 7 shows.
    QCOMPARE(statistics.taken[0][0], 1);
    QCOMPARE(statistics.taken[0][2], 1);
    QCOMPARE(statistics.taken[7][attitudes::attitudeCount], 1);
    QCOMPARE(statistics.taken[8][6], 1);
    QCOMPARE(statistics.of(AnswerSet::Review).taken[0][0], 1);
    QCOMPARE(statistics.sessions.size(), 2);
    // First session: NUTL right, NUTL bank wrong, NDWL unanswered.
    QCOMPARE(statistics.sessions[0].questions, 3);
    // Of the three practice answers, pitch is right for the first two and bank only for the first;
    // the timed-out one is wrong on both. That gives pitch 2 of 3, so 200/3, and bank 1 of 3, so
    // 100/3.
    QCOMPARE(statistics.sessions[0].pitchPercent, 200.0 / 3);
    QCOMPARE(statistics.sessions[0].bankPercent, 100.0 / 3);
    QCOMPARE(statistics.sessions[0].started, someTime);
    // The one exam answer has its pitch right and its bank wrong, hence 100 and 0.
    QCOMPARE(statistics.sessions[1].pitchPercent, 100.0);
    QCOMPARE(statistics.sessions[1].bankPercent, 0.0);
    // Outside review, shown 0 was answered in 1000 and 3000 ms. With an even count the median is
    // the mean of the middle two, 2000.
    QCOMPARE(statistics.medianMillis[0].value(), 2000);
    // A cell whose only answers timed out has no median at all, rather than a median of zero.
    QVERIFY(!statistics.medianMillis[7]); // timed out only
    QCOMPARE(statistics.medianMillis[8].value(), 500);

    RawConnection raw(m_path);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), Store::schemaVersion);
    // SQLite returns application_id as a signed 32-bit value. It is read as a long long and cast
    // to quint32 so that an id with its top bit set still compares equal.
    QCOMPARE(quint32(raw.value("PRAGMA application_id").toLongLong()),
             SqliteFile::studentHistoryId);
    QCOMPARE(raw.value("PRAGMA journal_mode").toString(), "wal");
    // A timed-out answer is kept with both pitch and bank NULL.
    QCOMPARE(raw.value("SELECT count(*) FROM answers WHERE pitch IS NULL AND bank IS NULL").toInt(),
             1);
}

// A hand-made history: two practice sessions on two days, an exam, a review, and an answer
// whose session is not in the history. Each set is counted apart, the grid as the chart.
void tst_TrainerStore::statisticsCountEachSetApart()
{
    // The exam is begun before p2 but dated after it, so session order by id and by date differ;
    // the checks below need the date order.
    const QDateTime day1 = someTime, day2 = someTime.addDays(3), day3 = someTime.addDays(9);
    {
        Store store(m_path);
        const qint64 p1 = store.beginSession(optionsOf(Mode::Practice), day1);
        QVERIFY(store.record(p1, answerOf(0, attitudeAt(0), 1000), day1));
        QVERIFY(store.record(p1, answerOf(4, attitudeAt(5), 1500), day1));
        QVERIFY(store.record(p1, answerOf(4, std::nullopt, 9000), day1));
        QVERIFY(store.record(p1, answerOf(4, attitudeAt(4), 500, true), day1));
        const qint64 exam = store.beginSession(optionsOf(Mode::Exam), day3);
        QVERIFY(store.record(exam, answerOf(0, attitudeAt(0), 2000), day3));
        QVERIFY(store.record(exam, answerOf(8, attitudeAt(6), 3000), day3));
        const qint64 p2 = store.beginSession(optionsOf(Mode::Practice), day2);
        QVERIFY(store.record(p2, answerOf(0, attitudeAt(0), 4000), day2));
        // No session has this id. record still accepts the answer, and the statistics must count
        // it nowhere.
        QVERIFY(store.record(p2 + 10, answerOf(0, attitudeAt(8), 100), day2)); // no session
    }
    Store store(m_path);
    const Statistics statistics = store.statistics();
    const Tally &practice = statistics.of(AnswerSet::Practice);
    const Tally &exam = statistics.of(AnswerSet::Exam);
    const Tally &review = statistics.of(AnswerSet::Review);
    // Practice holds p1's three non-review answers plus p2's one. The overall figure of 6 is
    // practice plus exam; the review answer and the one without a session are left out.
    QCOMPARE(practice.answers, 4);
    QCOMPARE(exam.answers, 2);
    QCOMPARE(review.answers, 1);
    QCOMPARE(statistics.answers, 6);
    // The grid counts what the chart counts, set by set.
    for (const Tally *tally :
         { &practice, &exam, &review, static_cast<const Tally *>(&statistics) }) {
        // For each set and for the whole, the grid's cells and the chart's session questions must
        // both add up to the set's answer count.
        int grid = 0, chart = 0;
        for (const auto &row : tally->taken)
            for (int count : row)
                grid += count;
        for (const SessionAccuracy &session : tally->sessions)
            chart += session.questions;
        QCOMPARE(grid, tally->answers);
        QCOMPARE(chart, tally->answers);
    }
    QCOMPARE(practice.taken[0][0], 2);
    QCOMPARE(practice.taken[0][8], 0); // the answer without a session counts nowhere
    QCOMPARE(practice.taken[4][5], 1);
    QCOMPARE(practice.taken[4][attitudes::attitudeCount], 1);
    QCOMPARE(practice.taken[4][4], 0);
    QCOMPARE(review.taken[4][4], 1);
    QCOMPARE(exam.taken[8][6], 1);
    // By date: the second practice session came after the first, the exam last.
    QCOMPARE(practice.sessions.size(), 2);
    QCOMPARE(practice.sessions[0].started, day1);
    QCOMPARE(practice.sessions[1].started, day2);
    QCOMPARE(practice.sessions[0].pitchPercent, 200.0 / 3);
    QCOMPARE(statistics.sessions.size(), 3);
    QCOMPARE(statistics.sessions[1].started, day2);
    QCOMPARE(statistics.sessions[2].started, day3);
    QCOMPARE(review.sessions.size(), 1);
    QCOMPARE(review.sessions[0].pitchPercent, 100.0);
    // Medians over all sessions of a set: NUTL 1000 and 4000 in practice, 2000 in the exam.
    QCOMPARE(practice.medianMillis[0].value(), 2500);
    QCOMPARE(exam.medianMillis[0].value(), 2000);
    QCOMPARE(statistics.medianMillis[0].value(), 2000);
    QCOMPARE(practice.medianMillis[4].value(), 1500); // the unanswered one has no time
    QCOMPARE(review.medianMillis[4].value(), 500);

    // A cell's answers, to pose them again: NUTL right in practice twice, newest first.
    const QList<qint64> right = store.answersIn(0, 0, AnswerSet::Practice);
    // answersIn returns answer ids newest first, so the first one is p2's answer, the one that
    // took 4000 ms.
    QCOMPARE(right.size(), 2);
    QVERIFY(right[0] > right[1]);
    QCOMPARE(store.pastQuestion(right[0])->millis, 4000);
    QCOMPARE(store.answersIn(4, attitudes::attitudeCount, AnswerSet::Practice).size(), 1);
    QCOMPARE(store.answersIn(4, 4, AnswerSet::Review).size(), 1);
    QCOMPARE(store.answersIn(0, 0, AnswerSet::Exam).size(), 1);
    // The empty fourth argument sets no filter. A fifth argument of 1 caps the result at one id.
    QCOMPARE(store.answersIn(0, 0, AnswerSet::Practice, {}, 1).size(), 1);
}

void tst_TrainerStore::talliesCountAsTheAnswersDo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("written answer by answer") << "written";
    QTest::addRow("counted when brought up from the second version") << "migrated";
    QTest::addRow("after a student's answers are deleted") << "deleted";
}

// The tallies that the statistics are read from give the figures the answers themselves give,
// for every student and kind, whatever the answers were.
void tst_TrainerStore::talliesCountAsTheAnswersDo()
{
    QFETCH(QString, how);
    // A second-version file topped up with 3000 rows. Shown i % 11 reaches 9 and 10. Pitch is NULL
    // on every 17th row. Session 3 has no row in sessions. Millis (i * 7919) % 6000 - 100 spans
    // -100 to 5899. Every 13th row is a review.
    if (how == "migrated") {
        makeOldHistory(m_path, 2);
        RawConnection raw(m_path);
        // Many more answers, a few of them of values no trainer writes.
        QVERIFY(raw.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                         "i < 2999) INSERT INTO answers (at, session, shown, pitch, bank, millis, "
                         "review) SELECT '2025-02-01T08:00:00.000Z', 1 + i % 3, i % 11, CASE WHEN "
                         "i % 17 = 0 THEN NULL ELSE i % 4 END, i * 7 % 3, (i * 7919) % 6000 - 100, "
                         "i % 13 = 0 FROM n"));
    }
    // Kept outside the scope so the filters below can name both students after the store has
    // closed.
    std::optional<qint64> anne, ben;
    {
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        anne = store.addStudent("Anne");
        ben = store.addStudent("Ben");
        QList<qint64> sessions;
        // Exams fall where i % 3 == 2, four of the twelve sessions. i % 4 cycles through no named
        // student, Anne and Ben. Start days (i * 5) % 12 scatter the dates: i = 1 gives day 5, i =
        // 2 day 10, i = 3 day 3.
        for (int i = 0; i < 12; ++i) {
            SessionRecord session;
            session.options = optionsOf(i % 3 == 2 ? Mode::Exam : Mode::Practice);
            session.student = i % 4 == 0 ? noNamedStudent : i % 4 == 1 ? *anne : *ben;
            sessions << store.beginSession(session, someTime.addDays((i * 5) % 12));
        }
        // 1500 answers over the 12 sessions in turn. The kind moves on every seven answers through
        // questionKinds; every 23rd answer times out and every 10th is a review.
        for (int i = 0; i < 1500; ++i) {
            Posed posed;
            posed.kind = questionKinds[size_t(i / 7) % questionKinds.size()];
            const std::optional<Attitude> answered =
                    i % 23 == 0 ? std::nullopt : std::optional(attitudeAt(i * 5 % 9));
            QVERIFY(store.record(sessions[i % sessions.size()],
                                 answerOf(i % 9, answered, (i * 104729) % 9000, i % 10 == 0),
                                 someTime, posed));
        }
        // In the "deleted" row, Ben's answers go, and the tallies must still agree with what is
        // left.
        if (how == "deleted")
            QVERIFY(store.deleteHistory(*ben));
    }
    Store store(m_path);
    RawConnection raw(m_path);
    // plainStatistics counts from the answers rows and talliedStatistics from the tally tables.
    // Both read through the raw connection, not through the Store.
    const HistoryReading history(raw.database(), Store::schemaVersion);
    // Every student together, the time before names, each named student, and then each kind over
    // every student.
    QList<StatisticsFilter> filters{ {},
                                     { noNamedStudent, std::nullopt, std::nullopt },
                                     { *anne, std::nullopt, std::nullopt },
                                     { *ben, std::nullopt, std::nullopt } };
    for (QuestionKind kind : questionKinds)
        filters.append({ everyStudent, kind, std::nullopt });
    for (const StatisticsFilter &filter : filters) {
        QString error;
        const auto tallied = talliedStatistics(raw.database(), filter, &error);
        QVERIFY2(tallied, qPrintable(error));
        const auto plain = history.plainStatistics(filter, {}, &error);
        QVERIFY2(plain, qPrintable(error));
        // Any difference names the student, the kind (-1 for none) and the first figure that
        // differs. The check after it demands answers from every other filter, so two empty
        // readings cannot pass as equal.
        const QString difference = differenceOf(*tallied, *plain);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QString("student %1, kind %2: %3")
                                    .arg(filter.student)
                                    .arg(filter.kind ? int(*filter.kind) : -1)
                                    .arg(difference)));
        // An instrument picked is no attitude read: the statistics count none of them.
        QVERIFY(filter.student == *ben && how == "deleted"           ? tallied->answers == 0
                        : filter.kind == QuestionKind::OddInstrument ? tallied->answers == 0
                                                                     : tallied->answers > 0);
    }
}

// A kind and a level chosen: the figures and a cell's answers count that kind at that level
// alone; the nine classic pictures, which have no level, count at none.
void tst_TrainerStore::statisticsOfOneKindAndLevel()
{
    Store store(m_path);
    QVERIFY2(store.available(), qPrintable(store.error()));
    const qint64 session = store.beginSession(Options{}, someTime);
    // What was recorded, counted here: [kind][level], level 0 for the classic pictures.
    std::map<std::pair<int, int>, int> recorded;
    // Ids of right answers per (kind, level), as counted while recording; the loop that follows
    // does not read this map.
    std::map<std::pair<int, int>, QList<qint64>> rightAtNoseUpLeft;
    for (int i = 0; i < 400; ++i) {
        Posed posed;
        posed.kind = i % 3 == 0 ? QuestionKind::OutsideView : QuestionKind::SeatView;
        // Levels 1 to 5; for example i = 1 gives 1 + 7 % 5 = 3.
        posed.level = 1 + i * 7 % 5;
        // An outside view without a seed counts as a classic picture. That happens where i % 12 ==
        // 0, 34 times in 400. It is counted at level 0 whatever level the Posed carries.
        const bool classic = posed.kind == QuestionKind::OutsideView && i % 4 == 0;
        if (!classic)
            posed.seed = quint64(i) * 7919;
        const int level = classic ? 0 : posed.level;
        // The answer given always equals the one asked, so every answer is right and those asked
        // at attitude 0 fill cell [0][0].
        const int asked = i * 5 % 9;
        QVERIFY(store.record(session, answerOf(asked, attitudeAt(asked), 500 + i), someTime,
                             posed));
        ++recorded[{ int(posed.kind), level }];
    }
    for (QuestionKind kind : { QuestionKind::OutsideView, QuestionKind::SeatView }) {
        int everyLevel = 0;
        for (int level = 1; level <= 5; ++level) {
            const StatisticsFilter filter{ everyStudent, kind, level };
            const int expected = recorded[{ int(kind), level }];
            everyLevel += expected;
            QCOMPARE(store.statistics(filter).answers, expected);
            // Every answer was right: a cell holds that level's answers of its attitude.
            for (const qint64 id : store.answersIn(0, 0, AnswerSet::Practice, filter, 1000)) {
                // The limit of 1000 is above the 400 answers, so no id is cut. Each one must come
                // back with the filter's kind and level and with a seed, which leaves out the
                // classic pictures.
                const std::optional<PastQuestion> past = store.pastQuestion(id);
                QVERIFY(past);
                QCOMPARE(past->kind, kind);
                QCOMPARE(past->level, level);
                QVERIFY(past->seed);
            }
        }
        const StatisticsFilter anyLevel{ everyStudent, kind, std::nullopt };
        const int classic = recorded[{ int(kind), 0 }];
        // With no level chosen, every level of the kind counts, plus its classic pictures.
        QCOMPARE(store.statistics(anyLevel).answers, everyLevel + classic);
    }
    const int classicPictures = recorded[{ int(QuestionKind::OutsideView), 0 }];
    // Guards the fixture itself: without classic pictures the level-0 check above would prove
    // nothing.
    QVERIFY(classicPictures > 0);
}

void tst_TrainerStore::migrationKeepsRows_data()
{
    QTest::addColumn<int>("version");
    QTest::addRow("from the first version") << 1;
    QTest::addRow("from the second version") << 2;
    QTest::addRow("from the third version") << 3;
}

void tst_TrainerStore::migrationKeepsRows()
{
    QFETCH(int, version);
    makeOldHistory(m_path, version);
    // Columns every version has, read before and after the store migrates the file.
    const QString answerColumns = "SELECT id, at, session, shown, pitch, bank, millis";
    QStringList answers, sessions;
    {
        RawConnection raw(m_path);
        // Snapshot taken before a Store first opens the file and brings it up to date.
        answers = raw.rows(answerColumns + (version >= 2 ? ", review" : "")
                           + " FROM answers ORDER BY id");
        if (version >= 2)
            sessions = raw.rows("SELECT id, started, mode, ordering, seed, length FROM sessions "
                                "ORDER BY id");
    }
    {
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        const Statistics statistics = store.statistics();
        // A first-version file has no sessions table; its two sessions still appear, one for each
        // session number found among the answers.
        QCOMPARE(statistics.sessions.size(), 2);
        QCOMPARE(statistics.sessions[0].started,
                 QDateTime(QDate(2025, 1, 2), QTime(10, 0), Qt::UTC));
        // NUTL right, NLWL taken for NUTL (pitch wrong), NDTR unanswered.
        QCOMPARE(statistics.sessions[0].pitchPercent, 100.0 / 3);
        // Of session 1's three non-review answers, pitch is right only for the first, 1 of 3, so
        // 100/3. Bank is right for the first two, 2 of 3, so 200/3.
        QCOMPARE(statistics.sessions[0].bankPercent, 200.0 / 3);
        QCOMPARE(statistics.of(AnswerSet::Review).answers, version >= 2 ? 1 : 0);
        QCOMPARE(statistics.of(AnswerSet::Exam).answers, version >= 2 ? 1 : 0);
        // Writing still works after migration: one answer in a new session.
        QVERIFY(store.record(store.beginSession(Options{}, someTime),
                             answerOf(1, attitudeAt(1), 10), someTime));
    }
    {
        // An instrument picked is kept as it was picked, no attitude for it, and counts
        // nowhere among the attitudes.
        Store store(m_path);
        const Statistics before = store.statistics();
        SessionRecord record;
        record.options.kind = int(QuestionKind::OddInstrument);
        record.kind = QuestionKind::OddInstrument;
        const qint64 session = store.beginSession(record, someTime);
        Posed posed{ QuestionKind::OddInstrument, 2, 77, "{}", {}, 5, 1 };
        Answer picked = answerOf(4, std::nullopt, 2000);
        picked.kind = QuestionKind::OddInstrument;
        picked.chosen = 1;
        // An answer with a choice made is not timed out, even though it has no attitude.
        QVERIFY(!picked.timedOut());
        QVERIFY(store.record(session, picked, someTime, posed));
        const Statistics after = store.statistics();
        QCOMPARE(after.answers, before.answers);
        QCOMPARE(after.taken, before.taken);
        // The picked answer sits in no cell. Unfiltered and OutsideView-only give the same
        // timed-out ids for shown 4, so it is not counted there either.
        QCOMPARE(store.answersIn(4, attitudes::attitudeCount, AnswerSet::Practice),
                 store.answersIn(4, attitudes::attitudeCount, AnswerSet::Practice,
                                 { everyStudent, QuestionKind::OutsideView, std::nullopt }));
        const QList<PathAnswer> path = store.answersOf(noNamedStudent);
        QCOMPARE(path.back().kind, QuestionKind::OddInstrument);
        QVERIFY(!path.back().right && !path.back().timedOut);
        const std::optional<PastQuestion> past = store.pastQuestion(path.back().answer);
        // The question comes back with its pick and right choice and with no attitude answered.
        QVERIFY(past && !past->answered && past->chosen == 1 && past->rightChoice == 5);
    }
    RawConnection raw(m_path);
    QCOMPARE(raw.rows("SELECT pitch, bank, choices, right_choice, chosen FROM answers WHERE kind "
                      "= 9"),
             QStringList{ "NULL|NULL|NULL|5|1" });
    // The tally tables hold no rows for the picked answer's kind.
    QCOMPARE(raw.value("SELECT count(*) FROM tally_cells WHERE kind = 9").toInt(), 0);
    QCOMPARE(raw.value("SELECT count(*) FROM tally_sessions WHERE kind = 9").toInt(), 0);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), Store::schemaVersion);
    QCOMPARE(quint32(raw.value("PRAGMA application_id").toLongLong()),
             SqliteFile::studentHistoryId);
    // The fixture's ids run from 1 without gaps, so ids up to the old count are exactly the old
    // rows, which must be unchanged.
    QCOMPARE(raw.rows(answerColumns + (version >= 2 ? ", review" : "")
                      + QString(" FROM answers WHERE id <= %1 ORDER BY id").arg(answers.size())),
             answers);
    if (version >= 2)
        QCOMPARE(raw.rows("SELECT id, started, mode, ordering, seed, length FROM sessions "
                          "WHERE id <= 2 ORDER BY id"),
                 sessions);
    // Every old question was one of the nine pictures; every old session had no named student.
    QCOMPARE(raw.rows("SELECT DISTINCT kind, level, seed, scene, choices, chosen FROM answers "
                      "WHERE kind <> 9"),
             QStringList{ "0|1|NULL|NULL|NULL|NULL" });
    // The new columns on old rows take their defaults: kind 0, level 1 and nothing else for
    // answers; no student, kind 0, level 1, no mastery and no assignment for sessions.
    QCOMPARE(raw.rows("SELECT DISTINCT student, kind, level, mastery, assignment FROM sessions "
                      "WHERE kind <> 9"),
             QStringList{ "NULL|0|1|0|NULL" });
    QCOMPARE(raw.value("SELECT count(*) FROM students").toInt(), 0);
    // Two more than before: the answer written after migration and the picked one.
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), int(answers.size()) + 2);
}

// An older file, as a read-only disk leaves it: read as it is, without being brought up to date.
void tst_TrainerStore::readsEveryVersion_data()
{
    // The same three versions as migrationKeepsRows.
    migrationKeepsRows_data();
}

// HistoryReading is told the file's own version and reads through a raw connection, so no Store
// opens the file and nothing migrates it.
void tst_TrainerStore::readsEveryVersion()
{
    QFETCH(int, version);
    makeOldHistory(m_path, version);
    RawConnection raw(m_path);
    const HistoryReading history(raw.database(), version);
    QString error;
    const std::optional<Statistics> statistics = history.statistics({}, {}, &error);
    QVERIFY2(statistics, qPrintable(error));
    // Four in each version: in the second, three practice and one exam answer, with the review
    // apart.
    QCOMPARE(statistics->answers, 4);
    QCOMPARE(statistics->of(AnswerSet::Practice).answers, version >= 2 ? 3 : 4);
    QCOMPARE(statistics->of(AnswerSet::Review).answers, version >= 2 ? 1 : 0);
    QCOMPARE(statistics->of(AnswerSet::Exam).answers, version >= 2 ? 1 : 0);
    // Only the 1200 ms row is a non-review answer to shown 0.
    QCOMPARE(statistics->medianMillis[0].value(), 1200);
    const auto path = history.answersOf(noNamedStudent, &error);
    QVERIFY2(path, qPrintable(error));
    // The path includes the review answer that the second version adds.
    QCOMPARE(path->size(), version >= 2 ? 5 : 4);
    QVERIFY(path->at(0).right);
    QVERIFY(path->at(2).timedOut);
    QCOMPARE(path->at(3).kind, QuestionKind::OutsideView);
    QCOMPARE(path->at(3).level, 1);
    // Id 1 finds no answers, since no student rows exist before names do.
    QCOMPARE(history.answersOf(1, &error)->size(), 0); // no named students before names
    // Id 2 is the row for shown 4, a first-version row with no seed.
    const auto past = history.pastQuestion(2, &error);
    QVERIFY2(past, qPrintable(error));
    QCOMPARE(past->attitude, 4);
    QVERIFY(!past->seed);
    QCOMPARE(history.students(&error)->size(), 0);
    const QString csv = m_dir->filePath("old.csv");
    // The export counts every answer, the review included, and writes a header line above them.
    QCOMPARE(history.exportCsv(csv, {}, {}, &error).value_or(-1), version >= 2 ? 5 : 4);
    QCOMPARE(linesOf(csv).size(), version >= 2 ? 6 : 5);
}

void tst_TrainerStore::filesNeverWritten_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("canStartNew");
    QTest::addRow("not a database") << "text"
                                    << "is no database" << true;
    QTest::addRow("pages overwritten") << "overwritten"
                                       << "is damaged" << true;
    QTest::addRow("cut short") << "cut"
                               << "is damaged" << true;
    QTest::addRow("another program's database") << "foreign"
                                                << "not a Quorb history" << true;
    QTest::addRow("another program's database in WAL") << "foreign-wal"
                                                       << "not a Quorb history" << true;
    QTest::addRow("a class history") << "class"
                                     << "is a class history" << true;
    QTest::addRow("a history that lacks a column")
            << "mismatch"
            << "does not hold what this trainer expects: the table answers has no column" << true;
    QTest::addRow("written by a newer trainer") << "newer"
                                                << "newer Quorb Trainer" << false;
}

// Files that are not ours to write keep every byte, their journal mode and what lies beside
// them; where they may, they are put aside for a new history.
void tst_TrainerStore::filesNeverWritten()
{
    QFETCH(QString, fixture);
    QFETCH(QString, words);
    QFETCH(bool, canStartNew);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (fixture == "text") {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 8192 bytes that do not begin with SQLite's header.
        file.write(QByteArray(8192, 'x'));
    } else if (fixture == "overwritten" || fixture == "cut") {
        {
            Store store(m_path);
            const qint64 session = store.beginSession(Options{}, someTime);
            for (int i = 0; i < 2000; ++i)
                QVERIFY(store.record(session, answerOf(i % 9, attitudeAt(0), i), someTime));
        }
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 16 * 4096);
        if (fixture == "overwritten") {
            // Overwrites eight 4096-byte pages, 32768 bytes, starting at byte 12288.
            file.seek(3 * 4096);
            file.write(QByteArray(8 * 4096, '\xa5'));
        } else {
            // Halving the size cuts away pages the file's header still counts.
            file.resize(file.size() / 2);
        }
    } else {
        RawConnection raw(m_path);
        if (fixture == "foreign-wal")
            QVERIFY(raw.exec("PRAGMA journal_mode=WAL"));
        if (fixture == "foreign" || fixture == "foreign-wal") {
            // A valid SQLite file with no application id and a table of its own.
            QVERIFY(raw.execAll({ "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)",
                                  "INSERT INTO notes (text) VALUES ('keep me')" }));
        } else {
            // For the remaining rows: an answers table with a column no history has, stamped with
            // the student or class application id. The version is the current one, or one above it
            // for "newer". At the current version the table lacks expected columns, hence the
            // "mismatch" wording.
            const bool newer = fixture == "newer";
            const quint32 id =
                    fixture == "class" ? SqliteFile::classHistoryId : SqliteFile::studentHistoryId;
            QVERIFY(raw.execAll(
                    { "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT, "
                      "session INTEGER, future BLOB)",
                      "INSERT INTO answers (future) VALUES (x'00ff')",
                      QString("PRAGMA application_id = %1").arg(qint32(id)),
                      QString("PRAGMA user_version = %1")
                              .arg(newer ? Store::schemaVersion + 1 : Store::schemaVersion) }));
        }
    }
    // Bytes and neighbouring files are recorded before the store opens, then compared after each
    // call below.
    const QByteArray hash = hashOf(m_path);
    const QStringList beside = companionsOf(m_path);
    {
        Store store(m_path);
        QCOMPARE(store.state(), Store::State::Off);
        QVERIFY(!store.available());
        QVERIFY2(store.error().contains(words), qPrintable(store.error()));
        QVERIFY(store.error().contains(QDir::toNativeSeparators(m_path)));
        // Off, the store answers every call without touching the file.
        QCOMPARE(store.beginSession(Options{}, someTime), 0);
        QVERIFY(!store.record(1, answerOf(0, attitudeAt(0), 1), someTime));
        QCOMPARE(store.statistics().answers, 0);
        QVERIFY(!store.deleteHistory());
        QCOMPARE(store.canStartNew(), canStartNew);
        QCOMPARE(hashOf(m_path), hash);
        QCOMPARE(companionsOf(m_path), beside);
        // A file from a newer trainer may not be set aside; the refusal must also leave its bytes
        // as they were.
        if (!canStartNew) {
            QVERIFY(!store.startNewHistory());
            QCOMPARE(hashOf(m_path), hash);
            return;
        }
        QVERIFY2(store.error().contains("Start a new history"), qPrintable(store.error()));
        QSignalSpy changed(&store, &Store::statusChanged);
        // Starting afresh signals a status change and leaves the store available.
        QVERIFY2(store.startNewHistory(), qPrintable(store.error()));
        QVERIFY(!changed.isEmpty());
        QVERIFY(store.available());
        // The old file lies beside the new one, renamed, every byte kept.
        const QString aside = store.setAsidePath();
        // The set-aside file keeps the folder, takes a new name and keeps every byte; the error
        // text gives its path.
        QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(m_path).absolutePath());
        QCOMPARE(hashOf(aside), hash);
        QVERIFY2(store.error().contains(QDir::toNativeSeparators(aside)),
                 qPrintable(store.error()));
        // The one answer written here is the only row the new file holds.
        QVERIFY(store.record(store.beginSession(Options{}, someTime), answerOf(3, attitudeAt(3), 9),
                             someTime));
    }
    RawConnection raw(m_path);
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), 1);
}

// Another program holds the write lock for two seconds: the answers wait in memory, the
// window is never held up, and when the lock goes they are written in order, each once.
void tst_TrainerStore::answersWaitWhileAnotherProgramLocks()
{
    // The file is in WAL mode, so the holder's lock blocks writing but not reading.
    Store store(m_path);
    const qint64 first = store.beginSession(Options{}, someTime);
    QVERIFY(store.record(first, answerOf(0, attitudeAt(0), 1), someTime));
    QSignalSpy changed(&store, &Store::statusChanged);
    QProcess *holder = startHolder(2000);
    QVERIFY(holder);

    // Begun while the lock is held, this session still takes the next positive id.
    const qint64 second = store.beginSession(optionsOf(Mode::Exam), someTime);
    QCOMPARE(second, first + 1);
    for (int i = 2; i <= 6; ++i) {
        QElapsedTimer took;
        took.start();
        // Each record must return within ten times writeWaitMillis: the store stops waiting for
        // the lock and keeps the answer in memory instead.
        QVERIFY(store.record(second, answerOf(i % 9, attitudeAt(i % 9), i), someTime));
        QVERIFY2(took.elapsed() < 10 * Store::writeWaitMillis,
                 qPrintable(QString::number(took.elapsed())));
    }
    // Answers 2 to 6 wait, five in all.
    QCOMPARE(store.waitingAnswers(), 5);
    QVERIFY(store.available()); // the history stays on
    QVERIFY2(store.error().contains("locked by another program")
                     && store.error().contains("5 answer"),
             qPrintable(store.error()));
    QVERIFY(!changed.isEmpty());

    // QTRY runs the event loop while it waits, and the store's retries after the holder's rollback
    // happen there.
    QTRY_COMPARE_WITH_TIMEOUT(store.waitingAnswers(), 0, 10000);
    QVERIFY2(store.error().isEmpty(), qPrintable(store.error()));
    QTRY_COMPARE(holder->state(), QProcess::NotRunning);
    QVERIFY(store.record(second, answerOf(7, attitudeAt(7), 7), someTime));
    QCOMPARE(store.waitingAnswers(), 0);

    RawConnection raw(m_path);
    // Millis 1 to 7 in id order shows the waiting answers went in in the order recorded, each
    // once.
    QCOMPARE(raw.rows("SELECT session, millis FROM answers ORDER BY id"),
             (QStringList{ "1|1", "2|2", "2|3", "2|4", "2|5", "2|6", "2|7" }));
    QCOMPARE(raw.rows("SELECT id, mode FROM sessions ORDER BY id"),
             (QStringList{ "1|practice", "2|exam" }));
}

// The lock never goes: closing, the trainer says how many answers were not kept.
void tst_TrainerStore::closingSaysWhatWasNotKept()
{
    Store store(m_path);
    const qint64 session = store.beginSession(Options{}, someTime);
    QVERIFY(store.record(session, answerOf(0, attitudeAt(0), 1), someTime));
    // Holds the lock until killed below.
    QProcess *holder = startHolder(-1);
    QVERIFY(holder);
    for (int i = 2; i <= 4; ++i)
        QVERIFY(store.record(session, answerOf(i, attitudeAt(i), i), someTime));
    QCOMPARE(store.waitingAnswers(), 3);
    QElapsedTimer took;
    took.start();
    // close gives up after closingWaitMillis and returns the three answers not written; two more
    // seconds are allowed for the rest.
    QCOMPARE(store.close(), 3);
    QVERIFY(took.elapsed() < Store::closingWaitMillis + 2000);
    QVERIFY2(store.error().contains("3 answer") && store.error().contains("not kept"),
             qPrintable(store.error()));
    QCOMPARE(store.state(), Store::State::Closed);
    // A closed store refuses further answers.
    QVERIFY(!store.record(session, answerOf(5, attitudeAt(5), 5), someTime));
    // Killed here so the holder is gone before the file is read, rather than left to the next
    // init.
    holder->kill();
    holder->waitForFinished();
    RawConnection raw(m_path);
    // Only the first answer, written before the lock, is in the file.
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), 1);
}

// A second trainer reads the history, keeps nothing, and takes it over once the first closes.
void tst_TrainerStore::secondTrainerTakesOver()
{
    // Held by pointer so it can be closed in the middle of the test.
    auto first = std::make_unique<Store>(m_path);
    QVERIFY(first->record(first->beginSession(Options{}, someTime), answerOf(0, attitudeAt(0), 5),
                          someTime));
    Store second(m_path);
    QCOMPARE(second.state(), Store::State::InUse);
    QVERIFY(!second.available());
    QVERIFY(second.keepsAnswers());
    QVERIFY2(second.error().contains("in use by another Quorb Trainer"),
             qPrintable(second.error()));
    QVERIFY(second.readable());
    QCOMPARE(second.statistics().answers, 1);
    // A session begun meanwhile waits in memory, its answers with it.
    const qint64 waiting = second.beginSession(Options{}, someTime);
    // A session kept in memory gets a negative id; answers are recorded against it.
    QVERIFY(waiting < 0);
    QVERIFY(second.record(waiting, answerOf(1, attitudeAt(1), 5), someTime));
    QVERIFY(second.record(waiting, answerOf(4, attitudeAt(4), 5), someTime));
    QCOMPARE(second.waitingAnswers(), 2);
    QVERIFY2(second.error().contains("2 answer(s) wait."), qPrintable(second.error()));
    QSignalSpy changed(&second, &Store::statusChanged);
    // Answers coming faster than the trainer looks again do not keep it from looking.
    for (int i = 0; i < 5; ++i) {
        // Five answers half a lookAgainMillis apart span two and a half intervals. They must not
        // push back the store's next look.
        QTest::qWait(Store::lookAgainMillis / 2);
        QVERIFY(second.record(waiting, answerOf(5, attitudeAt(5), 5), someTime));
    }
    QCOMPARE(second.state(), Store::State::InUse); // the first still has it

    // The first store's session has id 1; its answer goes in before it closes.
    first->record(1, answerOf(2, attitudeAt(2), 6), someTime);
    first.reset();
    // The second store takes over within three intervals of the first closing.
    QTRY_VERIFY_WITH_TIMEOUT(second.available(), 3 * Store::lookAgainMillis);
    QVERIFY(!changed.isEmpty());
    QVERIFY2(second.error().contains("has closed") && second.error().contains("meanwhile"),
             qPrintable(second.error()));
    QCOMPARE(second.waitingAnswers(), 0);
    // 9 is the first store's two answers plus the seven that waited: two, then five more.
    QCOMPARE(second.answerCount(), 9);
    {
        // The waiting session took the next id, and its answers went in under it.
        RawConnection raw(m_path);
        // The waiting session took id 2 when written, and its seven answers went in under that id.
        QCOMPARE(raw.value("SELECT count(*) FROM answers WHERE session = 2").toInt(), 7);
        QCOMPARE(raw.value("SELECT count(*) FROM sessions").toInt(), 2);
    }
    const qint64 session = second.beginSession(Options{}, someTime);
    QCOMPARE(session, 3);
    QVERIFY(second.error().isEmpty());
    QVERIFY(second.record(session, answerOf(3, attitudeAt(3), 7), someTime));
    QCOMPARE(second.answerCount(), 10);
}

// A history with a rollback journal that another program locks while the trainer starts: it
// cannot even be checked, so nothing is kept until it is free, and then the trainer says so.
void tst_TrainerStore::lockedSoThatItCannotBeChecked()
{
    {
        Store store(m_path);
        QVERIFY(store.record(store.beginSession(Options{}, someTime), answerOf(0, attitudeAt(0), 1),
                             someTime));
    }
    {
        RawConnection raw(m_path);
        // With a rollback journal, the holder's exclusive lock also keeps the store from reading
        // the file as it opens.
        QVERIFY(raw.exec("PRAGMA journal_mode=DELETE"));
    }
    QProcess *holder = startHolder(3000);
    QVERIFY(holder);
    Store store(m_path);
    QCOMPARE(store.state(), Store::State::Locked);
    QVERIFY(!store.available());
    QVERIFY(store.keepsAnswers());
    QVERIFY2(store.error().contains("locked by another program")
                     && store.error().contains("looks at it again"),
             qPrintable(store.error()));
    // What is answered meanwhile waits, and is written once the lock goes.
    const qint64 waiting = store.beginSession(Options{}, someTime);
    // As in secondTrainerTakesOver, the session waits in memory under a negative id.
    QVERIFY(waiting < 0);
    QVERIFY(store.record(waiting, answerOf(1, attitudeAt(1), 2), someTime));
    QVERIFY2(store.error().contains("1 answer(s) wait."), qPrintable(store.error()));
    // The holder keeps the lock for 3000 ms; four looking-again intervals are allowed beyond that.
    QTRY_VERIFY_WITH_TIMEOUT(store.available(), 4 * Store::lookAgainMillis + 3000);
    QVERIFY2(store.error().contains("free again") && store.error().contains("meanwhile"),
             qPrintable(store.error()));
    // The one answer from before, plus the one that waited.
    QCOMPARE(store.answerCount(), 2);
    QVERIFY(store.record(store.beginSession(Options{}, someTime), answerOf(2, attitudeAt(2), 2),
                         someTime));
    QCOMPARE(store.answerCount(), 3);
}

void tst_TrainerStore::fullDisk_data()
{
    QTest::addColumn<bool>("roomAgain");
    QTest::addRow("room is made again") << true;
    QTest::addRow("the trainer closes first") << false;
}

// Answers that meet a full disk wait in memory, and are written in order once there is room.
void tst_TrainerStore::fullDisk()
{
    QFETCH(bool, roomAgain);
    Store store(m_path);
    const qint64 session = store.beginSession(Options{}, someTime);
    QVERIFY(store.record(session, answerOf(0, attitudeAt(0), 5), someTime));
    // A disk that fills up: the file may grow no further.
    QSqlQuery query(QSqlDatabase::database(store.connectionName(), false));
    QVERIFY(query.exec("PRAGMA page_count") && query.next());
    const int pages = query.value(0).toInt();
    // Caps the file at its present number of pages, so the next write that needs a page fails.
    QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
    int written = 1;
    // written counts the answers in the file. It starts at 1 and grows for each record that did
    // not leave an answer waiting, and the loop stops at the first one that did.
    while (true) {
        QVERIFY(store.record(session, answerOf(written % 9, attitudeAt(0), 5), someTime));
        if (store.waitingAnswers() > 0)
            break;
        QVERIFY(++written < 100000);
    }
    // Two more after the first that waited make three in memory.
    QVERIFY(store.record(session, answerOf(1, attitudeAt(1), 5), someTime));
    QVERIFY(store.record(session, answerOf(2, attitudeAt(2), 5), someTime));
    QVERIFY(store.available() && store.waitsForRoom());
    QCOMPARE(store.waitingAnswers(), 3);
    QVERIFY2(store.error().contains("cannot grow: 3 answer(s) wait here and are written as soon "
                                    "as there is room."),
             qPrintable(store.error()));
    RawConnection raw(m_path);
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), written);
    if (!roomAgain) {
        // Closed while the disk is still full, the store returns the three that were never
        // written.
        QCOMPARE(store.close(), 3);
        QVERIFY2(store.error().contains("3 answer(s) could not be written")
                         && store.error().contains("the disk was full"),
                 qPrintable(store.error()));
        return;
    }
    // Lifts the cap. The store writes the waiting answers within four retry intervals, in order,
    // so the newest row is shown 2.
    QVERIFY(query.exec("PRAGMA max_page_count = 1000000"));
    QTRY_COMPARE_WITH_TIMEOUT(store.waitingAnswers(), 0, 4 * Store::retryMillis);
    QVERIFY(!store.waitsForRoom());
    QVERIFY(store.error().isEmpty());
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), written + 3);
    QCOMPARE(raw.value("SELECT shown FROM answers ORDER BY id DESC LIMIT 1").toInt(), 2);
}

void tst_TrainerStore::folderCannotBeMade()
{
    QFile blocker(m_dir->filePath("data"));
    // mkpath cannot make a folder where a file of that name is.
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    Store store(m_path);
    QVERIFY(!store.available());
    QVERIFY(!store.readable());
    QVERIFY2(store.error().contains("could not be made"), qPrintable(store.error()));
}

void tst_TrainerStore::readOnlyDisk_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("version");
    // Compared with readAndReport's second line, and its first number with the worker's count.
    QTest::addColumn<QString>("counted"); // practice and exam, review, sessions
    // Two practice answers and one exam answer make 3, plus one review and two sessions. The
    // second-version fixture gives 4 (three practice and one exam), 1 and 2.
    QTest::addRow("a history in WAL mode") << "wal" << Store::schemaVersion << "3 1 2";
    QTest::addRow("a history with a rollback journal")
            << "journal" << Store::schemaVersion << "3 1 2";
    QTest::addRow("a history of the second version") << "second" << 2 << "4 1 2";
    // The lock of a trainer that was killed cannot be taken over where nothing can be
    // written: no other trainer keeps the history, and none will hand it over.
    QTest::addRow("a lock left by a trainer that was killed")
            << "stale" << Store::schemaVersion << "3 1 2";
}

// The folder and the file cannot be written: the history is opened read-only and its
// statistics read, without a byte written or made beside it. Permissions do not bind the
// superuser, so as root the trainer runs as the user nobody.
void tst_TrainerStore::readOnlyDisk()
{
    QFETCH(QString, fixture);
    QFETCH(int, version);
    QFETCH(QString, counted);
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    if (fixture == "second") {
        // makeOldHistory writes a WAL file and sets the version; no Store opens it before the
        // child reads it.
        makeOldHistory(m_path, 2);
    } else {
        {
            Store store(m_path);
            const qint64 practice = store.beginSession(Options{}, someTime);
            QVERIFY(store.record(practice, answerOf(0, attitudeAt(0), 1), someTime));
            QVERIFY(store.record(practice, answerOf(1, attitudeAt(1), 1), someTime));
            QVERIFY(store.record(practice, answerOf(1, attitudeAt(1), 1, true), someTime));
            QVERIFY(store.record(store.beginSession(optionsOf(Mode::Exam), someTime),
                                 answerOf(2, attitudeAt(2), 1), someTime));
        }
        if (fixture == "journal") {
            RawConnection raw(m_path);
            QVERIFY(raw.exec("PRAGMA journal_mode=DELETE"));
        }
        if (fixture == "stale") {
            QFile lock(m_path + ".lock");
            // A lock file naming a process id that no process has on this host.
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // A process id above any the kernel gives: no process has it.
            lock.write("99999999\nQuorbTrainer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
    }
    // The store has closed, so nothing lies beside the file before the child runs.
    QCOMPARE(companionsOf(m_path), QStringList());
    const QByteArray before = hashOf(m_path);

    QString why;
    std::optional<QStringList> command =
            support::asNobody({ QCoreApplication::applicationFilePath(), "--read", m_path },
                              { m_dir->path(), m_dir->filePath("data") }, &why);
    // Without a way to run the child as nobody, the test is skipped with the reason.
    if (!command)
        QSKIP(qPrintable(why));
    // The file becomes read-only. The folder keeps read and execute, so it can be listed and
    // entered but not written.
    const QFileDevice::Permissions writable = QFile::permissions(folder);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QProcess child;
    child.start(command->takeFirst(), *command);
    QVERIFY(child.waitForFinished(20000));
    // The permissions come back at once, so the temporary folder can be removed afterwards.
    QFile::setPermissions(folder, writable);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    if (support::couldNotStartAsNobody(child))
        QSKIP(child.readAllStandardError().constData());
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    QVERIFY2(child.exitCode() == 0 && lines.size() >= 5, child.readAllStandardError().constData());
    // The child's five lines in readAndReport's order: state, counts, version, error text,
    // worker's count.
    QCOMPARE(lines[0].toInt(), int(Store::State::ReadOnly));
    QCOMPARE(lines[1], counted);
    QCOMPARE(lines[2].toInt(), version); // an older file is read as it is
    QVERIFY2(lines[3].contains("opened read-only, so it can be read"), qPrintable(lines[3]));
    QCOMPARE(lines[4].trimmed(), counted.section(' ', 0, 0));
    QCOMPARE(hashOf(m_path), before);
    QCOMPARE(companionsOf(m_path), QStringList());
}

void tst_TrainerStore::killedWriterLosesAtMostOneAnswer()
{
    int reported = 0;
    // Three rounds on the same file. Each kills a new writer after a different number of reported
    // answers; every writer begins a session of its own.
    for (int kill : { 5, 40, 200 }) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), { "--writer", m_path });
        QVERIFY(writer.waitForStarted());
        // Lines are read until the count reaches this round's kill point.
        while (reported < kill) {
            QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
            while (writer.canReadLine()) {
                const QByteArray line = writer.readLine().trimmed();
                if (line.startsWith("written "))
                    reported = line.mid(8).toInt();
            }
        }
        {
            // While the writer runs, a second trainer keeps nothing.
            Store second(m_path);
            // While the writer lives, another store on the file reports it in use and keeps
            // nothing.
            QVERIFY(!second.available());
            QVERIFY(second.error().contains("in use by another"));
        }
        writer.kill();
        // Lines printed before the kill but not yet read still raise the count.
        QVERIFY(writer.waitForFinished());
        // Lines written before the kill but not yet read.
        for (const QByteArray &line : writer.readAllStandardOutput().split('\n'))
            if (line.startsWith("written "))
                reported = line.mid(8).toInt();

        // The killed writer's lock is taken over; its file is whole.
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        RawConnection raw(m_path);
        QCOMPARE(raw.value("PRAGMA integrity_check").toString(), "ok");
        // Only the newest session is counted: the one the killed writer began. The store opened
        // above begins none.
        const int kept = raw.value(QString("SELECT count(*) FROM answers WHERE session = "
                                           "(SELECT max(id) FROM sessions)"))
                                 .toInt();
        // One answer more than reported is allowed: a commit that landed before its line was
        // printed.
        QVERIFY2(kept >= reported && kept <= reported + 1,
                 qPrintable(QString("%1 reported, %2 kept").arg(reported).arg(kept)));
        reported = 0;
    }
}

// Names separate the records of students on one machine; the time before names belongs to
// no named student.
void tst_TrainerStore::studentsByName()
{
    // Names in the order of the user's language; the C locale would compare code points.
    const QLocale language;
    // The scope guard below restores the default on every exit, a failed QVERIFY included.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(language); });
    Store store(m_path);
    const qint64 before = store.beginSession(Options{}, someTime);
    QVERIFY(store.record(before, answerOf(0, attitudeAt(0), 100), someTime));
    QString why;
    // A name that is only spaces is refused with a reason.
    QVERIFY(!store.addStudent("   ", &why));
    QVERIFY2(why.contains("at least one character"), qPrintable(why));
    const auto pilot10 = store.addStudent("Pilot 10");
    const auto pilot2 = store.addStudent("Pilot 2");
    // The name is stored trimmed, and adding it again returns the existing id.
    const auto anne = store.addStudent("  Anne ");
    QVERIFY(pilot10 && pilot2 && anne);
    QCOMPARE(store.addStudent("Anne"), anne);
    QStringList names;
    for (const Student &student : store.students())
        names << student.name;
    // "Pilot 2" before "Pilot 10" shows the numbers compared as numbers, not code point by code
    // point.
    QCOMPARE(names, (QStringList{ "Anne", "Pilot 2", "Pilot 10" }));

    SessionRecord annes;
    annes.student = *anne;
    annes.kind = QuestionKind::ReadInstrument;
    annes.level = 2;
    annes.masteryPath = true;
    const qint64 hers = store.beginSession(annes, someTime.addDays(1));
    Posed posed;
    posed.kind = QuestionKind::ReadInstrument;
    posed.level = 2;
    QVERIFY(store.record(hers, answerOf(3, attitudeAt(3), 800), someTime.addDays(1), posed));
    QVERIFY(store.record(hers, answerOf(5, attitudeAt(4), 900), someTime.addDays(1), posed));
    QVERIFY(store.record(hers, answerOf(6, std::nullopt, 5000), someTime.addDays(1), posed));
    SessionRecord pilots;
    pilots.student = *pilot2;
    QVERIFY(store.record(store.beginSession(pilots, someTime), answerOf(1, attitudeAt(1), 10),
                         someTime));

    // Anne has three answers, the timed-out one included; one was answered before names, one by
    // Pilot 2, five in all.
    QCOMPARE(store.statistics({ *anne, std::nullopt, std::nullopt }).answers, 3);
    QCOMPARE(store.statistics({ noNamedStudent, std::nullopt, std::nullopt }).answers, 1);
    QCOMPARE(store.statistics({ everyStudent, std::nullopt, std::nullopt }).answers, 5);
    QCOMPARE(store.statistics({ everyStudent, QuestionKind::ReadInstrument, std::nullopt }).answers,
             3);
    QCOMPARE(store.statistics({ *pilot10, std::nullopt, std::nullopt }).answers, 0);

    // Her answers in order, as the mastery path replays them.
    const QList<PathAnswer> path = store.answersOf(*anne);
    // answersOf gives a student's answers in the order written, ids rising, with kind, level, time
    // and the mastery flag of the session.
    QCOMPARE(path.size(), 3);
    QCOMPARE(path[0].attitude, 3);
    QVERIFY(path[0].right && !path[0].timedOut);
    QCOMPARE(path[0].kind, QuestionKind::ReadInstrument);
    QCOMPARE(path[0].level, 2);
    QCOMPARE(path[0].millis, 800);
    QCOMPARE(path[0].at, someTime.addDays(1));
    QVERIFY(path[0].masteryPath);
    QVERIFY(!path[1].right && !path[1].timedOut);
    QVERIFY(!path[2].right && path[2].timedOut);
    QVERIFY(path[0].answer < path[1].answer && path[1].answer < path[2].answer);
    QCOMPARE(store.answersOf(noNamedStudent).size(), 1);

    const QString csv = m_dir->filePath("anne.csv");
    QCOMPARE(store.exportCsv(csv, { *anne, std::nullopt, std::nullopt }).value_or(-1), 3);
    const QStringList lines = linesOf(csv);
    // A header and Anne's three rows.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[1].contains(R"(,"Anne",)"), qPrintable(lines[1]));

    // Deleting one student's history leaves the other two answers and keeps all three names.
    QVERIFY(store.deleteHistory(*anne));
    QCOMPARE(store.statistics({ *anne, std::nullopt, std::nullopt }).answers, 0);
    QCOMPARE(store.statistics().answers, 2);
    QCOMPARE(store.students().size(), 3); // the name stays
}

// Everything a question showed comes back as it was handed, so that it can be posed again.
void tst_TrainerStore::pastQuestionPosedAgain()
{
    Store store(m_path);
    const auto student = store.addStudent("Anne");
    SessionRecord session;
    session.options = optionsOf(Mode::Exam);
    session.options.secondsPerQuestion = 12;
    session.student = *student;
    session.kind = QuestionKind::ViewToInstrument;
    session.level = 4;
    session.masteryPath = true;
    session.assignment = "5d4a2f3e-8a39-4c1e-9f0e-2b6f0c7d1a22";
    const qint64 id = store.beginSession(session, someTime);
    Posed posed;
    posed.kind = QuestionKind::ViewToInstrument;
    posed.level = 4;
    // The largest quint64 lies above SQLite's signed 64-bit integer range, so it tests that every
    // bit survives.
    posed.seed = std::numeric_limits<quint64>::max();
    posed.scene = R"({"pitch":-4.5,"bank":12,"camera":{"azimuth":33.25,"height":-2},"paint":1})";
    posed.choices = { 2, 5, 7, 0 };
    posed.rightChoice = 1;
    posed.chosen = 2;
    QVERIFY(store.record(id, answerOf(5, attitudeAt(7), 1234), someTime, posed));
    // The same question again with no choice made and another seed, recorded as timed out.
    Posed late = posed;
    late.chosen.reset();
    late.seed = 42;
    QVERIFY(store.record(id, answerOf(5, std::nullopt, 12000), someTime, late));

    RawConnection raw(m_path);
    // The first answer; the second has the next id, and an id 100 further has no answer.
    const qint64 answer = raw.value("SELECT min(id) FROM answers").toLongLong();
    const std::optional<PastQuestion> past = store.pastQuestion(answer);
    QVERIFY(past);
    QCOMPARE(past->session, id);
    QCOMPARE(past->at, someTime);
    QCOMPARE(past->kind, QuestionKind::ViewToInstrument);
    QCOMPARE(past->level, 4);
    QCOMPARE(past->attitude, 5);
    QCOMPARE(past->answered, attitudeAt(7));
    QCOMPARE(past->seed, posed.seed);
    QCOMPARE(past->scene, posed.scene);
    QCOMPARE(past->choices, posed.choices);
    QCOMPARE(past->rightChoice, 1);
    QCOMPARE(past->chosen, 2);
    QCOMPARE(past->millis, 1234);
    const std::optional<PastQuestion> timedOut = store.pastQuestion(answer + 1);
    QVERIFY(timedOut && !timedOut->chosen && !timedOut->answered);
    QVERIFY(!store.pastQuestion(answer + 100));
    // As the file keeps it: the seed as decimal text, every bit of it.
    QCOMPARE(raw.rows(QString("SELECT kind, level, seed, choices, right_choice, chosen FROM "
                              "answers WHERE id = %1")
                              .arg(answer)),
             QStringList{ "3|4|18446744073709551615|2,5,7,0|1|2" });
    QCOMPARE(raw.rows("SELECT student, kind, level, mastery, assignment, time_limit, mode FROM "
                      "sessions"),
             QStringList{ QString("%1|3|4|1|%2|12|exam").arg(*student).arg(session.assignment) });
    const QList<PathAnswer> path = store.answersOf(*student);
    QCOMPARE(path.size(), 2);
    QVERIFY(!path[0].right); // the third choice taken, the second one right
    QVERIFY(path[1].timedOut);
}

void tst_TrainerStore::csvField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    // Every value is quoted and inner quotes are doubled. A value starting with =, +, -, @ or a
    // tab gets an apostrophe inside the quotes; such a sign later in the text, or text outside
    // ASCII, changes nothing.
    QTest::addRow("plain") << "NUTL"
                           << "\"NUTL\"";
    QTest::addRow("empty") << ""
                           << "\"\"";
    QTest::addRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    QTest::addRow("comma and line") << "a,b\nc"
                                    << "\"a,b\nc\"";
    QTest::addRow("formula =") << "=1+2"
                               << "\"'=1+2\"";
    QTest::addRow("formula +") << "+1"
                               << "\"'+1\"";
    QTest::addRow("formula -") << "-1"
                               << "\"'-1\"";
    QTest::addRow("formula @") << "@SUM(A1)"
                               << "\"'@SUM(A1)\"";
    QTest::addRow("tab") << "\t=1"
                         << "\"'\t=1\"";
    QTest::addRow("inside is fine") << "1=1"
                                    << "\"1=1\"";
    QTest::addRow("not ASCII") << "Zoé"
                               << "\"Zoé\"";
}

void tst_TrainerStore::csvField()
{
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QCOMPARE(trainer::csvField(value), cell);
}

// The test runs in Paris time (main sets it): local times with their offset, summer and winter.
void tst_TrainerStore::exportCsv()
{
    Store store(m_path);
    // A student name that starts with '=' and contains quotes, to test the CSV escaping of names.
    const auto student = store.addStudent("=HYPERLINK(\"x\")");
    SessionRecord exam;
    exam.options = optionsOf(Mode::Exam);
    exam.student = *student;
    const qint64 session = store.beginSession(exam, someTime);
    Posed choice;
    choice.kind = QuestionKind::InstrumentsToView;
    choice.level = 3;
    QVERIFY(store.record(session, answerOf(0, attitudeAt(2), 1500), someTime, choice));
    // Without a scene's seed: one of the nine classic pictures, which have no level.
    QVERIFY(store.record(session, answerOf(7, std::nullopt, 10000), someTime.addMonths(4)));
    QVERIFY(store.record(session, answerOf(8, attitudeAt(8), 250, true), someTime));
    // An instrument picked: no attitude answered, no axis right or wrong, the pick and the
    // failed one by their codes.
    Answer picked = answerOf(3, std::nullopt, 2000);
    // No attitude is answered here; the choice is the pick.
    picked.kind = QuestionKind::OddInstrument;
    picked.chosen = 5;
    QVERIFY(store.record(session, picked, someTime,
                         { QuestionKind::OddInstrument, 2, 9, "{}", {}, 1, 5 }));
    const QString csv = m_dir->filePath("answers.csv");
    // Four rows, the review answer among them.
    QCOMPARE(store.exportCsv(csv).value_or(-1), 4);
    // A name that a spreadsheet would read as a formula keeps its apostrophe.
    const QStringList expected{
        R"csv("time","student","session","mode","kind","level","review","pitch shown","bank shown","pitch answer","bank answer","pitch right","bank right","seconds","instrument picked","instrument failed")csv",
        R"csv("2026-03-14T10:30:00.000+01:00","'=HYPERLINK(""x"")","1","exam","instruments-to-view","3","no","up","left","up","right","yes","no","1.500","","")csv",
        R"csv("2026-07-14T11:30:00.000+02:00","'=HYPERLINK(""x"")","1","exam","classic-pictures","","no","down","level","","","no","no","10.000","","")csv",
        R"csv("2026-03-14T10:30:00.000+01:00","'=HYPERLINK(""x"")","1","exam","classic-pictures","","yes","down","right","down","right","yes","yes","0.250","","")csv",
        R"csv("2026-03-14T10:30:00.000+01:00","'=HYPERLINK(""x"")","1","exam","odd-instrument","2","no","level","left","","","","","2.000","vertical-speed","attitude")csv",
    };
    QCOMPARE(linesOf(csv), expected);
    // The worker writes the same bytes.
    const QString again = m_dir->filePath("again.csv");
    // The worker exports on its own connection; its file must match the store's export byte for
    // byte.
    std::unique_ptr<HistoryTask> task(HistoryTask::exportCsv(store.readerPlace(), again, {}));
    QSignalSpy finished(task.get(), &HistoryTask::finished);
    QVERIFY(finished.wait(10000));
    QVERIFY2(task->succeeded(), qPrintable(task->error()));
    QCOMPARE(task->written(), 4);
    QCOMPARE(hashOf(again), hashOf(csv));

    // An export to a folder that does not exist fails with an error, but the history stays on.
    QVERIFY(!store.exportCsv(m_dir->filePath("no/such/folder/answers.csv")));
    QVERIFY(store.error().contains("could not be written"));
    QVERIFY(store.available()); // a failed export leaves the history on
}

void tst_TrainerStore::cancelledExportLeavesNoFile_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addRow("a new file") << false;
    QTest::addRow("over a file") << true;
}

void tst_TrainerStore::cancelledExportLeavesNoFile()
{
    QFETCH(bool, fileThere);
    {
        Store store(m_path);
        // The session gets id 1, which the rows inserted below belong to.
        QVERIFY(store.beginSession(Options{}, someTime) > 0);
    }
    {
        RawConnection raw(m_path);
        // 100,000 rows, so an export has plenty to write when the cancel arrives.
        QVERIFY(raw.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                         "i < 99999) INSERT INTO answers (at, session, shown, pitch, bank, "
                         "millis) SELECT '2026-03-14T09:30:00.000Z', 1, i % 9, 0, 0, i FROM n"));
    }
    Store store(m_path);
    const QString csv = m_dir->filePath("answers.csv");
    if (fileThere) {
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older export\n");
    }
    const QByteArray before = hashOf(csv);
    // The folder's files before the export, to show that no partial or temporary file is left
    // behind.
    const QStringList folder = QDir(m_dir->path()).entryList(QDir::Files);
    std::unique_ptr<HistoryTask> task(HistoryTask::exportCsv(store.readerPlace(), csv, {}));
    task->cancel();
    QSignalSpy finished(task.get(), &HistoryTask::finished);
    QVERIFY(finished.wait(10000));
    QVERIFY(task->wasCancelled());
    QVERIFY(!task->succeeded());
    // Either no file exists, or the older one is still there with its bytes unchanged.
    QCOMPARE(QFile::exists(csv), fileThere);
    QCOMPARE(hashOf(csv), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), folder);
}

void tst_TrainerStore::localTimes_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addRow("UTC") << "UTC";
    QTest::addRow("Paris") << "Europe/Paris";
    QTest::addRow("Lord Howe Island, half an hour of summer time") << "Australia/Lord_Howe";
    QTest::addRow("Newfoundland, half hours") << "America/St_Johns";
}

// The CSV's times, the offset worked out once a quarter of an hour, as Qt gives them.
void tst_TrainerStore::localTimes()
{
    QFETCH(QString, zone);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", zone);
    child.setProcessEnvironment(environment);
    // No TZ is forced for this child, so it compares local times in the zone given here.
    child.start(QCoreApplication::applicationFilePath(), { "--local-times" });
    // Up to a minute, for about 145,658 instants compared.
    QVERIFY(child.waitForFinished(60000));
    const QByteArray said = child.readAllStandardOutput();
    QVERIFY2(child.exitCode() == 0 && said.startsWith("same "), said.constData());
}

void tst_TrainerStore::deleteHistory()
{
    Store store(m_path);
    const qint64 session = store.beginSession(Options{}, someTime);
    for (int i = 0; i < 3000; ++i)
        QVERIFY(store.record(session, answerOf(i % 9, attitudeAt(0), i), someTime));
    QVERIFY(store.addStudent("Anne"));
    // The size on disk, the WAL file included.
    const qint64 full = QFileInfo(m_path).size() + QFileInfo(m_path + "-wal").size();
    QVERIFY2(store.deleteHistory(), qPrintable(store.error()));
    QCOMPARE(store.answerCount(), 0);
    QCOMPARE(store.statistics().sessions.size(), 0);
    QCOMPARE(store.students().size(), 0);
    const qint64 emptied = QFileInfo(m_path).size() + QFileInfo(m_path + "-wal").size();
    // Deleting must give the space back, not just empty the tables: under a quarter of the former
    // size.
    QVERIFY2(emptied < full / 4, qPrintable(QString("%1 -> %2 bytes").arg(full).arg(emptied)));
    QVERIFY(store.record(store.beginSession(Options{}, someTime), answerOf(0, attitudeAt(0), 1),
                         someTime));
}

int main(int argc, char *argv[])
{
    // The CSV's local times are checked in one zone, whatever the machine's; the comparison
    // of local times runs in the zone it is given.
    const bool localTimes = argc == 2 && QByteArray(argv[1]) == "--local-times";
    // TZ is set before the application object exists and before any time is converted, so every
    // local time in the tests is Paris time.
    if (!localTimes)
        qputenv("TZ", "Europe/Paris");
    QCoreApplication application(argc, argv);
    // Each helper mode returns its own exit code and runs no tests; the tests run only when no
    // mode matches.
    if (argc == 3 && QByteArray(argv[1]) == "--writer")
        return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && QByteArray(argv[1]) == "--hold-lock")
        return holdLock(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 3 && QByteArray(argv[1]) == "--read")
        return readAndReport(QString::fromLocal8Bit(argv[2]));
    if (localTimes)
        return compareLocalTimes();
    tst_TrainerStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trainer_store.moc"

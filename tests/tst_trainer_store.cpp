// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Store.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

using attitudes::Attitude;
using attitudes::attitudeAt;
using attitudes::Bank;
using attitudes::Pitch;
using namespace trainer;

namespace {

const QDateTime someTime = QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);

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

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A connection of the test's own, outside any store.
class RawConnection
{
public:
    explicit RawConnection(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawConnection()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << statement << query.lastError().text();
        return ok;
    }
    QVariant value(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(statement) || !query.next())
            return {};
        return query.value(0);
    }
    QStringList rows(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        QStringList result;
        query.exec(statement);
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            result << cells.join('|');
        }
        return result;
    }
    const QString name = "test-raw";
};

// The writer a test starts as a second process and kills: writes answers one transaction
// at a time and says after each commit how many are written.
int runWriter(const QString &path)
{
    Store store(path);
    if (!store.available()) {
        QTextStream(stderr) << store.error() << '\n';
        return 1;
    }
    const qint64 session = store.beginSession({}, someTime);
    QTextStream out(stdout);
    for (int i = 1;; ++i) {
        if (!store.record(session, answerOf(i % 9, attitudeAt((i + 1) % 9), i), someTime))
            return 1;
        out << "written " << i << Qt::endl;
    }
}

} // namespace

class tst_TrainerStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answersAndStatistics();
    void migrationKeepsRows();
    void newerSchemaIsLeftUntouched();
    void damagedFile_data();
    void damagedFile();
    void secondTrainerRunsWithoutHistory();
    void lockedByAnotherConnection();
    void fullDisk();
    void folderCannotBeMade();
    void readOnlyFolder();
    void killedWriterLosesAtMostOneAnswer();
    void csvField_data();
    void csvField();
    void exportCsv();
    void deleteHistory();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_TrainerStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("data/history.sqlite");
}

void tst_TrainerStore::answersAndStatistics()
{
    {
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        const qint64 first =
                store.beginSession({ 10, Order::Fresh, Mode::Practice, 0, 7 }, someTime);
        QVERIFY(first > 0);
        // NUTL right twice, NUTL taken once for NUTR, NDWL timed out, a review answer.
        QVERIFY(store.record(first, answerOf(0, attitudeAt(0), 1000), someTime));
        QVERIFY(store.record(first, answerOf(0, attitudeAt(2), 3000), someTime));
        QVERIFY(store.record(first, answerOf(7, std::nullopt, 10000), someTime));
        QVERIFY(store.record(first, answerOf(0, attitudeAt(0), 2000, true), someTime));
        const qint64 second = store.beginSession({ 10, Order::Fixed, Mode::Exam, 5, 0 }, someTime);
        QVERIFY(second > first);
        QVERIFY(store.record(second, answerOf(8, Attitude{ Pitch::NoseDown, Bank::Left }, 500),
                             someTime));
        QCOMPARE(store.answerCount(), 5);
    }
    Store store(m_path); // what was written is there after reopening
    QVERIFY2(store.available(), qPrintable(store.error()));
    const Statistics statistics = store.statistics();
    QCOMPARE(statistics.answers, 5);
    QCOMPARE(statistics.taken[0][0], 2);
    QCOMPARE(statistics.taken[0][2], 1);
    QCOMPARE(statistics.taken[7][attitudes::attitudeCount], 1);
    QCOMPARE(statistics.taken[8][6], 1);
    QCOMPARE(statistics.sessions.size(), 2);
    // First session without its review: NUTL right, NUTL bank wrong, NDWL unanswered.
    QCOMPARE(statistics.sessions[0].questions, 3);
    QCOMPARE(statistics.sessions[0].pitchPercent, 200.0 / 3);
    QCOMPARE(statistics.sessions[0].bankPercent, 100.0 / 3);
    QCOMPARE(statistics.sessions[0].started, someTime);
    QCOMPARE(statistics.sessions[1].pitchPercent, 100.0);
    QCOMPARE(statistics.sessions[1].bankPercent, 0.0);
    QCOMPARE(statistics.medianMillis[0].value(), 2000);
    QVERIFY(!statistics.medianMillis[7]); // timed out only
    QCOMPARE(statistics.medianMillis[8].value(), 500);

    RawConnection raw(m_path);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), Store::schemaVersion);
    QCOMPARE(raw.value("PRAGMA journal_mode").toString(), "wal");
    QCOMPARE(raw.value("SELECT count(*) FROM answers WHERE pitch IS NULL AND bank IS NULL").toInt(),
             1);
}

void tst_TrainerStore::migrationKeepsRows()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QStringList before;
    {
        RawConnection raw(m_path);
        // The first version's file: answers only, no sessions table, no review flag.
        QVERIFY(raw.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL, "
                         "session INTEGER NOT NULL, shown INTEGER NOT NULL, pitch INTEGER, "
                         "bank INTEGER, millis INTEGER NOT NULL)"));
        QVERIFY(raw.exec("INSERT INTO answers (at, session, shown, pitch, bank, millis) VALUES "
                         "('2025-01-02T10:00:00.000Z', 1, 0, 0, 0, 1200), "
                         "('2025-01-02T10:00:05.000Z', 1, 4, 0, 1, 2500), "
                         "('2025-01-02T10:00:09.000Z', 1, 8, NULL, NULL, 9000), "
                         "('2025-02-01T08:00:00.000Z', 2, 3, 1, 0, 700)"));
        QVERIFY(raw.exec("PRAGMA user_version = 1"));
        before = raw.rows(
                "SELECT id, at, session, shown, pitch, bank, millis FROM answers ORDER BY id");
    }
    {
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        const Statistics statistics = store.statistics();
        QCOMPARE(statistics.answers, 4);
        QCOMPARE(statistics.sessions.size(), 2);
        QCOMPARE(statistics.sessions[0].started,
                 QDateTime(QDate(2025, 1, 2), QTime(10, 0), Qt::UTC));
        // NUTL right, NLWL taken for NUTL (pitch wrong), NDTR unanswered.
        QCOMPARE(statistics.sessions[0].pitchPercent, 100.0 / 3);
        QCOMPARE(statistics.sessions[0].bankPercent, 200.0 / 3);
        QVERIFY(store.record(store.beginSession({}, someTime), answerOf(1, attitudeAt(1), 10),
                             someTime));
    }
    RawConnection raw(m_path);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), Store::schemaVersion);
    QCOMPARE(raw.rows("SELECT id, at, session, shown, pitch, bank, millis FROM answers "
                      "WHERE id <= 4 ORDER BY id"),
             before);
    QCOMPARE(raw.value("SELECT count(*) FROM answers WHERE review = 0").toInt(), 5);
}

void tst_TrainerStore::newerSchemaIsLeftUntouched()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    {
        RawConnection raw(m_path);
        QVERIFY(raw.exec("CREATE TABLE answers (id INTEGER PRIMARY KEY, future BLOB)"));
        QVERIFY(raw.exec("INSERT INTO answers (future) VALUES (x'00ff')"));
        QVERIFY(raw.exec(QString("PRAGMA user_version = %1").arg(Store::schemaVersion + 1)));
    }
    const QByteArray hash = hashOf(m_path);
    Store store(m_path);
    QVERIFY(!store.available());
    QVERIFY2(store.error().contains("newer"), qPrintable(store.error()));
    QVERIFY(store.error().contains("without keeping a history"));
    QVERIFY(!store.record(1, answerOf(0, attitudeAt(0), 1), someTime));
    QCOMPARE(hashOf(m_path), hash);
}

void tst_TrainerStore::damagedFile_data()
{
    QTest::addColumn<int>("damage"); // 0 no database at all, 1 pages overwritten, 2 cut short
    QTest::addRow("not a database") << 0;
    QTest::addRow("pages overwritten") << 1;
    QTest::addRow("cut short") << 2;
}

void tst_TrainerStore::damagedFile()
{
    QFETCH(int, damage);
    if (damage == 0) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
    } else {
        {
            Store store(m_path);
            const qint64 session = store.beginSession({}, someTime);
            for (int i = 0; i < 2000; ++i)
                QVERIFY(store.record(session, answerOf(i % 9, attitudeAt(0), i), someTime));
        }
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 16 * 4096);
        if (damage == 1) {
            file.seek(3 * 4096);
            file.write(QByteArray(8 * 4096, '\xa5'));
        } else {
            file.resize(file.size() / 2);
        }
    }
    const QByteArray hash = hashOf(m_path);
    Store store(m_path);
    QVERIFY(!store.available());
    QVERIFY2(store.error().contains("damaged"), qPrintable(store.error()));
    QVERIFY(store.error().contains(QDir::toNativeSeparators(m_path)));
    // Off, the store answers every call without touching the file.
    QCOMPARE(store.beginSession({}, someTime), 0);
    QVERIFY(!store.record(1, answerOf(0, attitudeAt(0), 1), someTime));
    QCOMPARE(store.statistics().answers, 0);
    QCOMPARE(hashOf(m_path), hash);
}

void tst_TrainerStore::secondTrainerRunsWithoutHistory()
{
    Store first(m_path);
    QVERIFY(first.available());
    Store second(m_path);
    QVERIFY(!second.available());
    QVERIFY2(second.error().contains("in use by another"), qPrintable(second.error()));
    QVERIFY(first.record(first.beginSession({}, someTime), answerOf(0, attitudeAt(0), 5),
                         someTime));
    QCOMPARE(first.answerCount(), 1);
}

void tst_TrainerStore::lockedByAnotherConnection()
{
    Store store(m_path);
    const qint64 session = store.beginSession({}, someTime);
    QVERIFY(store.record(session, answerOf(0, attitudeAt(0), 5), someTime));
    RawConnection raw(m_path);
    QVERIFY(raw.exec("BEGIN EXCLUSIVE"));
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!store.record(session, answerOf(1, attitudeAt(1), 5), someTime));
    QVERIFY(waited.elapsed() < 10000); // waits a moment, never hangs
    QVERIFY2(store.error().contains("locked"), qPrintable(store.error()));
    QVERIFY(!store.available());
    raw.exec("ROLLBACK");
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), 1);
}

void tst_TrainerStore::fullDisk()
{
    Store store(m_path);
    const qint64 session = store.beginSession({}, someTime);
    QVERIFY(store.record(session, answerOf(0, attitudeAt(0), 5), someTime));
    // A disk that fills up: the file may grow no further.
    QSqlQuery query(QSqlDatabase::database(store.connectionName(), false));
    QVERIFY(query.exec("PRAGMA page_count") && query.next());
    const int pages = query.value(0).toInt();
    QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(pages)));
    int written = 1;
    while (store.record(session, answerOf(written % 9, attitudeAt(0), 5), someTime))
        QVERIFY(++written < 100000);
    QVERIFY2(store.error().contains("full"), qPrintable(store.error()));
    QVERIFY(!store.available());
    RawConnection raw(m_path);
    QCOMPARE(raw.value("SELECT count(*) FROM answers").toInt(), written);
}

void tst_TrainerStore::folderCannotBeMade()
{
    QFile blocker(m_dir->filePath("data"));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    Store store(m_path);
    QVERIFY(!store.available());
    QVERIFY2(store.error().contains("could not be made"), qPrintable(store.error()));
}

void tst_TrainerStore::readOnlyFolder()
{
    if (geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    const QString folder = QFileInfo(m_path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    Store store(m_path);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!store.available());
    QVERIFY2(store.error().contains("read-only"), qPrintable(store.error()));
}

void tst_TrainerStore::killedWriterLosesAtMostOneAnswer()
{
    int reported = 0;
    for (int kill : { 5, 40, 200 }) {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), { "--writer", m_path });
        QVERIFY(writer.waitForStarted());
        while (reported < kill) {
            QVERIFY2(writer.waitForReadyRead(10000), writer.readAllStandardError().constData());
            while (writer.canReadLine()) {
                const QByteArray line = writer.readLine().trimmed();
                if (line.startsWith("written "))
                    reported = line.mid(8).toInt();
            }
        }
        {
            // While the writer runs, a second trainer goes on without history.
            Store second(m_path);
            QVERIFY(!second.available());
            QVERIFY(second.error().contains("in use by another"));
        }
        writer.kill();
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
        const int kept = raw.value(QString("SELECT count(*) FROM answers WHERE session = "
                                           "(SELECT max(id) FROM sessions)"))
                                 .toInt();
        QVERIFY2(kept >= reported && kept <= reported + 1,
                 qPrintable(QString("%1 reported, %2 kept").arg(reported).arg(kept)));
        reported = 0;
    }
}

void tst_TrainerStore::csvField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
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
}

void tst_TrainerStore::csvField()
{
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QCOMPARE(trainer::csvField(value), cell);
}

void tst_TrainerStore::exportCsv()
{
    Store store(m_path);
    const qint64 session = store.beginSession({ 10, Order::Fresh, Mode::Exam, 0, 1 }, someTime);
    QVERIFY(store.record(session, answerOf(0, attitudeAt(2), 1500), someTime));
    QVERIFY(store.record(session, answerOf(7, std::nullopt, 10000), someTime));
    QVERIFY(store.record(session, answerOf(8, attitudeAt(8), 250, true), someTime));
    const QString csv = m_dir->filePath("answers.csv");
    QVERIFY2(store.exportCsv(csv), qPrintable(store.error()));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(
            lines,
            (QStringList{
                    R"("time","session","mode","shown","pitch answer","bank answer","pitch right","bank right","seconds","review")",
                    R"("2026-03-14T09:30:00.000Z","1","exam","NUTL","up","right","yes","no","1.500","no")",
                    R"("2026-03-14T09:30:00.000Z","1","exam","NDWL","","","no","no","10.000","no")",
                    R"("2026-03-14T09:30:00.000Z","1","exam","NDTR","down","right","yes","yes","0.250","yes")" }));
    QVERIFY(!store.exportCsv(m_dir->filePath("no/such/folder/answers.csv")));
    QVERIFY(store.error().contains("could not be written"));
    QVERIFY(store.available()); // a failed export leaves the history on
}

void tst_TrainerStore::deleteHistory()
{
    Store store(m_path);
    const qint64 session = store.beginSession({}, someTime);
    for (int i = 0; i < 3000; ++i)
        QVERIFY(store.record(session, answerOf(i % 9, attitudeAt(0), i), someTime));
    const qint64 full = QFileInfo(m_path).size() + QFileInfo(m_path + "-wal").size();
    QVERIFY2(store.deleteHistory(), qPrintable(store.error()));
    QCOMPARE(store.answerCount(), 0);
    QCOMPARE(store.statistics().sessions.size(), 0);
    const qint64 emptied = QFileInfo(m_path).size() + QFileInfo(m_path + "-wal").size();
    QVERIFY2(emptied < full / 4, qPrintable(QString("%1 -> %2 bytes").arg(full).arg(emptied)));
    QVERIFY(store.record(store.beginSession({}, someTime), answerOf(0, attitudeAt(0), 1),
                         someTime));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--writer")
        return runWriter(QString::fromLocal8Bit(argv[2]));
    tst_TrainerStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trainer_store.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "FileChecks.h"
#include "SqliteFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace trainer;

namespace {

// A history's two versions as the trainer has had them; the test's own copy, so that a change
// to the trainer's steps shows here.
// clang-format off
const QList<QStringList> historySteps{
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

const SqliteSchema historySchema{ SqliteKind::StudentHistory, historySteps, 2 };
const QString someAnswer = "INSERT INTO answers (at, session, shown, pitch, bank, millis) VALUES "
                           "('2025-01-02T10:00:00.000Z', 1, 4, 0, 1, 2500)";

// Runs statements on a file through a connection of the test's own; the last one's first value.
QVariant sql(const QString &path, const QStringList &statements)
{
    const QString name = "test-raw";
    QVariant last;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open())
            qWarning() << db.lastError().text();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!query.exec(statement))
                qWarning() << statement << query.lastError().text();
            last = query.next() ? query.value(0) : QVariant();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return last;
}

// The journal mode as the file's header records it: 1 for a rollback journal, 2 for WAL.
int journalModeOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(18))
        return 0;
    const QByteArray mode = file.read(1);
    return mode.isEmpty() ? 0 : mode[0];
}
constexpr int rollbackJournal = 1;
constexpr int writeAheadLog = 2;

QStringList versionStatements(int version)
{
    QStringList statements;
    for (int step = 0; step < version; ++step)
        statements += historySteps[step];
    return statements << QString("PRAGMA user_version = %1").arg(version);
}

QString markOf(quint32 id)
{
    return QString("PRAGMA application_id = %1").arg(qint32(id));
}

// The files of the table, each made by the test.
enum class Fixture {
    TextFile,
    ZeroBytes,
    Folder,
    PagesOverwritten,
    CutShort,
    ForeignWithTables,
    ForeignWithoutTables,
    ForeignMarked,
    ForeignInWal,
    OursOlder,
    OursNewer,
    UnmarkedFirstVersion,
    UnmarkedSecondVersion,
    UnmarkedWithAnotherTable,
    UnmarkedColumnMissing,
    OursColumnMissing,
    OursTableMissing,
    ClassHistory,
};

void make(Fixture fixture, const QString &path)
{
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const quint32 ours = SqliteFile::studentHistoryId;
    switch (fixture) {
    case Fixture::TextFile:
        return write("time,shown,answer\n2025-01-02,NUTL,NUTR\n");
    case Fixture::ZeroBytes:
        return write({});
    case Fixture::Folder:
        QVERIFY(QDir().mkpath(path));
        return;
    case Fixture::PagesOverwritten:
    case Fixture::CutShort: {
        QStringList statements = versionStatements(2) << markOf(ours) << "BEGIN";
        for (int i = 0; i < 2000; ++i)
            statements << someAnswer;
        sql(path, statements << "COMMIT");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 16 * 4096);
        if (fixture == Fixture::CutShort)
            QVERIFY(file.resize(file.size() / 2));
        else
            QVERIFY(file.seek(3 * 4096) && file.write(QByteArray(8 * 4096, '\xa5')) > 0);
        return;
    }
    case Fixture::ForeignWithTables:
        sql(path,
            { "CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT)",
              "INSERT INTO contacts (name) VALUES ('Ada')" });
        return;
    case Fixture::ForeignWithoutTables:
        sql(path, { "PRAGMA user_version = 3" });
        return;
    case Fixture::ForeignMarked:
        sql(path, versionStatements(2) << markOf(0x1234'5678));
        return;
    case Fixture::ForeignInWal:
        sql(path,
            { "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
              "PRAGMA journal_mode=WAL" });
        return;
    case Fixture::OursOlder:
        sql(path, versionStatements(1) << markOf(ours) << someAnswer);
        return;
    case Fixture::OursNewer:
        sql(path,
            versionStatements(2) << markOf(ours) << "CREATE TABLE future (x)"
                                 << "PRAGMA user_version = 3");
        return;
    case Fixture::UnmarkedFirstVersion:
        sql(path, versionStatements(1) << someAnswer << "PRAGMA journal_mode=WAL");
        return;
    case Fixture::UnmarkedSecondVersion:
        sql(path,
            versionStatements(1) << someAnswer << historySteps[1] << "PRAGMA user_version = 2"
                                 << "PRAGMA journal_mode=WAL");
        return;
    case Fixture::UnmarkedWithAnotherTable:
        sql(path, versionStatements(2) << "CREATE TABLE contacts (id INTEGER PRIMARY KEY)");
        return;
    case Fixture::UnmarkedColumnMissing:
        sql(path,
            { "CREATE TABLE answers (id INTEGER PRIMARY KEY, at TEXT NOT NULL)",
              "PRAGMA user_version = 1" });
        return;
    case Fixture::OursColumnMissing:
        sql(path,
            versionStatements(1) << markOf(ours)
                                 << "CREATE TABLE sessions (id INTEGER PRIMARY KEY, "
                                    "started TEXT, mode TEXT, ordering TEXT, seed INTEGER, "
                                    "length INTEGER)"
                                 << "PRAGMA user_version = 2");
        return;
    case Fixture::OursTableMissing:
        sql(path,
            versionStatements(1) << markOf(ours) << "ALTER TABLE answers ADD COLUMN review INTEGER"
                                 << "PRAGMA user_version = 2");
        return;
    case Fixture::ClassHistory:
        sql(path,
            { "CREATE TABLE results (id INTEGER PRIMARY KEY)", markOf(SqliteFile::classHistoryId),
              "PRAGMA user_version = 1" });
        return;
    }
}

} // namespace

class tst_SqliteFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void newFileIsMarked();
    void fileTable_data();
    void fileTable();
    void readOnlyAccess();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void lockedFile();
    void setAsideAndStartNew();
    void setAsideNeverForANewerFile();
    void failedStepIsUndone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_SqliteFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("history.sqlite");
}

void tst_SqliteFile::newFileIsMarked()
{
    const QString path = m_dir->filePath("data/deeper/history.sqlite");
    {
        SqliteFile file(path, historySchema);
        QVERIFY2(file.writable(), qPrintable(file.error()));
        QCOMPARE(file.problem(), SqliteProblem::None);
        QVERIFY(file.error().isEmpty());
        QCOMPARE(file.version(), 2);
        QSqlQuery query(file.database());
        QVERIFY(query.exec(
                "INSERT INTO answers (at, session, shown, millis) VALUES ('x', 1, 0, 1)"));
    }
    QCOMPARE(sql(path, { "PRAGMA application_id" }).toLongLong(), SqliteFile::studentHistoryId);
    QCOMPARE(sql(path, { "PRAGMA user_version" }).toInt(), 2);
    QCOMPARE(sql(path, { "PRAGMA journal_mode" }).toString(), "wal");
    // A class history carries a mark of its own.
    const QString classPath = m_dir->filePath("class.sqlite");
    {
        SqliteFile file(classPath, { SqliteKind::ClassHistory, { { "CREATE TABLE t (a)" } }, 0 });
        QVERIFY2(file.writable(), qPrintable(file.error()));
    }
    QCOMPARE(sql(classPath, { "PRAGMA application_id" }).toLongLong(), SqliteFile::classHistoryId);
}

void tst_SqliteFile::fileTable_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<SqliteProblem>("problem");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("answersAfter"); // for a file taken: its rows, kept

    const QString notOurs = "is not a Quorb history (it is another program's database)";
    QTest::addRow("text file") << Fixture::TextFile << SqliteProblem::NoDatabase << "is no database"
                               << 0;
    QTest::addRow("zero-byte file") << Fixture::ZeroBytes << SqliteProblem::None << "" << 0;
    QTest::addRow("a folder") << Fixture::Folder << SqliteProblem::CannotOpen
                              << "could not be opened" << 0;
    QTest::addRow("pages overwritten")
            << Fixture::PagesOverwritten << SqliteProblem::Damaged << "is damaged" << 0;
    QTest::addRow("cut short") << Fixture::CutShort << SqliteProblem::Damaged << "is damaged" << 0;
    QTest::addRow("another program's, with tables")
            << Fixture::ForeignWithTables << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("another program's, without tables")
            << Fixture::ForeignWithoutTables << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("another program's mark on our tables")
            << Fixture::ForeignMarked << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("another program's, in WAL mode")
            << Fixture::ForeignInWal << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("ours, an older schema") << Fixture::OursOlder << SqliteProblem::None << "" << 1;
    QTest::addRow("ours, a newer schema") << Fixture::OursNewer << SqliteProblem::Newer
                                          << "was written by a newer Quorb Trainer" << 0;
    QTest::addRow("unmarked first version, our tables")
            << Fixture::UnmarkedFirstVersion << SqliteProblem::None << "" << 1;
    QTest::addRow("unmarked second version, our tables")
            << Fixture::UnmarkedSecondVersion << SqliteProblem::None << "" << 1;
    QTest::addRow("unmarked, our tables and another")
            << Fixture::UnmarkedWithAnotherTable << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("unmarked, a column missing")
            << Fixture::UnmarkedColumnMissing << SqliteProblem::Foreign << notOurs << 0;
    QTest::addRow("ours, a column missing")
            << Fixture::OursColumnMissing << SqliteProblem::SchemaMismatch
            << "does not hold what this trainer expects: the table answers has no column review"
            << 0;
    QTest::addRow("ours, a table missing")
            << Fixture::OursTableMissing << SqliteProblem::SchemaMismatch
            << "the table sessions is missing" << 0;
    QTest::addRow("a class history") << Fixture::ClassHistory << SqliteProblem::OtherKind
                                     << "is a class history, not a student's history" << 0;
}

void tst_SqliteFile::fileTable()
{
    QFETCH(Fixture, fixture);
    QFETCH(SqliteProblem, problem);
    QFETCH(QString, words);
    QFETCH(int, answersAfter);

    make(fixture, m_path);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = hashOf(m_path);
    const int journal = journalModeOf(m_path);
    const QStringList besideBefore = companionsOf(m_path);
    {
        SqliteFile file(m_path, historySchema);
        QCOMPARE(file.problem(), problem);
        if (problem != SqliteProblem::None) {
            QVERIFY(!file.readable());
            QVERIFY(!file.writable());
            QVERIFY2(file.error().contains(words), qPrintable(file.error()));
            QVERIFY(file.error().contains(QDir::toNativeSeparators(m_path)));
            // Never "Parameter count mismatch" or another of Qt's words alone.
            QVERIFY(!file.error().contains("mismatch"));
            QVERIFY(!file.database().isOpen());
        } else {
            QVERIFY2(file.writable(), qPrintable(file.error()));
            QCOMPARE(file.version(), 2);
        }
    }
    if (problem != SqliteProblem::None) {
        // Rejected: byte for byte as it was, its journal mode too, and nothing left beside it.
        QCOMPARE(hashOf(m_path), before);
        QCOMPARE(journalModeOf(m_path), journal);
        QCOMPARE(companionsOf(m_path), besideBefore);
        return;
    }
    QCOMPARE(journalModeOf(m_path), writeAheadLog);
    QCOMPARE(sql(m_path, { "PRAGMA application_id" }).toLongLong(), SqliteFile::studentHistoryId);
    QCOMPARE(sql(m_path, { "PRAGMA user_version" }).toInt(), 2);
    QCOMPARE(sql(m_path, { "SELECT count(*) FROM answers WHERE review = 0" }).toInt(),
             answersAfter);
    QCOMPARE(sql(m_path, { "SELECT count(*) FROM sessions" }).toInt(), answersAfter);
}

void tst_SqliteFile::readOnlyAccess()
{
    // Asked to read, a file that is not there is not made.
    {
        SqliteFile file(m_path, historySchema, SqliteFile::Access::ReadOnly);
        QCOMPARE(file.problem(), SqliteProblem::Missing);
        QVERIFY(file.error().contains("does not exist"));
    }
    QVERIFY(!QFile::exists(m_path));
    make(Fixture::ZeroBytes, m_path);
    {
        SqliteFile file(m_path, historySchema, SqliteFile::Access::ReadOnly);
        QCOMPARE(file.problem(), SqliteProblem::Missing);
        QVERIFY2(file.error().contains("is empty"), qPrintable(file.error()));
    }
    QCOMPARE(QFileInfo(m_path).size(), 0);
    QVERIFY(QFile::remove(m_path));
    // An older file is read as it is: neither brought up to date nor switched to WAL.
    make(Fixture::OursOlder, m_path);
    const QByteArray before = hashOf(m_path);
    {
        SqliteFile file(m_path, historySchema, SqliteFile::Access::ReadOnly);
        QCOMPARE(file.problem(), SqliteProblem::None);
        QVERIFY(file.readable());
        QVERIFY(!file.writable());
        QCOMPARE(file.version(), 1);
        QSqlQuery query(file.database());
        QVERIFY(query.exec("SELECT count(*) FROM answers") && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(!query.exec("DELETE FROM answers"));
    }
    QCOMPARE(hashOf(m_path), before);
    QCOMPARE(journalModeOf(m_path), rollbackJournal);
}

void tst_SqliteFile::readOnlyFolder_data()
{
    QTest::addColumn<bool>("wal");
    QTest::addRow("in WAL mode, no log beside it") << true;
    QTest::addRow("with a rollback journal") << false;
}

// The folder and the file lose their write permission. Permissions do not bind the
// superuser, so as root the check runs in a child process as the user nobody.
void tst_SqliteFile::readOnlyFolder()
{
    QFETCH(bool, wal);
    const QString folder = m_dir->filePath("readonly");
    const QString path = folder + "/history.sqlite";
    QVERIFY(QDir().mkpath(folder));
    {
        SqliteFile file(path, historySchema);
        QVERIFY(file.writable());
        QSqlQuery query(file.database());
        QVERIFY(query.exec(someAnswer));
        QVERIFY(query.exec("INSERT INTO sessions (id, started) VALUES (1, 'x')"));
        if (!wal)
            QVERIFY(query.exec("PRAGMA journal_mode=DELETE"));
    }
    QCOMPARE(companionsOf(path), QStringList());
    const QByteArray before = hashOf(path);

    QStringList command{ QCoreApplication::applicationFilePath(), "--open-for-writing", path };
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            QSKIP("running as root without setpriv: permissions cannot be taken away");
        command = QStringList{ setpriv, "--reuid=65534", "--regid=65534", "--clear-groups" }
                + command;
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::ExeOther);
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QProcess child;
    child.start(command.takeFirst(), command);
    QVERIFY(child.waitForFinished(20000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    // setpriv's own failure to start the test as nobody, who may not reach the build folder.
    constexpr int couldNotExecute = 127;
    if (geteuid() == 0 && child.exitCode() == couldNotExecute)
        QSKIP(child.readAllStandardError().constData());
    QVERIFY2(child.exitCode() == 0 && lines.size() >= 3, child.readAllStandardError().constData());
    // The history is read, and said to be read-only, and nothing beside it is made.
    QCOMPARE(lines[0].toInt(), int(SqliteProblem::ReadOnlyPlace));
    QCOMPARE(lines[1], "answers 1");
    QVERIFY2(lines[2].contains("opened read-only, so it can be read"), qPrintable(lines[2]));
    QCOMPARE(hashOf(path), before);
    QCOMPARE(companionsOf(path), QStringList());
}

void tst_SqliteFile::lockedFile()
{
    // An old unmarked history with a rollback journal, mid-write in another program: the
    // check waits its moment and says the file is locked, without marking it.
    make(Fixture::UnmarkedSecondVersion, m_path);
    sql(m_path, { "PRAGMA journal_mode=DELETE" });
    const QByteArray before = hashOf(m_path);
    QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "test-other");
    other.setDatabaseName(m_path);
    QVERIFY(other.open());
    QSqlQuery hold(other);
    QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
    {
        QElapsedTimer waited;
        waited.start();
        SqliteFile file(m_path, historySchema);
        QCOMPARE(file.problem(), SqliteProblem::Locked);
        QVERIFY(waited.elapsed() < 10 * SqliteFile::busyTimeoutMillis);
        QVERIFY2(file.error().contains("locked by another program"), qPrintable(file.error()));
        QVERIFY(!file.canSetAside());
    }
    QVERIFY(hold.exec("ROLLBACK"));
    hold.finish();
    other.close();
    other = {};
    QSqlDatabase::removeDatabase("test-other");
    QCOMPARE(hashOf(m_path), before);
    // Once the lock is gone, the file is taken.
    SqliteFile file(m_path, historySchema);
    QVERIFY2(file.writable(), qPrintable(file.error()));
}

void tst_SqliteFile::setAsideAndStartNew()
{
    make(Fixture::PagesOverwritten, m_path);
    QFile log(m_path + "-wal"); // a stale log that must not meet the new file
    QVERIFY(log.open(QIODevice::WriteOnly) && log.write(QByteArray(4096, '\x17')) == 4096);
    log.close();
    // One put aside earlier in the same second stays as it is.
    const QString earlier = m_dir->filePath("history-set-aside-2026-03-14-093005.sqlite");
    make(Fixture::TextFile, earlier);
    const QByteArray before = hashOf(m_path), earlierBefore = hashOf(earlier);
    const QDateTime now(QDate(2026, 3, 14), QTime(9, 30, 5));

    SqliteFile file(m_path, historySchema);
    QCOMPARE(file.problem(), SqliteProblem::Damaged);
    QVERIFY(file.canSetAside());
    QVERIFY2(file.setAsideAndStartNew(now), qPrintable(file.error()));
    QVERIFY(file.writable());
    const QString aside = m_dir->filePath("history-set-aside-2026-03-14-093005-2.sqlite");
    QCOMPARE(file.setAsidePath(), aside);
    QCOMPARE(hashOf(aside), before);
    QCOMPARE(hashOf(earlier), earlierBefore);
    QVERIFY(QFile::exists(aside + "-wal"));
    QSqlQuery query(file.database());
    QVERIFY(query.exec("SELECT count(*) FROM answers") && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
    query.finish();
    // A file in use is not put aside.
    QVERIFY(!file.canSetAside());
    QVERIFY(!file.setAsideAndStartNew(now));
    QVERIFY(file.writable());
}

void tst_SqliteFile::setAsideNeverForANewerFile()
{
    make(Fixture::OursNewer, m_path);
    const QByteArray before = hashOf(m_path);
    SqliteFile file(m_path, historySchema);
    QCOMPARE(file.problem(), SqliteProblem::Newer);
    QVERIFY(!file.canSetAside());
    QVERIFY(!file.setAsideAndStartNew());
    QCOMPARE(hashOf(m_path), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{ "history.sqlite" });
}

void tst_SqliteFile::failedStepIsUndone()
{
    // A step that fails halfway leaves the file at its old version, unmarked, rows kept.
    make(Fixture::UnmarkedFirstVersion, m_path);
    QList<QStringList> steps = historySteps;
    steps << QStringList{ "CREATE TABLE extra (a)", "INSERT INTO nowhere VALUES (1)" };
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("A schema step fails .* nowhere"));
    {
        SqliteFile file(m_path, { SqliteKind::StudentHistory, steps, 2 });
        QCOMPARE(file.problem(), SqliteProblem::WriteFailed);
        QVERIFY2(file.error().contains("could not be written (no such table: nowhere)"),
                 qPrintable(file.error()));
    }
    // The first steps are done and kept: the file is ours at version 2.
    QCOMPARE(sql(m_path, { "PRAGMA user_version" }).toInt(), 2);
    QCOMPARE(sql(m_path, { "PRAGMA application_id" }).toLongLong(), SqliteFile::studentHistoryId);
    QCOMPARE(sql(m_path, { "SELECT count(*) FROM sqlite_master WHERE name = 'extra'" }).toInt(), 0);
    QCOMPARE(sql(m_path, { "SELECT count(*) FROM answers" }).toInt(), 1);
}

// The child of readOnlyFolder: opens a history for writing and says what it found.
int openForWriting(const QString &path)
{
    SqliteFile file(path, historySchema);
    QTextStream out(stdout);
    out << int(file.problem()) << '\n';
    QSqlQuery query(file.database());
    if (!query.exec("SELECT count(*) FROM answers") || !query.next()) {
        QTextStream(stderr) << query.lastError().text() << '\n';
        return 1;
    }
    out << "answers " << query.value(0).toInt() << '\n' << file.error() << '\n';
    return 0;
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--open-for-writing")
        return openForWriting(QString::fromLocal8Bit(argv[2]));
    tst_SqliteFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sqlite_file.moc"

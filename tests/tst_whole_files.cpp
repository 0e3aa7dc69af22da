// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassFiles.h"
#include "ClassReport.h"
#include "ClassSamples.h"
#include "ClassStore.h"
#include "Store.h"
#include "WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace trainer;

namespace {

const QDateTime march14 = QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);
const QByteArray earlierFile = "An earlier file of the same name, kept as it was.\n";

// Each file the trainer writes, through the function that writes it.
enum class Written { Result, Assignment, AnswersCsv, ClassReportPdf };

// A file system that takes no more than limit bytes of any file, as a full disk does: writes
// beyond it fail with EFBIG. Only for as long as the object lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit lowered = m_before;
        lowered.rlim_cur = limit;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_before{};
    bool m_set = false;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Answer answerOf(int asked, int answered, qint64 millis)
{
    Answer answer;
    answer.asked = asked;
    answer.answered = attitudes::attitudeAt(answered);
    answer.verdict = attitudes::grade(attitudes::attitudeAt(asked), *answer.answered);
    answer.millis = millis;
    return answer;
}

} // namespace

class tst_WholeFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void writtenWhole_data();
    void writtenWhole();
    void failedWriteLeavesTheOldFile_data();
    void failedWriteLeavesTheOldFile();

private:
    bool write(Written which, const QString &path, QString *error);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Store> m_history;
};

void tst_WholeFiles::initTestCase()
{
    // A write beyond the limit then fails with EFBIG instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void tst_WholeFiles::init()
{
    m_history.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir("out"));
    m_history = std::make_unique<Store>(m_dir->filePath("history.sqlite"));
    QVERIFY2(m_history->available(), qPrintable(m_history->error()));
    const qint64 session = m_history->beginSession(Options{}, march14);
    for (int i = 0; i < 30; ++i)
        QVERIFY(m_history->record(session, answerOf(i % 9, (i * 4) % 9, 900 + 37 * i),
                                  march14.addSecs(i)));
}

bool tst_WholeFiles::write(Written which, const QString &path, QString *error)
{
    switch (which) {
    case Written::Result:
        return ClassFiles::write(
                path,
                samples::result("Anna", "a87ff679-a2f3-471d-8181-8e4f4e4cb7b1",
                                { { 0, 0, 1200 }, { 4, 1, 2500 }, { 8, -1, 10000 } }, march14),
                error);
    case Written::Assignment:
        return ClassFiles::write(path, samples::assignment(), error);
    case Written::AnswersCsv:
        if (m_history->exportCsv(path))
            return true;
        *error = m_history->error();
        return false;
    case Written::ClassReportPdf:
        return ClassReport(ClassFigures{}, "Class 3B", march14).writePdf(path, error);
    }
    return false;
}

void tst_WholeFiles::writtenWhole_data()
{
    QTest::addColumn<Written>("which");
    QTest::addColumn<QByteArray>("starts");

    QTest::addRow("result") << Written::Result << QByteArray("{");
    QTest::addRow("assignment") << Written::Assignment << QByteArray("{");
    QTest::addRow("answers CSV") << Written::AnswersCsv << QByteArray("\"time\",");
    QTest::addRow("class report PDF") << Written::ClassReportPdf << QByteArray("%PDF-");
}

void tst_WholeFiles::writtenWhole()
{
    QFETCH(Written, which);
    QFETCH(QByteArray, starts);
    const QString path = m_dir->filePath("out/file");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100'000, 'x')); // longer than any of them: replaced, not overwritten
    old.close();

    QString error;
    QVERIFY2(write(which, path, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    const QByteArray written = bytesOf(path);
    QVERIFY2(written.startsWith(starts), written.left(40).constData());
    QVERIFY(!written.contains("xxxx"));
    QCOMPARE(QDir(m_dir->filePath("out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{ "file" });
}

void tst_WholeFiles::failedWriteLeavesTheOldFile_data()
{
    QTest::addColumn<Written>("which");
    QTest::addColumn<bool>("midway"); // else no byte fits

    const std::pair<const char *, Written> files[] = {
        { "result", Written::Result },
        { "assignment", Written::Assignment },
        { "answers CSV", Written::AnswersCsv },
        { "class report PDF", Written::ClassReportPdf },
    };
    for (const auto &[name, which] : files) {
        QTest::addRow("%s, nothing fits", name) << which << false;
        QTest::addRow("%s, half fits", name) << which << true;
    }
}

void tst_WholeFiles::failedWriteLeavesTheOldFile()
{
    QFETCH(Written, which);
    QFETCH(bool, midway);
    // What the file would hold, measured on a disk with room.
    QString error;
    const QString measured = m_dir->filePath("measured");
    QVERIFY2(write(which, measured, &error), qPrintable(error));
    const qint64 size = QFileInfo(measured).size();
    QVERIFY(size > 2 * earlierFile.size());

    const QString path = m_dir->filePath("out/file");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(earlierFile);
    old.close();

    bool written = false;
    bool limited = false;
    {
        const FileSizeLimit full(midway ? rlim_t(size / 2) : rlim_t(0));
        limited = full.isSet();
        if (limited)
            written = write(which, path, &error);
    }
    QVERIFY2(limited, "the file size limit could not be lowered");
    QVERIFY(!written);
    QCOMPARE(error,
             QString("The file %1 could not be written (File too large): nothing was written, and "
                     "a file of that name already there is unchanged.")
                     .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(bytesOf(path), earlierFile);
    // No temporary file stays behind.
    QCOMPARE(QDir(m_dir->filePath("out")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{ "file" });
    // The history is no worse for it.
    if (which == Written::AnswersCsv)
        QVERIFY(m_history->available());
}

QTEST_MAIN(tst_WholeFiles)
#include "tst_whole_files.moc"

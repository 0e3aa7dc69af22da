// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassReport.h"
#include "ClassSamples.h"
#include "ClassStore.h"
#include "FileChecks.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace trainer;

namespace {

// Both times are noon UTC. The two Exam 2 results finish at march16 and one hour later, so
// progress by day puts them on the same day.
const QDateTime march14 = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
const QDateTime march16 = QDateTime(QDate(2026, 3, 16), QTime(12, 0), Qt::UTC);

// Exam 2 has a pass mark of 75. annaSecond's 4 of 4 passes. annaEarlyEnd's 1 of 2 (50%) does not,
// so this exam reports two attempts and a best of 100.
Assignment secondExam()
{
    Assignment exam = samples::assignment("c4ca4238-a0b9-4382-8dcc-509a6f75849b");
    exam.title = "Exam 2: again";
    exam.passPercent = 75;
    return exam;
}

// Anna passes the first exam (2 of 4) and, at the second try, the second; Ben fails the first.
// clang-format off
const Result annaFirst = samples::result("Anna", "a87ff679-a2f3-471d-8181-8e4f4e4cb7b1",
        { { 0, 0, 1200 }, { 4, 1, 2500 }, { 8, -1, 10000 }, { 2, 2, 2000 } }, march14);
// All four answers match what was asked, so the figures count it as 100%. It also adds the two
// right answers to attitude 8 that, with the earlier timed-out one, make 2 of 3 with a median of
// 1000 ms (900 and 1100).
const Result annaSecond = samples::result("Anna", "e4da3b7f-bbce-4345-9777-2b0674a318d5",
        { { 8, 8, 900 }, { 8, 8, 1100 }, { 4, 4, 1500 }, { 0, 0, 800 } }, march16, secondExam());
// Only two answers: attitude 1 right and attitude 5 answered as 3. That gives 50% of the answers
// it holds and is the only answer at attitude 5.
const Result annaEarlyEnd = samples::result("Anna", "1679091c-5a88-4faf-afb5-e6087eb1b2dc",
        { { 1, 1, 700 }, { 5, 3, 1900 } }, march16.addSecs(3600), secondExam());
// Only the answer at attitude 4 matches. The answer at attitude 2 has none (-1), so Ben scores 1
// of 4 (25%), and that attitude has no median time.
const Result benFirst = samples::result("Ben", "8f14e45f-ceea-467f-a0e6-8e0f4b3c9b22",
        { { 0, 1, 3000 }, { 4, 4, 1000 }, { 8, 6, 4000 }, { 2, -1, 10000 } }, march14);
// clang-format on

// The class history as it lies on the disk: the file and its log (the log's index changes
// with every read and is left out).
QByteArray historyHash(const QString &path)
{
    // Both files are hashed one after the other, so a write that reached only the log still
    // changes the result.
    return hashOf(path) + hashOf(path + "-wal");
}

// The value at the JSON path is replaced and the object is signed again, so the checksum holds and
// only the value itself can make the file fail.
QByteArray forged(const Result &result, const QStringList &path, const QJsonValue &value)
{
    const QJsonObject file = samples::objectOf(ClassFiles::toJson(result));
    return samples::signedAgain(samples::withValue(file, path, value).toObject());
}

using Status = ImportOutcome::Status;

// The results above are written by hand, not posed from their assignment's seed: these tests
// are of the figures, and take them unchecked.
constexpr ClassStore::Checking byHand = ClassStore::Checking::Off;

} // namespace

// Every slot works in its own temporary directory. The class history and the result files are
// written there and vanish with it.
class tst_ClassStore : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function, so no test sees another's class history or
    // files.
    void init();
    void classHistoryIsMarked();
    void figuresOfTwoStudents();
    void studentsInNameOrder();
    void choiceAtAnotherHeading();
    void instrumentPickedScoresButReadsNoAttitude();
    void sameResultTwice();
    void sameIdOtherContent();
    void hostileImport_data();
    void hostileImport();
    void failedImportIsUndone();
    void readOnlyHistory();
    void report();
    void reportOverSeveralPages();

private:
    // On a failed write this only warns and still returns the path. The import that follows then
    // reports the trouble with its own outcome.
    QString writeResult(const Result &result, const QString &name);
    // Imports Anna's first result, the history that most tests start from.
    bool importAnnaFirst(ClassStore &store);
    // Writes the bytes as given, unsigned and unchecked, for files that must not read as results.
    QString writeBytes(const QByteArray &bytes, const QString &name);

    // Held by pointer so init can replace it. The old directory is removed with its contents when
    // it is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only a path: init does not create the file. The first ClassStore opened read-write creates
    // it.
    QString m_path;
};

void tst_ClassStore::init()
{
    // Replacing the pointer destroys the previous test's QTemporaryDir before the new one is in
    // use.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("class-history.sqlite");
}

QString tst_ClassStore::writeResult(const Result &result, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QString error;
    if (!ClassFiles::write(path, result, &error))
        qWarning() << error;
    return path;
}

bool tst_ClassStore::importAnnaFirst(ClassStore &store)
{
    const ImportOutcome outcome = store.importFile(writeResult(annaFirst, "anna.quorb-result"));
    // The outcome's message is logged, so a failing QVERIFY on the returned bool still shows why.
    if (outcome.status != Status::Imported)
        qWarning() << outcome.message;
    return outcome.status == Status::Imported;
}

QString tst_ClassStore::writeBytes(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    // A short write counts as a failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning() << file.errorString();
    return path;
}

void tst_ClassStore::classHistoryIsMarked()
{
    {
        // Creates an empty class history so the next block can open the same file as another kind.
        ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
        QVERIFY2(store.file().writable(), qPrintable(store.file().error()));
    }
    {
        SqliteFile asStudentHistory(
                m_path, { SqliteKind::StudentHistory, { { "CREATE TABLE a (x)" } }, 0 });
        // Opening the class history as a student history is refused as OtherKind.
        QCOMPARE(asStudentHistory.problem(), SqliteProblem::OtherKind);
    }
    // A student's history where the class history belongs is left as it is.
    const QString student = m_dir->filePath("history.sqlite");
    {
        SqliteFile history(student,
                           { SqliteKind::StudentHistory, { { "CREATE TABLE a (x)" } }, 0 });
        QVERIFY(history.writable());
    }
    const QByteArray before = hashOf(student);
    // A student history opened as a class history must not be converted or written. The hash taken
    // before and compared after checks this to the byte.
    ClassStore store(student, SqliteFile::Access::ReadWrite, byHand);
    QCOMPARE(store.file().problem(), SqliteProblem::OtherKind);
    QVERIFY2(store.file().error().contains("is a student's history, not a class history"),
             qPrintable(store.file().error()));
    // The import is refused up front, because the store's file has a problem.
    QCOMPARE(store.importFile(writeResult(annaFirst, "anna.quorb-result")).status, Status::Refused);
    QCOMPARE(hashOf(student), before);
}

void tst_ClassStore::figuresOfTwoStudents()
{
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    // One outcome comes back per path, in the order given. Ben's is at index 1.
    const QList<ImportOutcome> outcomes = store.importFiles(
            { writeResult(annaFirst, "a1.quorb-result"), writeResult(benFirst, "b1.quorb-result"),
              writeResult(annaSecond, "a2.quorb-result"),
              writeResult(annaEarlyEnd, "a3.quorb-result") });
    QCOMPARE(outcomes.size(), 4);
    for (const ImportOutcome &outcome : outcomes)
        QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.message));
    QVERIFY2(outcomes[1].message.contains("The result of Ben for \u201cExam 1: the outside "
                                          "view\u201d is imported"),
             qPrintable(outcomes[1].message));
    QCOMPARE(store.resultCount(), 4);
    // 14 answers: 4 + 4 + 2 for Anna and 4 for Ben.
    QCOMPARE(store.answerCount(), 14);

    const QList<StudentFigures> students = store.students();
    QCOMPARE(students.size(), 2);
    // Students come back sorted by name, so Anna is first.
    const StudentFigures &anna = students[0], &ben = students[1];
    QCOMPARE(anna.student, "Anna");
    // Anna: NUTL right twice (1.2 s, 0.8 s), NLWL once of two, NDTR twice of three (one timed
    // out), NUTR right, NUWL right, NLTR taken for NLTL.
    QCOMPARE(anna.attitudes[0].answers, 2);
    QCOMPARE(anna.attitudes[0].right, 2);
    // Attitude 0 was answered in 1200 ms and 800 ms; the median of two is their mean, 1000.
    QCOMPARE(anna.attitudes[0].medianMillis, 1000);
    QCOMPARE(anna.attitudes[4].right, 1);
    // Attitude 4: the wrong 2500 ms and the right 1500 ms give 1 right of 2, with a median of
    // 2000.
    QCOMPARE(anna.attitudes[4].medianMillis, 2000);
    QCOMPARE(anna.attitudes[8].answers, 3);
    QCOMPARE(anna.attitudes[8].right, 2);
    QCOMPARE(anna.attitudes[8].medianMillis, 1000); // the timed-out one has no time
    QCOMPARE(anna.attitudes[5].right, 0);
    QCOMPARE(anna.attitudes[6].answers, 0);
    // An attitude never asked has no percent at all, not 0%, so it cannot rank as weakest.
    QVERIFY(!anna.attitudes[6].percent());
    QCOMPARE(anna.all.answers, 10);
    QCOMPARE(anna.all.right, 7);
    // 7 right of 10: 2 from the first exam, 4 from the second and 1 from the early end.
    QCOMPARE(*anna.all.percent(), 70.0);
    QCOMPARE(ben.student, "Ben");
    QCOMPARE(ben.all.right, 1);
    QCOMPARE(ben.attitudes[2].answers, 1);
    // Ben's only answer at attitude 2 timed out, so there is no time to take a median of.
    QVERIFY(!ben.attitudes[2].medianMillis);

    // The class: NLTR never right; NUTR and NDTR half right (NUTR the slower); NLWL and NUTL
    // two of three (NLWL the slower); NUWL always right.
    QList<int> order;
    for (const RankedAttitude &ranked : store.weakestAttitudes())
        order << ranked.attitude;
    // Class figures: attitude 5 is 0 of 1, attitude 2 is 1 of 2, attitude 8 is 2 of 4, attitude 4
    // is 2 of 3, attitude 0 is 2 of 3, and attitude 1 is 1 of 1. Equal percentages are ordered
    // slower first: 2 (2000 ms) comes before 8, and 4 (1500 ms) before 0 (1200 ms). Attitudes
    // never asked do not appear.
    QCOMPARE(order, (QList<int>{ 5, 2, 8, 4, 0, 1 }));
    QCOMPARE(store.weakestAttitudes()[1].figures.percent(), 50.0);
    // Attitude 2's only timed answer is Anna's 2000 ms.
    QCOMPARE(store.weakestAttitudes()[1].figures.medianMillis, 2000);

    // One point per result: Anna's 50%, 100% and 50% in finish order, and Ben's single 25%.
    const QList<StudentProgress> byResult = store.progress(ClassStore::ProgressBy::Result);
    QCOMPARE(byResult.size(), 2);
    QCOMPARE(byResult[0].student, "Anna");
    QCOMPARE(byResult[0].points.size(), 3);
    QCOMPARE(byResult[0].points[0].percent(), 50.0);
    QCOMPARE(byResult[0].points[0].day, QDate(2026, 3, 14));
    QCOMPARE(byResult[0].points[1].percent(), 100.0);
    QCOMPARE(byResult[0].points[1].title, "Exam 2: again");
    QCOMPARE(byResult[0].points[2].percent(), 50.0);
    QCOMPARE(byResult[1].points.size(), 1);
    QCOMPARE(byResult[1].points[0].percent(), 25.0);
    // Counted by day, Anna's two March 16 results join into one point: 6 questions (4 + 2) with 5
    // right (4 + 1).
    const QList<StudentProgress> byDay = store.progress(ClassStore::ProgressBy::Day);
    QCOMPARE(byDay[0].points.size(), 2);
    QCOMPARE(byDay[0].points[1].day, QDate(2026, 3, 16));
    QCOMPARE(byDay[0].points[1].questions, 6);
    QCOMPARE(byDay[0].points[1].allRight, 5);

    // One entry per student and assignment, not per result, so Anna's two Exam 2 results make one
    // entry.
    const QList<PassFigures> passes = store.passes();
    QCOMPARE(passes.size(), 3);
    QCOMPARE(passes[0].title, "Exam 1: the outside view");
    QCOMPARE(passes[0].student, "Anna");
    QVERIFY(passes[0].passed);
    QCOMPARE(passes[1].student, "Ben");
    QVERIFY(!passes[1].passed);
    QCOMPARE(passes[1].bestPercent, 25.0);
    QCOMPARE(passes[2].title, "Exam 2: again");
    QCOMPARE(passes[2].attempts, 2);
    QVERIFY(passes[2].passed); // the second attempt passes; the one ended early does not
    QCOMPARE(passes[2].bestPercent, 100.0);

    // What was imported is there after reopening.
    const ClassFigures before = store.figures();
    // A second store on the same file, opened while the first is still open, must see everything
    // imported.
    ClassStore again(m_path, SqliteFile::Access::ReadWrite, byHand);
    QCOMPARE(again.figures().students.size(), before.students.size());
    QCOMPARE(again.resultCount(), 4);
}

// Instruments to view offers the attitude asked again at another heading: taken, it is wrong
// although the attitude taken is the one asked.
void tst_ClassStore::choiceAtAnotherHeading()
{
    // Two answers at attitude 3. The loop below turns them into choice questions whose right
    // choice is index 0.
    Result result = samples::result("Cleo", newFileId(), { { 3, 3, 1500 }, { 3, 3, 2500 } });
    for (qsizetype i = 0; i < result.answers.size(); ++i) {
        ResultAnswer &answer = result.answers[i];
        answer.kind = QuestionKind::InstrumentsToView;
        answer.choices = { 3, 5, 3, 1 };
        answer.rightChoice = 0;
        // Choice 2 shows attitude 3 again at another heading, so the second answer picks the
        // attitude asked yet is wrong.
        answer.chosen = int(i) * 2; // the right one, then the same attitude turned
    }
    // The summary is worked out again from the edited answers, so the file's totals agree with
    // them.
    result.summary = summarize(result.answers, result.assignment);
    QCOMPARE(result.summary.allRight, 1);
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    const ImportOutcome outcome = store.importFile(writeResult(result, "cleo.quorb-result"));
    QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.message));
    const QList<StudentFigures> students = store.students();
    QCOMPARE(students.size(), 1);
    QCOMPARE(students[0].attitudes[3].answers, 2);
    // Per attitude, only the first answer counts as right, although both chose attitude 3.
    QCOMPARE(students[0].attitudes[3].right, 1);
    QCOMPARE(store.weakestAttitudes().at(0).figures.right, 1);
}

// Set work of the instrument that disagrees: its picks make the result's score and pass mark,
// and stay out of the figures by attitude, which count attitudes read.
void tst_ClassStore::instrumentPickedScoresButReadsNoAttitude()
{
    Assignment set = samples::assignment();
    set.kind = QuestionKind::OddInstrument;
    // Two questions with a pass mark of 50: one right pick of the two is enough to pass.
    set.length = 2;
    set.passPercent = 50;
    Result odd = samples::result("Dana", newFileId(), { { 3, -1, 1500 }, { 6, -1, 2500 } },
                                 QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC), set);
    // The chosen index equals the right one, so this pick is right, while the second (5 against 0)
    // is wrong.
    odd.answers[0].rightChoice = 1;
    odd.answers[0].chosen = 1; // the stuck attitude indicator, found
    odd.answers[1].rightChoice = 0;
    odd.answers[1].chosen = 5;
    odd.summary = summarize(odd.answers, odd.assignment);
    QCOMPARE(odd.summary.allRight, 1);
    QVERIFY(odd.summary.passed);
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QList<ImportOutcome> outcomes = store.importFiles(
            { writeResult(odd, "dana.quorb-result"),
              writeResult(samples::result("Dana", newFileId(), { { 3, 3, 1000 } }),
                          "dana2.quorb-result") });
    for (const ImportOutcome &outcome : outcomes)
        QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.message));
    // The store keeps all three answers: the two picks and the later attitude answer.
    QCOMPARE(store.answerCount(), 3);
    const QList<StudentFigures> students = store.students();
    QCOMPARE(students.size(), 1);
    // The picks read no attitude, so the per-attitude figures hold only the one answer at attitude
    // 3.
    QCOMPARE(students[0].all.answers, 1); // the attitude read, not the two picks
    QCOMPARE(students[0].attitudes[3].answers, 1);
    QCOMPARE(students[0].attitudes[6].answers, 0);
    QCOMPARE(store.weakestAttitudes().size(), 1);
    const QList<PassFigures> passes = store.passes();
    // The pass figure still comes from the picks: 1 of 2, exactly 50%, meets the mark.
    QVERIFY(std::any_of(passes.begin(), passes.end(), [](const PassFigures &pass) {
        return pass.passed && pass.bestPercent == 50.0;
    }));
}

void tst_ClassStore::studentsInNameOrder()
{
    // The order of the user's language, here French, where É sorts with E.
    const QLocale before;
    // The default locale is switched to French so that É sorts with E.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The guard puts the default locale back even when a QCOMPARE below returns early, so later
    // tests are not sorted in French.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QStringList paths;
    // Each file name is taken from the count of paths written so far (0 to 3), so the names stay
    // distinct whatever the student is called.
    for (const char *name : { "Pilot 10", "pilot 2", "Pilot 1", "Émile" })
        paths << writeResult(samples::result(name, newFileId(), { { 0, 0, 1000 } }),
                             QString("%1.quorb-result").arg(paths.size()));
    store.importFiles(paths);
    QStringList names;
    for (const StudentFigures &student : store.students())
        names << student.student;
    // The expected order ignores case and reads digits as numbers: "pilot 2" comes before "Pilot
    // 10", and "Émile" comes first.
    QCOMPARE(names, (QStringList{ "Émile", "Pilot 1", "pilot 2", "Pilot 10" }));
}

void tst_ClassStore::sameResultTwice()
{
    const QString first = writeResult(annaFirst, "anna.quorb-result");
    const QString copy = m_dir->filePath("anna (copy).quorb-result");
    // The copy has the same bytes under another name, so only its content can show it is the same
    // result.
    QVERIFY(QFile::copy(first, copy));
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QCOMPARE(store.importFile(first).status, Status::Imported);
    // Hashed after the first import, so any write by the repeated imports shows up as a change.
    const QByteArray before = historyHash(m_path);

    const QList<ImportOutcome> again = store.importFiles({ first, copy });
    for (const ImportOutcome &outcome : again) {
        QCOMPARE(outcome.status, Status::AlreadyImported);
        QVERIFY2(outcome.message.contains("was imported already on")
                         && outcome.message.contains("it is counted once"),
                 qPrintable(outcome.message));
    }
    // Each outcome names its own file, in native separators, so the copy's message names the copy.
    QVERIFY(again[1].message.contains(QDir::toNativeSeparators(copy)));
    QCOMPARE(store.resultCount(), 1);
    QCOMPARE(store.answerCount(), 4);
    QCOMPARE(historyHash(m_path), before);

    // Twice in one batch into a new class history: the first counts.
    ClassStore fresh(m_dir->filePath("other.sqlite"), SqliteFile::Access::ReadWrite, byHand);
    // The copy comes first in the batch, so it is the one imported, and the original is reported
    // as already imported.
    const QList<ImportOutcome> batch = fresh.importFiles({ copy, first });
    QCOMPARE(batch[0].status, Status::Imported);
    QCOMPARE(batch[1].status, Status::AlreadyImported);
    QCOMPARE(fresh.resultCount(), 1);
}

void tst_ClassStore::sameIdOtherContent()
{
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QVERIFY(importAnnaFirst(store));
    const QByteArray before = historyHash(m_path);
    Result changed = annaFirst;
    // Answer 2 was asked at attitude 8 and had no answer. Setting it to 8 turns a timeout into a
    // right answer under the same id.
    changed.answers[2].answered = 8;
    changed.summary = summarize(changed.answers, changed.assignment);
    const ImportOutcome outcome =
            store.importFile(writeResult(changed, "anna-changed.quorb-result"));
    // A known id with other content is refused, not counted again or replaced, and the hash shows
    // nothing was written.
    QCOMPARE(outcome.status, Status::Refused);
    QVERIFY2(outcome.message.contains("carries the id of a result imported on"),
             qPrintable(outcome.message));
    QCOMPARE(store.answerCount(), 4);
    QCOMPARE(historyHash(m_path), before);
}

void tst_ClassStore::hostileImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The size the file is grown to after writing; 0 leaves the bytes as written.
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<FileProblem>("problem");

    const QByteArray json = ClassFiles::toJson(benFirst);
    const auto row = [](const char *name, const QByteArray &bytes, FileProblem problem) {
        // Every named row keeps the written bytes as the file's whole content.
        QTest::addRow("%s", name) << bytes << qint64(0) << problem;
    };
    // Cutting the last 40 bytes leaves JSON that ends before its closing brackets.
    row("truncated", json.left(json.size() - 40), FileProblem::Truncated);
    // An empty file grown to 1 << 30 bytes (1,073,741,824), so the size check is met without
    // writing a gigabyte.
    QTest::addRow("1 GB") << QByteArray() << (qint64(1) << 30) << FileProblem::TooLarge;
    // 100,000 nested arrays make a well-formed document deep enough to be refused before it is
    // read in full.
    row("nested 100,000 deep", QByteArray(100'000, '[') + QByteArray(100'000, ']'),
        FileProblem::TooDeep);
    row("wrong version", forged(benFirst, { "version" }, 7), FileProblem::NewerVersion);
    // Attitude indices run from 0 to 8, so 9 is one past the last. The file is signed again, so
    // only the value is at fault.
    row("value out of range", forged(benFirst, { "answers", "0", "asked" }, 9),
        FileProblem::BadValue);
    row("name with control characters", forged(benFirst, { "student" }, "Ben\r\nAnna"),
        FileProblem::BadName);
    row("unknown kind", forged(benFirst, { "assignment", "kind" }, "radar"),
        FileProblem::UnknownKind);
    // The name is changed without signing again, so the stored checksum no longer matches.
    row("bad checksum", QByteArray(json).replace("\"Ben\"", "\"Bob\""), FileProblem::BadChecksum);
    row("not JSON", "PK\x03\x04 a zip archive", FileProblem::NotJson);
    // A well-formed signed file of the other format, an assignment, offered as a result.
    row("an assignment", ClassFiles::toJson(samples::assignment()), FileProblem::WrongFormat);
}

void tst_ClassStore::hostileImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(FileProblem, problem);

    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QVERIFY(importAnnaFirst(store));
    const QByteArray before = historyHash(m_path);
    const QString path = writeBytes(bytes, "hostile.quorb-result");
    // Grown with resize rather than written, so the file holds only the size.
    if (sparseSize > 0) {
        QFile file(path);
        QVERIFY(file.resize(sparseSize));
    }
    // In a batch between two good files: only the hostile one is left out.
    const QString good = writeResult(benFirst, "ben.quorb-result");
    const QList<ImportOutcome> outcomes = store.importFiles({ path, good });
    QCOMPARE(outcomes[0].status, Status::Refused);
    QCOMPARE(outcomes[0].fileProblem, problem);
    QVERIFY2(outcomes[0].message.contains(QDir::toNativeSeparators(path)),
             qPrintable(outcomes[0].message));
    QCOMPARE(outcomes[1].status, Status::Imported);
    // Anna's earlier result and Ben's count; the hostile file adds nothing.
    QCOMPARE(store.resultCount(), 2);
    QCOMPARE(store.answerCount(), 8);
    // Alone, the hostile file leaves the class history as it was, to the byte.
    const QByteArray withBen = historyHash(m_path);
    // Ben's import must have changed the file, so the unchanged hash that follows really shows
    // that the lone refusal wrote nothing.
    QVERIFY(withBen != before);
    QCOMPARE(store.importFile(path).status, Status::Refused);
    QCOMPARE(historyHash(m_path), withBen);
    QCOMPARE(store.students().size(), 2);
}

void tst_ClassStore::failedImportIsUndone()
{
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    QVERIFY(importAnnaFirst(store));
    // The disk gives out at the third answer of the next result.
    QSqlQuery query(store.file().database());
    // Positions start at 0, so the insert of the third answer aborts after two answers of the
    // result were already written.
    QVERIFY(query.exec("CREATE TRIGGER trouble BEFORE INSERT ON answers WHEN NEW.position = 2 "
                       "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    const QString ben = writeResult(benFirst, "ben.quorb-result");
    const ImportOutcome outcome = store.importFile(ben);
    QCOMPARE(outcome.status, Status::Refused);
    QVERIFY2(outcome.message.contains("could not be imported (disk trouble); the class history "
                                      "is unchanged"),
             qPrintable(outcome.message));
    // Counts are back to Anna's result alone, so the partial insert and the result row went back
    // together.
    QCOMPARE(store.resultCount(), 1);
    QCOMPARE(store.answerCount(), 4);
    // With the trigger gone, the same file must import in full, 4 more answers.
    QVERIFY(query.exec("DROP TRIGGER trouble"));
    // Nothing of it was kept, so it is not "already imported" either.
    QCOMPARE(store.importFile(ben).status, Status::Imported);
    QCOMPARE(store.answerCount(), 8);
}

void tst_ClassStore::readOnlyHistory()
{
    {
        // Closed at the end of the block, so the file is complete on disk before it is hashed.
        ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
        QVERIFY(importAnnaFirst(store));
    }
    const QByteArray before = historyHash(m_path);
    ClassStore store(m_path, SqliteFile::Access::ReadOnly);
    QVERIFY(store.file().readable());
    // Reading works on a read-only store; only the import below is refused.
    QCOMPARE(store.students().size(), 1);
    const ImportOutcome outcome = store.importFile(writeResult(benFirst, "ben.quorb-result"));
    QCOMPARE(outcome.status, Status::Refused);
    QVERIFY2(outcome.message.contains("open for reading only"), qPrintable(outcome.message));
    QCOMPARE(historyHash(m_path), before);

    // A class history that is missing is not made by reading it.
    ClassStore missing(m_dir->filePath("none.sqlite"), SqliteFile::Access::ReadOnly);
    // Opening a missing file read-only reports Missing and counts zero rather than creating an
    // empty history.
    QCOMPARE(missing.file().problem(), SqliteProblem::Missing);
    QCOMPARE(missing.resultCount(), 0);
    QVERIFY2(missing.error().contains("does not exist"), qPrintable(missing.error()));
    QVERIFY(!QFile::exists(m_dir->filePath("none.sqlite")));
}

void tst_ClassStore::report()
{
    ClassStore store(m_path, SqliteFile::Access::ReadWrite, byHand);
    // Ben's result and Anna's first and second results, without the early end: Anna's column of
    // all attitudes is 6 of 8 (75%) and Ben's is 1 of 4 (25%).
    store.importFiles({ writeResult(annaFirst, "a1.quorb-result"),
                        writeResult(benFirst, "b1.quorb-result"),
                        writeResult(annaSecond, "a2.quorb-result") });
    const ClassReport report(store.figures(), "Class 3B", march16);
    QCOMPARE(report.pageCount(), 1);
    // 1190 pixels wide, twice the page's points according to the cell estimate below.
    const QImage page = report.pageImage(0, 1190);
    QCOMPARE(page.width(), 1190);
    // Setting the variable saves the rendered page as a PNG to look at.
    if (qEnvironmentVariableIsSet("QUORB_CLASS_REPORT_PNG"))
        page.save(qEnvironmentVariable("QUORB_CLASS_REPORT_PNG"));
    // Cells are coloured by their accuracy: Anna's 6 of 8 and Ben's 1 of 4 in the column of
    // all attitudes, colours the legend does not show.
    const auto area = [&](const QColor &colour) {
        // Counts pixels of exactly one colour, so anti-aliased edges do not count and the areas
        // stay below the cells' full size.
        qint64 pixels = 0;
        for (int y = 0; y < page.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            pixels += std::count(line, line + page.width(), colour.rgb());
        }
        return pixels;
    };
    // About 2700 pixels; more than half of it in a colour means at least one cell is filled with
    // it.
    const qint64 cell = 60 * 45; // about a cell at twice the page's points
    QVERIFY2(area(ClassReport::colourOf(75)) > cell / 2,
             qPrintable(QString::number(area(ClassReport::colourOf(75)))));
    QVERIFY(area(ClassReport::colourOf(25)) > cell / 2);
    // No figure on the page falls on the colour of 33%, so any pixel in it would be a colour the
    // figures do not give.
    QCOMPARE(area(ClassReport::colourOf(33)), 0);
    // Text on the page: dark pixels, not only colour.
    QVERIFY(area(QColor(0x20, 0x20, 0x20)) > 1000);

    const QString pdf = m_dir->filePath("class.pdf");
    QString error;
    // The PDF is written from the same report whose page was just drawn.
    QVERIFY2(report.writePdf(pdf, &error), qPrintable(error));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The newline keeps "/Type /Pages" of the page tree out of the count, leaving one per page.
    QCOMPARE(bytes.count("/Type /Page\n"), 1);
    // A folder that does not exist makes writePdf return false with a message.
    QVERIFY(!report.writePdf(m_dir->filePath("no/such/folder/class.pdf"), &error));
    QVERIFY2(error.contains("could not be written"), qPrintable(error));
}

void tst_ClassStore::reportOverSeveralPages()
{
    ClassFigures figures;
    // 40 students, too many rows for a single page.
    for (int i = 0; i < 40; ++i) {
        StudentFigures student;
        // Zero-padded numbers ("Student 01" to "Student 40"), so the names sort in number order.
        student.student = QString("Student %1").arg(i + 1, 2, 10, QChar('0'));
        student.all = { 10, i % 11, 1500 };
        figures.students << student;
    }
    for (int i = 0; i < 30; ++i)
        figures.passes << PassFigures{ "id", "Exam", figures.students[i].student, 1, i % 2 == 0,
                                       50,   march14 };
    const ClassReport report(figures, "A large class", march16);
    // The student table and the pass table together fill three pages.
    QCOMPARE(report.pageCount(), 3);
    // The last page holds the end of the pass table; a page past the end is blank.
    const QImage last = report.pageImage(2, 595);
    QVERIFY(last.pixelColor(0, 0) == Qt::white);
    // Some pixel with a gray level under 100 shows that text was drawn on the last page.
    QVERIFY(std::any_of(reinterpret_cast<const QRgb *>(last.constBits()),
                        reinterpret_cast<const QRgb *>(last.constBits())
                                + last.width() * last.height(),
                        [](QRgb pixel) { return qGray(pixel) < 100; }));
    // Index 3 is one past the last page; the image is still returned, all white.
    const QImage past = report.pageImage(3, 595);
    QVERIFY(std::all_of(reinterpret_cast<const QRgb *>(past.constBits()),
                        reinterpret_cast<const QRgb *>(past.constBits())
                                + past.width() * past.height(),
                        [](QRgb pixel) { return pixel == QColor(Qt::white).rgb(); }));
    const QString pdf = m_dir->filePath("large.pdf");
    QString error;
    QVERIFY2(report.writePdf(pdf, &error), qPrintable(error));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF has as many page objects as pageCount gives.
    QCOMPARE(file.readAll().count("/Type /Page\n"), 3);
}

// QTEST_MAIN builds a QGuiApplication, so the report can draw text into images.
QTEST_MAIN(tst_ClassStore)

#include "tst_class_store.moc"

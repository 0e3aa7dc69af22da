// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// A class record the instructor can trust: results taken as a student's trainer takes them,
// then edited and signed again as a forger would; each forgery kept apart with its reason,
// the class's figures as they were. And the class history's step to keeping assignments.

#include "ClassFiles.h"
#include "ClassStore.h"
#include "FileChecks.h"
#include "ResultCheck.h"
#include "TrainingController.h"

#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace trainer;

namespace {

using Status = ImportOutcome::Status;
using Forgery = std::function<void(Result &)>;

Assignment tenQuestions(QuestionKind kind = QuestionKind::OutsideView)
{
    Assignment set;
    set.id = "6512bd43-d9ca-4e5b-8a5e-2b6b1f5c3a10";
    set.title = "Exam 3: ten questions";
    set.instructor = "J. Martin";
    set.kind = kind;
    set.level = 2;
    set.length = 10;
    set.timeLimitSeconds = 10;
    set.passPercent = 80;
    set.seed = 0x9e37'79b9'7f4a'7c15ULL;
    return set;
}

// Every fact of the figures that a result counted would move.
QString figuresText(ClassStore &store)
{
    const ClassFigures figures = store.figures();
    QStringList text{ QString::number(figures.results), QString::number(figures.answers) };
    for (const StudentFigures &student : figures.students)
        text << QString("%1 %2/%3")
                        .arg(student.student)
                        .arg(student.all.right)
                        .arg(student.all.answers);
    for (const PassFigures &pass : figures.passes)
        text << QString("%1 %2 %3 %4 %5")
                        .arg(pass.student, pass.assignmentId)
                        .arg(pass.attempts)
                        .arg(pass.passed)
                        .arg(pass.bestPercent);
    for (const StudentProgress &student : store.progress(ClassStore::ProgressBy::Result))
        text << QString("%1 %2").arg(student.student).arg(student.points.size());
    return text.join(u'|');
}

} // namespace

class tst_ClassTrust : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void realResultCounted_data();
    void realResultCounted();
    void forgeryKeptApart_data();
    void forgeryKeptApart();
    void setElsewhereCountedOnceItsAssignmentComes();
    void assignmentFileImported();
    void versionOneBroughtUpToDate();
    void newerHistoryRefused();

private:
    // A result as the student's trainer writes it: the work taken question by question
    // through the controller, the first `right` answers right and the others wrong.
    Result taken(const Assignment &set, const QString &student, int right);
    QString fileOf(const Result &result, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    qint64 m_now = 0;
};

void tst_ClassTrust::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("class-history.sqlite");
}

Result tst_ClassTrust::taken(const Assignment &set, const QString &student, int right)
{
    TrainingController controller(
            nullptr, [this] { return m_now; },
            [] {
                return std::pair{ QSize(160, 120), QSize(80, 60) };
            });
    controller.beginAssignment(set, false);
    controller.next(); // an exam goes on to the next question by itself
    for (int i = 0; i < set.length; ++i) {
        const Question question = controller.session()->question();
        m_now += 1200 + 100 * i;
        const bool rightOne = i < right;
        if (offersChoices(question.kind)) {
            controller.choose(rightOne ? question.rightChoice
                                       : (question.rightChoice + 1) % int(question.choices.size()));
        } else if (picksInstrument(question.kind)) {
            constexpr int instruments = 6;
            controller.choose(rightOne ? question.rightChoice
                                       : (question.rightChoice + 1) % instruments);
        } else {
            const int asked = attitudes::indexOf(question.attitude);
            controller.answer(attitudes::attitudeAt(rightOne ? asked : (asked + 1) % 9));
        }
    }
    return controller.takeResult(student);
}

QString tst_ClassTrust::fileOf(const Result &result, const QString &name)
{
    // Signed with the trainer's own checksum, as a forger who read the sources would.
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ClassFiles::toJson(result)) < 0)
        qFatal("%s", qPrintable(file.errorString()));
    return path;
}

void tst_ClassTrust::realResultCounted_data()
{
    QTest::addColumn<Assignment>("set");
    QTest::addRow("instruments to view") << tenQuestions(QuestionKind::InstrumentsToView);
    QTest::addRow("the instrument that disagrees") << tenQuestions(QuestionKind::OddInstrument);
    // The instrument-comprehension exam: two instruments, then the six, in one piece of work.
    Assignment inParts = tenQuestions(QuestionKind::PanelToView);
    const AptitudeExam format = AptitudeExam::instrumentComprehension();
    inParts.length = format.items;
    inParts.parts = format.parts;
    inParts.timeLimitScope = TimeLimitScope::WholeExam;
    inParts.timeLimitSeconds = format.totalSeconds;
    QTest::addRow("an exam in two parts") << inParts;
}

// A real result, a tenth of it right, counted as the fail it is.
void tst_ClassTrust::realResultCounted()
{
    QFETCH(Assignment, set);
    ClassStore store(m_path);
    const QDateTime setAt = QDateTime::currentDateTimeUtc().addSecs(-600);
    const ImportOutcome recorded = store.recordAssignment(set, true, setAt, "here");
    QVERIFY2(recorded.status == Status::Imported, qPrintable(recorded.message));
    const Result result = taken(set, "Anna", set.length / 10);
    QCOMPARE(result.summary.allRight, set.length / 10);
    const ImportOutcome outcome = store.importFile(fileOf(result, "anna.quorb-result"));
    QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.message));
    QCOMPARE(store.resultCount(), 1);
    QCOMPARE(store.answerCount(), set.length);
    const QList<PassFigures> passes = store.passes();
    QCOMPARE(passes.size(), 1);
    QVERIFY(!passes[0].passed);
    QCOMPARE(passes[0].bestPercent, 10.0);
    QVERIFY(store.apart().isEmpty());
}

void tst_ClassTrust::forgeryKeptApart_data()
{
    QTest::addColumn<Forgery>("forge");
    QTest::addColumn<QString>("reason");

    // Each edit as a forger makes it, the summary worked out again so that the file reads.
    const auto row = [](const char *name, Forgery edit, const char *reason) {
        QTest::addRow("%s", name) << Forgery([edit](Result &result) {
            edit(result);
            result.summary = summarize(result.answers, result.assignment);
        }) << QString(reason);
    };
    row(
            "length 1, its one answer right",
            [](Result &r) {
                r.assignment.length = 1;
                r.answers = r.answers.mid(0, 1);
            },
            "another number of questions");
    row(
            "pass mark 0", [](Result &r) { r.assignment.passPercent = 0; }, "another pass mark");
    row(
            "all answers right: the questions made the answers",
            [](Result &r) {
                for (ResultAnswer &answer : r.answers)
                    answer.asked = answer.answered.value_or(answer.asked);
            },
            "the answers do not match the questions of the assignment");
    row(
            "finished in 9999",
            [](Result &r) { r.finished = QDateTime(QDate(9999, 12, 31), QTime(12, 0), Qt::UTC); },
            "finished in the future");
    row(
            "finished in 1900",
            [](Result &r) {
                r.finished = QDateTime(QDate(1900, 1, 1), QTime(12, 0), Qt::UTC);
                for (ResultAnswer &answer : r.answers)
                    answer.at = r.finished;
            },
            "finished before the work was set");
    row(
            "another level",
            [](Result &r) {
                r.assignment.level = 5;
                for (ResultAnswer &answer : r.answers)
                    answer.level = 5;
            },
            "another level");
    row(
            "another kind",
            [](Result &r) {
                r.assignment.kind = QuestionKind::ReadInstrument;
                for (ResultAnswer &answer : r.answers)
                    answer.kind = QuestionKind::ReadInstrument;
            },
            "another kind of question");
    row(
            "answers not from the seed",
            [](Result &r) {
                for (ResultAnswer &answer : r.answers)
                    answer.sceneSeed += 1;
            },
            "the answers do not match the questions of the assignment");
    row(
            "an answer after its time limit", [](Result &r) { r.answers[9].millis = 10'001; },
            "after its time limit");
    row(
            "a copy under a fresh id", [](Result &r) { r.id = newFileId(); },
            "a copy of a result imported on");
    row(
            "an assignment not set here",
            [](Result &r) {
                r.assignment.id = newFileId();
                r.assignment.title = "Exam 3: ten questions";
            },
            "set elsewhere");
}

void tst_ClassTrust::forgeryKeptApart()
{
    QFETCH(Forgery, forge);
    QFETCH(QString, reason);

    const Assignment set = tenQuestions();
    ClassStore store(m_path);
    QCOMPARE(store.recordAssignment(set, true, QDateTime::currentDateTimeUtc().addSecs(-60), "here")
                     .status,
             Status::Imported);
    const Result real = taken(set, "Ben", 1);
    QCOMPARE(store.importFile(fileOf(real, "ben.quorb-result")).status, Status::Imported);
    const QString before = figuresText(store);

    Result forged = real;
    if (!reason.startsWith("a copy"))
        forged.id = newFileId();
    forge(forged);
    FileError error;
    const QString path = fileOf(forged, "ben-forged.quorb-result");
    QVERIFY2(ClassFiles::readResult(path, &error), qPrintable(error.message)); // it reads
    const ImportOutcome outcome = store.importFile(path);
    QCOMPARE(outcome.status, Status::KeptApart);
    QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
    QVERIFY2(outcome.message.contains("is kept apart and not counted"),
             qPrintable(outcome.message));
    QCOMPARE(figuresText(store), before);
    const QList<ApartResult> apart = store.apart();
    QCOMPARE(apart.size(), 1);
    QCOMPARE(apart[0].reason, outcome.reason);
    QCOMPARE(apart[0].setElsewhere, reason == "set elsewhere");
    // Imported again, it stays apart, and says so.
    const ImportOutcome again = store.importFile(path);
    QCOMPARE(again.status, Status::AlreadyImported);
    QVERIFY2(again.message.contains("is kept apart: " + outcome.reason), qPrintable(again.message));
    QCOMPARE(figuresText(store), before);
    // Kept apart after reopening as well.
    ClassStore reopened(m_path);
    QCOMPARE(figuresText(reopened), before);
    QCOMPARE(reopened.apart().size(), 1);
}

void tst_ClassTrust::setElsewhereCountedOnceItsAssignmentComes()
{
    const Assignment set = tenQuestions();
    const QString result = fileOf(taken(set, "Cleo", 9), "cleo.quorb-result");
    ClassStore store(m_path);
    QCOMPARE(store.importFile(result).status, Status::KeptApart);
    QCOMPARE(store.resultCount(), 0);
    QString error;
    const QString assignment = m_dir->filePath("exam.quorb-assignment");
    QVERIFY2(ClassFiles::write(assignment, set, &error), qPrintable(error));
    // The file was written before the result was taken: backdate it as an instructor's would be.
    QFile file(assignment);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1),
                             QFileDevice::FileModificationTime));
    file.close();
    const QList<ImportOutcome> outcomes = store.importFiles({ result, assignment });
    QCOMPARE(outcomes[0].status, Status::Imported); // the assignment first
    QVERIFY2(outcomes[1].status == Status::Imported, qPrintable(outcomes[1].message));
    QCOMPARE(store.resultCount(), 1);
    QVERIFY(store.apart().isEmpty());
    QCOMPARE(store.passes().at(0).passed, true);
    QCOMPARE(store.importFile(result).status, Status::AlreadyImported);
}

void tst_ClassTrust::assignmentFileImported()
{
    const Assignment set = tenQuestions();
    QString error;
    const QString path = m_dir->filePath("exam.quorb-assignment");
    QVERIFY2(ClassFiles::write(path, set, &error), qPrintable(error));
    ClassStore store(m_path);
    QCOMPARE(store.importFile(path).status, Status::Imported);
    QCOMPARE(store.importFile(path).status, Status::AlreadyImported);
    const std::optional<RecordedAssignment> kept = store.assignmentOf(set.id);
    QVERIFY(kept);
    QCOMPARE(kept->assignment, set);
    QVERIFY(!kept->setHere);
    // Another assignment under the same id is left out, in words.
    Assignment other = set;
    other.passPercent = 10;
    QVERIFY(ClassFiles::write(path, other, &error));
    const ImportOutcome outcome = store.importFile(path);
    QCOMPARE(outcome.status, Status::Refused);
    QVERIFY2(outcome.message.contains("but not its content"), qPrintable(outcome.message));
    QCOMPARE(store.assignmentOf(set.id)->assignment, set);
    QCOMPARE(store.assignmentCount(), 1);
}

void tst_ClassTrust::versionOneBroughtUpToDate()
{
    // A class history as the first version wrote it, with one result in it.
    {
        SqliteFile first(m_path,
                         { SqliteKind::ClassHistory, ClassStore::schema().steps.mid(0, 1), 0 });
        QVERIFY2(first.writable(), qPrintable(first.error()));
        QCOMPARE(first.version(), 1);
        QSqlQuery insert(first.database());
        QVERIFY(insert.exec(
                "INSERT INTO results VALUES (1, 'r1', 'x', 'Dana', 'a1', 'Exam 1', 'J. Martin', 0,"
                " 1, 2, 0, 0, 50, '7', '2026-03-14T10:00:00.000Z', 2, 2, 1, 1, 0, 1500, 1,"
                " '2026-03-15T10:00:00.000Z', 'dana.quorb-result')"));
        QVERIFY(insert.exec("INSERT INTO answers VALUES (1, 1, 0, 0, 1, 4, 4, '', NULL, NULL, 1,"
                            " '11', 1500, '2026-03-14T09:59:00.000Z'), (2, 1, 1, 0, 1, 0, 1, '',"
                            " NULL, NULL, 0, '12', 1500, '2026-03-14T10:00:00.000Z')"));
    }
    ClassStore store(m_path);
    QVERIFY2(store.file().writable(), qPrintable(store.file().error()));
    QCOMPARE(store.file().version(), ClassStore::schemaVersion);
    // Read as before: the result kept before assignments were is counted as it was.
    QCOMPARE(store.resultCount(), 1);
    QCOMPARE(store.answerCount(), 2);
    QCOMPARE(store.students().at(0).all.right, 1);
    QCOMPARE(store.assignmentCount(), 0);
    QVERIFY(store.apart().isEmpty());
    QCOMPARE(store.recordAssignment(tenQuestions(), true, QDateTime::currentDateTimeUtc(), "here")
                     .status,
             Status::Imported);
}

void tst_ClassTrust::newerHistoryRefused()
{
    {
        ClassStore store(m_path);
        QVERIFY(store.file().writable());
        QSqlQuery raise(store.file().database());
        QVERIFY(raise.exec(QString("PRAGMA user_version = %1").arg(ClassStore::schemaVersion + 1)));
    }
    const QByteArray before = hashOf(m_path);
    ClassStore store(m_path);
    QCOMPARE(store.file().problem(), SqliteProblem::Newer);
    QVERIFY2(store.file().error().contains("newer"), qPrintable(store.file().error()));
    const ImportOutcome outcome =
            store.recordAssignment(tenQuestions(), true, QDateTime::currentDateTimeUtc(), "here");
    QCOMPARE(outcome.status, Status::Refused);
    QVERIFY(!outcome.message.isEmpty());
    QCOMPARE(hashOf(m_path), before);
}

QTEST_MAIN(tst_ClassTrust)
#include "tst_class_trust.moc"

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
#include <QSqlError>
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
    void ownQuestionsPerStudent_data();
    void ownQuestionsPerStudent();
    void setElsewhereCountedOnceItsAssignmentComes();
    void assignmentFileImported();
    void versionOneBroughtUpToDate();
    void versionTwoBroughtUpToDate();
    void namesMergedAndKept();
    void versionThreeBroughtUpToDate();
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
    controller.beginAssignment(set, student, false);
    controller.next(); // an exam goes on to the next question by itself, practice when told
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
        if (controller.session()->givesFeedback())
            controller.next(); // practice waits for the student after its feedback
    }
    return controller.takeResult();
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
    Assignment own = tenQuestions(QuestionKind::ViewToInstrument);
    own.oneSetForAll = false;
    QTest::addRow("each student their own questions") << own;
    Assignment practice = tenQuestions(QuestionKind::OutsideView);
    practice.mode = WorkMode::Practice;
    practice.goalMillis = 5000;
    practice.scoreShown = false;
    QTest::addRow("practice, a goal of 5 s, the score hidden") << practice;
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
    // The student's own questions come from the name in the result.
    row(
            "the name changed after the fact", [](Result &r) { r.student = "Benjamin"; },
            "the answers do not match the questions of the assignment");
    row(
            "one set for all, where each student had their own",
            [](Result &r) { r.assignment.oneSetForAll = true; }, "another choice of questions");
    row(
            "taken as practice", [](Result &r) { r.assignment.mode = WorkMode::Practice; },
            "taken as practice or exam");
    row(
            "the score hidden", [](Result &r) { r.assignment.scoreShown = false; },
            "shows its score where the assignment does not");
    row(
            "a goal of 10 s", [](Result &r) { r.assignment.goalMillis = 10'000; },
            "another goal per answer");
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

    Assignment set = tenQuestions();
    set.oneSetForAll = false; // each student their own questions, as work is set by default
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

void tst_ClassTrust::ownQuestionsPerStudent_data()
{
    QTest::addColumn<bool>("oneSetForAll");
    QTest::addRow("each student their own") << false;
    QTest::addRow("one set for every student") << true;
}

// Two students take the same work: their own questions where it sets them, of the same kind
// and level, or the very same ones; each result checks against the assignment.
void tst_ClassTrust::ownQuestionsPerStudent()
{
    QFETCH(bool, oneSetForAll);
    Assignment set = tenQuestions(QuestionKind::InstrumentsToView);
    set.oneSetForAll = oneSetForAll;
    ClassStore store(m_path);
    QCOMPARE(store.recordAssignment(set, true, QDateTime::currentDateTimeUtc().addSecs(-60), "here")
                     .status,
             Status::Imported);
    // The second name is the first in its decomposed spelling and a third another name.
    const QStringList names{ "Zoë Lind", "Zoe\u0308 Lind", "Ben Okafor" };
    QList<QList<quint64>> seeds;
    QList<QList<int>> asked;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Result result = taken(set, names[i], 5);
        QList<quint64> resultSeeds;
        QList<int> resultAsked;
        for (const ResultAnswer &answer : result.answers) {
            QCOMPARE(answer.kind, set.kind);
            QCOMPARE(answer.level, set.level);
            resultSeeds << answer.sceneSeed;
            resultAsked << answer.asked;
        }
        seeds << resultSeeds;
        asked << resultAsked;
        if (i == 1)
            continue; // the first student again, in another spelling
        const ImportOutcome outcome =
                store.importFile(fileOf(result, QString("student%1.quorb-result").arg(i)));
        QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.reason + outcome.message));
    }
    QCOMPARE(seeds[1], seeds[0]); // one name in two spellings: one set of questions
    QCOMPARE(seeds[2] == seeds[0], oneSetForAll);
    QCOMPARE(asked[2] == asked[0], oneSetForAll);
    QCOMPARE(store.resultCount(), 2);
    QVERIFY(store.apart().isEmpty());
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

// A class history of the second version, with an assignment in it: the assignment is read as
// it was set (one set for all, the score shown, an exam, 3 s), and its results still check.
void tst_ClassTrust::versionTwoBroughtUpToDate()
{
    const Assignment set = tenQuestions();
    {
        SqliteFile second(m_path,
                          { SqliteKind::ClassHistory, ClassStore::schema().steps.mid(0, 2), 0 });
        QVERIFY2(second.writable(), qPrintable(second.error()));
        QCOMPARE(second.version(), 2);
        QSqlQuery insert(second.database());
        QVERIFY2(insert.exec(QString("INSERT INTO assignments VALUES (1, '%1', '%2', '%3',"
                                     " 'outside-view', 2, 10, 10, 0, 80, '%4',"
                                     " '2026-03-14T10:00:00.000Z', 1, '2026-03-14T10:00:00.000Z',"
                                     " 'here', '')")
                                     .arg(set.id, set.title, set.instructor)
                                     .arg(set.seed)),
                 qPrintable(insert.lastError().text()));
    }
    ClassStore store(m_path);
    QVERIFY2(store.file().writable(), qPrintable(store.file().error()));
    QCOMPARE(store.file().version(), ClassStore::schemaVersion);
    const std::optional<RecordedAssignment> kept = store.assignmentOf(set.id);
    QVERIFY(kept);
    QCOMPARE(kept->assignment, set);
    QVERIFY(kept->assignment.oneSetForAll);
    QVERIFY(kept->assignment.scoreShown);
    QCOMPARE(kept->assignment.mode, WorkMode::Exam);
    QCOMPARE(kept->assignment.goalMillis, 3000);
    const ImportOutcome outcome = store.importResult(taken(set, "Dana", 8), "dana.quorb-result");
    QVERIFY2(outcome.status == Status::Imported, qPrintable(outcome.reason + outcome.message));
}

// One student who came in under two names, one with a Cyrillic letter: merged, the results of
// both count under one, the merge read back from the class history, a later result under the
// other name filed with them; each result still checked under the name it carries.
void tst_ClassTrust::namesMergedAndKept()
{
    Assignment set = tenQuestions();
    set.oneSetForAll = false;
    const QString cyrillic = QString(QChar(0x0410)) + "nna Kowalska";
    const QDateTime mergedAt(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    {
        ClassStore store(m_path);
        QCOMPARE(store.recordAssignment(set, true, QDateTime::currentDateTimeUtc().addSecs(-60),
                                        "here")
                         .status,
                 Status::Imported);
        QCOMPARE(store.importResult(taken(set, "Anna Kowalska", 9), "a1").status, Status::Imported);
        QCOMPARE(store.importResult(taken(set, cyrillic, 3), "a2").status, Status::Imported);
        QCOMPARE(store.students().size(), 2);
        QString why;
        QVERIFY(!store.mergeStudents("Anna Kowalska", "Anna Kowalska", &why));
        QVERIFY2(why.contains("Two different names"), qPrintable(why));
        QVERIFY2(store.mergeStudents(cyrillic, "Anna Kowalska", &why, mergedAt), qPrintable(why));
        // Merged back the other way, the two would count under neither.
        QVERIFY(!store.mergeStudents("Anna Kowalska", cyrillic, &why));
        QVERIFY2(why.contains("is merged into"), qPrintable(why));
    }
    ClassStore store(m_path);
    const QList<NameMerge> merges = store.merges();
    QCOMPARE(merges, (QList<NameMerge>{ { cyrillic, "Anna Kowalska", mergedAt } }));
    QCOMPARE(store.students().size(), 1);
    QCOMPARE(store.students().at(0).student, "Anna Kowalska");
    QCOMPARE(store.students().at(0).all.answers, 20);
    QCOMPARE(store.passes().at(0).attempts, 2);
    QVERIFY(store.passes().at(0).passed);
    // Later, under the other name: checked as written, counted under the one kept.
    const ImportOutcome later = store.importResult(taken(set, cyrillic, 5), "a3");
    QVERIFY2(later.status == Status::Imported, qPrintable(later.reason + later.message));
    QCOMPARE(store.students().size(), 1);
    QCOMPARE(store.passes().at(0).attempts, 3);
    QSqlQuery written(store.file().database());
    QVERIFY(written.exec("SELECT written_student, student FROM results ORDER BY id"));
    QStringList names;
    while (written.next())
        names << written.value(0).toString() + " > " + written.value(1).toString();
    QCOMPARE(names,
             (QStringList{ "Anna Kowalska > Anna Kowalska", cyrillic + " > Anna Kowalska",
                           cyrillic + " > Anna Kowalska" }));
    // A third name merged into the first goes where the first went.
    QString why;
    QCOMPARE(store.importResult(taken(set, "A. Kowalska", 2), "a4").status, Status::Imported);
    QVERIFY(store.mergeStudents("Anna Kowalska", "A. Kowalska", &why, mergedAt.addDays(1)));
    QCOMPARE(store.students().size(), 1);
    QCOMPARE(store.students().at(0).student, "A. Kowalska");
    QCOMPARE(store.merges().at(0).into, "A. Kowalska");
}

// A class history of the third version, with a result in it: the result keeps the name it was
// written with, and no name is merged.
void tst_ClassTrust::versionThreeBroughtUpToDate()
{
    {
        SqliteFile third(m_path,
                         { SqliteKind::ClassHistory, ClassStore::schema().steps.mid(0, 3), 0 });
        QVERIFY2(third.writable(), qPrintable(third.error()));
        QCOMPARE(third.version(), 3);
        QSqlQuery insert(third.database());
        QVERIFY2(insert.exec("INSERT INTO results (id, result, checksum, student, assignment,"
                             " title, instructor, kind, level, length, time_limit, time_scope,"
                             " pass_percent, seed, finished, questions, pitch_right, bank_right,"
                             " all_right, unanswered, median_millis, passed, imported, source)"
                             " VALUES (1, 'r1', 'x', 'Dana', 'a1', 'Exam 1', 'J. Martin', 0, 1, 2,"
                             " 0, 0, 50, '7', '2026-03-14T10:00:00.000Z', 2, 2, 1, 1, 0, 1500, 1,"
                             " '2026-03-15T10:00:00.000Z', 'dana.quorb-result')"),
                 qPrintable(insert.lastError().text()));
    }
    ClassStore store(m_path);
    QVERIFY2(store.file().writable(), qPrintable(store.file().error()));
    QCOMPARE(store.file().version(), ClassStore::schemaVersion);
    QCOMPARE(store.resultCount(), 1);
    QVERIFY(store.merges().isEmpty());
    QSqlQuery written(store.file().database());
    QVERIFY(written.exec("SELECT written_student FROM results"));
    QVERIFY(written.next());
    QCOMPARE(written.value(0).toString(), "Dana");
    QString why;
    QVERIFY2(store.mergeStudents("Dana", "Dana Ek", &why), qPrintable(why));
    QCOMPARE(store.passes().at(0).student, "Dana Ek");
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

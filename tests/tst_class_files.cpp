// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassFiles.h"
#include "ResultCheck.h"
#include "ClassSamples.h"
#include "NameLikeness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <sys/stat.h>

using namespace trainer;

namespace {

// A result of every kind of answer: right, pitch wrong, timed out, and one picked among choices.
Result mixedResult()
{
    Result result = samples::result("Anna Lind", "3d8f9a3e-1c47-4b0e-9d2a-5f6e7a8b9c0d",
                                    { { 0, 0, 1200 }, { 4, 1, 2500 }, { 8, -1, 10000 } });
    ResultAnswer choice = result.answers.back();
    choice.kind = QuestionKind::ViewToInstrument;
    choice.asked = 5;
    choice.answered = 5;
    choice.choices = { 2, 5, 7, 0 };
    choice.rightChoice = 1;
    choice.chosen = 1;
    choice.millis = 3100;
    result.answers << choice;
    result.summary = summarize(result.answers, result.assignment);
    return result;
}

// Set work of the instrument that disagrees: one picked right (the vertical speed indicator,
// failed), one wrong (the altimeter for the airspeed indicator), one unanswered.
Result oddResult()
{
    Assignment set = samples::assignment();
    set.kind = QuestionKind::OddInstrument;
    Result result = samples::result("Anna Lind", "5b1e2c3d-4f5a-4b6c-8d7e-9f0a1b2c3d4e",
                                    { { 0, -1, 2000 }, { 4, -1, 4000 }, { 8, -1, 10000 } },
                                    QDateTime(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC), set);
    result.answers[0].rightChoice = 5;
    result.answers[0].chosen = 5;
    result.answers[1].rightChoice = 0;
    result.answers[1].chosen = 2;
    result.answers[2].rightChoice = 1;
    result.summary = summarize(result.answers, result.assignment);
    return result;
}

QByteArray forgedOdd(const QStringList &path, const QJsonValue &value)
{
    return samples::signedAgain(
            samples::withValue(samples::objectOf(ClassFiles::toJson(oddResult())), path, value)
                    .toObject());
}

QByteArray resultJson()
{
    return ClassFiles::toJson(mixedResult());
}

// The result's file with one value changed and signed again, as a forger would.
QByteArray forged(const QStringList &path, const QJsonValue &value)
{
    return samples::signedAgain(
            samples::withValue(samples::objectOf(resultJson()), path, value).toObject());
}

QByteArray forgedAssignment(const QStringList &path, const QJsonValue &value)
{
    const QJsonObject file = samples::objectOf(ClassFiles::toJson(samples::assignment()));
    return samples::signedAgain(samples::withValue(file, path, value).toObject());
}

QByteArray nested(int depth, bool objects)
{
    QByteArray text;
    if (!objects)
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + QByteArray(depth, '}');
}

// A JSON list nested depth deep, as a value.
QJsonValue deepList(int depth)
{
    return QJsonDocument::fromJson(nested(depth, false)).array();
}

constexpr qint64 oneGigabyte = qint64(1) << 30;

// Answers as the samples take them: (asked, answered or -1, millis).
using Answers = QList<std::array<int, 3>>;

} // namespace

class tst_ClassFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void fileLooksAsDocumented();
    void hostileFile_data();
    void hostileFile();
    void unreadable();
    void writeRefusesBadValues();
    void studentName_data();
    void studentName();
    void namesToTellApart_data();
    void namesToTellApart();
    void summary_data();
    void summary();
    void turnedHeadingIsWrong();
    void suggestedFileName();
    void oddInstrumentRoundTrip();
    void workSettingsRoundTrip_data();
    void workSettingsRoundTrip();
    void versionOneAssignmentReadAsSet();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ClassFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ClassFiles::roundTrip()
{
    const QString assignmentPath = m_dir->filePath("exam.quorb-assignment");
    const QString resultPath = m_dir->filePath("anna.quorb-result");
    QString error;
    Assignment assignment = samples::assignment();
    assignment.kind = QuestionKind::InstrumentsToView;
    assignment.timeLimitScope = TimeLimitScope::WholeExam;
    assignment.timeLimitSeconds = 3600;
    QVERIFY2(ClassFiles::write(assignmentPath, assignment, &error), qPrintable(error));
    QVERIFY2(ClassFiles::write(resultPath, mixedResult(), &error), qPrintable(error));

    FileError readError;
    const auto read = ClassFiles::readAssignment(assignmentPath, &readError);
    QVERIFY2(read, qPrintable(readError.message));
    QVERIFY(readError.ok());
    QCOMPARE(*read, assignment);
    QCOMPARE(read->seed, 18'000'000'000'000'000'123ULL); // not rounded through a double
    // An exam in parts keeps them, in their order; one of a kind writes none.
    QVERIFY(!samples::objectOf(ClassFiles::toJson(assignment)).contains("parts"));
    Assignment inParts = assignment;
    inParts.kind = QuestionKind::PanelToView;
    inParts.parts = { { QuestionKind::TwoInstrumentsToView, 3 }, { QuestionKind::PanelToView, 1 } };
    QVERIFY2(ClassFiles::write(assignmentPath, inParts, &error), qPrintable(error));
    const auto readInParts = ClassFiles::readAssignment(assignmentPath, &readError);
    QVERIFY2(readInParts, qPrintable(readError.message));
    QCOMPARE(*readInParts, inParts);
    const auto result = ClassFiles::readResult(resultPath, &readError);
    QVERIFY2(result, qPrintable(readError.message));
    QCOMPARE(*result, mixedResult());
    // The same result gives the same text, and so the same checksum.
    QCOMPARE(ClassFiles::toJson(*result), ClassFiles::toJson(mixedResult()));
    QCOMPARE(ClassFiles::checksumOf(*result),
             samples::objectOf(ClassFiles::toJson(*result))["checksum"].toString());
}

// The instrument that disagrees goes and comes back as picked: no attitude, the pick and the
// failed one in the panel's order, right or wrong whole.
void tst_ClassFiles::oddInstrumentRoundTrip()
{
    const QString path = m_dir->filePath("odd.quorb-result");
    QString error;
    QVERIFY2(ClassFiles::write(path, oddResult(), &error), qPrintable(error));
    FileError readError;
    const auto result = ClassFiles::readResult(path, &readError);
    QVERIFY2(result, qPrintable(readError.message));
    QCOMPARE(*result, oddResult());
    QVERIFY(result->answers[0].right());
    QVERIFY(!result->answers[1].right());
    QVERIFY(!result->answers[2].right());
    QCOMPARE(result->summary.allRight, 1);
    QCOMPARE(result->summary.unanswered, 1);
    QCOMPARE(result->summary.medianMillis.value_or(-1), 3000);
    QCOMPARE(result->summary.pitchRight, 0);
    const QJsonObject file = samples::objectOf(ClassFiles::toJson(*result));
    const QJsonObject first = file["answers"].toArray()[0].toObject();
    QCOMPARE(first["kind"].toString(), "odd-instrument");
    QVERIFY(first["answered"].isNull());
    QCOMPARE(first["chosen"].toInt(), 5);
    QCOMPARE(first["rightChoice"].toInt(), 5);
}

void tst_ClassFiles::workSettingsRoundTrip_data()
{
    QTest::addColumn<Assignment>("set");
    QTest::addColumn<int>("version");
    const Assignment plain = samples::assignment();
    QTest::addRow("as before: version 1") << plain << 1;
    Assignment own = plain;
    own.oneSetForAll = false;
    QTest::addRow("each student their own questions") << own << 2;
    Assignment hidden = plain;
    hidden.scoreShown = false;
    QTest::addRow("the score for the instructor only") << hidden << 2;
    Assignment practice = plain;
    practice.mode = WorkMode::Practice;
    QTest::addRow("practice") << practice << 2;
    Assignment goal = plain;
    goal.goalMillis = 4500;
    QTest::addRow("a goal of 4.5 s") << goal << 2;
}

// Each setting of how the work is taken goes and comes back, in an assignment and in a
// result's copy of it; a file that needs none of them stays one an older trainer reads.
void tst_ClassFiles::workSettingsRoundTrip()
{
    QFETCH(Assignment, set);
    QFETCH(int, version);
    const QByteArray json = ClassFiles::toJson(set);
    QCOMPARE(samples::objectOf(json)["version"].toInt(), version);
    QCOMPARE(samples::objectOf(json).contains("mode"), version == 2);
    FileError error;
    const auto read = ClassFiles::parseAssignment(json, "exam", &error);
    QVERIFY2(read, qPrintable(error.message));
    QCOMPARE(*read, set);
    Result result = mixedResult();
    result.assignment = set;
    result.summary = summarize(result.answers, set);
    const QByteArray resultJson = ClassFiles::toJson(result);
    QCOMPARE(samples::objectOf(resultJson)["version"].toInt(), version);
    const auto readResult = ClassFiles::parseResult(resultJson, "anna", &error);
    QVERIFY2(readResult, qPrintable(error.message));
    QCOMPARE(readResult->assignment, set);
}

// A file written before there were these settings, as that trainer wrote it: one set of
// questions for all, the score shown, an exam, the goal of 3 s.
void tst_ClassFiles::versionOneAssignmentReadAsSet()
{
    const QByteArray written = samples::signedAgain(samples::objectOf(R"({
        "format": "quorb-assignment", "version": 1,
        "id": "8f14e45f-ceea-467f-a0e6-8e0f4b3c9b21", "title": "Exam 1", "instructor": "J. Martin",
        "kind": "outside-view", "level": 2, "length": 10, "timeLimitSeconds": 0,
        "timeLimitScope": "question", "passPercent": 80, "seed": "42"})"));
    FileError error;
    const auto read = ClassFiles::parseAssignment(written, "exam", &error);
    QVERIFY2(read, qPrintable(error.message));
    QVERIFY(read->oneSetForAll);
    QVERIFY(read->scoreShown);
    QCOMPARE(read->mode, WorkMode::Exam);
    QCOMPARE(read->goalMillis, 3000);
    QCOMPARE(read->seed, 42u);
    // Its questions are the ones that trainer posed to every student: from the seed alone.
    QCOMPARE(questionSeedOf(*read, "Anna"), 42u);
    QCOMPARE(questionSeedOf(*read, "Ben"), 42u);
}

void tst_ClassFiles::fileLooksAsDocumented()
{
    const QJsonObject file = samples::objectOf(resultJson());
    QCOMPARE(file["format"].toString(), "quorb-result");
    QCOMPARE(file["version"].toInt(), 1);
    QCOMPARE(file["checksum"].toString().size(), 64);
    QCOMPARE(file["student"].toString(), "Anna Lind");
    const QJsonArray answers = file["answers"].toArray();
    QCOMPARE(answers.size(), 4);
    QCOMPARE(answers[0]["kind"].toString(), "outside-view");
    QCOMPARE(answers[0]["sceneSeed"].toString(), "1000000007");
    QCOMPARE(answers[0]["at"].toString(), "2026-03-14T09:30:00.000Z");
    QVERIFY(answers[2]["answered"].isNull());
    QCOMPARE(answers[3]["kind"].toString(), "view-to-instrument");
    QCOMPARE(answers[3]["choices"].toArray(), (QJsonArray{ 2, 5, 7, 0 }));
    QCOMPARE(answers[3]["rightChoice"].toInt(), 1);
    QCOMPARE(answers[3]["chosen"].toInt(), 1);
    QVERIFY(!answers[0].toObject().contains("chosen"));
    const QJsonObject summary = file["summary"].toObject();
    QCOMPARE(summary["allRight"].toInt(), 2);
    QCOMPARE(summary["unanswered"].toInt(), 1);
    QCOMPARE(summary["medianMillis"].toInt(), 2500);
    QCOMPARE(summary["passed"].toBool(), true); // 2 of 4 at a pass mark of 50 %
    QCOMPARE(file["assignment"]["seed"].toString(), "18000000000000000123");
    QCOMPARE(file["assignment"]["kind"].toString(), "outside-view");
    QCOMPARE(samples::objectOf(ClassFiles::toJson(samples::assignment()))["format"].toString(),
             "quorb-assignment");
}

void tst_ClassFiles::hostileFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize"); // a sparse file of this size instead of the bytes
    QTest::addColumn<bool>("asAssignment");
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<QString>("words");

    const QByteArray json = resultJson();
    const auto row = [](const char *name, const QByteArray &bytes, FileProblem problem,
                        const QString &words, bool asAssignment = false) {
        QTest::addRow("%s", name) << bytes << qint64(0) << asAssignment << problem << words;
    };
    const QString range = "cannot be used: ";

    row("empty", {}, FileProblem::Empty, "is empty");
    row("truncated", json.left(json.size() / 2), FileProblem::Truncated, "is cut short");
    row("truncated in a string", json.left(json.indexOf("Anna") + 2), FileProblem::Truncated,
        "is cut short");
    QTest::addRow("1 GB, sparse") << QByteArray() << oneGigabyte << false << FileProblem::TooLarge
                                  << "is too large (1.00 GiB) to be a Quorb file: it is refused "
                                     "unread";
    row("nested 100,000 deep, lists", nested(100'000, false), FileProblem::TooDeep,
        "is nested too deeply");
    row("nested 100,000 deep, objects", nested(100'000, true), FileProblem::TooDeep,
        "is nested too deeply");
    row("nested 1,000 deep where a name belongs", forged({ "student" }, deepList(1000)),
        FileProblem::BadValue, range + "\u201cstudent\u201d is missing or is not text");
    row("not JSON", "time,shown,answer\n", FileProblem::NotJson,
        "is not a Quorb file: it is not JSON");
    row("a picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), FileProblem::NotJson,
        "is not JSON");
    row("another program's JSON", R"({"name": "settings", "volume": 3})", FileProblem::NotOurs,
        "is not a Quorb result");
    row("a list at the top", "[1, 2, 3]", FileProblem::NotOurs, "is not a Quorb result");
    row("an assignment read as a result", ClassFiles::toJson(samples::assignment()),
        FileProblem::WrongFormat, "is an assignment, not a result");
    row("a result read as an assignment", json, FileProblem::WrongFormat,
        "is a result, not an assignment", true);
    row("newer version", forged({ "version" }, 3), FileProblem::NewerVersion,
        "was written by a newer Quorb Trainer (format version 3");
    row("version 0", forged({ "version" }, 0), FileProblem::BadValue,
        "its version is not one of ours");
    row("version as text", forged({ "version" }, "1"), FileProblem::BadValue,
        "its version is not one of ours");
    row("bad checksum", QByteArray(json).replace("\"asked\": 4", "\"asked\": 5"),
        FileProblem::BadChecksum, "is damaged: its content does not match its checksum");
    QJsonObject unsigned_ = samples::objectOf(json);
    unsigned_.remove("checksum");
    row("no checksum", QJsonDocument(unsigned_).toJson(), FileProblem::BadChecksum, "is damaged");
    row("unknown kind, assignment", forgedAssignment({ "kind" }, "hologram"),
        FileProblem::UnknownKind,
        "sets a kind of question this trainer does not know (\u201chologram\u201d)", true);
    row("unknown kind, answer", forged({ "answers", "1", "kind" }, "hologram"),
        FileProblem::UnknownKind, "does not know (\u201chologram\u201d)");
    row("level out of range", forged({ "assignment", "level" }, 9), FileProblem::BadValue,
        range + "\u201clevel\u201d of the assignment is 9, outside 1 to 5");
    row("level not whole", forged({ "assignment", "level" }, 2.5), FileProblem::BadValue,
        "\u201clevel\u201d of the assignment is missing or is not a whole number");
    row("attitude out of range", forged({ "answers", "1", "asked" }, 12), FileProblem::BadValue,
        "\u201casked\u201d of answer 2 is 12, outside 0 to 8");
    row("answer out of range", forged({ "answers", "0", "answered" }, -1), FileProblem::BadValue,
        "\u201canswered\u201d of answer 1 is -1, outside 0 to 8");
    row("negative time", forged({ "answers", "0", "millis" }, -5), FileProblem::BadValue,
        "\u201cmillis\u201d of answer 1 is -5");
    row("time taken missing", forged({ "answers", "0", "millis" }, QJsonValue::Undefined),
        FileProblem::BadValue, "\u201cmillis\u201d of answer 1 is missing");
    row("pass mark over 100", forged({ "assignment", "passPercent" }, 101), FileProblem::BadValue,
        "\u201cpassPercent\u201d of the assignment is 101, outside 0 to 100");
    row("time limit per question too long", forged({ "assignment", "timeLimitSeconds" }, 121),
        FileProblem::BadValue, "\u201ctimeLimitSeconds\u201d of the assignment is 121");
    row("seed beyond 64 bits", forged({ "answers", "0", "sceneSeed" }, "18446744073709551616"),
        FileProblem::BadValue, "\u201csceneSeed\u201d of answer 1 is not a whole number");
    row("seed as a number", forged({ "assignment", "seed" }, 5), FileProblem::BadValue,
        "\u201cseed\u201d of the assignment is missing or is not text");
    row("seed negative", forged({ "assignment", "seed" }, "-1"), FileProblem::BadValue,
        "\u201cseed\u201d of the assignment is not a whole number");
    row("time not a time", forged({ "answers", "0", "at" }, "yesterday"), FileProblem::BadValue,
        "\u201cat\u201d of answer 1 is not a valid time");
    row("an id that is none", forged({ "id" }, "1; DROP TABLE results"), FileProblem::BadValue,
        "\u201cid\u201d is not a valid id");
    row("choices without the answer", forged({ "answers", "3", "choices" }, QJsonArray{ 2, 7, 0 }),
        FileProblem::BadValue, "the choices of answer 4 do not hold both");
    row("right choice another attitude", forged({ "answers", "3", "rightChoice" }, 2),
        FileProblem::BadValue, "the choices of answer 4 do not hold both");
    row("choice taken another attitude", forged({ "answers", "3", "chosen" }, 0),
        FileProblem::BadValue, "the choices of answer 4 do not hold both");
    row("choice taken outside the choices", forged({ "answers", "3", "chosen" }, 4),
        FileProblem::BadValue, "\u201cchosen\u201d of answer 4 is 4, outside 0 to 3");
    row("more than five choices",
        forged({ "answers", "3", "choices" }, QJsonArray{ 2, 5, 7, 0, 1, 3 }),
        FileProblem::BadValue, "holds more than 5 attitudes");
    row("choice taken for a kind without them", forged({ "answers", "0", "chosen" }, 0),
        FileProblem::BadValue, "offers choices, which its kind of question does not");
    row("choices for a kind without them",
        forged({ "answers", "0", "choices" }, QJsonArray{ 0, 1 }), FileProblem::BadValue,
        "offers choices, which its kind of question does not");
    row("an instrument picked beyond the six", forgedOdd({ "answers", "0", "chosen" }, 6),
        FileProblem::BadValue, "\u201cchosen\u201d of answer 1 is 6, outside 0 to 5");
    row("an instrument that cannot fail", forgedOdd({ "answers", "0", "rightChoice" }, 2),
        FileProblem::BadValue,
        "answer 1 picks an instrument but names an attitude, choices or "
        "an instrument that cannot fail");
    row("an instrument picked with an attitude", forgedOdd({ "answers", "1", "answered" }, 4),
        FileProblem::BadValue, "answer 2 picks an instrument but names an attitude");
    row("an instrument picked among choices",
        forgedOdd({ "answers", "1", "choices" }, QJsonArray{ 4, 1 }), FileProblem::BadValue,
        "answer 2 picks an instrument but names an attitude, choices");
    row("more answers than questions", forged({ "assignment", "length" }, 3), FileProblem::BadValue,
        "it holds 4 answers, more than the 3 questions");
    row("summary that does not match", forged({ "summary", "allRight" }, 4), FileProblem::BadValue,
        "its summary does not match its answers");
    row("pass claimed", forged({ "summary", "passed" }, false), FileProblem::BadValue,
        "its summary does not match its answers");
    row("name with a bell", forged({ "student" }, "Eve\a"), FileProblem::BadName,
        range + "the name in \u201cstudent\u201d holds control characters");
    row("name with a line break", forged({ "student" }, "Eve\nAdmin"), FileProblem::BadName,
        "holds control characters");
    row("name with an escape sequence", forged({ "student" }, "Eve\x1b[31m"), FileProblem::BadName,
        "holds control characters");
    row("name that turns text around", forged({ "student" }, "Eve\u202Etxt.exe"),
        FileProblem::BadName, "holds control characters");
    row("name of spaces", forged({ "student" }, "   "), FileProblem::BadName,
        "the name in \u201cstudent\u201d is empty");
    row("name too long", forged({ "student" }, QString(65, u'a')), FileProblem::BadName,
        "is longer than 64 characters");
    row("instructor with a tab", forged({ "assignment", "instructor" }, "J.\tMartin"),
        FileProblem::BadName, "the name in \u201cinstructor\u201d of the assignment holds control");
    const auto part = [](const char *kind, const QJsonValue &items) {
        return QJsonObject{ { "kind", kind }, { "items", items } };
    };
    row("parts short of the length",
        forgedAssignment(
                { "parts" },
                QJsonArray{ part("two-instruments-to-view", 1), part("panel-to-view", 2) }),
        FileProblem::BadValue, "\u201cparts\u201d hold 3 questions, not the length of 4", true);
    row("no parts", forgedAssignment({ "parts" }, QJsonArray{}), FileProblem::BadValue,
        "\u201cparts\u201d hold 0 questions, not the length of 4", true);
    row("parts not a list", forgedAssignment({ "parts" }, "all of them"), FileProblem::BadValue,
        "\u201cparts\u201d is missing or is not a list", true);
    row("a part not a set of values", forgedAssignment({ "parts" }, QJsonArray{ 4 }),
        FileProblem::BadValue, "part 1 is not a set of values", true);
    row("a part of an unknown kind",
        forgedAssignment({ "parts" }, QJsonArray{ part("hologram", 4) }), FileProblem::UnknownKind,
        "(\u201chologram\u201d)", true);
    row("a part of no questions",
        forgedAssignment({ "parts" },
                         QJsonArray{ part("panel-to-view", 0), part("panel-to-view", 4) }),
        FileProblem::BadValue, "\u201citems\u201d of part 1 is 0, outside 1 to 500", true);
    row("mode neither exam nor practice", forgedAssignment({ "mode" }, "homework"),
        FileProblem::BadValue,
        "\u201cmode\u201d is neither \u201cexam\u201d nor \u201cpractice\u201d", true);
    row("goal per answer of 0", forgedAssignment({ "goalMillis" }, 0), FileProblem::BadValue,
        "\u201cgoalMillis\u201d is 0, outside 1000 to 10000", true);
    row("goal per answer of 20 s", forgedAssignment({ "goalMillis" }, 20000), FileProblem::BadValue,
        "\u201cgoalMillis\u201d is 20000, outside 1000 to 10000", true);
    row("one set for all as text", forgedAssignment({ "oneSetForAll" }, "yes"),
        FileProblem::BadValue, "\u201coneSetForAll\u201d is missing or is not true or false", true);
    row("score shown as a number", forgedAssignment({ "scoreShown" }, 1), FileProblem::BadValue,
        "\u201cscoreShown\u201d is missing or is not true or false", true);
    row("title with a control character", forgedAssignment({ "title" }, "Exam\x7f"),
        FileProblem::BadValue, "\u201ctitle\u201d is empty, longer than 120 characters or holds",
        true);
}

void tst_ClassFiles::hostileFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, asAssignment);
    QFETCH(FileProblem, problem);
    QFETCH(QString, words);

    const QString path = m_dir->filePath("hostile.quorb-result");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (sparseSize > 0)
        QVERIFY(file.resize(sparseSize));
    else
        QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    QElapsedTimer clock;
    clock.start();
    FileError error;
    const bool read = asAssignment ? bool(ClassFiles::readAssignment(path, &error))
                                   : bool(ClassFiles::readResult(path, &error));
    QVERIFY(!read);
    QCOMPARE(error.problem, problem);
    QVERIFY2(error.message.contains(words), qPrintable(error.message));
    QVERIFY2(error.message.contains(QDir::toNativeSeparators(path)), qPrintable(error.message));
    QVERIFY(error.message.endsWith(u'.'));
    // Refused at once: nothing read whole, nothing walked deeply.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void tst_ClassFiles::unreadable()
{
    FileError error;
    QVERIFY(!ClassFiles::readResult(m_dir->filePath("none.quorb-result"), &error));
    QCOMPARE(error.problem, FileProblem::CannotOpen);
    QVERIFY2(error.message.contains("could not be opened"), qPrintable(error.message));
    QVERIFY(!ClassFiles::readAssignment(m_dir->path(), &error));
    QCOMPARE(error.problem, FileProblem::CannotOpen);
    QVERIFY2(error.message.startsWith("The assignment file"), qPrintable(error.message));
    QVERIFY2(error.message.contains("(it is not a file)"), qPrintable(error.message));
    // A pipe is refused at once, not waited on for a writer.
    const QString pipe = m_dir->filePath("pipe.quorb-result");
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(!ClassFiles::readResult(pipe, &error));
    QCOMPARE(error.problem, FileProblem::CannotOpen);
}

void tst_ClassFiles::writeRefusesBadValues()
{
    const QString path = m_dir->filePath("bad.quorb-result");
    Result result = mixedResult();
    result.student = "Eve\nAdmin";
    QString error;
    QVERIFY(!ClassFiles::write(path, result, &error));
    QVERIFY2(error.contains("holds control characters"), qPrintable(error));
    QVERIFY(!QFile::exists(path));

    Assignment assignment = samples::assignment();
    assignment.level = 0;
    QVERIFY(!ClassFiles::write(path, assignment, &error));
    QVERIFY2(error.contains("\u201clevel\u201d is 0, outside 1 to 5"), qPrintable(error));

    QVERIFY(!ClassFiles::write(m_dir->filePath("no/such/folder/x.quorb-result"), mixedResult(),
                               &error));
    QVERIFY2(error.contains("could not be written"), qPrintable(error));
}

void tst_ClassFiles::studentName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<NameProblem>("problem");

    QTest::addRow("plain") << "Anna"
                           << "Anna" << NameProblem::None;
    QTest::addRow("trimmed") << "  Anna Lind \t\n"
                             << "Anna Lind" << NameProblem::None;
    QTest::addRow("accents and apostrophe") << "Zoë O'Brien-Ñandú"
                                            << "Zoë O'Brien-Ñandú" << NameProblem::None;
    QTest::addRow("Arabic") << "سارة"
                            << "سارة" << NameProblem::None;
    QTest::addRow("empty") << ""
                           << "" << NameProblem::Empty;
    QTest::addRow("spaces only") << "   "
                                 << "" << NameProblem::Empty;
    QTest::addRow("64 characters") << QString(64, u'x') << QString(64, u'x') << NameProblem::None;
    QTest::addRow("65 characters")
            << QString(65, u'x') << QString(65, u'x') << NameProblem::TooLong;
    const QString pilot = QString::fromUtf8("\xF0\x9F\x9B\xA9"); // one character, two UTF-16 units
    QTest::addRow("64 characters beyond the BMP")
            << pilot.repeated(64) << pilot.repeated(64) << NameProblem::None;
    QTest::addRow("65 characters beyond the BMP")
            << pilot.repeated(65) << pilot.repeated(65) << NameProblem::TooLong;
    QTest::addRow("tab inside") << "Anna\tLind"
                                << "Anna\tLind" << NameProblem::ControlCharacters;
    QTest::addRow("nul") << QString("Anna") + QChar(0) << QString("Anna") + QChar(0)
                         << NameProblem::ControlCharacters;
    QTest::addRow("delete") << "Anna\x7f"
                            << "Anna\x7f" << NameProblem::ControlCharacters;
    QTest::addRow("line separator") << "Anna\u2028Lind"
                                    << "Anna\u2028Lind" << NameProblem::ControlCharacters;
    QTest::addRow("right-to-left override") << "Anna\u202Ednil"
                                            << "Anna\u202Ednil" << NameProblem::ControlCharacters;
    const QString lone = QString("Anna") + QChar(0xd83d);
    QTest::addRow("half a character") << lone << lone << NameProblem::ControlCharacters;
    // One name, one spelling: the decomposed accents are composed.
    QTest::addRow("decomposed accent") << "Zoe\u0308"
                                       << "Zo\u00eb" << NameProblem::None;
    QTest::addRow("decomposed Greek")
            << "\u0399\u03c9\u0301\u03b1\u03bd\u03bd\u03b7\u03c2"
            << "\u0399\u03ce\u03b1\u03bd\u03bd\u03b7\u03c2" << NameProblem::None;
    QTest::addRow("zero-width space") << "Anna\u200bKowalska"
                                      << "Anna\u200bKowalska" << NameProblem::Invisible;
    // Not in a UTF-8 literal, whose decoding would drop the leading mark.
    const QString marked = QChar(0xfeff) + QString("Anna");
    QTest::addRow("byte-order mark") << marked << marked << NameProblem::Invisible;
    QTest::addRow("soft hyphen") << "Kowal\u00adska"
                                 << "Kowal\u00adska" << NameProblem::Invisible;
    QTest::addRow("word joiner") << "Anna\u2060Lind"
                                 << "Anna\u2060Lind" << NameProblem::Invisible;
}

void tst_ClassFiles::studentName()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(NameProblem, problem);
    const NameCheck check = checkStudentName(typed);
    QCOMPARE(check.problem, problem);
    QCOMPARE(check.name, kept);
    QCOMPARE(check.ok(), problem == NameProblem::None);
    QCOMPARE(check.message().isEmpty(), check.ok());
    if (problem == NameProblem::Invisible)
        QCOMPARE(check.message(),
                 "A name cannot hold invisible characters, such as a zero-width space, a "
                 "byte-order mark or a soft hyphen: they would make it another name that looks "
                 "the same.");
}

void tst_ClassFiles::namesToTellApart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("others"); // the names in the class already
    QTest::addColumn<QString>("verdict");
    const QStringList anna{ "Anna Kowalska", "Ben Ek" };
    QTest::addRow("a name of its own") << "Anna Kowalska" << QStringList{ "Ben Ek" } << "kept";
    QTest::addRow("zero-width space") << "Anna\u200bKowalska" << anna << "refused: invisible";
    QTest::addRow("byte-order mark")
            << QChar(0xfeff) + QString("Anna Kowalska") << anna << "refused: invisible";
    QTest::addRow("soft hyphen") << "Anna Kowal\u00adska" << anna << "refused: invisible";
    QTest::addRow("Cyrillic capital A") << QChar(0x0410) + QString("nna Kowalska") << anna
                                        << "kept, mixes scripts, looks like Anna Kowalska";
    QTest::addRow("Cyrillic o and e inside")
            << "Anna K\u043ewalsk\u0430" << anna << "kept, mixes scripts, looks like Anna Kowalska";
    QTest::addRow("Greek omicron in a Latin name")
            << "Nik\u03bfs" << QStringList{} << "kept, mixes scripts";
    QTest::addRow("NFD Greek is the NFC name")
            << "\u0399\u03c9\u0301\u03b1\u03bd\u03bd\u03b7\u03c2"
            << QStringList{ "\u0399\u03ce\u03b1\u03bd\u03bd\u03b7\u03c2" } << "the same name";
    QTest::addRow("Greek throughout")
            << "\u0399\u03ce\u03b1\u03bd\u03bd\u03b7\u03c2" << anna << "kept";
    QTest::addRow("Greek capitals that read as Latin")
            << "\u0391\u039d\u039d\u0391" << QStringList{ "ANNA" } << "kept, looks like ANNA";
    QTest::addRow("Cyrillic throughout that reads as Latin")
            << "\u0410\u0441\u0435" << QStringList{ "Ace" } << "kept, looks like Ace";
    QTest::addRow("Cyrillic throughout, unlike any")
            << "\u0410\u043d\u043d\u0430" << anna << "kept";
    QTest::addRow("case and spaces")
            << "anna  kowalska" << anna << "kept, looks like Anna Kowalska";
    QTest::addRow("digits read as letters")
            << "Pilot lO" << QStringList{ "Pilot 10" } << "kept, looks like Pilot 10";
    QTest::addRow("an accent tells apart") << "Zo\u00eb" << QStringList{ "Zoe" } << "kept";
    QTest::addRow("Japanese: kanji and kana") << "\u5c71\u7530\u306f\u306a\u3053" << anna << "kept";
    QTest::addRow("Latin beside Han") << "Li \u674e" << anna << "kept";
    QTest::addRow("Cyrillic beside Greek") << "\u0410\u03b1" << anna << "kept, mixes scripts";
}

// What becomes of a name typed or read from a file: refused in words, one with another, or
// kept and flagged for the instructor when it mixes scripts or reads like another.
void tst_ClassFiles::namesToTellApart()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, others);
    QFETCH(QString, verdict);
    const NameCheck check = checkStudentName(typed);
    QString found;
    if (!check.ok()) {
        found = check.problem == NameProblem::Invisible ? "refused: invisible" : "refused";
        QVERIFY(!check.message().isEmpty());
    } else if (others.contains(check.name)) {
        found = "the same name";
    } else {
        found = "kept";
        for (const NameFlag &flag : NameLikeness::flagsOf(others + QStringList{ check.name })) {
            QVERIFY2(!flag.message().isEmpty(), qPrintable(flag.name));
            if (flag.name != check.name)
                continue;
            found += flag.kind == NameFlag::Kind::MixedScripts ? ", mixes scripts"
                                                               : ", looks like " + flag.other;
        }
    }
    QCOMPARE(found, verdict);
}

void tst_ClassFiles::summary_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("passPercent");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("allRight");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<qint64>("median"); // -1 for none
    QTest::addColumn<bool>("passed");

    // NUTL right, NLWL taken for NUWL (pitch wrong), NDTR timed out, NUTR right.
    const Answers four{ { 0, 0, 1000 }, { 1, 4, 3000 }, { 8, -1, 9000 }, { 2, 2, 2000 } };
    QTest::addRow("at the pass mark") << 4 << 50 << four << 2 << 1 << qint64(2000) << true;
    QTest::addRow("under the pass mark") << 4 << 51 << four << 2 << 1 << qint64(2000) << false;
    QTest::addRow("ended early") << 8 << 50 << four << 2 << 1 << qint64(2000) << false;
    QTest::addRow("no pass mark") << 4 << 0 << Answers{} << 0 << 0 << qint64(-1) << true;
    QTest::addRow("all timed out") << 2 << 50 << Answers{ { 3, -1, 10000 }, { 5, -1, 10000 } } << 0
                                   << 2 << qint64(-1) << false;
}

void tst_ClassFiles::summary()
{
    QFETCH(int, length);
    QFETCH(int, passPercent);
    QFETCH(Answers, answers);
    QFETCH(int, allRight);
    QFETCH(int, unanswered);
    QFETCH(qint64, median);
    QFETCH(bool, passed);
    Assignment assignment = samples::assignment();
    assignment.length = length;
    assignment.passPercent = passPercent;
    const ResultSummary summary =
            samples::result("Anna", newFileId(), answers, {}, assignment).summary;
    QCOMPARE(summary.questions, answers.size());
    QCOMPARE(summary.allRight, allRight);
    QCOMPARE(summary.unanswered, unanswered);
    QCOMPARE(summary.medianMillis.value_or(-1), median);
    QCOMPARE(summary.passed, passed);
    if (answers.size() == 4) {
        QCOMPARE(summary.pitchRight, 2);
        QCOMPARE(summary.bankRight, 3);
    }
}

// Instruments to view offers the right attitude again at another heading: taking it shows
// the attitude asked, and is still wrong. The result keeps which place was taken.
void tst_ClassFiles::turnedHeadingIsWrong()
{
    const attitudes::Attitude asked = attitudes::attitudeAt(3);
    std::optional<Question> question;
    int turned = -1;
    for (quint64 seed = 1; seed < 200 && turned < 0; ++seed) {
        question = poseQuestion(QuestionKind::InstrumentsToView, asked, seed);
        for (int i = 0; i < question->choices.size(); ++i)
            if (question->choices[i].difference == Difference::TurnedHeading)
                turned = i;
    }
    QVERIFY2(turned >= 0, "no question offered a turned heading");

    Answer answer;
    answer.kind = QuestionKind::InstrumentsToView;
    answer.seed = question->seed;
    answer.asked = 3;
    answer.answered = asked;
    answer.chosen = turned;
    answer.difference = Difference::TurnedHeading;
    answer.millis = 4000;
    const ResultAnswer kept = resultAnswerOf(
            answer, 2, 77, QDateTime(QDate(2026, 3, 14), QTime(9, 30), QTimeZone::utc()));
    QCOMPARE(kept.rightChoice, question->rightChoice);
    QCOMPARE(kept.chosen, std::optional<int>(turned));
    QCOMPARE(kept.choices.size(), choiceCount);
    QVERIFY(kept.choices.count(3) >= 2); // the attitude asked, at two headings or more
    QVERIFY(!kept.right());

    Result result = samples::result("Anna", newFileId(), {});
    result.answers = { kept };
    result.summary = summarize(result.answers, result.assignment);
    QCOMPARE(result.summary.pitchRight, 1);
    QCOMPARE(result.summary.bankRight, 1);
    QCOMPARE(result.summary.allRight, 0);

    FileError error;
    const auto read = ClassFiles::parseResult(ClassFiles::toJson(result), "anna", &error);
    QVERIFY2(read, qPrintable(error.message));
    QCOMPARE(read->answers, result.answers);
}

void tst_ClassFiles::suggestedFileName()
{
    Result result = mixedResult();
    result.student = "Anna/../../etc";
    result.assignment.title = "Exam: \"1\" <final>?" + QString(200, u'é');
    const QString name = ClassFiles::suggestedFileName(result);
    QVERIFY2(name.startsWith("Anna_______etc - Exam_ _1_ _final__é"), qPrintable(name));
    QVERIFY(name.endsWith(".quorb-result"));
    QVERIFY(!name.contains(u'/') && !name.contains(u':'));
    QVERIFY(name.toUtf8().size() < 255);
    // A name made for a result is one the trainer can write.
    QString error;
    QVERIFY2(ClassFiles::write(m_dir->filePath(name), mixedResult(), &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_ClassFiles)

#include "tst_class_files.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// The trainer's controller without a window: a question shown, an answer taken, its way into
// the history, the question drawn ahead, the clock.

#include "SceneJson.h"
#include "Store.h"
#include "TrainingController.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace trainer;

namespace {

// The sizes the controller's size callback reports; the drawn pictures are compared with them, the
// whole view against pictureSize and each choice picture against choiceSize.
const QSize pictureSize(240, 225);
const QSize choiceSize(120, 113);

// Steps four places on in the attitude list and wraps with the modulo, so the result differs from
// the attitude given whenever attitudeCount does not divide 4; the tests use it as a wrong answer.
attitudes::Attitude otherThan(attitudes::Attitude attitude)
{
    return attitudes::attitudeAt((attitudes::indexOf(attitude) + 4) % attitudes::attitudeCount);
}

} // namespace

class tst_TrainerController : public QObject
{
    Q_OBJECT
private slots:
    // Test mode sends QStandardPaths to test-only locations, so nothing a test writes lands in the
    // user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void answerReachesTheHistory_data();
    void answerReachesTheHistory();
    void questionDrawnAheadIsTheOneShown_data();
    void questionDrawnAheadIsTheOneShown();
    void wrongAnswerIsDrawnBeside();
    void clockRunsOut();
    void nothingKeptWithoutRecording();
    void assignmentInPartsPosesThem();
    void dueReviewComesFirst();

private:
    std::unique_ptr<TrainingController> controllerFor(Store *store);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    qint64 m_now = 0;
};

// Runs before each test function: every test gets a new temporary folder, so each Store opens an
// empty history file, and the fake clock starts again at 1000 ms.
void tst_TrainerController::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("history.sqlite");
    m_now = 1000;
}

// The controller's clock reads m_now through the captured this, so a test moves time by changing
// the field; the size callback always reports the same two sizes.
std::unique_ptr<TrainingController> tst_TrainerController::controllerFor(Store *store)
{
    // A null store is allowed here; the tests that pass one read nothing back from a store.
    return std::make_unique<TrainingController>(
            store, [this] { return m_now; },
            [] {
                return std::pair{ pictureSize, choiceSize };
            });
}

// Each row holds one kind, one mode and whether the answer given is right; kind and mode are kept
// as ints and cast back to their enums in the test.
void tst_TrainerController::answerReachesTheHistory_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("right");

    QTest::newRow("outside view, practice, right")
            << int(QuestionKind::OutsideView) << int(Mode::Practice) << true;
    QTest::newRow("outside view, practice, wrong")
            << int(QuestionKind::OutsideView) << int(Mode::Practice) << false;
    QTest::newRow("outside view, exam, wrong")
            << int(QuestionKind::OutsideView) << int(Mode::Exam) << false;
    QTest::newRow("instruments to view, practice, right")
            << int(QuestionKind::InstrumentsToView) << int(Mode::Practice) << true;
    QTest::newRow("view to instrument, exam, wrong")
            << int(QuestionKind::ViewToInstrument) << int(Mode::Exam) << false;
    QTest::newRow("panel to view, exam, wrong")
            << int(QuestionKind::PanelToView) << int(Mode::Exam) << false;
    QTest::newRow("two instruments to view, practice, right")
            << int(QuestionKind::TwoInstrumentsToView) << int(Mode::Practice) << true;
}

void tst_TrainerController::answerReachesTheHistory()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, right);

    // These values are saved inside the block below, which destroys the first Store and
    // controller, and are then compared with what a second Store reads from the same file.
    qint64 answerId = 0;
    quint64 seed = 0;
    QString scene;
    int asked = -1;
    int rightChoice = -1;
    {
        Store store(m_path);
        QVERIFY2(store.available(), qPrintable(store.error()));
        auto controller = controllerFor(&store);
        QSignalSpy shown(controller.get(), &TrainingController::questionShown);
        QSignalSpy taken(controller.get(), &TrainingController::answerTaken);
        QSignalSpy feedback(controller.get(), &TrainingController::feedbackReady);

        Options options;
        options.kind = kind;
        options.mode = Mode(mode);
        // A length of 3 leaves a second question to show after the first answer, which the exam
        // rows need.
        options.length = 3;
        options.seed = 7;
        // The last argument decides whether answers reach the store: nothingKeptWithoutRecording
        // passes false and finds no answers kept.
        controller->begin(options, false, true);
        controller->next();
        QCOMPARE(shown.size(), 1);
        const Shown question = controller->shown();
        QCOMPARE(question.question, controller->session()->question());
        // Drawn at the sizes the page shows them: the kinds of instruments to views show the
        // views only.
        if (QuestionKind(kind) == QuestionKind::InstrumentsToView
            || QuestionKind(kind) == QuestionKind::PanelToView
            || QuestionKind(kind) == QuestionKind::TwoInstrumentsToView) {
            QVERIFY(question.picture.isNull());
            for (int place = 0; place < choiceCountOf(QuestionKind(kind)); ++place)
                QCOMPARE(question.choicePictures[size_t(place)].size(), choiceSize);
        } else {
            // The kinds not listed above draw the view itself at the full picture size.
            QCOMPARE(question.picture.size(), pictureSize);
        }
        if (QuestionKind(kind) == QuestionKind::PanelToView)
            QCOMPARE(question.panel.headingDegrees, double(question.question.headingDegrees));
        seed = question.question.seed;
        scene = scenes::toJson(question.scene);
        asked = attitudes::indexOf(question.question.attitude);
        rightChoice = question.question.rightChoice;

        // 1500 ms pass between showing and answering, and the stored millis must equal exactly
        // this.
        m_now += 1500;
        // For a wrong pick, (rightChoice + 1) % choiceCount takes the next place, and wraps from
        // the last place back to place 0.
        if (offersChoices(QuestionKind(kind)))
            controller->choose(right ? rightChoice : (rightChoice + 1) % choiceCount);
        else
            controller->answer(right ? question.question.attitude
                                     : otherThan(question.question.attitude));
        QCOMPARE(taken.size(), 1);
        // Practice tells the verdict; an exam goes straight on to its next question.
        QCOMPARE(feedback.size(), mode == int(Mode::Practice) ? 1 : 0);
        // An exam shows its second question as soon as the first is answered, so two questionShown
        // signals arrive; practice stays on the first question.
        QCOMPARE(shown.size(), mode == int(Mode::Exam) ? 2 : 1);
        if (!feedback.isEmpty())
            QCOMPARE(feedback[0][0].value<Answer>().right(), right);
        // A second answer to the same question counts for nothing.
        if (mode == int(Mode::Practice)) {
            // The right attitude given again after the verdict: taken must stay at 1 and the store
            // must keep one answer.
            controller->answer(question.question.attitude);
            QCOMPARE(taken.size(), 1);
        }
        const QList<PathAnswer> answers = store.answersOf(noNamedStudent);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(int(answers[0].kind), kind);
        QCOMPARE(answers[0].attitude, asked);
        QCOMPARE(answers[0].right, right);
        QCOMPARE(answers[0].millis, 1500);
        answerId = answers[0].answer;
        // Stopping the controller before the block ends, and with it the Store, writes nothing
        // further that the checks below would see.
        controller->stop();
    }
    // Read back from the file: the question can be posed again as it was shown.
    Store store(m_path);
    const std::optional<PastQuestion> past = store.pastQuestion(answerId);
    QVERIFY(past);
    // The stored seed and scene JSON are enough to pose the question again exactly as it was
    // shown.
    QCOMPARE(past->seed, std::optional<quint64>(seed));
    QCOMPARE(past->scene, scene);
    QCOMPARE(past->rightChoice, rightChoice);
    // Only the kinds that offer choices keep a chosen place.
    QCOMPARE(past->chosen.has_value(), offersChoices(QuestionKind(kind)));
}

void tst_TrainerController::questionDrawnAheadIsTheOneShown_data()
{
    QTest::addColumn<QList<int>>("parts"); // kind and questions, in turn; none for one kind
    QTest::newRow("instruments to view") << QList<int>{};
    QTest::newRow("an exam in parts, drawn ahead across them")
            << QList<int>{ int(QuestionKind::TwoInstrumentsToView), 2,
                           int(QuestionKind::PanelToView), 2 };
}

void tst_TrainerController::questionDrawnAheadIsTheOneShown()
{
    QFETCH(QList<int>, parts);
    auto controller = controllerFor(nullptr);
    Options options;
    options.kind = int(QuestionKind::InstrumentsToView);
    // Each kind and count pair adds one part; options.kind ends as the last part's kind, and with
    // no pairs it stays InstrumentsToView.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        options.kind = parts[i];
        options.parts.append({ QuestionKind(parts[i]), parts[i + 1] });
    }
    options.mode = Mode::Exam;
    // Four questions: the first is checked on its own and the loop answers three more.
    options.length = 4;
    options.seed = 11;
    controller->begin(options, false, false);
    controller->next();
    // A session of the same settings beside it poses the questions the controller must show.
    Session twin(options, [this] { return m_now; });
    QVERIFY(twin.next());
    QCOMPARE(controller->shown().question, twin.question());
    for (int i = 0; i < 3; ++i) {
        // Both are answered at place 0 each time, so they stay in step.
        controller->choose(0);
        twin.answerChoice(0);
        QVERIFY(twin.next());
        QCOMPARE(controller->shown().question, twin.question());
        QCOMPARE(controller->session()->question(), twin.question());
        for (int place = 0; place < choiceCountOf(twin.question().kind); ++place)
            QCOMPARE(controller->shown().choicePictures[size_t(place)].size(), choiceSize);
        if (!parts.isEmpty())
            QCOMPARE(int(twin.question().kind), i + 1 < 2 ? parts[0] : parts[2]);
    }
    controller->stop();
}

void tst_TrainerController::wrongAnswerIsDrawnBeside()
{
    auto controller = controllerFor(nullptr);
    QSignalSpy drawn(controller.get(), &TrainingController::answeredDrawn);
    Options options;
    options.seed = 3;
    controller->begin(options, false, false);
    controller->next();
    controller->answer(controller->shown().question.attitude);
    // The drawing arrives through the event loop, as the wait below shows, so 50 ms of waiting
    // gives a stray signal time to arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(drawn.size(), 0); // a right answer has nothing to show beside it
    controller->next();
    controller->answer(otherThan(controller->shown().question.attitude));
    QVERIFY(drawn.wait(5000));
    // The view of the wrongly answered attitude is drawn at the full picture size.
    QCOMPARE(drawn[0][0].value<QImage>().size(), pictureSize);
    controller->stop();
}

void tst_TrainerController::clockRunsOut()
{
    Store store(m_path);
    auto controller = controllerFor(&store);
    QSignalSpy left(controller.get(), &TrainingController::timeLeft);
    QSignalSpy taken(controller.get(), &TrainingController::answerTaken);
    Options options;
    options.mode = Mode::Exam;
    // Five seconds a question, so the first timeLeft reports 5000 ms.
    options.secondsPerQuestion = 5;
    options.length = 2;
    controller->begin(options, false, true);
    controller->next();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0][0].toLongLong(), 5000);
    // m_now reaches the limit; the controller notices it by itself, as the wait on taken shows,
    // and records a timed-out answer that counts as wrong.
    m_now += 5000;
    QVERIFY(taken.wait(2000));
    // The last timeLeft belongs to the second question, whose clock starts again at 5000 ms.
    QCOMPARE(left.last()[0].toLongLong(), 5000); // the next question's clock
    const QList<PathAnswer> answers = store.answersOf(noNamedStudent);
    QCOMPARE(answers.size(), 1);
    QVERIFY(answers[0].timedOut);
    QVERIFY(!answers[0].right);
    controller->stop();
}

void tst_TrainerController::nothingKeptWithoutRecording()
{
    Store store(m_path);
    auto controller = controllerFor(&store);
    Options options;
    controller->begin(options, false, false);
    controller->next();
    controller->answer(controller->shown().question.attitude);
    // The session counts the answer, yet the store stays empty because begin was told not to
    // record.
    QCOMPARE(controller->session()->answeredCount(), 1);
    QCOMPARE(store.answersOf(noNamedStudent).size(), 0);
    controller->stop();
}

// Set work in parts poses each part's kind in turn, as the instructor set it, against its one
// clock.
void tst_TrainerController::assignmentInPartsPosesThem()
{
    auto controller = controllerFor(nullptr);
    QSignalSpy shown(controller.get(), &TrainingController::questionShown);
    Assignment assignment;
    assignment.kind = QuestionKind::PanelToView;
    assignment.length = 3;
    assignment.parts = { { QuestionKind::TwoInstrumentsToView, 2 },
                         { QuestionKind::PanelToView, 1 } };
    // One limit for the whole exam: the 1080 s must appear as options.secondsInAll, not as a limit
    // per question.
    assignment.timeLimitScope = TimeLimitScope::WholeExam;
    assignment.timeLimitSeconds = 1080;
    assignment.seed = 99;
    controller->beginAssignment(assignment, "Anna", false);
    // The parts are passed into the session's options unchanged.
    QCOMPARE(controller->session()->options().parts, assignment.parts);
    QCOMPARE(controller->session()->options().secondsInAll, 1080);
    controller->next();
    QList<QuestionKind> kinds;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(shown.size(), i + 1);
        kinds << controller->shown().question.kind;
        // Each choice moves the exam on, so questionShown grows by one each round.
        controller->choose(0);
    }
    // The parts are posed in order, two questions of the first and one of the second, three in
    // all, which equals the length.
    QCOMPARE(
            kinds,
            (QList<QuestionKind>{ QuestionKind::TwoInstrumentsToView,
                                  QuestionKind::TwoInstrumentsToView, QuestionKind::PanelToView }));
    controller->stop();
}

// Level 1 learnt on day one; 21 hours later Continue goes back to it, read back from the
// history alone: its nine reviews come first, each once, and once they are answered the
// session goes on at level 2. The time of day is the test's own.
void tst_TrainerController::dueReviewComesFirst()
{
    constexpr qint64 hour = 3'600'000;
    // The wall clock that stamps each answer kept on the path; it moves apart from m_now.
    qint64 wall = 1'773'000'000'000;
    Store store(m_path);
    QVERIFY2(store.available(), qPrintable(store.error()));
    auto controller = controllerFor(&store);
    controller->setWallClock([&wall] { return wall; });
    controller->replayPath();
    // With no answers kept yet, continueLevel for kind 0 starts at level 1.
    QCOMPARE(controller->continueLevel(0), 1);
    // Each right answer takes 1 s by the answer clock and 5 s by the wall clock.
    const auto answerRight = [&] {
        m_now += 1000;
        wall += 5000;
        controller->answer(controller->shown().question.attitude);
    };
    controller->continuePath(1, 0, true);
    // The limit of 200 ends the loop if the level is never mastered, and the check after it then
    // fails; a session that runs out is begun again at the level that continueLevel gives.
    for (int i = 0; i < 200 && !controller->path().mastered(1, 0); ++i) {
        if (controller->session()->finished())
            controller->continuePath(controller->continueLevel(0), 0, true);
        controller->next();
        answerRight();
    }
    QVERIFY(controller->path().mastered(1, 0));
    // Mastering level 1 during the session moves the session on to level 2.
    QCOMPARE(controller->session()->options().level, 2);
    controller->endSession();
    QCOMPARE(controller->continueLevel(0), 2);

    // 21 hours later, and replayPath below rebuilds the path from the stored answers and their
    // wall times.
    wall += 21 * hour;
    controller->replayPath(); // from the answers kept, with their times
    QCOMPARE(controller->path().dueCount(1, 0, wall), categoryCount);
    // Because level 1 has reviews due, continueLevel sends the student back to it rather than on
    // to level 2.
    QCOMPARE(controller->continueLevel(0), 1);
    controller->continuePath(controller->continueLevel(0), 0, true);
    QSet<int> reviewed;
    // Each of the categoryCount questions must be a level-1 attitude that is due, and the set
    // proves that none was asked twice.
    for (int i = 0; i < categoryCount; ++i) {
        controller->next();
        QCOMPARE(controller->shown().level, 1);
        const int asked = attitudes::indexOf(controller->shown().question.attitude);
        QVERIFY2(controller->path().due(1, 0, asked, wall), qPrintable(QString::number(i)));
        reviewed << asked;
        answerRight();
    }
    QCOMPARE(reviewed.size(), categoryCount);
    QCOMPARE(controller->path().dueCount(1, 0, wall), 0);
    // Once the reviews are answered, the same session goes on at level 2 with no restart.
    QCOMPARE(controller->session()->options().level, 2);
    controller->next();
    QCOMPARE(controller->shown().level, 2);
    controller->stop();
}

// Creates the application object and runs the private slots in turn, calling init before each one.
QTEST_MAIN(tst_TrainerController)
#include "tst_trainer_controller.moc"

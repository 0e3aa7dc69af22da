// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TrainerWindow.h"
#include "Accessibility.h"
#include "ClassPage.h"
#include "ClassPageParts.h"
#include "InstructorPage.h"
#include "MistakesDialog.h"
#include "PathPage.h"
#include "SceneJson.h"
#include "QuestionPage.h"
#include "Renderer.h"
#include "StartPage.h"
#include "StatisticsView.h"
#include "Store.h"
#include "SummaryPage.h"
#include "Error.h"
#include "Wording.h"
#include "CueGeometry.h"
#include "Scenes.h"
#include "TBitmap.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QRandomGenerator>
#include <QtConcurrent>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace trainer {

namespace {

constexpr int tickMillis = 100;
// The questions of one session on the path, before its summary.
constexpr int pathSessionLength = 20;
const QString studentKey = QStringLiteral("student");
const QString studentNameKey = QStringLiteral("studentName");
// The most mistakes of one cell shown again.
constexpr int mistakesShown = 24;

// Where the cues of a picture of the nine are.
CueMarks classicCues(int attitude)
{
    return cueMarksOf(scenes::classicScene(attitudes::attitudeAt(attitude)));
}

} // namespace

TrainerWindow::TrainerWindow(Store *store, Clock clock, QWidget *parent)
    : QWidget(parent), m_store(store), m_clock(std::move(clock))
{
    platform::installAccessibility();
    setWindowTitle(tr("Quorb Trainer"));
    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    m_pages->addWidget(m_pathPage = new PathPage);
    m_pages->addWidget(m_startPage = new StartPage);
    m_pages->addWidget(m_questionPage = new QuestionPage);
    m_pages->addWidget(m_summaryPage = new SummaryPage);
    m_pages->addWidget(m_statistics = new StatisticsView(m_store));
    m_pages->addWidget(m_instructorPage = new InstructorPage);
    m_pages->addWidget(m_classPage = new ClassPage);

    connect(m_pathPage, &PathPage::continueRequested, this, &TrainerWindow::continuePath);
    connect(m_pathPage, &PathPage::optionsRequested, this, [this] {
        m_pages->setCurrentWidget(m_startPage);
        m_startPage->focusStart();
    });
    connect(m_pathPage, &PathPage::statisticsRequested, this, &TrainerWindow::showStatistics);
    connect(m_pathPage, &PathPage::studentChosen, this, &TrainerWindow::chooseStudent);
    connect(m_pathPage, &PathPage::addStudentRequested, this, &TrainerWindow::addStudent);
    connect(m_pathPage, &PathPage::openRequested, this, &TrainerWindow::openFileDialog);
    connect(m_pathPage, &PathPage::setWorkRequested, this, [this] {
        m_pages->setCurrentWidget(m_instructorPage);
        m_instructorPage->focusFirstField();
    });
    connect(m_pathPage, &PathPage::classRequested, this, &TrainerWindow::showClass);
    connect(m_pathPage, &PathPage::startNewHistoryRequested, this, [this] {
        if (QMessageBox::question(this, windowTitle(),
                                  tr("Put the history file aside (it is kept beside, renamed) and "
                                     "start a new history?"))
            != QMessageBox::Yes)
            return;
        if (m_store->startNewHistory())
            QMessageBox::information(
                    this, windowTitle(),
                    tr("The old history file is kept as %1; a new history is "
                       "kept from now on.")
                            .arg(QDir::toNativeSeparators(m_store->setAsidePath())));
        reportStoreError();
    });
    connect(m_instructorPage, &InstructorPage::closed, this, &TrainerWindow::showPath);
    connect(m_classPage, &ClassPage::closed, this, &TrainerWindow::showPath);
    connect(m_startPage, &StartPage::startRequested, this, &TrainerWindow::startSession);
    connect(m_startPage, &StartPage::backRequested, this, &TrainerWindow::showPath);
    connect(m_startPage, &StartPage::statisticsRequested, this, &TrainerWindow::showStatistics);
    connect(m_questionPage, &QuestionPage::answered, this, &TrainerWindow::answered);
    connect(m_questionPage, &QuestionPage::chose, this, &TrainerWindow::chose);
    connect(m_questionPage, &QuestionPage::nextRequested, this, &TrainerWindow::nextQuestion);
    connect(m_questionPage, &QuestionPage::endRequested, this, &TrainerWindow::endSession);
    connect(m_summaryPage, &SummaryPage::reviewRequested, this, &TrainerWindow::startReview);
    connect(m_summaryPage, &SummaryPage::newSessionRequested, this, [this] {
        if (m_onPath) {
            showPath();
            return;
        }
        m_pages->setCurrentWidget(m_startPage);
        m_startPage->focusStart();
    });
    connect(m_summaryPage, &SummaryPage::statisticsRequested, this, &TrainerWindow::showStatistics);
    connect(m_statistics, &StatisticsView::closed, this,
            [this] { m_pages->setCurrentWidget(m_statisticsFrom); });
    connect(m_statistics, &StatisticsView::storeFailed, this, &TrainerWindow::reportStoreError);
    connect(m_statistics, &StatisticsView::cellOpened, this, &TrainerWindow::showMistakes);
    if (m_store)
        connect(m_store, &Store::statusChanged, this, &TrainerWindow::reportStoreError);

    m_timer = new QTimer(this);
    m_timer->setInterval(tickMillis);
    connect(m_timer, &QTimer::timeout, this, &TrainerWindow::tick);
    // Who trained here last trains on; their path is read back from the history.
    m_student = QSettings().value(studentKey, noNamedStudent).toLongLong();
    reportStoreError();
    chooseStudent(m_student);
}

void TrainerWindow::chooseStudent(qint64 student)
{
    m_student = student;
    listStudents();
    m_statistics->setStudent(m_student);
    replayPath();
    showPath();
}

void TrainerWindow::listStudents()
{
    QSettings settings;
    m_studentsListed = m_store && m_store->readable();
    QList<Student> students = m_studentsListed ? m_store->students() : QList<Student>();
    const auto known =
            std::find_if(students.begin(), students.end(),
                         [this](const Student &student) { return student.id == m_student; });
    if (known != students.end()) {
        settings.setValue(studentNameKey, known->name);
    } else if (m_studentsListed) {
        m_student = noNamedStudent; // the history no longer knows the student
    } else if (m_student != noNamedStudent) {
        // A history that cannot be read now (locked, damaged) knows nobody: the student who
        // trained here last goes on under their name, and their answers wait under it.
        const QString name = settings.value(studentNameKey).toString();
        if (name.isEmpty())
            m_student = noNamedStudent;
        else
            students = { Student{ m_student, name, {} } };
    }
    settings.setValue(studentKey, m_student);
    m_pathPage->setStudents(students, m_student);
}

void TrainerWindow::addStudent()
{
    bool given = false;
    const QString typed = QInputDialog::getText(this, windowTitle(),
                                                tr("The student's name, as results will carry it:"),
                                                QLineEdit::Normal, QString(), &given);
    if (!given)
        return;
    const NameCheck name = checkStudentName(typed);
    if (!name.ok()) {
        warn(name.message());
        return;
    }
    QString why;
    const std::optional<qint64> id = m_store ? m_store->addStudent(name.name, &why) : std::nullopt;
    if (!id) {
        warn(tr("The student %1 could not be added: %2")
                     .arg(name.name, why.isEmpty() ? tr("no history is kept") : why));
        return;
    }
    chooseStudent(*id);
}

void TrainerWindow::replayPath()
{
    m_path = Mastery(m_path.rules(), quint64(m_student));
    if (!m_store || !m_store->readable())
        return;
    // The path learns from the answers of its own sessions, in order, as it did live.
    QList<MasteryAnswer> answers;
    for (const PathAnswer &answer : m_store->answersOf(m_student))
        if (answer.masteryPath && !answer.review)
            answers.append({ answer.level, int(answer.kind), answer.attitude, answer.right,
                             answer.timedOut, answer.millis, answer.at.toMSecsSinceEpoch() });
    m_path.replay(answers);
}

void TrainerWindow::showClass()
{
    m_pages->setCurrentWidget(m_classPage);
    m_classPage->refresh();
}

void TrainerWindow::openFileDialog()
{
    const QString path = QFileDialog::getOpenFileName(
            this, tr("Open an assignment or results"), documentsFolder(),
            tr("Assignments and results (*.%1 *.%2);;All files (*)")
                    .arg(QLatin1StringView(assignmentSuffix), QLatin1StringView(resultSuffix)));
    if (!path.isEmpty())
        openFile(path);
}

void TrainerWindow::openFile(const QString &path)
{
    // A result goes into the class history; anything else is read as an assignment, which
    // says what is wrong with it where it is none.
    if (path.endsWith(u'.' + QLatin1StringView(resultSuffix))) {
        showClass();
        m_classPage->importFiles({ path });
        return;
    }
    FileError error;
    const std::optional<Assignment> assignment = ClassFiles::readAssignment(path, &error);
    if (!assignment) {
        warn(error.message);
        return;
    }
    startAssignment(*assignment);
}

void TrainerWindow::startAssignment(const Assignment &assignment)
{
    const QString limit = assignment.timeLimitSeconds == 0 ? tr("no time limit")
            : assignment.timeLimitScope == TimeLimitScope::WholeExam
            ? tr("%1 for the whole exam").arg(seconds(qint64(assignment.timeLimitSeconds) * 1000))
            : tr("%1 a question").arg(seconds(qint64(assignment.timeLimitSeconds) * 1000));
    const QString name = m_student == noNamedStudent ? QString() : m_pathPage->studentName();
    if (m_student == noNamedStudent) {
        warn(tr("Work set by an instructor carries the student's name: add yourself as a student "
                "on the first page, then open the assignment again."));
        return;
    }
    if (QMessageBox::question(
                this, windowTitle(),
                tr("%1, set by %2: %n question(s) of the kind “%3”, level %4, %5; passed with "
                   "%6% right. Start it now, as %7?",
                   nullptr, assignment.length)
                        .arg(assignment.title, assignment.instructor, nameOf(assignment.kind))
                        .arg(assignment.level)
                        .arg(limit)
                        .arg(assignment.passPercent)
                        .arg(name))
        != QMessageBox::Yes)
        return;
    // Exactly the work set: nothing on a page changes it, and every student gets the same
    // questions from its seed.
    Options options;
    options.mode = Mode::Exam;
    options.order = Order::Fresh;
    options.length = assignment.length;
    options.kind = int(assignment.kind);
    options.level = assignment.level;
    options.seed = quint32(assignment.seed ^ (assignment.seed >> 32));
    if (assignment.timeLimitScope == TimeLimitScope::WholeExam)
        options.secondsInAll = assignment.timeLimitSeconds;
    else
        options.secondsPerQuestion = assignment.timeLimitSeconds;
    m_assignment = assignment;
    begin(options, false);
}

void TrainerWindow::writeResult()
{
    const Assignment assignment = *m_assignment;
    m_assignment.reset();
    Result result;
    result.id = newFileId();
    result.student = m_pathPage->studentName();
    result.assignment = assignment;
    result.finished = QDateTime::currentDateTimeUtc();
    const QList<Answer> answers = m_session->summary().answers;
    for (qsizetype i = 0; i < answers.size(); ++i)
        result.answers.append(
                resultAnswerOf(answers[i], assignment.level, answers[i].seed,
                               i < m_answeredAt.size() ? m_answeredAt[i] : result.finished));
    result.summary = summarize(result.answers, assignment);
    const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Where your result for %1 is to go").arg(assignment.title), documentsFolder());
    QString words;
    if (folder.isEmpty()) {
        words = tr("No result was written: no folder was chosen.");
    } else {
        const QString path = QDir(folder).filePath(ClassFiles::suggestedFileName(result));
        QString why;
        words = ClassFiles::write(path, result, &why)
                ? tr("Your result is written to %1: hand it to %2.")
                          .arg(QDir::toNativeSeparators(path), assignment.instructor)
                : tr("Your result could not be written. %1").arg(why);
    }
    QMessageBox::information(this, windowTitle(), words);
}

void TrainerWindow::showMistakes(int shown, AnswerSet set, const StatisticsFilter &filter)
{
    QList<PastQuestion> mistakes;
    for (int taken = 0; taken <= attitudes::attitudeCount; ++taken) {
        if (taken == shown)
            continue;
        for (qint64 id : m_store->answersIn(shown, taken, set, filter, mistakesShown))
            if (const std::optional<PastQuestion> question = m_store->pastQuestion(id))
                mistakes.append(*question);
    }
    std::sort(mistakes.begin(), mistakes.end(),
              [](const PastQuestion &a, const PastQuestion &b) { return a.at > b.at; });
    if (mistakes.size() > mistakesShown)
        mistakes.resize(mistakesShown);
    MistakesDialog dialog(shown, mistakes, this);
    dialog.setObjectName("mistakes");
    dialog.exec();
}

void TrainerWindow::showPath()
{
    m_pathPage->showPath(m_path, m_path.answers(firstLevel, m_pathPage->kind()) == 0);
    m_pages->setCurrentWidget(m_pathPage);
    m_pathPage->focusContinue();
}

TrainerWindow::~TrainerWindow() = default;

void TrainerWindow::setPictureFolder(const QString &folder)
{
    m_startPage->setPictureFolder(folder);
}

void TrainerWindow::reportStoreError()
{
    if (!m_store)
        return;
    m_startPage->showStoreStatus(m_store->error(), m_store->keepsAnswers());
    m_pathPage->showStoreStatus(m_store->error(), m_store->canStartNew());
    // A history that can be read again lists its students, and the path is read back from it
    // once no session is under way.
    if (m_store->readable() != m_studentsListed) {
        listStudents();
        if (m_pages->currentWidget() == m_pathPage) {
            replayPath();
            showPath();
        }
    }
    // A full disk is told once, in a box, while the answers wait for room.
    if (m_store->waitsForRoom()) {
        if (!m_roomAsked && isVisible()) {
            m_roomAsked = true;
            warn(m_store->error());
        }
        return;
    }
    m_roomAsked = false;
    // A store that turned off says so once, in a box; its other states are the status
    // line's words. The trainer goes on without it.
    if (m_store->state() != Store::State::Off || m_store->error().isEmpty())
        return;
    if (!m_storeErrorShown && isVisible()) {
        m_storeErrorShown = true;
        warn(m_store->error());
    }
}

void TrainerWindow::warn(const QString &message)
{
    if (m_session)
        m_session->pauseClock();
    QMessageBox::warning(this, windowTitle(), message);
    if (m_session)
        m_session->resumeClock();
}

void TrainerWindow::startSession()
{
    begin(m_startPage->started(), false);
}

void TrainerWindow::continuePath(int level, int kind)
{
    Options options;
    options.mode = Mode::Practice;
    options.order = Order::Adaptive;
    options.length = pathSessionLength;
    options.level = level;
    options.kind = kind;
    options.seed = quint32(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
    begin(options, true);
}

void TrainerWindow::begin(const Options &options, bool onPath)
{
    m_upcoming = {};
    m_onPath = onPath;
    m_session = onPath
            ? std::make_unique<Session>(options, m_clock, &m_path,
                                        [] { return QDateTime::currentMSecsSinceEpoch(); })
            : std::make_unique<Session>(options, m_clock);
    m_sessionId = 0;
    m_sessionStarted = QDateTime::currentDateTimeUtc();
    m_answeredAt.clear();
    m_recording = m_store && m_store->keepsAnswers() && m_startPage->recording();
    if (m_recording) {
        const Options &set = m_session->options();
        m_sessionId = m_store->beginSession({ set, m_student, set.questionKind(), set.level, onPath,
                                              m_assignment ? m_assignment->id : QString() },
                                            m_sessionStarted);
        reportStoreError();
    }
    m_pages->setCurrentWidget(m_questionPage);
    // Laid out now, so that the first picture is drawn at the size it is shown.
    m_questionPage->prepareFor(m_session->options().questionKind());
    nextQuestion();
}

TrainerWindow::Picture TrainerWindow::pictureOf(int attitude) const
{
    const QString name = attitudes::pictureFileOf(attitudes::attitudeAt(attitude));
    const QString &folder = m_startPage->pictureFolder();
    const QString path = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString where = QDir::toNativeSeparators(
            QFileInfo(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath());
    const QFileInfo file(path);
    if (!file.exists())
        return { {}, tr("there is no file %1 in the folder %2").arg(name, where) };
    if (file.isFile() && file.size() == 0)
        return { {}, tr("the file %1 in the folder %2 is empty").arg(name, where) };
    try {
        picture::TBitmap bitmap;
        bitmap.loadFromFile(path);
        if (!bitmap.empty())
            return { bitmap.image(), {} };
    } catch (const picture::Error &error) {
        if (!file.isReadable() || !file.isFile())
            return { {}, tr("the file %1 in the folder %2 cannot be read").arg(name, where) };
        return { {},
                 tr("the file %1 in the folder %2 is no picture we can read (%3)")
                         .arg(name, where, error.message()) };
    }
    return { {}, tr("the file %1 in the folder %2 holds no picture").arg(name, where) };
}

QString TrainerWindow::scoreText() const
{
    if (offersChoices(m_session->options().questionKind()))
        return tr("%1 of %2 right")
                .arg(m_session->summary().allRight)
                .arg(m_session->answeredCount());
    return tr("Pitch %1 of %3 · Bank %2 of %3")
            .arg(m_session->pitchRightCount())
            .arg(m_session->bankRightCount())
            .arg(m_session->answeredCount());
}

Shown TrainerWindow::shownOf(const Question &question)
{
    const int level = m_session->options().level;
    // Drawn while the last question was on show, where it was this one.
    if (m_upcoming.isValid()) {
        const Shown prepared = m_upcoming.result();
        m_upcoming = {};
        if (prepared.question == question && prepared.level == level)
            return prepared;
    }
    return makeShown(question, level, m_questionPage->pictureSize(), m_questionPage->choiceSize());
}

void TrainerWindow::prepareUpcoming()
{
    if (m_session->options().classicPictures)
        return;
    const std::optional<Question> upcoming = m_session->upcoming();
    if (!upcoming)
        return;
    m_upcoming = QtConcurrent::run(makeShown, *upcoming, m_session->options().level,
                                   m_questionPage->pictureSize(), m_questionPage->choiceSize());
}

void TrainerWindow::nextQuestion()
{
    if (!m_session->next()) {
        showSummary();
        return;
    }
    showQuestion();
}

void TrainerWindow::showQuestion()
{
    const Options &options = m_session->options();
    QString progress;
    if (m_session->inReview())
        progress = tr("Review: %n attitude(s) to get right", nullptr, m_session->reviewLeft());
    else if (options.length > 0)
        progress = tr("Question %1 of %2").arg(m_session->questionNumber()).arg(options.length);
    else
        progress = tr("Question %1").arg(m_session->questionNumber());
    const std::optional<qint64> left = m_session->millisLeft();
    if (options.classicPictures) {
        const Picture picture = pictureOf(m_session->current());
        m_shown = {};
        m_shown.question = m_session->question();
        m_shown.scene = scenes::classicScene(m_shown.question.attitude);
        m_shown.instrument = anglesOf(m_shown.scene);
        m_shown.picture = picture.image;
        m_shown.cues = classicCues(m_session->current());
        if (picture.image.isNull()) {
            m_questionPage->showQuestion(progress, scoreText(), false, 0, m_shown);
            leaveOut(picture.why);
            return;
        }
    } else {
        m_shown = shownOf(m_session->question());
    }
    m_questionPage->showQuestion(progress, scoreText(),
                                 m_session->givesFeedback() && !m_session->inReview(),
                                 left ? *left : 0, m_shown);
    if (left) {
        tick();
        m_timer->start();
    }
    // The next question comes from the order alone, where no answer changes it: it is drawn
    // now, while the student answers this one.
    if (options.order != Order::Adaptive && !m_session->inReview())
        prepareUpcoming();
}

void TrainerWindow::leaveOut(const QString &why)
{
    {
        // Nothing to read the attitude from: the question is left out, neither graded nor
        // kept, and the student is told why.
        m_timer->stop();
        m_session->skip();
        const QString message =
                tr("The picture of this question could not be shown: %1. The question is left "
                   "out; Next goes on to another.")
                        .arg(why);
        m_questionPage->showLeftOut(message);
        warn(message);
    }
}

void TrainerWindow::tick()
{
    const std::optional<qint64> left = m_session ? m_session->millisLeft() : std::nullopt;
    if (!left) {
        m_timer->stop();
        return;
    }
    m_questionPage->showTimeLeft(*left);
    if (*left == 0) {
        m_timer->stop();
        afterAnswer(m_session->timeOut());
    }
}

void TrainerWindow::answered(attitudes::Attitude answer)
{
    if (m_session->current() < 0)
        return;
    m_timer->stop();
    afterAnswer(m_session->answer(answer));
}

void TrainerWindow::chose(int place)
{
    if (m_session->current() < 0)
        return;
    m_timer->stop();
    afterAnswer(m_session->answerChoice(place));
}

void TrainerWindow::afterAnswer(const Answer &answer)
{
    if (answer.asked < 0)
        return;
    if (!answer.review)
        m_answeredAt << QDateTime::currentDateTimeUtc();
    if (m_sessionId != 0 && m_recording) {
        // What the question showed, so that it can be drawn again from the history.
        // At the level it was asked at: the answer that learns a level moves the session on.
        Posed posed{ answer.kind, answer.level, std::nullopt, {}, {}, -1, {} };
        if (!m_session->options().classicPictures) {
            posed.seed = answer.seed;
            posed.scene = scenes::toJson(m_shown.scene);
        }
        for (const Choice &choice : m_shown.question.choices)
            posed.choices << attitudes::indexOf(choice.attitude);
        posed.rightChoice = m_shown.question.rightChoice;
        posed.chosen = answer.chosen;
        if (!m_store->record(m_sessionId, answer, QDateTime::currentDateTimeUtc(), posed)) {
            m_sessionId = 0;
            reportStoreError();
        }
    }
    m_questionPage->lockAnswers();
    // An exam shows nothing until its summary; the review always teaches.
    if (!m_session->givesFeedback() && !m_session->inReview()) {
        nextQuestion();
        return;
    }
    // The target the answer was measured against: on the path, where the student is now.
    m_questionPage->showFeedback(answer, scoreText(),
                                 answer.targetMillis > 0 ? answer.targetMillis
                                                         : m_path.rules().targetMillis);
    if (answer.learntLevel)
        m_questionPage->showLevelLearnt(answer.level, m_session->options().level);
    drawAnswered(answer);
    // The next question may follow this answer: it is drawn while the feedback is read.
    prepareUpcoming();
}

void TrainerWindow::drawAnswered(const Answer &answer)
{
    ++m_answeredSerial;
    if (answer.kind != QuestionKind::OutsideView || !answer.answered || answer.verdict.allRight())
        return;
    const attitudes::Attitude answered = *answer.answered;
    if (m_session->options().classicPictures) {
        const int index = attitudes::indexOf(answered);
        m_questionPage->showAnswered(pictureOf(index).image, classicCues(index),
                                     anglesOf(scenes::classicScene(answered)));
        return;
    }
    // The same scene with the attitude answered, drawn off the GUI thread; shown unless
    // another answer came meanwhile.
    const pictures::Scene scene = answeredScene(m_shown, answered);
    const QSize size = m_questionPage->pictureSize();
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, scene, serial = m_answeredSerial] {
                watcher->deleteLater();
                if (serial == m_answeredSerial)
                    m_questionPage->showAnswered(watcher->result(), cueMarksOf(scene),
                                                 anglesOf(scene));
            });
    watcher->setFuture(QtConcurrent::run([scene, size] { return pictures::render(scene, size); }));
}

void TrainerWindow::endSession()
{
    m_timer->stop();
    m_session->finish();
    showSummary();
}

void TrainerWindow::showSummary()
{
    m_timer->stop();
    m_upcoming = {};
    m_pages->setCurrentWidget(m_summaryPage);
    m_summaryPage->showSummary(*m_session, !m_assignment);
    // Set work goes back to the instructor as a result file.
    if (m_assignment)
        writeResult();
}

void TrainerWindow::startReview()
{
    if (!m_session->inReview())
        m_session->startReview();
    m_pages->setCurrentWidget(m_questionPage);
    nextQuestion();
}

void TrainerWindow::showStatistics()
{
    m_statisticsFrom = m_pages->currentWidget();
    m_statistics->refresh();
    m_pages->setCurrentWidget(m_statistics);
}

void TrainerWindow::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    if (m_upcoming.isValid())
        m_upcoming.waitForFinished();
    // Answers that met another program's lock get a last chance; what is lost is said.
    if (m_store && m_store->close() > 0)
        QMessageBox::warning(this, windowTitle(), m_store->error());
    event->accept();
}

} // namespace trainer

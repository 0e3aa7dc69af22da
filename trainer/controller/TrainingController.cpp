// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TrainingController.h"
#include "CueGeometry.h"
#include "Error.h"
#include "Renderer.h"
#include "SceneJson.h"
#include "Scenes.h"
#include "ResultCheck.h"
#include "Store.h"
#include "TBitmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <limits>

namespace trainer {

namespace {

// The countdown steps every 100 ms, so the time left shown to the student is updated ten times a
// second while a timed question is on show.
constexpr int tickMillis = 100;
// The questions of one session on the path, before its summary.
constexpr int pathSessionLength = 20;
// Settings key of the id of the student who trained last; listStudents writes it and the
// constructor reads it back.
const QString studentKey = QStringLiteral("student");
// Settings key of the fluency goal in milliseconds, written by setFluencyGoal and read back by the
// constructor.
const QString fluencyGoalKey = QStringLiteral("path/fluencyGoalMillis");
// The student's name is kept beside the id so that listStudents can still offer that student when
// the history cannot be read.
const QString studentNameKey = QStringLiteral("studentName");
// The most mistakes of one cell shown again.
constexpr int mistakesShown = 24;

// Where the cues of a picture of the nine are.
CueMarks classicCues(int attitude)
{
    // Cue marks for a picture loaded from file are taken from the scene that stands for the same
    // attitude, since the file itself carries no scene.
    return cueMarksOf(scenes::classicScene(attitudes::attitudeAt(attitude)));
}

} // namespace

TrainingController::TrainingController(Store *store, Clock clock, Sizes sizes, QObject *parent)
    : QObject(parent),
      m_store(store),
      m_clock(std::move(clock)),
      m_wallClock([] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_sizes(std::move(sizes))
{
    // Parented to the controller, so Qt deletes the timer with it; it only runs while a timed
    // question waits for an answer.
    m_timer = new QTimer(this);
    m_timer->setInterval(tickMillis);
    connect(m_timer, &QTimer::timeout, this, &TrainingController::tick);
    // Who trained here last trains on; their path is read back from the history.
    const QSettings settings;
    // With nothing saved yet the session runs under noNamedStudent.
    m_student = settings.value(studentKey, noNamedStudent).toLongLong();
    // With no saved goal the default rules' target is used.
    const qint64 goal = settings.value(fluencyGoalKey, MasteryRules{}.targetMillis).toLongLong();
    // Only the rules and the student are set here; the path learns nothing from the history until
    // replayPath feeds its answers in.
    m_path = Mastery(withFluencyGoal(MasteryRules{}, goal), quint64(m_student));
}

TrainingController::~TrainingController() = default;

void TrainingController::setStudent(qint64 student)
{
    // Only the id changes: listStudents saves it, and replayPath rebuilds the path for it.
    m_student = student;
}

// One of three outcomes: the student is found and their name remembered, a readable history that
// lacks them drops back to no named student, or an unreadable history offers the last student
// alone under their remembered name.
QList<Student> TrainingController::listStudents()
{
    QSettings settings;
    // Records whether the list came from the store itself rather than from the settings.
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
        // Without a remembered name there is nothing to show the student under, so the session
        // falls back to no named student.
        if (name.isEmpty())
            m_student = noNamedStudent;
        else
            students = { Student{ m_student, name, {} } };
    }
    // Saved whatever the outcome, so that the next start begins with the same student.
    settings.setValue(studentKey, m_student);
    return students;
}

std::optional<qint64> TrainingController::addStudent(const QString &name, QString *why)
{
    // Without a store no student can be added; why is then left as it was.
    return m_store ? m_store->addStudent(name, why) : std::nullopt;
}

void TrainingController::replayPath()
{
    // A fresh path with the same rules, so replaying starts from nothing; with no readable history
    // it stays that way.
    m_path = Mastery(m_path.rules(), quint64(m_student));
    if (!m_store || !m_store->readable())
        return;
    // The path learns from the answers of its own sessions, in order, as it did live.
    QList<MasteryAnswer> answers;
    // Only answers taken on the mastery path outside a review are fed back; the kind goes in as an
    // int and the time as milliseconds since the epoch.
    for (const PathAnswer &answer : m_store->answersOf(m_student))
        if (answer.masteryPath && !answer.review)
            answers.append({ answer.level, int(answer.kind), answer.attitude, answer.right,
                             answer.timedOut, answer.millis, answer.at.toMSecsSinceEpoch() });
    m_path.replay(answers);
}

void TrainingController::setFluencyGoal(qint64 millis)
{
    // The new goal replaces the old rules' goal, and the goal the rules then hold is what gets
    // saved.
    m_path = Mastery(withFluencyGoal(m_path.rules(), millis), quint64(m_student));
    QSettings().setValue(fluencyGoalKey, m_path.rules().targetMillis);
    // The path has just been emptied, so its state is rebuilt from the history under the new goal.
    replayPath();
}

void TrainingController::continuePath(int level, int kind, bool recording)
{
    Options options;
    options.mode = Mode::Practice;
    options.order = Order::Adaptive;
    options.length = pathSessionLength;
    options.level = level;
    options.kind = kind;
    // bounded returns a value from 0 up to one below the largest int, so each session on the path
    // gets a fresh seed.
    options.seed = quint32(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()));
    begin(options, true, recording);
}

void TrainingController::beginAssignment(const Assignment &assignment, const QString &student,
                                         bool recording)
{
    // Exactly the work set: nothing on a page changes it. The questions come from its seed and
    // the student's name, which the class page poses again to check the result.
    const Options options = sessionOptionsOf(assignment, student);
    // Set before begin, which keeps m_sessionAssignment only while m_assignment holds a value.
    m_assignment = assignment;
    m_sessionAssignment = assignment;
    m_assignmentStudent = student;
    begin(options, false, recording);
}

void TrainingController::begin(const Options &options, bool onPath, bool recording)
{
    // A picture drawn ahead for the last session's next question must not be taken for this one.
    m_upcoming = {};
    // A practice session after an assignment does not carry the assignment's id into the store.
    if (!m_assignment)
        m_sessionAssignment.reset();
    m_onPath = onPath;
    // Only a session on the path gets the path and a time source, so only its answers move the
    // mastery state.
    m_session = onPath
            ? std::make_unique<Session>(options, m_clock, &m_path, [this] { return now(); })
            : std::make_unique<Session>(options, m_clock);
    // Zero means no session row in the store, and record is then skipped.
    m_sessionId = 0;
    m_sessionStarted = QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC);
    m_answeredAt.clear();
    // Answers are kept only where there is a store, the store keeps answers, and the caller asks
    // for it.
    m_recording = m_store && m_store->keepsAnswers() && recording;
    if (m_recording) {
        const Options &set = m_session->options();
        // The session row holds the options, student, kind, level, whether it is on the path, and
        // the assignment id or an empty string.
        m_sessionId = m_store->beginSession({ set, m_student, set.questionKind(), set.level, onPath,
                                              m_assignment ? m_assignment->id : QString() },
                                            m_sessionStarted);
        emit storeChanged();
    }
}

TrainingController::Picture TrainingController::pictureOf(int attitude) const
{
    const QString name = attitudes::pictureFileOf(attitudes::attitudeAt(attitude));
    const QString &folder = m_pictureFolder;
    // With no folder set, the file name is taken relative to the current directory, which then
    // also names the folder in messages.
    const QString path = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString where = QDir::toNativeSeparators(
            QFileInfo(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath());
    const QFileInfo file(path);
    // Checked in order: a missing file, a zero-size file, a load that throws, and a load that
    // yields an empty bitmap; each gets its own reason.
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
        // A failed load is put down to the file being unreadable or not a regular file before it
        // is blamed on the file's format.
        if (!file.isReadable() || !file.isFile())
            return { {}, tr("the file %1 in the folder %2 cannot be read").arg(name, where) };
        return { {},
                 tr("the file %1 in the folder %2 is no picture we can read (%3)")
                         .arg(name, where, error.message()) };
    }
    // The load threw nothing but gave an empty bitmap.
    return { {}, tr("the file %1 in the folder %2 holds no picture").arg(name, where) };
}

QString TrainingController::scoreText() const
{
    // Choice and pick-the-instrument kinds count whole answers; the others count pitch and bank
    // apart, as in "Pitch 7 of 10 · Bank 8 of 10" where the third argument fills both counts.
    if (offersChoices(m_session->options().questionKind())
        || picksInstrument(m_session->options().questionKind()))
        return tr("%1 of %2 right")
                .arg(m_session->summary().allRight)
                .arg(m_session->answeredCount());
    return tr("Pitch %1 of %3 · Bank %2 of %3")
            .arg(m_session->pitchRightCount())
            .arg(m_session->bankRightCount())
            .arg(m_session->answeredCount());
}

Shown TrainingController::shownOf(const Question &question)
{
    const int level = m_session->options().level;
    // Drawn while the last question was on show, where it was this one.
    if (m_upcoming.isValid()) {
        // result() waits if the draw is still running; the future is used up whether or not it
        // matches.
        const Shown prepared = m_upcoming.result();
        m_upcoming = {};
        // A prepared question that differs, for instance because an answer changed what came next
        // or the level moved, is thrown away and this one is drawn here on the calling thread.
        if (prepared.question == question && prepared.level == level)
            return prepared;
    }
    // The sizes are asked for at draw time, so the pictures fit the window as it is now.
    const auto [size, choiceSize] = m_sizes();
    return makeShown(question, level, size, choiceSize);
}

void TrainingController::prepareUpcoming()
{
    // Outside pictures of the nine are loaded from files when shown, so there is nothing to draw
    // ahead.
    if (m_session->options().classicPictures && !fromTheSeat(m_session->options().questionKind()))
        return;
    const std::optional<Question> upcoming = m_session->upcoming();
    if (!upcoming)
        return;
    const auto [size, choiceSize] = m_sizes();
    // A new future replaces any earlier one without waiting for it; shownOf checks the result
    // against the question actually asked.
    m_upcoming =
            QtConcurrent::run(makeShown, *upcoming, m_session->options().level, size, choiceSize);
}

void TrainingController::next()
{
    // A false result means the session has no more questions.
    if (!m_session->next()) {
        showSummary();
        return;
    }
    showQuestion();
}

void TrainingController::showQuestion()
{
    // Bumping the serial makes a redraw still running for the last question drop its result.
    ++m_redrawSerial;
    // Cleared so that redraw does not draw the last question's answered picture again.
    m_answerShown.reset();
    const Options &options = m_session->options();
    QString progress;
    if (m_session->inReview())
        progress = tr("Review: %n attitude(s) to get right", nullptr, m_session->reviewLeft());
    else if (options.length > 0)
        progress = tr("Question %1 of %2").arg(m_session->questionNumber()).arg(options.length);
    else
        progress = tr("Question %1").arg(m_session->questionNumber());
    // No value means the question is untimed.
    const std::optional<qint64> left = m_session->millisLeft();
    // The nine pictures are seen from outside; a kind from the seat draws its scenes always.
    if (options.classicPictures && !fromTheSeat(options.questionKind())) {
        const Picture picture = pictureOf(m_session->current());
        // Built from scratch: the choices and the seat fields stay empty in this case.
        m_shown = {};
        m_shown.question = m_session->question();
        m_shown.scene = scenes::classicScene(m_shown.question.attitude);
        m_shown.instrument = anglesOf(m_shown.scene);
        m_shown.picture = picture.image;
        m_shown.cues = classicCues(m_session->current());
        // The question is announced without feedback and without time, then left out before the
        // timer could start.
        if (picture.image.isNull()) {
            emit questionShown(progress, scoreText(), false, 0);
            leaveOut(picture.why);
            return;
        }
    } else {
        m_shown = shownOf(m_session->question());
    }
    emit questionShown(progress, scoreText(), m_session->givesFeedback() && !m_session->inReview(),
                       left ? *left : 0);
    if (left) {
        // The first tick shows the full time at once, before the timer's first timeout 100 ms
        // later.
        tick();
        m_timer->start();
    }
    // Where no answer changes what comes next, it is drawn now, while the student answers.
    if (m_session->nextSettledBeforeAnswer())
        prepareUpcoming();
}

void TrainingController::leaveOut(const QString &why)
{
    // Nothing to read the attitude from: the question is left out, neither graded nor kept,
    // and the student is told why.
    m_timer->stop();
    // The session passes over the question, so Next finds another.
    m_session->skip();
    emit questionLeftOut(tr("The picture of this question could not be shown: %1. The question "
                            "is left out; Next goes on to another.")
                                 .arg(why));
}

void TrainingController::tick()
{
    // No session or an untimed question stops the timer.
    const std::optional<qint64> left = m_session ? m_session->millisLeft() : std::nullopt;
    if (!left) {
        m_timer->stop();
        return;
    }
    emit timeLeft(*left);
    if (*left == 0) {
        // Stopped before the timeout is taken so that it is not taken twice.
        m_timer->stop();
        afterAnswer(m_session->timeOut());
    }
}

void TrainingController::answer(attitudes::Attitude answer)
{
    // A current index below zero is taken as no question waiting for an answer.
    if (!m_session || m_session->current() < 0)
        return;
    // Stopped before grading so that a tick cannot time the same question out.
    m_timer->stop();
    afterAnswer(m_session->answer(answer));
}

void TrainingController::choose(int place)
{
    if (!m_session || m_session->current() < 0)
        return;
    m_timer->stop();
    afterAnswer(m_session->answerChoice(place));
}

void TrainingController::record(const Answer &answer)
{
    // What the question showed, so that it can be drawn again from the history, at the level
    // it was asked at: the answer that learns a level moves the session on.
    Posed posed{ answer.kind, answer.level, std::nullopt, {}, {}, -1, {} };
    // A picture loaded from file keeps no seed or scene; a kind from the seat keeps its seat
    // scene, any other kind the outside scene.
    if (!m_session->options().classicPictures || fromTheSeat(answer.kind)) {
        posed.seed = answer.seed;
        posed.scene = scenes::toJson(fromTheSeat(answer.kind) ? m_shown.seatScene : m_shown.scene);
    }
    // Choices are kept as attitude indexes.
    for (const Choice &choice : m_shown.question.choices)
        posed.choices << attitudes::indexOf(choice.attitude);
    posed.rightChoice = m_shown.question.rightChoice;
    posed.chosen = answer.chosen;
    // Kept at the time the path stamped it with, so that the path read back is the one live.
    if (!m_store->record(m_sessionId, answer, QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC),
                         posed)) {
        // A failed write clears the session id, so the rest of the session is not recorded, and
        // the window is told.
        m_sessionId = 0;
        emit storeChanged();
    }
}

void TrainingController::afterAnswer(const Answer &answer)
{
    // A negative asked index means nothing was asked, so there is nothing to do.
    if (answer.asked < 0)
        return;
    // Only answers outside a review get a time; takeResult reads these times by index.
    if (!answer.review)
        m_answeredAt << QDateTime::fromMSecsSinceEpoch(now(), Qt::UTC);
    if (m_sessionId != 0 && m_recording)
        record(answer);
    emit answerTaken();
    // An exam shows nothing until its summary; the review always teaches.
    if (!m_session->givesFeedback() && !m_session->inReview()) {
        // No feedback: the next question follows at once, and showQuestion decides whether to draw
        // ahead.
        next();
        return;
    }
    // The target the answer was measured against: on the path, where the student is now.
    emit feedbackReady(answer, scoreText(),
                       answer.targetMillis > 0 ? answer.targetMillis : m_path.rules().targetMillis);
    if (answer.learntLevel)
        emit levelLearnt(answer.level, m_session->options().level);
    // Kept so that redraw can draw the answered picture again at a new size.
    m_answerShown = answer;
    drawAnswered(answer);
    // The next question may follow this answer: it is drawn while the feedback is read.
    prepareUpcoming();
}

void TrainingController::drawAnswered(const Answer &answer)
{
    // A new serial makes any answered picture still being drawn for an earlier answer drop its
    // result.
    ++m_answeredSerial;
    // Only a wrong answer to an outside-view question gets a picture of what was answered beside
    // the one asked.
    if (answer.kind != QuestionKind::OutsideView || !answer.answered || answer.verdict.allRight())
        return;
    const attitudes::Attitude answered = *answer.answered;
    if (m_session->options().classicPictures) {
        const int index = attitudes::indexOf(answered);
        // Loaded from file on the GUI thread; a missing file gives a null image.
        emit answeredDrawn(pictureOf(index).image, classicCues(index),
                           anglesOf(scenes::classicScene(answered)));
        return;
    }
    // The same scene with the attitude answered, drawn off the GUI thread; shown unless
    // another answer came meanwhile.
    const pictures::Scene scene = answeredScene(m_shown, answered);
    // The answered picture is drawn at the size of the main picture.
    const QSize size = m_sizes().first;
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this,
            [this, watcher, scene, serial = m_answeredSerial] {
                // The watcher is parented to the controller and deleted once its result has been
                // read.
                watcher->deleteLater();
                if (serial == m_answeredSerial)
                    emit answeredDrawn(watcher->result(), cueMarksOf(scene), anglesOf(scene));
            });
    watcher->setFuture(QtConcurrent::run([scene, size] { return pictures::render(scene, size); }));
}

void TrainingController::redraw()
{
    if (!m_session)
        return;
    const Options &options = m_session->options();
    // Pictures loaded from files are not redrawn at other sizes.
    if (options.classicPictures && !fromTheSeat(options.questionKind()))
        return;
    const auto [size, choiceSize] = m_sizes();
    // A later redraw or a new question bumps the serial, and this result is then dropped.
    const int serial = ++m_redrawSerial;
    auto *watcher = new QFutureWatcher<Shown>(this);
    connect(watcher, &QFutureWatcher<Shown>::finished, this, [this, watcher, serial] {
        watcher->deleteLater();
        if (serial != m_redrawSerial)
            return;
        const Shown drawn = watcher->result();
        // Only the pictures are taken over; the rest of m_shown, its cues among them, stays as it
        // is.
        m_shown.picture = drawn.picture;
        m_shown.seatPicture = drawn.seatPicture;
        m_shown.choicePictures = drawn.choicePictures;
        emit redrawn(m_shown);
    });
    // m_shown is passed by value, so the draw works on its own copy.
    watcher->setFuture(QtConcurrent::run(drawnAgain, m_shown, size, choiceSize));
    if (m_answerShown)
        drawAnswered(*m_answerShown);
}

void TrainingController::endSession()
{
    m_timer->stop();
    // Finished before the summary, so the summary covers what was answered so far.
    m_session->finish();
    showSummary();
}

void TrainingController::showSummary()
{
    m_timer->stop();
    // Only the handle is dropped; a draw still running is not waited for.
    m_upcoming = {};
    emit sessionEnded();
}

void TrainingController::startReview()
{
    // A session already in review goes straight on to its next question.
    if (!m_session->inReview())
        m_session->startReview();
    next();
}

void TrainingController::pauseClock()
{
    if (m_session)
        m_session->pauseClock();
}

void TrainingController::resumeClock()
{
    if (m_session)
        m_session->resumeClock();
}

void TrainingController::stop()
{
    m_timer->stop();
    // Waits until no question is being drawn ahead before the controller goes on.
    if (m_upcoming.isValid())
        m_upcoming.waitForFinished();
}

Result TrainingController::takeResult()
{
    // Needs an assignment set by beginAssignment; it is cleared, so the next begin also drops the
    // session's assignment.
    const Assignment assignment = *m_assignment;
    m_assignment.reset();
    Result result;
    result.id = newFileId();
    result.student = m_assignmentStudent;
    result.assignment = assignment;
    result.finished = QDateTime::currentDateTimeUtc();
    const QList<Answer> answers = m_session->summary().answers;
    // An answer with no time of its own gets the time the result was finished.
    for (qsizetype i = 0; i < answers.size(); ++i)
        result.answers.append(
                resultAnswerOf(answers[i], assignment.level, answers[i].seed,
                               i < m_answeredAt.size() ? m_answeredAt[i] : result.finished));
    result.summary = summarize(result.answers, assignment);
    return result;
}

bool TrainingController::writeResult(const Result &result, const QString &folder, QString *path,
                                     QString *why)
{
    *path = QDir(folder).filePath(ClassFiles::suggestedFileName(result));
    if (!ClassFiles::write(*path, result, why))
        return false;
    // Handed in: the kept copy goes, unless it is the very file just written.
    for (const KeptResult &kept : keptResults())
        if (kept.result.id == result.id
            && QFileInfo(kept.path).canonicalFilePath() != QFileInfo(*path).canonicalFilePath())
            QFile::remove(kept.path);
    return true;
}

QString TrainingController::keptFolder() const
{
    return keptFolderBeside(m_store ? m_store->path() : Store::defaultPath());
}

QString TrainingController::keptFolderBeside(const QString &historyPath)
{
    // The folder lies beside the history file.
    return QFileInfo(historyPath).dir().filePath(QStringLiteral("results to hand in"));
}

bool TrainingController::keep(const Result &result, QString *path, QString *why)
{
    const QDir folder(keptFolder());
    // mkpath makes the folder and any parents, and also succeeds when it exists already.
    if (!folder.mkpath(QStringLiteral("."))) {
        *why = tr("The folder %1 could not be made.")
                       .arg(QDir::toNativeSeparators(folder.absolutePath()));
        return false;
    }
    *path = folder.filePath(ClassFiles::suggestedFileName(result));
    return ClassFiles::write(*path, result, why);
}

QList<TrainingController::KeptResult> TrainingController::keptResults() const
{
    QList<KeptResult> kept;
    const QDir folder(keptFolder());
    for (const QFileInfo &file :
         folder.entryInfoList({ u"*."_qs + QLatin1StringView(resultSuffix) }, QDir::Files)) {
        // Only what this trainer wrote lies here; a file that no longer reads is left alone.
        FileError error;
        // A file that does not read as a result is passed over; its error is not reported.
        if (const std::optional<Result> result =
                    ClassFiles::readResult(file.absoluteFilePath(), &error))
            kept.append({ file.absoluteFilePath(), *result });
    }
    // Newest finished first.
    std::sort(kept.begin(), kept.end(), [](const KeptResult &a, const KeptResult &b) {
        return a.result.finished > b.result.finished;
    });
    return kept;
}

QList<PastQuestion> TrainingController::mistakesIn(int shown, AnswerSet set,
                                                   const StatisticsFilter &filter) const
{
    QList<PastQuestion> mistakes;
    if (!m_store)
        return mistakes;
    // Every taken value from 0 through attitudeCount other than the one shown, up to 24 answers
    // each; ids that no longer give a past question are skipped.
    for (int taken = 0; taken <= attitudes::attitudeCount; ++taken) {
        if (taken == shown)
            continue;
        for (qint64 id : m_store->answersIn(shown, taken, set, filter, mistakesShown))
            if (const std::optional<PastQuestion> question = m_store->pastQuestion(id))
                mistakes.append(*question);
    }
    // Newest first, then cut to 24: three taken values with 24 answers each give 72, of which only
    // the newest 24 stay.
    std::sort(mistakes.begin(), mistakes.end(),
              [](const PastQuestion &a, const PastQuestion &b) { return a.at > b.at; });
    if (mistakes.size() > mistakesShown)
        mistakes.resize(mistakesShown);
    return mistakes;
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TrainerWindow.h"
#include "Accessibility.h"
#include "ChoicePage.h"
#include "ClassPage.h"
#include "ClassPageParts.h"
#include "InstructorPage.h"
#include "MistakesDialog.h"
#include "NineAnswerPage.h"
#include "PathPage.h"
#include "StartPage.h"
#include "StatisticsView.h"
#include "Store.h"
#include "SummaryPage.h"
#include "Wording.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace trainer {

namespace {

// A stack as large as the page on show needs, not as the largest of its pages, so that the
// window fits a small screen on every page that fits it.
class PageStack : public QStackedWidget
{
public:
    // On each change of page the layout is told that the hints changed, so the window can shrink
    // or grow to the new page; without it, the layout would keep the hint of the page shown
    // before.
    explicit PageStack(QWidget *parent) : QStackedWidget(parent)
    {
        connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
    }
    // The page on show gives the hint; only an empty stack falls back to the stack's own, which is
    // sized for its largest page.
    QSize sizeHint() const override
    {
        return currentWidget() ? currentWidget()->sizeHint() : QStackedWidget::sizeHint();
    }
    // The least size follows the page on show too, so a large page such as the options never holds
    // the window to its size while a smaller page is shown.
    QSize minimumSizeHint() const override
    {
        return currentWidget() ? currentWidget()->minimumSizeHint()
                               : QStackedWidget::minimumSizeHint();
    }
};

} // namespace

// The pages are built before the controller, whose size callback reads them, and the controller
// before the connections, which need it as sender and receiver; the first store report and the
// student's path come last, once everything is wired.
TrainerWindow::TrainerWindow(Store *store, Clock clock, QWidget *parent)
    : QWidget(parent), m_store(store)
{
    accessibility::installAccessibility();
    setWindowTitle(tr("Quorb Trainer"));
    // The stack is parented to the window and fills its only layout, so the window's size hints
    // are the page on show's.
    m_pages = new PageStack(this);
    m_pages->setObjectName("pages");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // The path page is the first page added to an empty stack, so it is the current one until
    // something else is chosen.
    m_pages->addWidget(m_pathPage = new PathPage);
    // The options are wider than a small screen at a large scale: they scroll there.
    m_startFrame = new QScrollArea;
    // Resizable, the start page stretches to the area and scrolls only where its least size is
    // larger than the area.
    m_startFrame->setWidgetResizable(true);
    m_startFrame->setFrameShape(QFrame::NoFrame);
    // The area itself takes no Tab stop; the focus goes to the start page's own fields.
    m_startFrame->setFocusPolicy(Qt::NoFocus);
    m_startFrame->setWidget(m_startPage = new StartPage);
    m_pages->addWidget(m_startFrame);
    m_pages->addWidget(m_ninePage = new NineAnswerPage);
    m_ninePage->setObjectName("ninePage");
    m_pages->addWidget(m_choicePage = new ChoicePage);
    m_choicePage->setObjectName("choicePage");
    m_pages->addWidget(m_summaryPage = new SummaryPage);
    m_pages->addWidget(m_statistics = new StatisticsView(m_store));
    m_pages->addWidget(m_instructorPage = new InstructorPage);
    m_pages->addWidget(m_classPage = new ClassPage);
    // The controller is owned by the window and takes the clock by move; the callback gives it the
    // picture size of the question page on show and the size of a choice on the choice page.
    m_controller = new TrainingController(
            m_store, std::move(clock),
            [this] {
                // Read at each call, not once, so the sizes follow whichever question page is
                // current when a picture is drawn.
                return std::pair{ pageOnShow()->pictureSize(), m_choicePage->choiceSize() };
            },
            this);
    // The start page begins with the controller's goal, so both agree before anyone chooses.
    m_startPage->setFluencyGoal(m_controller->fluencyGoal());

    connectPaths();
    connectQuestions();
    // With no store there is nothing to report; reportStoreError also returns at once then.
    if (m_store)
        connect(m_store, &Store::statusChanged, this, &TrainerWindow::reportStoreError);
    // Who trained here last trains on; their path is read back from the history.
    reportStoreError();
    // The path page's count of results to hand in is set before the first page shows.
    showKeptResults();
    // The controller's own student is chosen again, which lists the students, points the
    // statistics at them and replays their path onto the path page.
    chooseStudent(m_controller->student());
}

// Between the pages: where each page's buttons lead.
void TrainerWindow::connectPaths()
{
    connect(m_pathPage, &PathPage::continueRequested, this, &TrainerWindow::continuePath);
    // The options are shown in their scrolling frame, with the focus on their start.
    connect(m_pathPage, &PathPage::optionsRequested, this, [this] {
        m_pages->setCurrentWidget(m_startFrame);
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
        // Any answer but Yes, the box closed included, leaves the history as it is.
        if (QMessageBox::question(this, windowTitle(),
                                  tr("Put the history file aside (it is kept beside, renamed) and "
                                     "start a new history?"))
            != QMessageBox::Yes)
            return;
        if (m_store->startNewHistory()) // the history's own file, not a session's write
            QMessageBox::information(
                    this, windowTitle(),
                    tr("The old history file is kept as %1; a new history is "
                       "kept from now on.")
                            .arg(QDir::toNativeSeparators(m_store->setAsidePath())));
        // Reported whether or not the new history started, so both pages' status words show the
        // outcome.
        reportStoreError();
    });
    connect(m_instructorPage, &InstructorPage::closed, this, &TrainerWindow::showPath);
    // Work set here is kept in the class history, so that its results can be checked.
    connect(m_instructorPage, &InstructorPage::saved, this, [this](const QString &path) {
        // The assignment file is written by now; only its record in the class history failed, and
        // the instructor is told to import it by hand.
        QString why;
        if (!m_classPage->recordSetWork(path, &why))
            m_instructorPage->showStatus(
                    tr("The assignment is saved as %1, but the class history could not keep it "
                       "(%2): import the file on the class page before its results.")
                            .arg(QDir::toNativeSeparators(path), why),
                    true);
    });
    connect(m_classPage, &ClassPage::closed, this, &TrainerWindow::showPath);
    connect(m_startPage, &StartPage::startRequested, this, &TrainerWindow::startSession);
    connect(m_startPage, &StartPage::backRequested, this, &TrainerWindow::showPath);
    connect(m_startPage, &StartPage::statisticsRequested, this, &TrainerWindow::showStatistics);
    connect(m_startPage, &StartPage::fluencyGoalChosen, this, [this](qint64 millis) {
        // The same goal again changes nothing, so the controller is only told of a new one.
        if (millis == m_controller->fluencyGoal())
            return;
        m_controller->setFluencyGoal(millis);
    });
    connect(m_summaryPage, &SummaryPage::reviewRequested, this, &TrainerWindow::startReview);
    connect(m_summaryPage, &SummaryPage::newSessionRequested, this, [this] {
        // A session on the path goes back to the path page; any other session goes back to the
        // options.
        if (m_controller->onPath()) {
            showPath();
            return;
        }
        m_pages->setCurrentWidget(m_startFrame);
        m_startPage->focusStart();
    });
    connect(m_summaryPage, &SummaryPage::statisticsRequested, this, &TrainerWindow::showStatistics);
    // The summary's button writes again the result whose id the summary kept; the path page's
    // button passes an empty id, so the student picks among the kept results.
    connect(m_summaryPage, &SummaryPage::writeResultRequested, this,
            [this] { handInKept(m_summaryResult); });
    connect(m_pathPage, &PathPage::handInRequested, this, [this] { handInKept({}); });
    connect(m_statistics, &StatisticsView::closed, this,
            [this] { m_pages->setCurrentWidget(m_statisticsFrom); });
    connect(m_statistics, &StatisticsView::storeFailed, this, &TrainerWindow::reportStoreError);
    connect(m_statistics, &StatisticsView::cellOpened, this, &TrainerWindow::showMistakes);
}

// The question pages and the controller: keys and clicks in, what to show out, on the page
// of the question's kind.
void TrainerWindow::connectQuestions()
{
    connectQuestionPage(m_ninePage);
    connectQuestionPage(m_choicePage);
    connect(m_controller, &TrainingController::questionShown, this, &TrainerWindow::showQuestion);
    // A left-out question is shown on its page and in a box; the box stops the clock while it is
    // open.
    connect(m_controller, &TrainingController::questionLeftOut, this, [this](const QString &why) {
        shownPage()->showLeftOut(why);
        warn(why);
    });
    // Each of these goes to the page for the kind of the question on show, as the controller
    // reports it, not to the page that happens to be current.
    connect(m_controller, &TrainingController::timeLeft, this,
            [this](qint64 millis) { shownPage()->showTimeLeft(millis); });
    connect(m_controller, &TrainingController::answerTaken, this,
            [this] { shownPage()->lockAnswers(); });
    connect(m_controller, &TrainingController::feedbackReady, this, &TrainerWindow::showFeedback);
    connect(m_controller, &TrainingController::levelLearnt, this,
            [this](int level, int goesOnAt) { shownPage()->showLevelLearnt(level, goesOnAt); });
    connect(m_controller, &TrainingController::answeredDrawn, this,
            [this](const QImage &picture, const CueMarks &cues, const Angles &angles) {
                shownPage()->showAnswered(picture, cues, angles);
            });
    connect(m_controller, &TrainingController::redrawn, this,
            [this](const Shown &shown) { shownPage()->showRedrawn(shown); });
    connect(m_controller, &TrainingController::sessionEnded, this, &TrainerWindow::showSummary);
    connect(m_controller, &TrainingController::storeChanged, this,
            &TrainerWindow::reportStoreError);
}

// Both question pages feed the same controller slots, so the controller does not depend on which
// page took the key or click.
void TrainerWindow::connectQuestionPage(QuestionPage *page)
{
    connect(page, &QuestionPage::answered, m_controller, &TrainingController::answer);
    connect(page, &QuestionPage::chose, m_controller, &TrainingController::choose);
    connect(page, &QuestionPage::nextRequested, m_controller, &TrainingController::next);
    connect(page, &QuestionPage::endRequested, m_controller, &TrainingController::endSession);
    connect(page, &QuestionPage::resized, m_controller, &TrainingController::redraw);
}

QuestionPage *TrainerWindow::pageFor(QuestionKind kind) const
{
    // Kinds that offer choices go to the choice page; every other kind to the nine answers' page.
    if (offersChoices(kind))
        return m_choicePage;
    return m_ninePage;
}

QuestionPage *TrainerWindow::pageOnShow() const
{
    // Any page but the choice page, the path or summary included, counts as the nine answers'
    // page, so the size callback always gets a question page.
    if (m_pages->currentWidget() == m_choicePage)
        return m_choicePage;
    return m_ninePage;
}

void TrainerWindow::showPageFor(QuestionKind kind)
{
    // Its parts for the kind chosen before it shows, so that the window never grows to the
    // page's least size with all of its parts.
    QuestionPage *page = pageFor(kind);
    // Prepared only when it is not on show already, so a page that is current keeps its layout
    // between questions.
    if (m_pages->currentWidget() != page)
        page->prepareFor(kind);
    m_pages->setCurrentWidget(page);
}

void TrainerWindow::openQuestions()
{
    // The session's first kind picks the first page; begin, continuePath or beginAssignment must
    // have made the session before this.
    const QuestionKind kind = m_controller->session()->options().kindAt(0);
    showPageFor(kind);
    // Laid out now, so that the first picture is drawn at the size it is shown.
    pageFor(kind)->prepareFor(kind);
    m_controller->next();
}

void TrainerWindow::chooseStudent(qint64 student)
{
    // The student is set before the list is made, so the list marks them; the statistics follow
    // the controller's student as it reads back.
    m_controller->setStudent(student);
    listStudents();
    m_statistics->setStudent(m_controller->student());
    m_controller->replayPath();
    showPath();
}

void TrainerWindow::listStudents()
{
    const QList<Student> students = m_controller->listStudents();
    m_pathPage->setStudents(students, m_controller->student());
}

void TrainerWindow::addStudent()
{
    bool given = false;
    const QString typed = QInputDialog::getText(this, windowTitle(),
                                                tr("The student's name, as results will carry it:"),
                                                QLineEdit::Normal, QString(), &given);
    // A cancelled dialog adds no one.
    if (!given)
        return;
    const NameCheck name = checkStudentName(typed);
    if (!name.ok()) {
        warn(name.message());
        return;
    }
    QString why;
    const std::optional<qint64> id = m_controller->addStudent(name.name, &why);
    // An empty reason from the controller is told as no history being kept.
    if (!id) {
        warn(tr("The student %1 could not be added: %2")
                     .arg(name.name, why.isEmpty() ? tr("no history is kept") : why));
        return;
    }
    // The new student is chosen at once, which shows their (empty) path.
    chooseStudent(*id);
}

void TrainerWindow::showClass()
{
    m_pages->setCurrentWidget(m_classPage);
    // Shown first, then refreshed, so the page on show has the class history as it is now.
    m_classPage->refresh();
}

void TrainerWindow::openFileDialog()
{
    const QString path = QFileDialog::getOpenFileName(
            this, tr("Open an assignment or results"), documentsFolder(),
            tr("Assignments and results (*.%1 *.%2);;All files (*)")
                    .arg(QLatin1StringView(assignmentSuffix), QLatin1StringView(resultSuffix)));
    // An empty path is a cancelled dialog.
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
    // The limit is in seconds and is widened to qint64 before the multiplication; 90 seconds for
    // the whole exam passes 90000 milliseconds to seconds(). Zero means no limit.
    const QString limit = assignment.timeLimitSeconds == 0 ? tr("no time limit")
            : assignment.timeLimitScope == TimeLimitScope::WholeExam
            ? tr("%1 for the whole exam").arg(seconds(qint64(assignment.timeLimitSeconds) * 1000))
            : tr("%1 a question").arg(seconds(qint64(assignment.timeLimitSeconds) * 1000));
    const bool named = m_controller->student() != noNamedStudent;
    const QString name = named ? m_pathPage->studentName() : QString();
    // Set work needs a named student; without one nothing starts and the student is told how to go
    // on.
    if (!named) {
        warn(tr("Work set by an instructor carries the student's name: add yourself as a student "
                "on the first page, then open the assignment again."));
        return;
    }
    // An exam in parts names its kinds in their order.
    QStringList kinds;
    for (const ExamPart &part : assignment.parts)
        kinds << nameOf(part.kind);
    // With no parts the assignment's own kind is named; with two parts of kinds A and B the text
    // reads A”, then “B, inside the quotes around %3.
    const QString kind = kinds.isEmpty()
            ? nameOf(assignment.kind)
            : kinds.join(tr("”, then “", "between the kinds of an exam's parts"));
    // The count of questions fills %n and picks the plural; the chained arg calls fill %1 to %7 in
    // order.
    if (QMessageBox::question(
                this, windowTitle(),
                tr("%1, set by %2: %n question(s) of the kind “%3”, level %4, %5; passed with "
                   "%6% right. Start it now, as %7?",
                   nullptr, assignment.length)
                        .arg(assignment.title, assignment.instructor, kind)
                        .arg(assignment.level)
                        .arg(limit)
                        .arg(assignment.passPercent)
                        .arg(name))
        != QMessageBox::Yes)
        return;
    // Only a Yes starts the session, under the student's name and with the start page's recording
    // choice.
    m_controller->beginAssignment(assignment, name, m_startPage->recording());
    openQuestions();
}

void TrainerWindow::writeResult()
{
    const Result result = m_controller->takeResult();
    QString keptPath;
    QString keptWhy;
    // A result that could not be kept has no path, so handIn says it is lost if it is not written
    // either.
    if (!m_controller->keep(result, &keptPath, &keptWhy))
        keptPath.clear();
    // The summary may write the result again only when it was kept; otherwise there is nothing to
    // write it from.
    m_summaryResult = keptPath.isEmpty() ? QString() : result.id;
    handIn(result, keptPath, keptWhy);
}

void TrainerWindow::handIn(const Result &result, const QString &keptPath, const QString &keptWhy)
{
    // A cancelled folder dialog gives an empty folder, and then nothing is written.
    const QString folder = QFileDialog::getExistingDirectory(
            this, tr("Where your result for %1 is to go").arg(result.assignment.title),
            documentsFolder());
    const QString kept = keptPath.isEmpty()
            ? tr("It could not be kept either (%1): it is lost.").arg(keptWhy)
            : tr("It is kept in %1 until it is written: write it with “Write the result again…” "
                 "on the summary, or with “Results to hand in…” on the first page.")
                      .arg(QDir::toNativeSeparators(QFileInfo(keptPath).absolutePath()));
    QString words;
    if (folder.isEmpty()) {
        words = tr("No result was written: no folder was chosen.") + u' ' + kept;
    } else {
        QString path;
        QString why;
        words = m_controller->writeResult(result, folder, &path, &why)
                ? tr("Your result is written to %1: hand it to %2.")
                          .arg(QDir::toNativeSeparators(path), result.assignment.instructor)
                : tr("Your result could not be written. %1").arg(why) + u' ' + kept;
    }
    QMessageBox::information(this, windowTitle(), words);
    // Recounted after the box, so the path page's count and the summary's button follow the kept
    // results as they are after the write.
    showKeptResults();
}

void TrainerWindow::showKeptResults()
{
    const QList<TrainingController::KeptResult> kept = m_controller->keptResults();
    m_pathPage->showResultsToHandIn(int(kept.size()));
    // The summary's button shows only while the summary has an id and a kept result still carries
    // it.
    const bool summaryKept = std::any_of(kept.begin(), kept.end(), [this](const auto &result) {
        return !m_summaryResult.isEmpty() && result.result.id == m_summaryResult;
    });
    m_summaryPage->showResultToWrite(summaryKept);
}

void TrainerWindow::handInKept(const QString &id)
{
    const QList<TrainingController::KeptResult> kept = m_controller->keptResults();
    QStringList names;
    for (const TrainingController::KeptResult &result : kept)
        names << tr("%1, set by %2 (%3)")
                         .arg(result.result.assignment.title, result.result.assignment.instructor,
                              QLocale().toString(result.result.finished.toLocalTime(),
                                                 QLocale::ShortFormat));
    qsizetype chosen = -1;
    // The kept result of the given id, if any; an empty or unknown id leaves chosen at -1.
    for (qsizetype i = 0; i < kept.size(); ++i)
        if (kept[i].result.id == id)
            chosen = i;
    // One kept result is handed in without asking; with several the student picks, and a cancelled
    // pick hands in nothing.
    if (chosen < 0 && !kept.isEmpty()) {
        bool given = false;
        const QString name = kept.size() == 1
                ? names[0]
                : QInputDialog::getItem(this, windowTitle(), tr("The result to hand in:"), names, 0,
                                        false, &given);
        if (kept.size() > 1 && !given)
            return;
        chosen = names.indexOf(name);
    }
    // With nothing kept, nothing is handed in; the counts are refreshed instead.
    if (chosen < 0) {
        showKeptResults();
        return;
    }
    // The kept path is passed, so a failed write says where the result still waits.
    handIn(kept[chosen].result, kept[chosen].path, {});
}

void TrainerWindow::showMistakes(int shown, AnswerSet set, const StatisticsFilter &filter)
{
    // The dialog is modal and lives only until exec returns.
    MistakesDialog dialog(shown, m_controller->mistakesIn(shown, set, filter), this);
    dialog.setObjectName("mistakes");
    dialog.exec();
}

void TrainerWindow::showPath()
{
    const Mastery &path = m_controller->path();
    // The second argument is true when the path has no answers at the first level for the path
    // page's kind.
    m_pathPage->showPath(path, path.answers(firstLevel, m_pathPage->kind()) == 0,
                         m_controller->now());
    m_pages->setCurrentWidget(m_pathPage);
    m_pathPage->focusContinue();
}

TrainerWindow::~TrainerWindow() = default;

// The start page and the controller get the same folder, so the options show the pictures the
// session draws.
void TrainerWindow::setPictureFolder(const QString &folder)
{
    m_startPage->setPictureFolder(folder);
    m_controller->setPictureFolder(folder);
}

void TrainerWindow::reportStoreError()
{
    if (!m_store)
        return;
    // Both pages get the store's error, each with the one state its own controls need.
    m_startPage->showStoreStatus(m_store->error(), m_store->keepsAnswers());
    m_pathPage->showStoreStatus(m_store->error(), m_store->canStartNew());
    // A history that can be read again lists its students, and the path is read back from it
    // once no session is under way.
    if (m_store->readable() != m_controller->studentsListed()) {
        listStudents();
        if (m_pages->currentWidget() == m_pathPage) {
            m_controller->replayPath();
            showPath();
        }
    }
    // A full disk is told once, in a box, while the answers wait for room.
    if (m_store->waitsForRoom()) {
        // The box about a full disk is shown once while the answers wait; the flag is cleared once
        // they no longer wait, so a later full disk asks again.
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
    // The clock stops around the modal box, so the time spent reading it is not counted against
    // the question.
    m_controller->pauseClock();
    QMessageBox::warning(this, windowTitle(), message);
    m_controller->resumeClock();
}

void TrainerWindow::startSession()
{
    // A session from the options is never on the path.
    begin(m_startPage->started(), false);
}

void TrainerWindow::continuePath(int level, int kind)
{
    // The level and kind come from the path page's continue button.
    m_controller->continuePath(level, kind, m_startPage->recording());
    openQuestions();
}

void TrainerWindow::begin(const Options &options, bool onPath)
{
    m_controller->begin(options, onPath, m_startPage->recording());
    openQuestions();
}

void TrainerWindow::showQuestion(const QString &progress, const QString &score, bool feedback,
                                 qint64 millisLeft)
{
    // The page is the one for the kind on show, the same one showPageFor makes current and
    // prepares if it was not.
    QuestionPage *page = shownPage();
    showPageFor(shown().question.kind);
    page->showQuestion(progress, score, feedback, millisLeft, m_controller->shown());
}

void TrainerWindow::showFeedback(const Answer &answer, const QString &score, qint64 targetMillis)
{
    shownPage()->showFeedback(answer, score, targetMillis);
}

void TrainerWindow::showSummary()
{
    const bool setWork = m_controller->hasAssignment();
    // The summary first shows no write button; for set work, writeResult below sets the id again
    // when the result is kept.
    m_summaryResult.clear();
    m_summaryPage->showResultToWrite(false);
    m_pages->setCurrentWidget(m_summaryPage);
    // Set work's summary as its instructor allows, after its review as well.
    if (const std::optional<Assignment> &work = m_controller->assignment())
        m_summaryPage->showSetWorkSummary(*m_controller->session(), work->scoreShown,
                                          work->instructor);
    else
        m_summaryPage->showSummary(*m_controller->session());
    // Set work goes back to the instructor as a result file.
    if (setWork)
        writeResult();
}

void TrainerWindow::startReview()
{
    // The page for the kind on show comes first, so the review's first question is drawn on it.
    showPageFor(shown().question.kind);
    m_controller->startReview();
}

void TrainerWindow::showStatistics()
{
    // Remembered before the switch, so Back returns to the page the statistics were opened from.
    m_statisticsFrom = m_pages->currentWidget();
    m_statistics->refresh();
    m_pages->setCurrentWidget(m_statistics);
}

bool TrainerWindow::closeLosingAnswers()
{
    // Asked again first, so answers it can write now are not counted as lost.
    m_store->lookAgain(); // the lock or the disk may have let go just now
    const int waiting = m_store->waitingAnswers();
    if (waiting == 0)
        return true;
    QMessageBox box(
            QMessageBox::Warning, windowTitle(),
            tr("%1\n\nKept open, the trainer goes on trying and writes them as soon as it can. "
               "Closed now, %n answer(s) are lost.",
               nullptr, waiting)
                    .arg(m_store->error()),
            QMessageBox::Cancel | QMessageBox::Discard, this);
    box.button(QMessageBox::Cancel)->setText(tr("&Keep the trainer open"));
    box.button(QMessageBox::Discard)->setText(tr("&Close and lose them"));
    // Enter and Escape both keep the trainer open; only the Discard button closes it.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    m_controller->pauseClock();
    const bool close = box.exec() == QMessageBox::Discard;
    m_controller->resumeClock();
    return close;
}

void TrainerWindow::closeEvent(QCloseEvent *event)
{
    // Answers waiting for the history are never lost without the student saying so.
    const bool asked = m_store && m_store->waitingAnswers() > 0;
    if (asked && !closeLosingAnswers()) {
        event->ignore();
        return;
    }
    // The controller stops before the store closes, so no answer reaches the store after it is
    // closed.
    m_controller->stop();
    // The answers still waiting get a last chance; the student has been told what is lost
    // if that fails, and has chosen to close.
    if (m_store)
        m_store->close();
    event->accept();
}

} // namespace trainer

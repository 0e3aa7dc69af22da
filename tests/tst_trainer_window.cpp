// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Announced.h"
#include "AttitudeView.h"
#include "PathPage.h"
#include "PictureFrame.h"
#include "ClassFiles.h"
#include "ClassStore.h"
#include "InstructorPage.h"
#include "ResultCheck.h"
#include "Cues.h"
#include "InstrumentView.h"
#include "PanelView.h"
#include "PastQuestionView.h"
#include "QuestionMaker.h"
#include "Renderer.h"
#include "Scenes.h"
#include "Language.h"
#include "Store.h"
#include "TBitmap.h"
#include "TImage.h"
#include "TrainerWindow.h"
#include "TurnCoordinator.h"
#include "VerticalSpeedIndicator.h"
#include "Wording.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRawFont>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace trainer;

namespace {

// The keys the window shows for each answer, in the order of the values.
const QList<Qt::Key> pitchKeys{ Qt::Key_1, Qt::Key_2, Qt::Key_3 };
// Indexed by an axis value cast to int, so answerByKeys(0, 2) presses 1 and then R. Only the
// English letters are listed; frenchTexts presses its own bank letter directly instead of going
// through this list.
const QList<Qt::Key> bankKeys{ Qt::Key_L, Qt::Key_W, Qt::Key_R };

// Loads a reference bitmap by its code, for example NUTL, through the program's own bitmap reader,
// so the test decodes the file the same way the window does. The result of the load is not
// checked, so a missing file only shows up later, as a mismatch in a QCOMPARE.
QImage pictureOf(const QString &code)
{
    picture::TBitmap bitmap;
    bitmap.loadFromFile(QStringLiteral(QUORB_PICTURES_DIR "/") + code + ".bmp");
    return bitmap.image();
}

// Answers every modal box that opens with the given button, or with its default one where it
// has no such button, and keeps its title and text; `whileOpen` runs while a box is open,
// before it is answered.
class BoxAnswerer : public QObject
{
public:
    // Polls every 20 ms instead of waiting for a signal. QMessageBox::exec runs its own event
    // loop, and the timer still fires inside it, so it finds the box as the active modal widget
    // and clicks a button. The timer lives as long as the answerer, so a test scopes the object to
    // the calls whose boxes it should answer, using braces where later boxes must be left alone.
    explicit BoxAnswerer(QMessageBox::StandardButton button, std::function<void()> whileOpen = {})
        : m_button(button), m_whileOpen(std::move(whileOpen))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // A tick with no modal widget up, or with a modal widget that is not a message box,
            // does nothing. File and input dialogs are therefore left to onNextDialog, and both
            // helpers can be armed at the same time.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The text and title are recorded before whileOpen runs and before the click. A test
            // can then count boxes with texts.size() and read what each box said after it has
            // closed.
            texts << box->text();
            titles << box->windowTitle();
            // Runs while the box still blocks the code that opened it.
            // examClockStandsWhileABoxIsOpen uses this to move the test clock forward by a minute
            // behind an open box.
            if (m_whileOpen)
                m_whileOpen();
            // If the box lacks the button that was asked for, the default button is clicked, and
            // failing that the first button. For example, Ok asked of a Yes/No box clicks
            // whichever of the two is the default, so every box that is found gets closed.
            QAbstractButton *button = box->button(m_button);
            if (!button)
                button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            button->click();
        });
        // 20 ms is short compared with the seconds that QTRY_ macros and qWait give, so a box is
        // answered well before any of the test's waits runs out.
        m_timer.start(20);
    }
    // One entry for each box answered, in the order the boxes opened. Tests compare the size with
    // an expected count to prove that no second box piled up behind the first.
    QStringList texts;
    // Kept in step with texts, one title for each box, so a test can check that a box carried the
    // program's name.
    QStringList titles;

private:
    QMessageBox::StandardButton m_button;
    std::function<void()> m_whileOpen;
    // A member rather than a heap object, so polling stops as soon as the answerer goes out of
    // scope, and later boxes stay open for whatever the test does next.
    QTimer m_timer;
};

// Acts on the next modal dialog of the type T (a box is left to a BoxAnswerer) once it is up.
template <typename T>
void onNextDialog(QObject *context, std::function<void(T *)> act)
{
    // Owned by context. It stops and deletes itself after the first matching dialog, so each call
    // acts on exactly one dialog; to handle a second dialog, the test calls onNextDialog again.
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // A QMessageBox is itself a QDialog, so with T = QDialog the cast would also match boxes.
        // Skipping them keeps a box that opens first from taking the action meant for the dialog
        // that follows, as in mistakesOfACellShownAgain.
        if (!dialog || qobject_cast<QMessageBox *>(dialog))
            return;
        // The timer is stopped and scheduled for deletion before act runs. The action is then
        // taken once, even if act leaves a dialog of the same type on screen.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(20);
}

} // namespace

// Drives a whole TrainerWindow by keys and clicks, against a fresh history in a temporary folder
// for each test function, and checks the results in the window's widgets, its session and the
// store. Time is the member m_now, handed to the window as its clock, so answer times, countdowns
// and due reviews follow the test's own steps rather than the wall clock.
class tst_TrainerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sessionByKeysWithWrongAnswerAndReview();
    void sessionByMouse();
    void examHidesFeedbackAndTimesOut();
    void summaryOfSessionsEndedEarly();
    void pictureThatFailsLeavesItsQuestionOut_data();
    void pictureThatFailsLeavesItsQuestionOut();
    void examClockStandsWhileABoxIsOpen();
    void brokenHistoryStillTrains();
    void recordingOff();
    void statisticsAndDeletion();
    void pictureStaysStillWhenFeedbackComes_data();
    void pictureStaysStillWhenFeedbackComes();
    void enterTakesEachPagesDefault();
    void enterOnAnOpenDropDownOnlyPicks_data();
    void enterOnAnOpenDropDownOnlyPicks();
    void backReturnsWhereTheStatisticsWereOpened();
    void optionsKeptBetweenRunsReplaySeedOnce();
    void fluencyGoalSetInTheOptions();
    void freshScenesEveryQuestion();
    void kindsOfQuestion_data();
    void kindsOfQuestion();
    void choicesByKeysAndMouse();
    void arrowKeysChooseInTheirGroup_data();
    void arrowKeysChooseInTheirGroup();
    void aptitudeExamAgainstOneClock();
    void publishedFormatsFromTheOptions_data();
    void publishedFormatsFromTheOptions();
    void rollReversalBesidePilots();
    void pathGoesOnFromTheFirstPage();
    void pathIntroducesTheCuesOfTheKind_data();
    void pathIntroducesTheCuesOfTheKind();
    void levelTitlesGiveTheAnglesDrawn_data();
    void levelTitlesGiveTheAnglesDrawn();
    void progressInWords_data();
    void progressInWords();
    void pathShowsReviewsDue();
    void frenchTexts();
    void axisTitlesWhole_data();
    void everyTextInTheShippedFonts_data();
    void everyTextInTheShippedFonts();
    void axisTitlesWhole();
    void englishPluralsWhateverTheLocale_data();
    void englishPluralsWhateverTheLocale();
    void accessKeysAreUniquePerPage_data();
    void accessKeysAreUniquePerPage();
    void replayBySeed();
    void diskFullMidSession();
    void closingLosesAnswersOnlyWhenTold();
    void exportFromTheStatistics();
    void classicPicturesRecordedAsSuch_data();
    void classicPicturesRecordedAsSuch();
    void studentsTrainOnPathsOfTheirOwn();
    void studentRememberedWhileTheHistoryCannotBeRead();
    void cueLinesNeverContradictTheAttitude_data();
    void panelShowsTheAttitudeAsked_data();
    void panelShowsTheAttitudeAsked();
    // Reuses the rows of panelShowsTheAttitudeAsked_data, one row for each scene level, so both
    // panel tests cover exactly the same levels.
    void oddInstrumentIsTheOnlyOneThatDisagrees_data() { panelShowsTheAttitudeAsked_data(); }
    void oddInstrumentIsTheOnlyOneThatDisagrees();
    void cueLinesNeverContradictTheAttitude();
    void seatViewsToChooseHoldTheirCues();
    void assignmentTakenAndResultHandedBack();
    void workSetHereKeptInTheClassHistory();
    void resultKeptUntilWritten();
    void setWorkTakenAsSet_data();
    void setWorkTakenAsSet();
    void assignmentThatCannotBeUsed_data();
    void assignmentThatCannotBeUsed();
    void mistakesOfACellShownAgain();
    void choicesShownAtLeastAsLargeAsTheirCuesNeed_data();
    void windowFitsAScreenAtScaleTwo_data();
    void windowFitsAScreenAtScaleTwo();
    void picturesDrawnAtTheSizeShown_data();
    void picturesDrawnAtTheSizeShown();
    void choicesShownAtLeastAsLargeAsTheirCuesNeed();

private:
    // Looks for a named widget in three places, in order: the page on show, the question page of
    // the last question's kind, then the whole window. It stops the run with qFatal instead of
    // returning null, because every caller dereferences the result at once; a misspelt name
    // therefore stops with the name printed rather than crashing.
    template <typename T>
    T *child(const char *name)
    {
        // The two question pages share the names of what they have in common: the page on
        // show first, then the page of the last question's kind.
        const QString named = QString::fromLatin1(name);
        auto *pages = m_window->findChild<QStackedWidget *>("pages");
        T *found = pages && pages->currentWidget() ? pages->currentWidget()->findChild<T *>(named)
                                                   : nullptr;
        // Both question pages carry widgets with the same names, such as finalAnswer and cues.
        // Searching the whole window first could find either page, so the page is chosen by
        // whether the last question's kind offers choices.
        const char *lastPage =
                offersChoices(m_window->shown().question.kind) ? "choicePage" : "ninePage";
        if (auto *page = m_window->findChild<QWidget *>(lastPage); !found && page)
            found = page->findChild<T *>(named);
        // The window-wide search is for names that only one page holds, such as the summary's
        // table or the options' combo boxes.
        if (!found)
            found = m_window->findChild<T *>(named);
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Fails through child if no QLabel of that name exists. A non-label widget with the name is
    // skipped by findChild<QLabel>, so it also ends in qFatal.
    QString text(const char *name) { return child<QLabel>(name)->text(); }
    void toOptions();
    // The arguments are combo-box indexes on the options page, not enum values: mode 0 is practice
    // and 1 is an exam; length 0 is ten questions, 1 twenty, 2 fifty; order 0 is a fresh order and
    // 1 the quiz's fixed order, as the callers' comments give them.
    void start(int mode, int length, int order);
    void answerByKeys(int pitch, int bank);
    void answerRightByKeys();
    void saveShot(const QString &name);
    void clickRadio(const char *name);
    // The window manager gives the window back its focus after a box; here the test does.
    void addStudent(const QString &typed)
    {
        // The handler is armed before the click, because the click opens the input dialog modally
        // and does not return until the dialog has closed.
        onNextDialog<QInputDialog>(this, [typed](QInputDialog *dialog) {
            dialog->setTextValue(typed);
            dialog->accept();
        });
        QTest::mouseClick(child<QPushButton>("addStudent"), Qt::LeftButton);
        activate();
    }

    // setActiveWindow is only a request; waiting for the window to report itself active lets the
    // key clicks sent to m_window arrive. A failing QVERIFY here returns only from activate, not
    // from the test that called it.
    void activate()
    {
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Made once for the whole run in initTestCase. Tests that need another language build a local
    // Language of their own, and it lasts only until that test function ends.
    std::optional<Language> m_english;
    // A new folder for each test, holding history.sqlite and any exported or result files. It is
    // removed with its contents in cleanup, after the store that writes into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Store> m_store;
    // Declared after m_store, so even without cleanup it would be destroyed first. It holds a raw
    // pointer to the store, and cleanup resets both explicitly in the same order.
    std::unique_ptr<TrainerWindow> m_window;
    // The only clock the window reads, in milliseconds. Tests move it forward by hand; for
    // example, the 1000 that answerByKeys adds before each answer is what summaries report as a
    // 1.0 s median.
    qint64 m_now = 0;
};

// Test mode is switched on before any window or store is made, so every location asked of
// QStandardPaths after this is a test location rather than the user's own.
void tst_TrainerWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // English as the trainer starts in it, plural forms and all.
    m_english.emplace(QStringList{ "en-US" });
}

// Each test starts with a new history file, a window on it, and a clock at zero, with the options
// as shipped except recording, which is switched on last.
void tst_TrainerWindow::init()
{
    QSettings().clear(); // each test starts from the options as shipped
    m_dir = std::make_unique<QTemporaryDir>();
    // available() false here would mean the temporary folder could not hold a database, and
    // nothing after it would mean anything, so the test stops at once.
    m_store = std::make_unique<Store>(m_dir->filePath("history.sqlite"));
    QVERIFY(m_store->available());
    m_now = 0;
    // The lambda captures this and reads m_now on every call, so each change the test makes to
    // m_now is seen by the window immediately.
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    m_window->setPictureFolder(QUORB_PICTURES_DIR);
    // A fixed starting size; windowFitsAScreenAtScaleTwo checks that the window keeps it while
    // pages change.
    m_window->resize(1000, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    activate();
    // Ticked whatever the settings held, so checks on answerCount start with writing enabled.
    // recordingOff unticks it, and brokenHistoryStillTrains expects the box to be disabled when
    // the history cannot be written.
    child<QCheckBox>("recording")->setChecked(true);
}

// The window goes first because it holds a raw pointer to the store; then the store, so the
// database is closed before its folder is removed.
void tst_TrainerWindow::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_dir.reset();
}

// The path page is the one that shows continue; from there, the options button leads to the start
// page. Called from any page other than the path or the options, the check at the end fails.
void tst_TrainerWindow::toOptions()
{
    if (child<QWidget>("continue")->isVisible())
        QTest::mouseClick(child<QPushButton>("options"), Qt::LeftButton);
    QVERIFY(child<QWidget>("start")->isVisible());
}

// pictures index 1 is the nine classic pictures, whatever the mode, so each question can be
// compared with a bitmap file. Tests of freshly drawn scenes use pickFresh and press Start
// themselves.
void tst_TrainerWindow::start(int mode, int length, int order)
{
    toOptions();
    // The nine classic pictures, which the tests compare with their files.
    child<QComboBox>("pictures")->setCurrentIndex(1);
    child<QComboBox>("mode")->setCurrentIndex(mode);
    child<QComboBox>("length")->setCurrentIndex(length);
    child<QComboBox>("order")->setCurrentIndex(order);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    // A visible attitude picture shows that a question page is up. It is still visible, only
    // empty, when the first picture could not be loaded.
    QVERIFY(child<QWidget>("picture")->isVisible());
}

// Each answer takes one second of test time. The pitch key comes first, then the bank key, and
// finalAnswer must be enabled only once both axes are chosen. Return grades the answer; in
// practice a second Return moves to the next question, while in an exam the next question comes at
// once.
void tst_TrainerWindow::answerByKeys(int pitch, int bank)
{
    m_now += 1000;
    QTest::keyClick(m_window.get(), pitchKeys[pitch]);
    QTest::keyClick(m_window.get(), bankKeys[bank]);
    QVERIFY(child<QPushButton>("finalAnswer")->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
}

// Reads the asked attitude from the session's current index rather than from the screen, so it
// answers right even where the picture failed or the kind shows no picture. The Pitch and Bank
// values serve as indexes from 0 to 2 into the key lists.
void tst_TrainerWindow::answerRightByKeys()
{
    const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
    answerByKeys(int(asked.pitch), int(asked.bank));
}

void tst_TrainerWindow::clickRadio(const char *name)
{
    // On the button's indicator: the rest of its row is no part of the button.
    auto *button = child<QRadioButton>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Writes screenshots only when the environment variable names a folder. Without it this does
// nothing, and the tests run without leaving files behind.
void tst_TrainerWindow::saveShot(const QString &name)
{
    const QString folder = qEnvironmentVariable("QUORB_TRAINER_SHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::sendPostedEvents(); // laid out and painted as a user sees it
    m_window->grab().save(folder + "/" + name + ".png");
}

void tst_TrainerWindow::sessionByKeysWithWrongAnswerAndReview()
{
    start(0, 0, 1); // practice, 10 questions, the quiz's order: NUTL first
    QCOMPARE(text("progress"), "Question 1 of 10");
    QCOMPARE(child<picture::TImage>("picture")->picture(), pictureOf("NUTL"));
    QVERIFY(!child<QPushButton>("finalAnswer")->isEnabled());

    answerByKeys(2, 2); // nose down, turning right: both wrong
    QCOMPARE(text("pitchVerdict"), "✗ Wrong about pitch");
    QCOMPARE(text("bankVerdict"), "✗ Wrong about bank");
    QVERIFY(child<QWidget>("contrast")->isVisible());
    QCOMPARE(text("contrastCaption"),
             "You answered: nose pitched down, turning right. It looks like this.");
    QCOMPARE(child<picture::TImage>("contrastPicture")->picture(), pictureOf("NDTR"));
    QCOMPARE(text("cues"),
             "The nose is above the horizon: the nose is pitched up. On the attitude indicator "
             "the symbol stands above the horizon bar.\n"
             "The red tip light, on the left wing, is the lower one: it is turning left. On the "
             "attitude indicator the bank pointer stands left of the index and the horizon bar "
             "rises on the left.");
    QCOMPARE(text("askedCaption"), "This is: nose pitched up, turning left.");
    // The score is counted per axis: one question answered and neither axis right gives 0 of 1 for
    // each.
    QCOMPARE(text("score"), "Pitch 0 of 1 · Bank 0 of 1");
    // The radio buttons are locked after grading.
    QTest::keyClick(m_window.get(), Qt::Key_1);
    // With the buttons still taking input, key 1 would check pitch0; after grading it stays
    // unchecked.
    QVERIFY(!child<QRadioButton>("pitch0")->isChecked());
    saveShot("trainer-wrong-answer");
    // A screen reader names the pictures without giving the answer away, and reads the verdict.
    QAccessibleInterface *picture =
            QAccessible::queryAccessibleInterface(child<QWidget>("picture"));
    QVERIFY(picture);
    QCOMPARE(picture->text(QAccessible::Name), "Attitude picture");
    QAccessibleInterface *verdict =
            QAccessible::queryAccessibleInterface(child<QLabel>("pitchVerdict"));
    QCOMPARE(verdict->text(QAccessible::Name), "✗ Wrong about pitch");
    // ... and is told the verdicts, the cues and the contrast at once, wherever the focus is.
    QCOMPARE(announced(child<QLabel>("pitchVerdict")->parentWidget()),
             "Wrong about pitch. Wrong about bank. "
             "The nose is above the horizon: the nose is pitched up. On the attitude indicator "
             "the symbol stands above the horizon bar. "
             "The red tip light, on the left wing, is the lower one: it is turning left. On the "
             "attitude indicator the bank pointer stands left of the index and the horizon bar "
             "rises on the left. "
             "You answered: nose pitched down, turning right. It looks like this.");

    // In practice, Return after the verdict means Next, the same key that gave the answer.
    QTest::keyClick(m_window.get(), Qt::Key_Return); // Next
    QCOMPARE(text("progress"), "Question 2 of 10");
    QVERIFY(!child<QWidget>("contrast")->isVisible());
    // The verdicts are emptied for the new question rather than hidden, so the test reads an empty
    // text.
    QVERIFY(text("pitchVerdict").isEmpty());
    // The quiz's fixed order puts NDWL second, right after NUTL.
    QCOMPARE(child<picture::TImage>("picture")->picture(), pictureOf("NDWL"));

    answerRightByKeys(); // a right answer: in words as well as colour, no contrast
    QCOMPARE(text("pitchVerdict"), "✓ Right about pitch");
    QCOMPARE(text("bankVerdict"), "✓ Right about bank");
    QVERIFY(!child<QWidget>("contrast")->isVisible());
    QVERIFY(text("cues").isEmpty());
    // The verdict and the cues are drawn in different colours, so a right answer is told by colour
    // as well as by the tick and the words.
    QVERIFY(child<QLabel>("pitchVerdict")->palette().color(QPalette::WindowText)
            != child<QLabel>("cues")->palette().color(QPalette::WindowText));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // Questions 3 to 10 are all answered right. With only the first one wrong, the summary shows 9
    // of 10 on each axis.
    for (int i = 2; i < 10; ++i) {
        answerRightByKeys();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }

    QVERIFY(child<QWidget>("summaryText")->isVisible());
    // 90% comes from 9 right out of 10. The median is 1.0 s because answerByKeys adds exactly 1000
    // ms before every answer.
    QVERIFY2(text("summaryText").contains("Pitch: 90% right (9 of 10)."),
             qPrintable(text("summaryText")));
    QVERIFY(text("summaryText").contains("Bank: 90% right (9 of 10)."));
    QVERIFY(text("summaryText").contains("Median time to answer: 1.0 s."));
    QVERIFY(text("summaryText").contains("quiz's fixed order"));
    // The summary is spoken when it opens, the focus on its first button.
    QCOMPARE(text("summaryHeadline"), "9 of 10 right on both axes");
    QCOMPARE(announced(child<QLabel>("summaryText")->parentWidget()),
             text("summaryHeadline") + "\n" + text("summaryText"));
    QVERIFY(child<QPushButton>("review")->isEnabled());
    // With the focus on review, Space presses it, with no mouse needed.
    QVERIFY(child<QPushButton>("review")->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // review my mistakes
    QCOMPARE(child<picture::TImage>("picture")->picture(), pictureOf("NUTL"));
    // The review asks again only the attitude that was missed, NUTL.
    QVERIFY(text("progress").startsWith("Review"));
    answerRightByKeys();
    QCOMPARE(text("pitchVerdict"), "✓ Right about pitch");
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(child<QWidget>("summaryText")->isVisible());
    QVERIFY(text("summaryText").contains("Review done"));
    // With nothing left to get right after the review, the review button is disabled.
    QVERIFY(!child<QPushButton>("review")->isEnabled());

    // Eleven answers kept, the first one as NUTL taken for NDTR.
    QCOMPARE(m_store->answerCount(), 11);
    // The test reads taken as [asked][answered] by attitude index: NUTL at 0, taken for NDTR at 8,
    // once.
    QCOMPARE(m_store->statistics().taken[0][8], 1);
}

void tst_TrainerWindow::sessionByMouse()
{
    start(0, 0, 1);
    // pitch1 is the middle pitch value and bank0 is turning left, which the verdicts below confirm
    // as level pitch, turning left.
    clickRadio("pitch1");
    QVERIFY(child<QRadioButton>("pitch1")->isChecked());
    // One group alone does not complete the answer, so finalAnswer stays disabled until a bank is
    // chosen too.
    QVERIFY(!child<QPushButton>("finalAnswer")->isEnabled());
    clickRadio("bank0");
    // 2.5 s of test time passes before the click, so mouse answers are timed like key answers.
    m_now += 2500;
    QTest::mouseClick(child<QPushButton>("finalAnswer"), Qt::LeftButton);
    // NUTL taken for level pitch, turning left: the bank was right.
    QCOMPARE(text("pitchVerdict"), "✗ Wrong about pitch");
    QCOMPARE(text("bankVerdict"), "✓ Right about bank");
    QCOMPARE(text("cues"),
             "The nose is above the horizon: the nose is pitched up. On the attitude indicator "
             "the symbol stands above the horizon bar.");
    QCOMPARE(child<picture::TImage>("contrastPicture")->picture(), pictureOf("NLTL"));
    QTest::mouseClick(child<QPushButton>("next"), Qt::LeftButton);
    // End after Next ends the session with the one answered question counted; the question on show
    // is not.
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QVERIFY(text("summaryText").contains("Pitch: 0% right (0 of 1)."));
    QVERIFY(text("summaryText").contains("Bank: 100% right (1 of 1)."));
    QTest::mouseClick(child<QPushButton>("review"), Qt::LeftButton);
    QCOMPARE(child<picture::TImage>("picture")->picture(), pictureOf("NUTL"));
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // Ending the review before answering leaves the mistake open, which the summary words as still
    // to get right.
    QVERIFY(text("summaryText").contains("still to get right"));
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    QVERIFY(child<QWidget>("start")->isVisible());
}

void tst_TrainerWindow::examHidesFeedbackAndTimesOut()
{
    // Exam mode disables the open-ended length at index 3, and leaves timeLimit disabled until
    // timeLimitOn is ticked.
    child<QComboBox>("mode")->setCurrentIndex(1);
    // Open-ended is no choice for an exam.
    QVERIFY(!child<QComboBox>("length")->model()->index(3, 0).flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(!child<QSpinBox>("timeLimit")->isEnabled());
    child<QCheckBox>("timeLimitOn")->setChecked(true);
    QVERIFY(child<QSpinBox>("timeLimit")->isEnabled());
    child<QSpinBox>("timeLimit")->setValue(5);
    start(1, 0, 1);
    // In an exam the running score is hidden, and a countdown takes its place.
    QVERIFY(!child<QLabel>("score")->isVisible());
    QVERIFY(child<QLabel>("countdown")->isVisible());
    // 5.0 s with nothing yet spent, since the limit is counted for each question.
    QCOMPARE(text("countdown"), "5.0 s left");

    answerByKeys(2, 2); // wrong, and nothing says so: the next question comes at once
    QCOMPARE(text("progress"), "Question 2 of 10");
    QVERIFY(text("pitchVerdict").isEmpty());
    QVERIFY(!child<QWidget>("contrast")->isVisible());

    // Two seconds into question 2, which started when the first answer was given at 1000 ms; the
    // countdown shows 3.0 s left. QTRY waits for the window's timer to notice the changed clock.
    m_now += 2000;
    QTRY_COMPARE(text("countdown"), "3.0 s left");
    // 5001 ms since question 2 appeared, one millisecond past the limit, so the window moves to
    // question 3 on its own.
    m_now += 3001;
    QTRY_COMPARE(text("progress"), "Question 3 of 10"); // the time ran out
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    const QString summary = text("summaryText");
    QVERIFY2(summary.contains("Pitch: 0% right (0 of 2)."), qPrintable(summary));
    QVERIFY(summary.contains("unanswered"));
    // answers[1] is question 2, the one left to run out of time.
    QVERIFY(m_window->session()->summary().answers[1].timedOut());
}

void tst_TrainerWindow::summaryOfSessionsEndedEarly()
{
    // Ended before the first answer: said so, and no word of a time limit there was none of.
    start(0, 0, 1);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QCOMPARE(text("summaryHeadline"), "No question was answered.");
    // No answer was given and no limit was set, so the summary says nothing about answering in
    // time.
    QVERIFY2(!text("summaryText").contains("in time"), qPrintable(text("summaryText")));
    // With no answers there are no rows, and the table is hidden.
    QVERIFY(!child<QWidget>("summaryTable")->isVisible());

    // An exam ended after two answers, the second timed out: both marked.
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    child<QCheckBox>("timeLimitOn")->setChecked(true);
    child<QSpinBox>("timeLimit")->setValue(5);
    start(1, 0, 1);
    answerByKeys(0, 0); // nose up, turning left: right
    // 5001 ms: one past the 5 s limit of question 2. The limit restarts with each question, so the
    // second spent in answerByKeys on question 1 does not count.
    m_now += 5001;
    QTRY_COMPARE(text("progress"), "Question 3 of 10");
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QCOMPARE(text("summaryHeadline"), "1 of 2 right on both axes");
    QVERIFY2(text("summaryText").contains("The session was ended after 2 of its 10 questions."),
             qPrintable(text("summaryText")));
    auto *table = child<QTableWidget>("summaryTable");
    // Row 1 is the second answer; column 1 holds the verdict and column 4 the time.
    QCOMPARE(table->item(1, 1)->text(), "◷ unanswered: the time ran out");
    QCOMPARE(table->item(1, 4)->text(), "time up");
    // The time column is as wide as its contents, not stretched across the page.
    QVERIFY(!table->horizontalHeader()->stretchLastSection());
    // A column narrower than a fifth of the table shows it was sized to its contents.
    QVERIFY2(table->columnWidth(4) < table->width() / 5,
             qPrintable(QString::number(table->columnWidth(4))));
}

void tst_TrainerWindow::pictureThatFailsLeavesItsQuestionOut_data()
{
    QTest::addColumn<QByteArray>("bytes"); // of NUTL.bmp; null for no file at all
    QTest::addColumn<QString>("why");
    // %1: the folder.
    QTest::addRow("no file") << QByteArray() << "there is no file NUTL.bmp in the folder %1";
    // QByteArray("") is empty but not null. This row therefore writes a file of zero bytes, while
    // the first row writes no file at all; the test tells them apart with isNull.
    QTest::addRow("an empty file")
            << QByteArray("") << "the file NUTL.bmp in the folder %1 is empty";
    QTest::addRow("no bitmap")
            << QByteArray("GIF89a, not a bitmap at all")
            << "the file NUTL.bmp in the folder %1 is no picture we can read (Bitmap image is not "
               "valid)";
}

void tst_TrainerWindow::pictureThatFailsLeavesItsQuestionOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QTemporaryDir folder;
    // The expected text names the folder the way the window should show it: absolute, with native
    // separators.
    why = why.arg(QDir::toNativeSeparators(QFileInfo(folder.path()).absoluteFilePath()));
    // Index 0 is skipped, so NUTL.bmp is the one picture not copied, and the quiz's order shows it
    // first.
    for (int i = 1; i < attitudes::attitudeCount; ++i) {
        const QString name = attitudes::pictureFileOf(attitudes::attitudeAt(i));
        QVERIFY(QFile::copy(QUORB_PICTURES_DIR "/" + name, folder.filePath(name)));
    }
    // A null array leaves the file missing; anything else, even empty, is written under the name
    // NUTL.bmp.
    if (!bytes.isNull()) {
        QFile file(folder.filePath("NUTL.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    m_window->setPictureFolder(folder.path());
    // Armed before start, because the box opens while the first question is being set up.
    BoxAnswerer answerer(QMessageBox::Ok);
    start(0, 0, 1); // the quiz's order: NUTL first
    // QTRY lets the box come either during start or after it has returned.
    QTRY_COMPARE(answerer.texts.size(), 1);
    // Said in words, in a box of the program's name: which picture, and why.
    QCOMPARE(answerer.titles, QStringList{ "Quorb Trainer" });
    QVERIFY2(answerer.texts[0].contains(why), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains("left out"));
    // The box took the focus; activate gives it back to the window before any key is sent.
    activate();
    // Nothing to answer: no picture, the answers locked, the reason on the page.
    QVERIFY(child<picture::TImage>("picture")->picture().isNull());
    QVERIFY(!child<QRadioButton>("pitch0")->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_1);
    QVERIFY(!child<QRadioButton>("pitch0")->isChecked());
    QVERIFY(!child<QPushButton>("finalAnswer")->isEnabled());
    QVERIFY(text("cues").contains(why));
    QTest::keyClick(m_window.get(), Qt::Key_Return); // Next
    // Still question 1 of 10: the picture that failed did not use up a place in the count.
    QCOMPARE(text("progress"), "Question 1 of 10"); // the one left out is not counted
    QCOMPARE(child<picture::TImage>("picture")->picture(), pictureOf("NDWL"));
    answerRightByKeys();
    QCOMPARE(text("pitchVerdict"), "✓ Right about pitch");
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // Only the question answered is graded and kept.
    QCOMPARE(m_window->session()->summary().questions, 1);
    QCOMPARE(m_store->answerCount(), 1);
    // Still one box: the failure was reported when it happened and not again on later questions.
    QCOMPARE(answerer.texts.size(), 1);
}

void tst_TrainerWindow::examClockStandsWhileABoxIsOpen()
{
    // An exam with a time limit whose first picture is missing: the box stays open a long
    // while, and no question runs out of time behind it, nor does another box pile up.
    QTemporaryDir folder;
    for (int i = 1; i < attitudes::attitudeCount; ++i) {
        const QString name = attitudes::pictureFileOf(attitudes::attitudeAt(i));
        QVERIFY(QFile::copy(QUORB_PICTURES_DIR "/" + name, folder.filePath(name)));
    }
    m_window->setPictureFolder(folder.path());
    child<QComboBox>("mode")->setCurrentIndex(1);
    child<QCheckBox>("timeLimitOn")->setChecked(true);
    child<QSpinBox>("timeLimit")->setValue(5);
    // While the box is open, whileOpen moves the test clock a full minute, far past the 5 s limit.
    // If the countdown counted that minute, the question behind the box would time out.
    BoxAnswerer answerer(QMessageBox::Ok, [this] { m_now += 60000; });
    start(1, 0, 1);
    QTRY_COMPARE(answerer.texts.size(), 1);
    activate();
    // Real time passes so the countdown's timer fires several times against the clock that was
    // moved forward.
    QTest::qWait(300); // ticks of the countdown's timer
    QTest::keyClick(m_window.get(), Qt::Key_Return); // on to the next question
    QCOMPARE(text("progress"), "Question 1 of 10");
    // The first counted question starts with its full 5.0 s.
    QCOMPARE(text("countdown"), "5.0 s left");
    answerByKeys(2, 1);
    QCOMPARE(text("progress"), "Question 2 of 10");
    QCOMPARE(m_window->session()->answeredCount(), 1);
    // The first graded answer counts as given in time, even though the clock moved sixty seconds
    // while the box was open.
    QVERIFY(!m_window->session()->summary().answers[0].timedOut());
    QCOMPARE(answerer.texts.size(), 1);
}

void tst_TrainerWindow::brokenHistoryStillTrains()
{
    // The window and store are dropped so the file is closed and can be overwritten with text that
    // is no database.
    m_window.reset();
    m_store.reset();
    QFile file(m_dir->filePath("history.sqlite"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no database, it is a note left by someone");
    file.close();
    // The store is built on the broken file as it is; the window is then expected to say in words
    // what is wrong.
    m_store = std::make_unique<Store>(file.fileName());
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    m_window->setPictureFolder(QUORB_PICTURES_DIR);
    m_window->show();
    activate();
    // The path page reports the broken history first, before the options are opened.
    QVERIFY(child<QLabel>("pathStoreStatus")->isVisible());
    QVERIFY(text("pathStoreStatus").contains("is no database"));
    toOptions();
    QVERIFY(child<QLabel>("storeStatus")->isVisible());
    QVERIFY(text("storeStatus").contains("is no database"));
    // Recording cannot be switched on when the history cannot be written.
    QVERIFY(!child<QCheckBox>("recording")->isEnabled());
    // Training itself still works: a right answer is graded as usual.
    start(0, 0, 1);
    answerByKeys(0, 0);
    QCOMPARE(text("pitchVerdict"), "✓ Right about pitch");

    // A new history is offered; the note is kept beside it, as it was.
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    // backToPath leads from the options to the path, where the offer of a new history is shown.
    QTest::mouseClick(child<QPushButton>("backToPath"), Qt::LeftButton);
    QVERIFY(child<QWidget>("startNewHistory")->isVisible());
    {
        BoxAnswerer boxes(QMessageBox::Yes);
        QTest::mouseClick(child<QPushButton>("startNewHistory"), Qt::LeftButton);
        // Two boxes: the first is answered Yes, and the second says where the old file was put.
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts[1].contains("The old history file is kept as"),
                 qPrintable(boxes.texts[1]));
    }
    QVERIFY(m_store->available());
    QVERIFY2(text("pathStoreStatus").contains("was put aside as"),
             qPrintable(text("pathStoreStatus")));
    QVERIFY(!child<QWidget>("startNewHistory")->isVisible());
    // setAsidePath names the renamed old file, whose bytes must be exactly the note that was
    // written.
    QFile aside(m_store->setAsidePath());
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), "this is no database, it is a note left by someone");
}

void tst_TrainerWindow::recordingOff()
{
    child<QCheckBox>("recording")->setChecked(false);
    start(0, 0, 1);
    answerByKeys(0, 0);
    // Nothing reached the store while recording was off.
    QCOMPARE(m_store->answerCount(), 0);
    child<QCheckBox>("recording")->setChecked(true);
}

void tst_TrainerWindow::statisticsAndDeletion()
{
    start(0, 0, 1);
    answerByKeys(2, 2);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    answerRightByKeys();
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // Alt+A opens the statistics from the summary page.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier); // Statistics
    // QTRY because the chart appears once the history has been read.
    QTRY_VERIFY(child<QWidget>("accuracyChart")->isVisible());
    QVERIFY2(text("cell0").contains("0% right (0 of 1)"), qPrintable(text("cell0")));
    QVERIFY(text("cell0").contains("most often taken for nose pitched down, turning right (1×)"));
    QVERIFY(text("cell7").contains("100% right (1 of 1)"));
    // cell4 is an attitude that this two-question session never asked.
    QVERIFY(text("cell4").contains("not shown yet"));
    const auto series = child<QChartView>("accuracyChart")->chart()->series();
    // Two series; only the first is checked, one point for this session.
    QCOMPARE(series.size(), 2);
    const auto points = static_cast<QLineSeries *>(series[0])->points();
    QCOMPARE(points.size(), 1); // the session at its date
    // 50 comes from one right answer out of two.
    QCOMPARE(points[0].y(), 50);
    saveShot("trainer-statistics");

    // One kind, one level: the classic pictures are outside views, and have no level.
    const auto choose = [this](const char *name, int steps) {
        auto *box = child<QComboBox>(name);
        box->setFocus();
        for (int step = 0; step < std::abs(steps); ++step)
            QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    };
    choose("statisticsKind", 1); // the outside view
    // QTRY because the cells change only after the filter has been applied, not at the keypress.
    QTRY_VERIFY2(text("cell0").contains("0% right (0 of 1)"), qPrintable(text("cell0")));
    choose("statisticsKind", 1); // reading the instrument
    QTRY_VERIFY2(text("cell0").contains("not shown yet"), qPrintable(text("cell0")));
    choose("statisticsKind", -2); // every kind again
    QTRY_VERIFY(text("cell0").contains("0% right (0 of 1)"));
    choose("statisticsLevel", 1); // level 1
    // At level 1 the classic-picture answer is filtered out, so cell7 shows nothing yet.
    QTRY_VERIFY2(text("cell7").contains("not shown yet"), qPrintable(text("cell7")));
    choose("statisticsLevel", -1);
    QTRY_VERIFY(text("cell7").contains("100% right (1 of 1)"));

    BoxAnswerer answerer(QMessageBox::Yes);
    QTest::mouseClick(child<QPushButton>("deleteHistory"), Qt::LeftButton);
    // Exactly one confirmation, answered Yes.
    QCOMPARE(answerer.texts.size(), 1);
    QTRY_VERIFY(text("cell0").contains("not shown yet")); // deleted off the GUI thread
    QCOMPARE(m_store->answerCount(), 0);
    QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
    // Back returns to the summary, the page the statistics were opened from.
    QVERIFY(child<QWidget>("summaryText")->isVisible());
}

void tst_TrainerWindow::pictureStaysStillWhenFeedbackComes_data()
{
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("bank");
    QTest::addRow("both wrong: two cue lines, the contrast") << 2 << 2;
    QTest::addRow("one wrong") << 1 << 0;
    QTest::addRow("right") << 0 << 0;
}

void tst_TrainerWindow::pictureStaysStillWhenFeedbackComes()
{
    QFETCH(int, pitch);
    QFETCH(int, bank);
    start(0, 0, 1); // NUTL
    // The rectangle is taken in window coordinates, so a shift of any parent layout counts as a
    // move.
    auto *picture = child<QWidget>("picture");
    const auto place = [&] {
        return QRect(picture->mapTo(m_window.get(), QPoint()), picture->size());
    };
    QCoreApplication::sendPostedEvents(); // the page laid out, as it is seen
    const QRect before = place();
    answerByKeys(pitch, bank);
    QCoreApplication::sendPostedEvents();
    // Feedback of any size, from none to two cue lines and a contrast picture, must leave the
    // picture where it was.
    QCOMPARE(place(), before);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
    // The picture must also stay put on the next question, when the feedback goes.
    QCOMPARE(place(), before);
}

void tst_TrainerWindow::enterTakesEachPagesDefault()
{
    // The path: Enter goes on along it.
    QVERIFY(child<QWidget>("continue")->isVisible());
    // The path's continue button is the default, so Return on the first page goes on along the
    // path.
    QVERIFY(child<QPushButton>("continue")->isDefault());
    toOptions();
    // The options: Enter starts, wherever the focus is.
    child<QComboBox>("pictures")->setCurrentIndex(1);
    child<QComboBox>("order")->setCurrentIndex(1);
    // The focus is on a closed combo box, yet Return still starts the session.
    child<QComboBox>("order")->setFocus();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(child<QWidget>("picture")->isVisible());
    // One wrong answer gives the review something to ask again.
    answerByKeys(2, 2);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // The summary: Enter reviews the mistakes where there are some ...
    QVERIFY(child<QWidget>("summaryText")->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(text("progress").startsWith("Review"));
    // The missed attitude was the last shown: another comes between before it.
    for (int i = 0; i < 2 && !child<QWidget>("summaryText")->isVisible(); ++i) {
        answerRightByKeys();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    // ... and starts anew where there are none.
    QVERIFY(child<QWidget>("summaryText")->isVisible());
    // With no mistakes left, Return starts a new session on the options page.
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(child<QWidget>("start")->isVisible());
    // The statistics: Enter goes back.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(child<QWidget>("accuracyChart")->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // Return on the statistics page goes back to the page they were opened from, here the options.
    QVERIFY(child<QWidget>("start")->isVisible());
}

void tst_TrainerWindow::enterOnAnOpenDropDownOnlyPicks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("mode") << "mode";
    QTest::addRow("pictures") << "pictures";
    QTest::addRow("length") << "length";
    QTest::addRow("order") << "order";
}

void tst_TrainerWindow::enterOnAnOpenDropDownOnlyPicks()
{
    QFETCH(QString, box);
    toOptions();
    // findChild on the window rather than child: a wrong name is then reported by QVERIFY instead
    // of stopping the run.
    auto *options = m_window->findChild<QComboBox *>(box);
    QVERIFY(options);
    options->setFocus();
    const int before = options->currentIndex();
    // showPopup opens the list; from then on the keys go to the popup, not to the combo box.
    options->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Keys go where a user's would: to the open list.
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Down);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Down then Return moved one item along and picked it, nothing more.
    QCOMPARE(options->currentIndex(), before + 1);
    // No session was started: the Return only closed the list.
    QVERIFY(!m_window->session());
    QVERIFY(child<QWidget>("start")->isVisible());
    // With the list closed, the next Enter starts.
    QCoreApplication::processEvents();
    activate();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(m_window->session());
}

void tst_TrainerWindow::backReturnsWhereTheStatisticsWereOpened()
{
    start(0, 0, 1);
    answerRightByKeys();
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    // Opened from the start page, after a session: Back returns to the start page.
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(child<QWidget>("accuracyChart")->isVisible());
    QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
    // Back returns to the start page the statistics were opened from, not to the summary of the
    // session before.
    QVERIFY(child<QWidget>("start")->isVisible());
}

void tst_TrainerWindow::optionsKeptBetweenRunsReplaySeedOnce()
{
    child<QComboBox>("mode")->setCurrentIndex(1);
    child<QCheckBox>("timeLimitOn")->setChecked(true);
    child<QSpinBox>("timeLimit")->setValue(7);
    // Typed by hand as a replay seed for the next session only.
    child<QLineEdit>("seed")->setText("4242");
    start(1, 1, 2); // an exam of 20 questions in the adaptive order
    // The typed text reached the session as an unsigned number.
    QCOMPARE(m_window->session()->options().seed, 4242u);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    // The seed served its session; the next one draws its own.
    QVERIFY(child<QLineEdit>("seed")->text().isEmpty());
    // The next run of the trainer opens with the options as they were left.
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    QCOMPARE(child<QComboBox>("mode")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("length")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("order")->currentIndex(), 2);
    QVERIFY(child<QCheckBox>("timeLimitOn")->isChecked());
    QCOMPARE(child<QSpinBox>("timeLimit")->value(), 7);
    QVERIFY(child<QLineEdit>("seed")->text().isEmpty());
}

// A first-day student sets a looser goal: the path reads its answers back under it, says it,
// and the next run keeps it.
void tst_TrainerWindow::fluencyGoalSetInTheOptions()
{
    toOptions();
    auto *goal = child<QDoubleSpinBox>("fluencyGoal");
    // 3.0 s is the goal as shipped, since init cleared the settings.
    QCOMPARE(goal->value(), 3.0);
    goal->setFocus();
    // Selecting everything before typing replaces the whole value, as a student would.
    goal->selectAll();
    QTest::keyClicks(goal, "5");
    // Tab ends the edit, so the spin box commits the value typed.
    QTest::keyClick(goal, Qt::Key_Tab); // the edit finished
    QTest::mouseClick(child<QPushButton>("backToPath"), Qt::LeftButton);
    // The 5 s goal becomes 5000 ms in the path's rules.
    QCOMPARE(m_window->path().rules().targetMillis, 5000);
    QVERIFY2(text("pathIntro").contains("tightens to 5.0 s, the goal set in the options"),
             qPrintable(text("pathIntro")));
    // A new window reads the goal back from the settings.
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    QCOMPARE(child<QDoubleSpinBox>("fluencyGoal")->value(), 5.0);
    QCOMPARE(m_window->path().rules().targetMillis, 5000);
}

// Starts a practice session of fresh scenes of a kind at a level.
static void pickFresh(QWidget *window, int kind, int level)
{
    window->findChild<QComboBox *>("pictures")->setCurrentIndex(0);
    auto *kinds = window->findChild<QComboBox *>("kind");
    kinds->setCurrentIndex(kinds->findData(kind));
    window->findChild<QSpinBox *>("level")->setValue(level);
}

void tst_TrainerWindow::freshScenesEveryQuestion()
{
    toOptions();
    pickFresh(m_window.get(), 0, 2);
    child<QComboBox>("mode")->setCurrentIndex(0);
    child<QComboBox>("length")->setCurrentIndex(0);
    // Order index 0 is a fresh order, unlike the quiz's fixed order used with the classic
    // pictures.
    child<QComboBox>("order")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    QSet<quint64> seen;
    for (int i = 0; i < 5; ++i) {
        // A reference, bound again on each pass, since shown() changes with every question.
        const Shown &shown = m_window->shown();
        // Drawn for this question, at the size it is shown, showing the attitude asked.
        QVERIFY(!shown.picture.isNull());
        QCOMPARE(child<picture::TImage>("picture")->picture(), shown.picture);
        // The scene drawn must be of the attitude the session asks.
        QCOMPARE(scenes::categoryOf(shown.scene),
                 attitudes::attitudeAt(m_window->session()->current()));
        QCOMPARE(shown.level, 2);
        // Five different seeds in the set mean five different scenes.
        seen.insert(shown.question.seed);
        if (i == 0) {
            // A wrong answer: the same scene with the attitude answered beside it.
            const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
            // Up becomes down, and down or level becomes up, with the bank kept, so exactly the
            // pitch is wrong.
            const attitudes::Attitude wrong{ asked.pitch == attitudes::Pitch::NoseUp
                                                     ? attitudes::Pitch::NoseDown
                                                     : attitudes::Pitch::NoseUp,
                                             asked.bank };
            answerByKeys(int(wrong.pitch), int(wrong.bank));
            // answeredScene rebuilds what the contrast should show: the same camera with the
            // attitude answered.
            const pictures::Scene contrast = answeredScene(shown, wrong);
            QCOMPARE(contrast.camera, shown.scene.camera);
            auto *answered = child<picture::TImage>("contrastPicture");
            // QTRY because the contrast may be drawn after the answer, not at the same moment.
            QTRY_VERIFY(!answered->picture().isNull());
            // Pixel-equal to a new render at the size shown, so it was drawn for that size and not
            // scaled.
            QCOMPARE(answered->picture(), pictures::render(contrast, answered->picture().size()));
            saveShot("trainer-fresh-scene-wrong");
        } else {
            answerRightByKeys();
        }
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QCOMPARE(seen.size(), 5); // each question a scene of its own
}

void tst_TrainerWindow::kindsOfQuestion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shot");
    // The pictures a screen reader finds after a wrong answer, by name.
    QTest::addColumn<QStringList>("pictures");
    const QString outside = "The outside view", seat = "The view from the seat";
    QTest::addRow("read the instrument") << int(QuestionKind::ReadInstrument)
                                         << "trainer-read-instrument" << QStringList{ outside };
    QTest::addRow("instruments to view")
            << int(QuestionKind::InstrumentsToView) << "trainer-instruments-to-view"
            << QStringList{ "Outside view 1", "Outside view 2", "Outside view 3",
                            "Outside view 4" };
    QTest::addRow("view to instrument") << int(QuestionKind::ViewToInstrument)
                                        << "trainer-view-to-instrument" << QStringList{ outside };
    QTest::addRow("from the seat") << int(QuestionKind::SeatView) << "trainer-seat-view"
                                   << QStringList{ "Attitude picture", outside };
    QTest::addRow("seat to instrument")
            << int(QuestionKind::SeatToInstrument) << "trainer-seat-to-instrument"
            << QStringList{ outside, seat };
    QTest::addRow("instrument to seat")
            << int(QuestionKind::InstrumentToSeat) << "trainer-instrument-to-seat"
            << QStringList{ outside, "View 1 from the seat", "View 2 from the seat",
                            "View 3 from the seat", "View 4 from the seat" };
    QTest::addRow("seat to view, the spatial-apperception format")
            << int(QuestionKind::SeatToView) << "trainer-seat-to-view"
            << QStringList{ "Outside view 1", "Outside view 2", "Outside view 3",
                            "Outside view 4", "Outside view 5", seat };
    // Empty lists for the two panel kinds: after the answer, no named picture is on show, only
    // instruments.
    QTest::addRow("partial panel")
            << int(QuestionKind::PartialPanel) << "trainer-partial-panel" << QStringList{};
    QTest::addRow("the instrument that disagrees")
            << int(QuestionKind::OddInstrument) << "trainer-odd-instrument" << QStringList{};
    QTest::addRow("panel to view, the instrument-comprehension format")
            << int(QuestionKind::PanelToView) << "trainer-raf-exam"
            << QStringList{ "Outside view 1", "Outside view 2", "Outside view 3", "Outside view 4",
                            "Outside view 5" };
    QTest::addRow("two instruments to view, its first half")
            << int(QuestionKind::TwoInstrumentsToView) << "trainer-two-instruments-to-view"
            << QStringList{ "Outside view 1", "Outside view 2", "Outside view 3", "Outside view 4",
                            "Outside view 5" };
}

void tst_TrainerWindow::kindsOfQuestion()
{
    QFETCH(int, kind);
    QFETCH(QString, shot);
    QFETCH(QStringList, pictures);
    // Every picture on show has a name that says what it shows.
    const auto picturesNamed = [this] {
        QStringList names;
        for (const auto *image : m_window->findChildren<picture::TImage *>())
            if (image->isVisible())
                names << image->accessibleName();
        names.sort();
        return names;
    };
    toOptions();
    pickFresh(m_window.get(), kind, 2);
    child<QComboBox>("mode")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    // The session's seed poses its questions: given on failure, it poses them again.
    const auto seedOnFailure = qScopeGuard([this] {
        if (QTest::currentTestFailed())
            qWarning("the session's seed: %llu",
                     static_cast<unsigned long long>(m_window->session()->summary().seed));
    });
    // A reference into the window's state for the first question; branches that move on read
    // shown() again.
    const Shown &shown = m_window->shown();
    QCOMPARE(int(shown.question.kind), kind);
    if (kind == int(QuestionKind::ReadInstrument)) {
        // The attitude indicator alone, at the scene's angles; answered with the nine answers.
        auto *indicator = child<instruments::InstrumentView>("instrument");
        QVERIFY(indicator->isVisible());
        QVERIFY(!child<QWidget>("picture")->isVisible());
        QCOMPARE(indicator->bankDegrees(), shown.scene.bankDegrees);
        QCOMPARE(indicator->pitchDegrees(), shown.scene.pitchDegrees);
        // A wrong pitch: the picture beside the instrument, the cue named on both.
        const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
        // (pitch + 1) % 3 always gives another pitch: 0 gives 1, 1 gives 2, and 2 wraps to 0.
        answerByKeys((int(asked.pitch) + 1) % 3, int(asked.bank));
        QVERIFY(!m_window->session()->summary().answers.back().right());
        QVERIFY2(text("cues").contains("On the attitude indicator"), qPrintable(text("cues")));
    } else if (kind == int(QuestionKind::SeatView)) {
        // The view from the seat, answered by the mouse; a wrong bank shows the instrument
        // beside it and the same attitude seen from outside, each with its cue.
        auto *view = child<AttitudeView>("askedView");
        QVERIFY(child<QWidget>("picture")->isVisible());
        QCOMPARE(child<picture::TImage>("picture")->picture().isNull(), false);
        QCOMPARE(shown.seatScene.camera.kind, pictures::CameraKind::Cockpit);
        QCOMPARE(shown.instrument.bankDegrees, shown.seatScene.bankDegrees);
        const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
        m_now += 1000;
        // Right pitch, and a bank wrong by the same wrap as for the pitch.
        clickRadio(qPrintable(QStringLiteral("pitch%1").arg(int(asked.pitch))));
        clickRadio(qPrintable(QStringLiteral("bank%1").arg((int(asked.bank) + 1) % 3)));
        QTest::mouseClick(child<QPushButton>("finalAnswer"), Qt::LeftButton);
        QVERIFY(!m_window->session()->summary().answers.back().verdict.bankRight);
        QVERIFY2(text("cues").contains("Through the windscreen the horizon"),
                 qPrintable(text("cues")));
        QVERIFY(view->insetInstrument()->isVisible());
        QVERIFY(child<QWidget>("contrastPicture")->isVisible());
        QVERIFY(text("contrastCaption").startsWith("Seen from outside"));
    } else if (kind == int(QuestionKind::OddInstrument)) {
        // The six instruments uncovered, one failed; picked by the keys 1 to 6, in the
        // panel's order, and by a click on the instrument itself.
        auto *panel = child<instruments::PanelView>("panel");
        QVERIFY(panel->isVisible());
        QVERIFY(!child<QWidget>("pitch0")->isVisible());
        QVERIFY(!child<QWidget>("choice0")->isVisible());
        QCOMPARE(panel->flightState(), shown.panel);
        QVERIFY(!child<instruments::InstrumentView>("panelAttitude")->covered());
        QVERIFY(text("keysHelp").startsWith("Keys: 1 to 6 pick an instrument"));
        // For this kind, rightChoice is the place of the failed instrument on the panel.
        const int failed = shown.question.rightChoice;
        QCOMPARE(instruments::oddOneOut(shown.panel), instruments::PanelInstrument(failed));
        // Widget names by panel place 0 to 5, the same order the keys 1 to 6 follow.
        const auto viewAt = [](int place) {
            return QStringLiteral("panel%1").arg(QStringList{ "Airspeed", "Attitude", "Altimeter",
                                                              "TurnCoordinator", "Heading",
                                                              "VerticalSpeed" }[place]);
        };
        // By keys: the altimeter, which none of the three faults leaves disagreeing, is a
        // wrong pick.
        const int wrong = int(instruments::PanelInstrument::Altimeter);
        m_now += 3000;
        // Key_1 + place because the keys count from 1 and the places from 0.
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + wrong));
        QVERIFY(child<QRadioButton>(qPrintable(QStringLiteral("pick%1").arg(wrong)))->isChecked());
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        const Answer taken = m_window->session()->summary().answers.back();
        QCOMPARE(taken.chosen, std::optional<int>(wrong));
        // A pick has a chosen place but no attitude answered, and it was not timed out.
        QVERIFY(!taken.right() && !taken.timedOut() && !taken.answered);
        QVERIFY2(text("pickVerdict").startsWith("✗ The altimeter agrees with the others"),
                 qPrintable(text("pickVerdict")));
        QVERIFY2(text("cues").contains("has failed."), qPrintable(text("cues")));
        // The failed instrument's reading is marked, the altimeter's not.
        auto *failedView = child<instruments::InstrumentView>(qPrintable(viewAt(failed)));
        // A failed attitude indicator marks both its axes; any other failed instrument marks its
        // one reading.
        if (failed == int(instruments::PanelInstrument::Attitude))
            QCOMPARE(failedView->marks(), (instruments::Marks{ true, true }));
        else
            QVERIFY(failedView->readingMarked());
        QVERIFY(!child<instruments::InstrumentView>("panelAltimeter")->readingMarked());
        // The 3 s put on the clock before the key, measured against the 3.0 s goal as shipped.
        QCOMPARE(text("answerTime"), "Answered in 3.0 s, within 3.0 s.");
        saveShot(shot);
        // By the mouse, on the failed instrument of the next question.
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        // The next question's failed instrument, which may be a different one.
        const int next = m_window->shown().question.rightChoice;
        QVERIFY(!child<instruments::InstrumentView>("panelAltimeter")->readingMarked());
        m_now += 1000;
        QTest::mouseClick(child<instruments::InstrumentView>(qPrintable(viewAt(next))),
                          Qt::LeftButton);
        QVERIFY(child<QRadioButton>(qPrintable(QStringLiteral("pick%1").arg(next)))->isChecked());
        QTest::mouseClick(child<QPushButton>("finalAnswer"), Qt::LeftButton);
        QVERIFY(m_window->session()->summary().answers.back().right());
        QVERIFY2(text("pickVerdict").startsWith("✓ Right:"), qPrintable(text("pickVerdict")));
        // One pick wrong and one right: 1 of 2.
        QCOMPARE(text("score"), "1 of 2 right");
        // The summary: right or wrong whole, no axis read.
        QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
        auto *table = child<QTableWidget>("summaryTable");
        QCOMPARE(table->item(0, 1)->text(), "✗ The altimeter");
        // No pitch or bank columns for a pick, only dashes.
        QCOMPARE(table->item(0, 2)->text(), "—");
        QCOMPARE(table->item(0, 3)->text(), "—");
        QVERIFY(table->item(1, 1)->text().startsWith("✓ The "));
        QVERIFY2(!text("summaryText").contains("roll reversal"), qPrintable(text("summaryText")));
        return;
    } else if (kind == int(QuestionKind::PartialPanel)) {
        // The six instruments, the attitude indicator covered, all showing one flight state;
        // answered with the nine answers, here by the mouse.
        auto *panel = child<instruments::PanelView>("panel");
        QVERIFY(panel->isVisible());
        QVERIFY(!child<QWidget>("picture")->isVisible());
        QVERIFY(!child<QWidget>("instrument")->isVisible());
        QCOMPARE(panel->flightState(), shown.panel);
        QVERIFY(shown.picture.isNull()); // no outside picture drawn for nothing
        auto *attitude = child<instruments::InstrumentView>("panelAttitude");
        QVERIFY(attitude->covered());
        QCOMPARE(attitude->accessibleName(), "Attitude indicator (covered)");
        for (const char *name : { "panelAirspeed", "panelAltimeter", "panelTurnCoordinator",
                                  "panelHeading", "panelVerticalSpeed" }) {
            auto *view = child<instruments::InstrumentView>(name);
            QVERIFY(view->isVisible() && !view->covered());
            QCOMPARE(view->flightState(), shown.panel);
        }
        const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
        m_now += 1000;
        clickRadio(qPrintable(QStringLiteral("pitch%1").arg((int(asked.pitch) + 1) % 3)));
        clickRadio(qPrintable(QStringLiteral("bank%1").arg(int(asked.bank))));
        QTest::mouseClick(child<QPushButton>("finalAnswer"), Qt::LeftButton);
        QVERIFY(!m_window->session()->summary().answers.back().right());
        // The cover comes off; the pitch's deciding readings are marked, the bank's not.
        QVERIFY(!attitude->covered());
        // Marks{pitch, bank}: only the pitch was answered wrong.
        QCOMPARE(attitude->marks(), (instruments::Marks{ true, false }));
        QVERIFY(child<instruments::InstrumentView>("panelAirspeed")->readingMarked());
        QVERIFY(child<instruments::InstrumentView>("panelVerticalSpeed")->readingMarked());
        QVERIFY(!child<instruments::InstrumentView>("panelTurnCoordinator")->readingMarked());
        QVERIFY2(text("cues").startsWith("The vertical speed indicator"), qPrintable(text("cues")));
        QVERIFY(!child<QWidget>("contrast")->isVisible());
        QCOMPARE(picturesNamed(), pictures);
        saveShot(shot);
        // The next question covers it again and clears the marks.
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QVERIFY(attitude->covered());
        QVERIFY(!child<instruments::InstrumentView>("panelAirspeed")->readingMarked());
        QCOMPARE(attitude->marks(), instruments::Marks{});
        return;
    } else {
        QVERIFY(!child<QWidget>("pitch0")->isVisible());
        // The offered places are visible and the rest, up to mostChoices, are hidden.
        const int offered = choiceCountOf(QuestionKind(kind));
        for (int place = 0; place < mostChoices; ++place)
            QCOMPARE(child<QWidget>(qPrintable(QStringLiteral("choice%1").arg(place)))->isVisible(),
                     place < offered);
        const int right = shown.question.rightChoice;
        // Another place among those offered, wrapping at the end, so the pick is always wrong.
        const int wrong = (right + 1) % offered;
        m_now += 3000;
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + wrong));
        QVERIFY(child<QPushButton>("finalAnswer")->isEnabled());
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QVERIFY2(text("choiceVerdict").startsWith("✗"), qPrintable(text("choiceVerdict")));
        // The verdict names the right place, counted from 1.
        QVERIFY(text("choiceVerdict").contains(QString::number(right + 1)));
        // From the seat, the same attitude seen from outside comes beside the seat and the
        // instrument after a wrong answer; the views from the seat have no heading to read.
        if (kind == int(QuestionKind::SeatToInstrument))
            QVERIFY(child<AttitudeView>("givenView")->insetPicture()->isVisible());
        if (kind == int(QuestionKind::InstrumentToSeat)) {
            QVERIFY(!child<QWidget>("givenHeading")->isVisible());
            QVERIFY(child<AttitudeView>(qPrintable(QStringLiteral("choiceView%1").arg(right)))
                            ->insetPicture()
                            ->isVisible());
        }
        // The six above the views, or the two alone; after a wrong view the readings that
        // decide what it missed are marked, and none other.
        const bool six = kind == int(QuestionKind::PanelToView);
        if (six || kind == int(QuestionKind::TwoInstrumentsToView)) {
            QCOMPARE(child<QWidget>("givenPanel")->isVisible(), six);
            QCOMPARE(child<QWidget>("givenAttitude")->isVisible(), !six);
            QCOMPARE(child<QWidget>("givenHeading")->isVisible(), !six);
            // What the wrong choice differs in decides which readings are marked: pitch, bank,
            // heading.
            const Choice &taken = shown.question.choices[wrong];
            const bool pitch = taken.attitude.pitch != shown.question.attitude.pitch;
            const bool bank = taken.attitude.bank != shown.question.attitude.bank;
            const bool heading = taken.headingOffsetDegrees != 0;
            QCOMPARE(child<AttitudeView>(qPrintable(QStringLiteral("choiceView%1").arg(wrong)))
                             ->frame(),
                     AttitudeView::Frame::Taken);
            QCOMPARE(child<AttitudeView>(qPrintable(QStringLiteral("choiceView%1").arg(right)))
                             ->frame(),
                     AttitudeView::Frame::Right);
            // The six instruments are named givenPanel followed by the instrument; the two alone
            // are named given followed by the instrument.
            const QString prefix = six ? "givenPanel" : "given";
            const auto view = [&](const char *name) {
                return child<instruments::InstrumentView>(qPrintable(prefix + name));
            };
            QCOMPARE(view("Attitude")->marks(), (instruments::Marks{ pitch, bank }));
            QCOMPARE(view("Heading")->readingMarked(), heading);
            if (six) {
                auto *panel = child<instruments::PanelView>("givenPanel");
                QCOMPARE(panel->flightState(), shown.panel);
                QCOMPARE(shown.panel.headingDegrees, double(shown.question.headingDegrees));
                // On the six, airspeed and vertical speed decide the pitch, and the turn
                // coordinator decides the bank.
                QCOMPARE(view("Airspeed")->readingMarked(), pitch);
                QCOMPARE(view("VerticalSpeed")->readingMarked(), pitch);
                QCOMPARE(view("TurnCoordinator")->readingMarked(), bank);
                QVERIFY(!view("Attitude")->covered());
                if (pitch)
                    QVERIFY2(text("cues").contains("The vertical speed indicator"),
                             qPrintable(text("cues")));
            }
        }
    }
    QCOMPARE(picturesNamed(), pictures);
    // ReadInstrument goes through answerByKeys and SeatView adds 1000 ms itself; every other kind
    // here added 3000 ms before its answer.
    const bool oneSecond =
            kind == int(QuestionKind::ReadInstrument) || kind == int(QuestionKind::SeatView);
    QCOMPARE(text("answerTime"),
             oneSecond ? "Answered in 1.0 s, within 3.0 s." : "Answered in 3.0 s, within 3.0 s.");
    saveShot(shot);
}

void tst_TrainerWindow::arrowKeysChooseInTheirGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("checkedBefore"); // -1: none
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    // from is the button given the focus; reached is the button the arrow should land on and
    // check.
    QTest::addColumn<int>("reached");

    // With nothing chosen, Down from value 0 reaches 1 and Up from value 2 reaches 1.
    QTest::addRow("pitch, none chosen, down") << "pitch" << -1 << 0 << Qt::Key_Down << 1;
    QTest::addRow("pitch, none chosen, up") << "pitch" << -1 << 2 << Qt::Key_Up << 1;
    QTest::addRow("pitch, one chosen, down") << "pitch" << 1 << 1 << Qt::Key_Down << 2;
    QTest::addRow("bank, none chosen, down") << "bank" << -1 << 1 << Qt::Key_Down << 2;
    QTest::addRow("bank, another chosen, up") << "bank" << 0 << 2 << Qt::Key_Up << 1;
}

void tst_TrainerWindow::arrowKeysChooseInTheirGroup()
{
    QFETCH(QString, group);
    QFETCH(int, checkedBefore);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, reached);
    start(0, 0, 1);
    const auto button = [this, &group](int value) {
        return m_window->findChild<QRadioButton *>(group + QString::number(value));
    };
    // A key checks a button first in rows that ask for one chosen beforehand.
    if (checkedBefore >= 0)
        QTest::keyClick(m_window.get(), (group == "pitch" ? pitchKeys : bankKeys)[checkedBefore]);
    // TabFocusReason, as when a user tabs into the group.
    button(from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button(from), key);
    // The focus moves, and the checked button follows it, so only reached is checked.
    QCOMPARE(QApplication::focusWidget(), button(reached));
    for (int value = 0; value < attitudes::axisValueCount; ++value)
        QCOMPARE(button(value)->isChecked(), value == reached);
    // The other group by its key: the answer is complete and Enter gives it.
    const QString other = group == "pitch" ? "bank" : "pitch";
    // The other axis by its first key, so both axes are chosen.
    QTest::keyClick(m_window.get(), (other == "pitch" ? pitchKeys : bankKeys)[0]);
    QVERIFY(child<QPushButton>("finalAnswer")->isEnabled());
    QCOMPARE(text("keysHelp"),
             "Keys: 1, 2, 3 for the pitch; L, W, R for the bank; in a group, the arrow keys "
             "choose too; Enter answers and goes on.");
}

void tst_TrainerWindow::choicesByKeysAndMouse()
{
    toOptions();
    pickFresh(m_window.get(), int(QuestionKind::InstrumentsToView), 1);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const int right = m_window->shown().question.rightChoice;
    // A click on the view itself chooses it.
    auto *view = child<QWidget>(qPrintable(QStringLiteral("choiceView%1").arg(right)));
    // The centre of the view, not its radio button: the picture itself takes the click.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    QVERIFY(child<QRadioButton>(qPrintable(QStringLiteral("choice%1").arg(right)))->isChecked());
    // The pitch keys do nothing here: 1 to 4 are the choices'.
    QTest::keyClick(m_window.get(), Qt::Key_L);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY2(text("choiceVerdict").startsWith("✓"), qPrintable(text("choiceVerdict")));
    QVERIFY(m_window->session()->summary().answers.back().right());
    // The radio buttons are named for a screen reader by what they choose.
    QAccessibleInterface *radio = QAccessible::queryAccessibleInterface(child<QWidget>("choice0"));
    QCOMPARE(radio->text(QAccessible::Name), "View 1");
    // Right answers leave the cue panel empty and out of sight.
    QVERIFY(!child<QWidget>("cues")->isVisible());

    // The right attitude at another heading is wrong, and the cue says what tells them apart.
    int turned = -1;
    // Up to nine more questions, looking for one that offers the right attitude at a turned
    // heading. Until one is found, the right place is chosen so each question is answered and the
    // loop moves on. If several match, the last one wins.
    for (int i = 0; i < 9 && turned < 0; ++i) {
        QTest::keyClick(m_window.get(), Qt::Key_Return); // next
        const Question &question = m_window->shown().question;
        for (int c = 0; c < choiceCount; ++c)
            if (question.choices[c].difference == Difference::TurnedHeading)
                turned = c;
        QTest::keyClick(m_window.get(),
                        Qt::Key(Qt::Key_1 + (turned < 0 ? question.rightChoice : turned)));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QVERIFY2(turned >= 0, "no question offered the right attitude at another heading");
    QVERIFY2(text("choiceVerdict").startsWith("✗"), qPrintable(text("choiceVerdict")));
    QVERIFY(text("choiceVerdict").contains("flies another heading"));
    QVERIFY(child<QWidget>("cues")->isVisible());
    QVERIFY2(text("cues").contains("the heading tells them apart"), qPrintable(text("cues")));
    QVERIFY(!m_window->session()->summary().answers.back().right());
}

void tst_TrainerWindow::publishedFormatsFromTheOptions_data()
{
    QTest::addColumn<int>("mode"); // in the combo's order
    QTest::addColumn<int>("kind"); // the session's, its last part's
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("firstKind");
    QTest::addColumn<QString>("given"); // what the first question shows above its views
    QTest::addColumn<int>("firstHalf"); // questions before the second part; 0 for one part
    QTest::addColumn<QString>("givenLater");
    // Mode index 3 is the first published format; 600 s is its ten minutes.
    QTest::addRow("spatial apperception: seat to view, 25 in 10 minutes")
            << 3 << int(QuestionKind::SeatToView) << 25 << 600 << int(QuestionKind::SeatToView)
            << "givenView" << 0 << "";
    // 1080 s is eighteen minutes; the first 30 questions are of the first part's kind.
    QTest::addRow("instrument comprehension: two instruments then six, 60 in 18 minutes")
            << 4 << int(QuestionKind::PanelToView) << 60 << 1080
            << int(QuestionKind::TwoInstrumentsToView) << "givenHeading" << 30 << "givenPanel";
}

// A published format from the options: its kind, length and one clock, five views to choose
// by keys 1 to 5; an exam in parts turns to its second part's kind after the first's questions.
void tst_TrainerWindow::publishedFormatsFromTheOptions()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(int, length);
    QFETCH(int, seconds);
    QFETCH(int, firstKind);
    QFETCH(QString, given);
    QFETCH(int, firstHalf);
    QFETCH(QString, givenLater);
    toOptions();
    child<QComboBox>("mode")->setCurrentIndex(mode);
    QCOMPARE(child<QComboBox>("kind")->currentData().toInt(), kind);
    // The format fixes the kind, so its combo box is disabled.
    QVERIFY(!child<QComboBox>("kind")->isEnabled());
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const Options &options = m_window->session()->options();
    QCOMPARE(int(options.questionKind()), kind);
    QCOMPARE(options.length, length);
    QCOMPARE(options.secondsInAll, seconds);
    QCOMPARE(options.mode, Mode::Exam);
    QCOMPARE(text("progress"), QStringLiteral("Question 1 of %1").arg(length));
    QCOMPARE(int(m_window->shown().question.kind), firstKind);
    QVERIFY(child<QWidget>("choice4")->isVisible());
    QVERIFY(child<QWidget>(qPrintable(given))->isVisible());
    m_now += 2000;
    // Key 5 picks the fifth view, which exists only in formats with five choices.
    QTest::keyClick(m_window.get(), Qt::Key_5);
    QVERIFY(child<QPushButton>("finalAnswer")->isEnabled());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // chosen counts from 0, so key 5 is stored as 4.
    QCOMPARE(m_window->session()->summary().answers.back().chosen, std::optional<int>(4));
    QCOMPARE(text("progress"), QStringLiteral("Question 2 of %1").arg(length));
    if (firstHalf == 0)
        return;
    // Answers the rest of the first part with keys 2, 3, 4, 5, 1 in turn, by i % 5. In an exam,
    // right or wrong does not matter.
    for (int i = 1; i < firstHalf; ++i) {
        QCOMPARE(int(m_window->shown().question.kind), firstKind);
        m_now += 1000;
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + i % 5));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    // Question firstHalf + 1 is the first of the second part.
    QCOMPARE(text("progress"), QStringLiteral("Question %1 of %2").arg(firstHalf + 1).arg(length));
    QCOMPARE(int(m_window->shown().question.kind), kind);
    QVERIFY(child<QWidget>(qPrintable(givenLater))->isVisible());
    QVERIFY(!child<QWidget>(qPrintable(given))->isVisible());
    QVERIFY(child<QWidget>("choice4")->isVisible());
    QTest::keyClick(m_window.get(), Qt::Key_2);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    const QList<Answer> answers = m_window->session()->summary().answers;
    QCOMPARE(answers.size(), firstHalf + 1);
    QCOMPARE(int(answers.front().kind), firstKind);
    QCOMPARE(int(answers.back().kind), kind);
    // Key 2 is stored as choice 1.
    QCOMPARE(answers.back().chosen, std::optional<int>(1));
}

void tst_TrainerWindow::aptitudeExamAgainstOneClock()
{
    toOptions();
    // Mode index 2 is the aptitude exam, whose items and minutes come from its own spin boxes.
    child<QComboBox>("mode")->setCurrentIndex(2);
    QCOMPARE(child<QComboBox>("kind")->currentIndex(), int(QuestionKind::InstrumentsToView));
    QVERIFY(!child<QComboBox>("kind")->isEnabled());
    child<QSpinBox>("examItems")->setValue(3);
    child<QSpinBox>("examMinutes")->setValue(5);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    // Five minutes make 300 s for the whole exam.
    QCOMPARE(m_window->session()->options().secondsInAll, 300);
    QCOMPARE(text("countdown"), "300.0 s left");
    // 200 s spent on question 1 alone.
    m_now += 200000;
    QTest::keyClick(m_window.get(), Qt::Key_1);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    // No feedback in an exam; the clock runs on for the whole exam.
    QCOMPARE(text("progress"), "Question 2 of 3");
    // 100 s left for the rest: the clock belongs to the exam, not to each question.
    QTRY_COMPARE(text("countdown"), "100.0 s left");
    // The bar moves by whole pixels, not at every tick of the clock.
    auto *bar = child<QProgressBar>("countdownBar");
    // The bar's value is the remaining milliseconds, so its maximum over its width gives the
    // milliseconds each pixel stands for.
    const int perPixel = bar->maximum() / bar->width();
    QVERIFY2(perPixel > 100, qPrintable(QString::number(perPixel)));
    const int before = bar->value();
    // 100000 ms left, held at a pixel step: within one step above it.
    QVERIFY(before >= 100000 && before < 100000 + perPixel);
    // 100 ms changes the text but not the bar.
    m_now += 100;
    QTRY_COMPARE(text("countdown"), "99.9 s left");
    QCOMPARE(bar->value(), before);
    // One pixel's worth more moves the bar.
    m_now += perPixel;
    QTRY_VERIFY(bar->value() < before);
    // The total on the exam's clock becomes 200000 + 100 + perPixel + (100001 - 100 - perPixel) =
    // 300001 ms, one past the limit.
    m_now += 100001 - 100 - perPixel;
    // Question 3 comes only briefly; the summary follows because no time is left.
    QTRY_COMPARE(text("progress"), "Question 3 of 3");
    QTRY_VERIFY(child<QWidget>("summaryText")->isVisible());
    const QList<Answer> answers = m_window->session()->summary().answers;
    QVERIFY(answers[1].timedOut());
    QVERIFY(answers[1].shown);
    // The third came after the clock had run out: never shown, so unanswered and without a time.
    QVERIFY(answers[2].timedOut());
    QVERIFY(!answers[2].shown);
    const QString csv = m_dir->filePath("answers.csv");
    // exportCsv gives the rows written, or nothing on failure; value_or(-1) turns a failure into a
    // mismatch.
    QCOMPARE(m_store->exportCsv(csv).value_or(-1), 3);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Index 0 is the header, so indexes 2 and 3 are the second and third answers.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The second answer ran from 200 s to 300.001 s, giving 100.001; the third, never shown, has
    // no time.
    QVERIFY2(lines.value(2).endsWith(R"(,"","","no","no","100.001","","")"),
             lines.value(2).constData());
    QVERIFY2(lines.value(3).endsWith(R"(,"","","no","no","","","")"), lines.value(3).constData());
}

void tst_TrainerWindow::rollReversalBesidePilots()
{
    toOptions();
    pickFresh(m_window.get(), int(QuestionKind::ReadInstrument), 1);
    child<QComboBox>("order")->setCurrentIndex(1); // the quiz's order: NUTL, NDWL first
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    // Pitch right, bank reversed: left read as right.
    answerByKeys(0, 2); // turning left read as turning right
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    answerRightByKeys(); // wings level: no chance of a reversal
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    const QString summary = text("summaryText");
    // 1 of 1 because the wings-level answer cannot be a reversal, leaving one banked attitude.
    QVERIFY2(summary.contains("roll reversal): 1 of 1 banked attitude, 100%."),
             qPrintable(summary));
    QVERIFY(summary.contains(publishedRollReversal()));
    QVERIFY(child<QTableWidget>("summaryTable")->item(0, 1)->text().contains("bank reversed"));
}

void tst_TrainerWindow::pathIntroducesTheCuesOfTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("opening");

    const QString outside = "<b>Two cues tell the attitude.</b> The pitch: where the nose stands";
    const QString seat = "<b>From the seat, two cues tell the attitude.</b> The pitch: where the "
                         "horizon stands against the reference over the cowling";
    const QString panel = "<b>With the attitude indicator covered, the other instruments tell "
                          "the attitude.</b>";
    QTest::addRow("outside view") << int(QuestionKind::OutsideView) << outside;
    QTest::addRow("instruments to view") << int(QuestionKind::InstrumentsToView) << outside;
    QTest::addRow("from the seat") << int(QuestionKind::SeatView) << seat;
    QTest::addRow("instrument to seat") << int(QuestionKind::InstrumentToSeat) << seat;
    QTest::addRow("seat to view") << int(QuestionKind::SeatToView) << seat;
    QTest::addRow("partial panel") << int(QuestionKind::PartialPanel) << panel;
    QTest::addRow("the instrument that disagrees")
            << int(QuestionKind::OddInstrument)
            << "<b>One of the six instruments has failed: the others give it away.</b>";
    const QString views = "<b>The instruments tell the attitude and the heading; the views show "
                          "them from outside.</b>";
    QTest::addRow("panel to view") << int(QuestionKind::PanelToView) << views;
    QTest::addRow("two instruments to view") << int(QuestionKind::TwoInstrumentsToView) << views;
}

// The first page's words on the cues are those of the kind on show.
void tst_TrainerWindow::pathIntroducesTheCuesOfTheKind()
{
    QFETCH(int, kind);
    QFETCH(QString, opening);
    // The tabs in the kinds' order, their names the kinds'.
    const auto tab = int(std::find(questionKinds.begin(), questionKinds.end(), QuestionKind(kind))
                         - questionKinds.begin());
    auto *tabs = child<QTabBar>("pathKinds");
    QCOMPARE(tabs->count(), questionKindCount);
    tabs->setCurrentIndex(tab);
    QCOMPARE(tabs->tabText(tab), nameOf(QuestionKind(kind)));
    QVERIFY2(text("pathIntro").startsWith(opening), qPrintable(text("pathIntro")));
    // Continue goes on along that kind's path.
    QTest::mouseClick(child<QPushButton>("continue"), Qt::LeftButton);
    QVERIFY(m_window->session());
    // Continue starts a session of the tab's kind, and its first question is of that kind.
    QCOMPARE(m_window->session()->options().kind, kind);
    QCOMPARE(int(m_window->shown().question.kind), kind);
}

void tst_TrainerWindow::levelTitlesGiveTheAnglesDrawn_data()
{
    QTest::addColumn<int>("kind");
    for (QuestionKind kind : questionKinds)
        QTest::addRow("%s", qPrintable(codeOf(kind))) << int(kind);
}

// Each level's title on the path gives the angles its questions are drawn with, whichever
// ladder the kind draws from: the words of a tab are read, then questions of it are posed.
void tst_TrainerWindow::levelTitlesGiveTheAnglesDrawn()
{
    QFETCH(int, kind);
    child<QTabBar>("pathKinds")->setCurrentIndex(kind);
    // "pitch 8°" or "pitch 4° to 8°".
    const QRegularExpression angles(
            QStringLiteral("pitch (\\d+)°(?: to (\\d+)°)?, bank (\\d+)°(?: to (\\d+)°)?"));
    // captured(first) is the low end; an empty next group means a single angle. Half a degree
    // either side allows for rounding in the title, and only magnitudes are compared. For example,
    // "pitch 4° to 8°" accepts 3.5 to 8.5.
    const auto within = [](const QRegularExpressionMatch &match, int first, double degrees) {
        const double low = match.captured(first).toDouble();
        const double high =
                match.captured(first + 1).isEmpty() ? low : match.captured(first + 1).toDouble();
        return std::abs(degrees) >= low - 0.5 && std::abs(degrees) <= high + 0.5;
    };
    for (int level = 1; level <= scenes::levelCount; ++level) {
        const QString title = text(qPrintable(QStringLiteral("levelTitle%1").arg(level)));
        const QRegularExpressionMatch match = angles.match(title);
        QVERIFY2(match.hasMatch(), qPrintable(title));
        // Twelve seeds for each level, turning left and right by turns; the pitch is always nose
        // up.
        for (quint64 seed = 1; seed <= 12; ++seed) {
            const Question question =
                    poseQuestion(QuestionKind(kind),
                                 { attitudes::Pitch::NoseUp,
                                   seed % 2 ? attitudes::Bank::Left : attitudes::Bank::Right },
                                 seed * 104729);
            const Shown shown = makeShown(question, level, QSize(48, 45), QSize(24, 22));
            // Kinds seen from the seat take their angles from the seat scene; the others from the
            // instrument.
            const Angles drawn =
                    fromTheSeat(QuestionKind(kind)) ? anglesOf(shown.seatScene) : shown.instrument;
            QVERIFY2(within(match, 1, drawn.pitchDegrees) && within(match, 3, drawn.bankDegrees),
                     qPrintable(QString("%1: drawn pitch %2, bank %3")
                                        .arg(title)
                                        .arg(drawn.pitchDegrees)
                                        .arg(drawn.bankDegrees)));
        }
    }
}

void tst_TrainerWindow::pathGoesOnFromTheFirstPage()
{
    // The first page is the path: on the very first run it introduces the two cues, and one
    // default button goes on.
    QVERIFY(child<QWidget>("continue")->isVisible());
    QVERIFY(child<QWidget>("pathIntro")->isVisible());
    // The level alone: the first question's attitude is not named before it is asked.
    QCOMPARE(child<QPushButton>("continue")->text(), "&Continue: level 1");
    QCOMPARE(text("nextStep"), "Level 1: all nine attitudes to learn.");
    saveShot("trainer-path-first-run");
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(m_window->session()->options().order, Order::Adaptive);
    QCOMPARE(m_window->session()->options().level, 1);
    // Right and fluent answers retire the level's attitudes; the level opens the next.
    for (int i = 0; i < 60 && m_window->session() && !m_window->path().mastered(1, 0); ++i) {
        if (child<QWidget>("summaryText")->isVisible()) {
            QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
            QTest::keyClick(m_window.get(), Qt::Key_Return); // continue
        }
        QVERIFY(!child<QWidget>("levelLearnt")->isVisible());
        answerRightByKeys();
        // The answer that learns the level is not followed by Return, so the notice can be checked
        // before Return dismisses it.
        if (!m_window->path().mastered(1, 0))
            QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QVERIFY(m_window->path().mastered(1, 0));
    // Told at once, and the session goes on at the next level.
    QVERIFY(child<QWidget>("levelLearnt")->isVisible());
    QCOMPARE(text("levelLearnt"), "Level 1 learnt! The session goes on at level 2.");
    QCOMPARE(m_window->session()->options().level, 2);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QVERIFY(!child<QWidget>("levelLearnt")->isVisible());
    QCOMPARE(m_window->shown().level, 2);
    const int atLevel2 = m_window->session()->current();
    const QString name2 = capitalised(attitudes::describe(attitudes::attitudeAt(atLevel2)));
    answerRightByKeys();
    QCOMPARE(m_window->path().answers(2, 0), 1);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // The summary says how far each attitude asked is, at the level it was asked at.
    const QString summary = text("summaryText");
    QVERIFY2(summary.contains(QStringLiteral("Level 2, %1: right 1 time, 1 of 3 within 3.0 s; "
                                             "your median 1.0 s.")
                                      .arg(name2)),
             qPrintable(summary));
    QVERIFY2(summary.contains(QRegularExpression("Level 1, [^:]+: learnt\\.")),
             qPrintable(summary));
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    // And the path, in the attitude's cell.
    QLabel *cell = child<QLabel>(qPrintable(QStringLiteral("levelCell2_%1").arg(atLevel2)));
    QVERIFY2(cell->text().endsWith("\n1 of 3 within 3.0 s"), qPrintable(cell->text()));
    QCOMPARE(cell->toolTip(), "right 1 time, 1 of 3 within 3.0 s; your median 1.0 s");
    QVERIFY(child<QWidget>("continue")->isVisible());
    QVERIFY(!child<QWidget>("pathIntro")->isVisible());
    QVERIFY(text("levelStatus1").startsWith("Learnt"));
    QCOMPARE(child<QPushButton>("continue")->text(), "&Continue: level 2");
    saveShot("trainer-path");
}

void tst_TrainerWindow::progressInWords_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("run");
    QTest::addColumn<qint64>("target");
    QTest::addColumn<qint64>("median"); // -1: none
    QTest::addColumn<QString>("words");
    QTest::addRow("right but slow") << 3 << 1 << qint64(3000) << qint64(3800)
                                    << "right 3 times, 1 of 3 within 3.0 s; your median 3.8 s";
    QTest::addRow("one right, fluent") << 1 << 1 << qint64(4700) << qint64(4100)
                                       << "right 1 time, 1 of 3 within 4.7 s; your median 4.1 s";
    QTest::addRow("none right yet") << 0 << 0 << qint64(5000) << qint64(6200)
                                    << "right 0 times, 0 of 3 within 5.0 s; your median 6.2 s";
    QTest::addRow("only time-outs: no median")
            << 0 << 0 << qint64(3000) << qint64(-1) << "right 0 times, 0 of 3 within 3.0 s";
}

// A learnt level on the path, at a time the test sets: nothing due an hour later; 21 hours
// later its nine attitudes are due, said on the level and as the next step, and Continue
// takes the review first without naming an attitude.
void tst_TrainerWindow::pathShowsReviewsDue()
{
    Mastery path;
    // A fixed instant in milliseconds, moved on 5 s for each answer, so the times at which reviews
    // fall due follow from known values.
    qint64 at = 1'773'000'000'000;
    // retireAfter rounds over all nine attitudes at level 1, each at 1000 ms, learn the level; the
    // status below counts them as 27 answers.
    for (int round = 0; round < MasteryRules{}.retireAfter; ++round)
        for (int attitude = 0; attitude < categoryCount; ++attitude)
            path.record({ 1, 0, attitude, true, false, 1000, at += 5000 });
    // One answer at level 2 makes it the level in progress.
    path.record({ 2, 0, 0, true, false, 1000, at += 5000 });
    PathPage page;
    QSignalSpy go(&page, &PathPage::continueRequested);
    const auto label = [&page](const char *name) {
        return page.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    auto *button = page.findChild<QPushButton *>("continue");
    // An hour after the last answer, nothing is due yet.
    page.showPath(path, false, at + 3'600'000);
    QCOMPARE(button->text(), "&Continue: level 2");
    QVERIFY2(!label("levelStatus1").contains("due"), qPrintable(label("levelStatus1")));
    QVERIFY(!label("levelCell1_4").contains("due"));

    // Twenty-one hours later, all nine attitudes of the level are due.
    page.showPath(path, false, at + 21 * 3'600'000);
    QVERIFY2(label("levelStatus1").startsWith("Learnt, in 27 answers")
                     && label("levelStatus1").endsWith(". 9 attitudes due for review."),
             qPrintable(label("levelStatus1")));
    QCOMPARE(label("nextStep"), "Level 1: 9 attitudes due for review.");
    QCOMPARE(button->text(), "&Continue: review level 1");
    QVERIFY(label("levelCell1_4").endsWith("\ndue for review"));
    QVERIFY(page.findChild<QLabel *>("levelCell1_4")->accessibleName().contains("due for review"));
    QVERIFY(!label("levelStatus2").contains("due"));
    button->click();
    QCOMPARE(go.size(), 1);
    // The signal's arguments are 1 and 0.
    QCOMPARE(go[0][0].toInt(), 1);
    QCOMPARE(go[0][1].toInt(), 0);
}

// Why an attitude is not learnt yet, in the student's words, from the path's own figures.
void tst_TrainerWindow::progressInWords()
{
    QFETCH(int, right);
    QFETCH(int, run);
    QFETCH(qint64, target);
    QFETCH(qint64, median);
    QFETCH(QString, words);
    CategoryFigures category;
    category.state = CategoryState::Learning;
    // Two more answers than right ones, so there were wrong answers as well.
    category.answers = right + 2;
    category.right = right;
    category.fluentRun = run;
    category.targetMillis = target;
    if (median >= 0)
        category.medianMillis = median;
    // 3 is the run asked for, shown as "of 3" in the words.
    QCOMPARE(trainer::progressInWords(category, 3), words);
    // runInWords is the middle clause, from after the first ", " to the ";", for example "1 of 3
    // within 3.0 s".
    QCOMPARE(runInWords(category, 3), words.section(", ", 1).section(";", 0, 0));
    category.answers = 0;
    // With no answers at all, there are no words.
    QCOMPARE(trainer::progressInWords(category, 3), QString());
}

void tst_TrainerWindow::frenchTexts()
{
    // Made before the new window, so the window is built with French texts.
    const Language french(QStringList{ "fr-FR" });
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    m_window->setPictureFolder(QUORB_PICTURES_DIR);
    m_window->show();
    activate();
    QCOMPARE(child<QPushButton>("start")->text(), "&Démarrer");
    QCOMPARE(child<QComboBox>("length")->itemText(0), "10 questions");
    start(0, 0, 1);
    QCOMPARE(text("progress"), "Question 1 sur 10");
    // The bank's key is shown in brackets in the button's French text.
    QCOMPARE(child<QRadioButton>("bank2")->text(), "Virage à droite   [D]");
    // The French keys for the bank: G, H, D.
    m_now += 1500;
    // Key 3 and D: nose down, turning right, wrong against NUTL on both axes.
    QTest::keyClick(m_window.get(), Qt::Key_3);
    QTest::keyClick(m_window.get(), Qt::Key_D);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QCOMPARE(text("bankVerdict"), "✗ Inclinaison mal lue");
    QCOMPARE(text("contrastCaption"),
             "Vous avez répondu : nez vers le bas, virage à droite. Cela ressemble à ceci.");
    QVERIFY(text("cues").contains(
            "Le feu rouge, au bout de l'aile gauche, est le plus bas : il vire à gauche."));
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    // Numbers in the language's own way, and Qt's dialogs in French too.
    QVERIFY2(text("summaryText").contains("1,5 s"), qPrintable(text("summaryText")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
    QCOMPARE(QCoreApplication::translate("trainer::QuestionPage",
                                         "Level %1 learnt! The session goes on at level %2.")
                     .arg(1)
                     .arg(2),
             "Niveau 1 acquis ! La séance continue au niveau 2.");
    QCOMPARE(QCoreApplication::translate("trainer::QuestionPage", "Level %1 learnt!").arg(5),
             "Niveau 5 acquis !");
    CategoryFigures slow;
    slow.answers = 4;
    slow.right = 3;
    slow.fluentRun = 1;
    slow.targetMillis = 3000;
    slow.medianMillis = 3800;
    QCOMPARE(trainer::progressInWords(slow, 3),
             "juste 3 fois, 1 sur 3 en 3,0 s au plus ; votre médiane 3,8 s");
}

void tst_TrainerWindow::axisTitlesWhole_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("percentTitle");
    QTest::addRow("English") << QStringList{ "en-US" } << "% right";
    QTest::addRow("French") << QStringList{ "fr-FR" } << "% de bonnes réponses";
}

void tst_TrainerWindow::axisTitlesWhole()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, percentTitle);
    const Language language(languages);
    Answer answer;
    answer.answered = attitudes::attitudeAt(0);
    answer.millis = 1200;
    // One answer written straight into the store, so the chart has a point to draw.
    QVERIFY(m_store->record(m_store->beginSession(Options{}, QDateTime::currentDateTimeUtc()),
                            answer, QDateTime::currentDateTimeUtc()));
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    m_window->show();
    activate();
    QTest::mouseClick(child<QPushButton>("pathStatistics"), Qt::LeftButton);
    auto *chart = child<QChartView>("accuracyChart");
    QTRY_VERIFY(chart->isVisible());
    // At the smallest its page lets it be, the titles are still whole.
    chart->resize(chart->width(), chart->minimumHeight());
    QCoreApplication::sendPostedEvents();
    QStringList titles;
    for (QGraphicsItem *item : chart->scene()->items())
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            titles << text->toPlainText();
    QVERIFY2(titles.contains(percentTitle), qPrintable(titles.join(" | ")));
    QVERIFY2(!titles.contains("..."), qPrintable(titles.join(" | "))); // nor any label
}

void tst_TrainerWindow::everyTextInTheShippedFonts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("English") << "quorbtrainer_en.ts";
    QTest::addRow("French") << "quorbtrainer_fr.ts";
}

void tst_TrainerWindow::everyTextInTheShippedFonts()
{
    QFETCH(QString, file);
    // The package depends on these two; a character neither has shows as a box.
    QList<QRawFont> shipped;
    for (const char *family : { "DejaVu Sans", "Liberation Sans" }) {
        const QFont font(QString::fromLatin1(family));
        // QFontInfo reports the family actually matched; a substitute means the font is not
        // installed, and the test is skipped rather than failed.
        if (QFontInfo(font).family() != QLatin1StringView(family))
            QSKIP(qPrintable(QStringLiteral("%1 is not installed here").arg(family)));
        shipped << QRawFont::fromFont(font);
    }
    QFile ts(QStringLiteral(QUORB_TRANSLATIONS_DIR "/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QSet<char32_t> lacking;
    QStringList where;
    // Every source and translation text in the translation file, including child elements such as
    // plural forms.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement
            || (xml.name() != u"source" && xml.name() != u"translation"))
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (char32_t c : text.toUcs4()) {
            // Spaces and control characters are skipped, since they draw no glyph.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
                continue;
            if (std::none_of(shipped.begin(), shipped.end(),
                             [c](const QRawFont &font) { return font.supportsCharacter(c); })) {
                // Each missing character is reported once, at the first text that has it.
                if (!lacking.contains(c))
                    where << QStringLiteral("U+%1 in \"%2\"")
                                     .arg(uint(c), 4, 16, QChar(u'0'))
                                     .arg(text);
                lacking.insert(c);
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(lacking.isEmpty(), qPrintable(where.join("; ")));
}

void tst_TrainerWindow::englishPluralsWhateverTheLocale_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addRow("the C locale") << QStringList{ "C" };
    QTest::addRow("a language without texts of ours") << QStringList{ "tlh" };
    QTest::addRow("English of another country") << QStringList{ "en-GB" };
}

void tst_TrainerWindow::englishPluralsWhateverTheLocale()
{
    QFETCH(QStringList, languages);
    const Language english(languages);
    // Whatever the locale asked for, the language falls back to English.
    QCOMPARE(english.locale().language(), QLocale::English);
    start(0, 0, 1); // NUTL first
    answerByKeys(2, 2);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("review"), Qt::LeftButton);
    // The singular "attitude" for one, whatever plural rules the locale's own language has.
    QCOMPARE(text("progress"), "Review: 1 attitude to get right");
}

void tst_TrainerWindow::accessKeysAreUniquePerPage_data()
{
    QTest::addColumn<bool>("french");
    QTest::addRow("English") << false;
    QTest::addRow("French") << true;
}

// Two controls of one page with the same Alt key: the key would only move between them.
void tst_TrainerWindow::accessKeysAreUniquePerPage()
{
    QFETCH(bool, french);
    std::optional<Language> language;
    // The French window replaces the one from init; the English row keeps init's window.
    if (french) {
        language.emplace(QStringList{ "fr-FR" });
        m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    }
    auto *pages = m_window->findChild<QStackedWidget *>();
    QVERIFY(pages);
    for (int page = 0; page < pages->count(); ++page) {
        QMap<QKeySequence, QString> taken;
        QStringList texts;
        // Only button texts and the texts of labels with a buddy carry mnemonics that act.
        for (auto *button : pages->widget(page)->findChildren<QAbstractButton *>())
            texts << button->text();
        for (auto *label : pages->widget(page)->findChildren<QLabel *>()) {
            // A label's access key must lead somewhere.
            if (!QKeySequence::mnemonic(label->text()).isEmpty())
                QVERIFY2(label->buddy(), qPrintable(label->text() + " leads nowhere"));
            if (label->buddy())
                texts << label->text();
        }
        for (const QString &text : texts) {
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("page %1: \"%2\" and \"%3\" share %4")
                                        .arg(page)
                                        .arg(taken.value(key), text, key.toString())));
            // The first holder of a key is kept, so a clash names both texts.
            taken.insert(key, text);
        }
    }
}

void tst_TrainerWindow::replayBySeed()
{
    QList<QList<int>> sequences;
    for (int run = 0; run < 2; ++run) {
        // The same seed in both runs.
        child<QLineEdit>("seed")->setText("4242");
        start(0, 0, 0); // a fresh order, from the seed given
        QList<int> asked;
        for (int i = 0; i < 4; ++i) {
            asked << m_window->session()->current();
            answerRightByKeys();
            QTest::keyClick(m_window.get(), Qt::Key_Return);
        }
        QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
        QVERIFY(text("summaryText").contains("Seed 4242:"));
        QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
        sequences << asked;
    }
    // The four attitudes asked are the same, in the same order.
    QCOMPARE(sequences[0], sequences[1]);
    // Without a seed each session draws its own, and the summary gives it.
    child<QLineEdit>("seed")->clear();
    start(0, 0, 0);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    const QString seed = QString::number(m_window->session()->summary().seed);
    QVERIFY(text("summaryText").contains("Seed " + seed + ":"));
}

// The disk fills up: the history file may grow no further, and it is full but for a few
// answers.
static void fillTheHistory(QSqlQuery &query)
{
    // max_page_count set to the current page count, so SQLite may no longer grow the file.
    QVERIFY(query.exec("PRAGMA page_count") && query.next());
    QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(query.value(0).toInt())));
    int filled = 0;
    // Inserts until one fails for lack of room; the bound of 100000 stops a loop that never fails.
    while (query.exec("INSERT INTO answers (at, session, shown, pitch, bank, millis) "
                      "VALUES ('2026-01-01T00:00:00.000Z', 1, 0, 0, 0, 1000)"))
        QVERIFY(++filled < 100000);
    // The three newest rows are deleted, so room remains for only a few answers.
    QVERIFY(query.exec("DELETE FROM answers WHERE id > (SELECT max(id) - 3 FROM answers)"));
}

void tst_TrainerWindow::diskFullMidSession()
{
    start(0, 2, 1); // 50 questions
    // max_page_count is kept for each connection, so the store's own connection is used, fetched
    // by name without opening it again.
    QSqlQuery query(QSqlDatabase::database(m_store->connectionName(), false));
    fillTheHistory(query);
    // The QVERIFYs in fillTheHistory return only from that function, so the failure is checked
    // here to stop.
    if (QTest::currentTestFailed())
        return;
    BoxAnswerer answerer(QMessageBox::Ok);
    // Answers until the first box about the full disk appears, fifty at most.
    for (int i = 0; i < 50 && answerer.texts.isEmpty(); ++i) {
        answerRightByKeys();
        QTRY_VERIFY(child<QPushButton>("next")->isEnabled());
        // The box took the focus; it is given back before the Return.
        activate();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains("disk is full")
                     && answerer.texts[0].contains("written as soon as there is room"),
             qPrintable(answerer.texts[0]));
    QVERIFY(m_store->waitsForRoom());
    const int kept = m_store->answerCount();
    // The session goes on without another box, its answers waiting in memory.
    for (int i = 0; i < 3; ++i) {
        answerRightByKeys();
        QCOMPARE(text("pitchVerdict"), "✓ Right about pitch");
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QTest::qWait(100);
    QCOMPARE(answerer.texts.size(), 1);
    const int waiting = m_store->waitingAnswers();
    // At least the three answers here plus the one that failed first.
    QVERIFY(waiting >= 4);
    // Closing now would lose them: the trainer asks, and kept open (its default) it loses
    // nothing.
    QVERIFY(!m_window->close());
    QCOMPARE(answerer.texts.size(), 2);
    QVERIFY2(answerer.texts[1].contains("disk is full")
                     && answerer.texts[1].endsWith(
                             QString("Closed now, %1 answers are lost.").arg(waiting)),
             qPrintable(answerer.texts[1]));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_store->waitingAnswers(), waiting);
    // Room again: every answer that waited is written, in order, and the words go.
    QVERIFY(query.exec("PRAGMA max_page_count = 1000000"));
    // Up to four retry periods for the waiting answers to be written.
    QTRY_COMPARE_WITH_TIMEOUT(m_store->waitingAnswers(), 0, 4 * Store::retryMillis);
    QCOMPARE(m_store->answerCount(), kept + waiting);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    QVERIFY(!child<QLabel>("storeStatus")->isVisible());
    QCOMPARE(answerer.texts.size(), 2);
}

void tst_TrainerWindow::closingLosesAnswersOnlyWhenTold()
{
    start(0, 2, 1);
    QSqlQuery query(QSqlDatabase::database(m_store->connectionName(), false));
    fillTheHistory(query);
    if (QTest::currentTestFailed())
        return;
    {
        BoxAnswerer answerer(QMessageBox::Ok);
        // Enough answers to leave at least two waiting in memory.
        for (int i = 0; i < 50 && m_store->waitingAnswers() < 2; ++i) {
            answerRightByKeys();
            QTRY_VERIFY(child<QPushButton>("next")->isEnabled());
            activate();
            QTest::keyClick(m_window.get(), Qt::Key_Return);
        }
    }
    const int waiting = m_store->waitingAnswers();
    QVERIFY(waiting >= 2);
    // Told to close: one box, the one that asked; the answers are gone and the store says so.
    BoxAnswerer lose(QMessageBox::Discard);
    QVERIFY(m_window->close());
    QCOMPARE(lose.texts.size(), 1);
    QVERIFY2(lose.texts[0].endsWith(QString("Closed now, %1 answers are lost.").arg(waiting)),
             qPrintable(lose.texts[0]));
    // The store closes, and it names the answers it could not keep.
    QCOMPARE(m_store->state(), Store::State::Closed);
    QVERIFY2(m_store->error().contains("not kept"), qPrintable(m_store->error()));
}

void tst_TrainerWindow::exportFromTheStatistics()
{
    start(0, 0, 1);
    answerByKeys(2, 2);
    QTest::mouseClick(child<QPushButton>("next"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    // The history is read in the background; the export waits for it.
    QTRY_VERIFY(child<QWidget>("exportCsv")->isVisible()
                && child<QWidget>("exportCsv")->isEnabled());

    const QString csv = m_dir->filePath("export.csv");
    bool answered = false;
    // The file dialog is modal, so the click below does not return until the dialog closes. This
    // zero timer runs inside the dialog's event loop, where QTRY can wait for the dialog to
    // appear.
    QTimer::singleShot(0, this, [&] {
        // The file dialog comes up modal; the student names the file and saves.
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->selectFile(csv);
        static_cast<QDialog *>(dialog)->accept();
        answered = true;
    });
    QTest::mouseClick(child<QPushButton>("exportCsv"), Qt::LeftButton);
    // answered being true proves the lambda ran during the click.
    QVERIFY(answered);
    QTRY_VERIFY(text("exportStatus").contains("written to"));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 3); // the header, one answer, the last line's end
    // NUTL asked and answered down and right, in 1.000 s, from a practice session of classic
    // pictures with no level.
    QVERIFY2(
            lines[1].contains(
                    R"("practice","classic-pictures","","no","up","left","down","right","no","no","1.000")"),
            lines[1].constData());
}

void tst_TrainerWindow::cueLinesNeverContradictTheAttitude_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    // Every kind that states view or instrument cues, each at every level; the two panel kinds
    // have tests of their own.
    for (int kind : { int(QuestionKind::OutsideView), int(QuestionKind::ReadInstrument),
                      int(QuestionKind::InstrumentsToView), int(QuestionKind::ViewToInstrument),
                      int(QuestionKind::SeatView), int(QuestionKind::SeatToInstrument),
                      int(QuestionKind::InstrumentToSeat), int(QuestionKind::SeatToView),
                      int(QuestionKind::PanelToView), int(QuestionKind::TwoInstrumentsToView) })
        for (int level = 1; level <= scenes::levelCount; ++level)
            QTest::addRow("kind %d, level %d", kind, level) << kind << level;
}

void tst_TrainerWindow::panelShowsTheAttitudeAsked_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= scenes::levelCount; ++level)
        QTest::addRow("level %d", level) << level;
}

// A partial panel, over many questions of each level: the five instruments left agree with
// each other by the flight state's rules and show the attitude asked as a pilot reads them,
// the pointers far enough from their rest to see; the cue lines name the readings as drawn
// and the attitude asked, never another.
void tst_TrainerWindow::panelShowsTheAttitudeAsked()
{
    QFETCH(int, level);
#if defined(__SANITIZE_ADDRESS__)
    // A tenth of the questions under the address sanitizer.
    constexpr quint64 questions = 9;
#else
    constexpr quint64 questions = 90;
#endif
    const QLocale locale;
    for (quint64 seed = 1; seed <= questions; ++seed) {
        // seed % 9 cycles through the nine attitudes, so 90 questions ask each one ten times.
        const attitudes::Attitude asked = attitudes::attitudeAt(int(seed % 9));
        const Question question = poseQuestion(QuestionKind::PartialPanel, asked, seed * 7919);
        const Shown shown = makeShown(question, level, QSize(48, 45), QSize(24, 22));
        const instruments::FlightState &panel = shown.panel;
        const QString where = QStringLiteral("seed %1").arg(seed);
        QVERIFY2(instruments::agreementOf(panel).all(), qPrintable(where));
        QCOMPARE(seenOnPanel(panel), asked);
        // Seen on the faces: the VSI's pointer at least a few degrees off its rest, the
        // turn coordinator's symbol at least a degree off level, or exactly at rest.
        const double vsiOff = std::abs(
                instruments::verticalSpeedPointerDegrees(panel.verticalSpeedFeetPerMinute) + 90.0);
        const double symbolOff =
                std::abs(instruments::turnSymbolDegrees(panel.turnRateDegreesPerSecond));
        if (asked.pitch == attitudes::Pitch::Level)
            QCOMPARE(vsiOff, 0.0);
        else
            QVERIFY2(vsiOff >= 2.0, qPrintable(where + QStringLiteral(": %1").arg(vsiOff)));
        if (asked.bank == attitudes::Bank::WingsLevel)
            QCOMPARE(symbolOff, 0.0);
        else
            QVERIFY2(symbolOff >= 1.0, qPrintable(where));
        QVERIFY(panel.altitudeFeet >= 1500 && panel.altitudeFeet <= 9500);

        // The two flags ask for the pitch line and the bank line, so both lines come back.
        const QStringList lines = panelCueLinesOf(shown, true, true);
        QCOMPARE(lines.size(), 2);
        const QString pitchWords = asked.pitch == attitudes::Pitch::NoseUp ? "a climb of"
                : asked.pitch == attitudes::Pitch::NoseDown                ? "a descent of"
                                                                           : "rests at zero";
        QVERIFY2(lines[0].contains(pitchWords), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(attitudes::nameOf(asked.pitch)), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(locale.toString(int(std::lround(panel.airspeedKnots)))
                                   + " knots"),
                 qPrintable(lines[0]));
        if (asked.pitch != attitudes::Pitch::Level) {
            // The climb shown is capped at 2000 ft/min and rounded to tens; for example, 1234
            // gives lround(123.4) * 10 = 1230.
            const double shownClimb = std::min(std::abs(panel.verticalSpeedFeetPerMinute), 2000.0);
            QVERIFY2(lines[0].contains(locale.toString(int(std::lround(shownClimb / 10) * 10))
                                       + " feet a minute"),
                     qPrintable(lines[0]));
        }
        QVERIFY2(lines[1].contains(attitudes::nameOf(asked.bank)), qPrintable(lines[1]));
        for (int other = 0; other < attitudes::axisValueCount; ++other) {
            if (other != int(asked.pitch))
                QVERIFY(!lines[0].contains(attitudes::nameOf(attitudes::Pitch(other))));
            if (other != int(asked.bank))
                QVERIFY(!lines[1].contains(attitudes::nameOf(attitudes::Bank(other))));
        }
        // Only the axes asked for.
        QCOMPARE(panelCueLinesOf(shown, false, true).size(), 1);
        QCOMPARE(panelCueLinesOf(shown, false, false).size(), 0);
    }
}

// The instrument that disagrees, over many questions of each level: the failed instrument is
// the one graded right, the only one whose reading strays from the flight flown, and the one
// the cross-check finds from the readings alone; the sentence that gives it away says the
// numbers as the pointers stand, and names it.
void tst_TrainerWindow::oddInstrumentIsTheOnlyOneThatDisagrees()
{
    QFETCH(int, level);
#if defined(__SANITIZE_ADDRESS__)
    constexpr quint64 questions = 18;
#else
    constexpr quint64 questions = 180;
#endif
    using instruments::Fault;
    using instruments::PanelInstrument;
    const QLocale locale;
    QSet<int> faultsSeen, failedSeen;
    // A number is a run of digits with commas or points inside, or a lone digit, so "1,230" and
    // "3.5" each count once.
    const QRegularExpression number("\\d[\\d,.]*\\d|\\d");
    for (quint64 seed = 1; seed <= questions; ++seed) {
        const attitudes::Attitude asked = attitudes::attitudeAt(int(seed % 9));
        const Question question = poseQuestion(QuestionKind::OddInstrument, asked, seed * 7919);
        const QString where = QStringLiteral("seed %1").arg(seed * 7919);
        // Every odd-instrument question carries a fault.
        QVERIFY2(question.fault, qPrintable(where));
        const Fault fault = *question.fault;
        const PanelInstrument failed = instruments::faultyInstrumentOf(fault);
        QCOMPARE(question.rightChoice, int(failed));
        // No choices: the picks are the panel's instruments.
        QVERIFY(question.choices.isEmpty());
        // Only the failed place is graded right.
        for (int place = 0; place < panelPicks; ++place)
            QCOMPARE(gradeChoice(question, place).right, place == int(failed));
        faultsSeen << int(fault);
        failedSeen << int(failed);

        const Shown shown = makeShown(question, level, QSize(48, 45), QSize(24, 22));
        // The flight state without the fault; only the failed instrument differs from it.
        const instruments::FlightState truth = panelStateOf(question, shown.scene);
        const instruments::FlightState &panel = shown.panel;
        QVERIFY2(instruments::agreementOf(truth).all(), qPrintable(where));
        const auto differs = instruments::differingFrom(truth, panel);
        for (int place = 0; place < panelPicks; ++place)
            QVERIFY2(differs[size_t(place)] == (place == int(failed)),
                     qPrintable(where + QStringLiteral(": instrument %1").arg(place)));
        QCOMPARE(instruments::oddOneOut(panel), std::optional<PanelInstrument>(failed));
        // The state without the fault has no odd one.
        QCOMPARE(instruments::oddOneOut(truth), std::nullopt);
        if (fault == Fault::StuckAttitudeIndicator)
            QVERIFY(seenOnIndicator({ panel.pitchDegrees, panel.bankDegrees, 0 }).pitch
                    != asked.pitch);

        // The sentence: the numbers it says are those drawn, and no other.
        const QString line = oddInstrumentLineOf(shown);
        const instruments::PanelReading reading = instruments::readingOf(panel);
        const double climb = std::min(std::abs(panel.verticalSpeedFeetPerMinute), 2000.0);
        const QString feet = locale.toString(int(std::lround(climb / 10) * 10));
        const QString knots = locale.toString(int(std::lround(panel.airspeedKnots)));
        const QString rate = locale.toString(std::abs(panel.turnRateDegreesPerSecond), 'f', 1);
        // Knots are always said; feet only when the vertical speed shows a climb or a descent; the
        // turn rate only where the case adds it.
        QStringList expected{ knots };
        if (reading.verticalSpeedPitch != 0)
            expected << feet;
        QString named;
        switch (fault) {
        case Fault::StuckAttitudeIndicator:
            named = "so the attitude indicator has failed.";
            if (reading.attitudeBank != reading.turnBank && reading.turnBank != 0)
                expected << rate;
            QVERIFY2(line.contains(attitudes::describe(
                             seenOnIndicator({ panel.pitchDegrees, panel.bankDegrees, 0 }))),
                     qPrintable(line));
            QVERIFY2(line.contains(": " + attitudes::nameOf(asked.pitch))
                             || line.contains(": " + attitudes::describe(asked)),
                     qPrintable(line));
            break;
        case Fault::BlockedStaticPort:
            named = "the vertical speed indicator has failed.";
            expected << "100";
            QVERIFY(line.startsWith("The vertical speed indicator rests at zero"));
            break;
        case Fault::BlockedPitot:
            named = "the airspeed indicator has failed.";
            expected << "100";
            QVERIFY(line.startsWith("The airspeed indicator shows " + knots + " knots, "
                                    + (panel.airspeedKnots < 100 ? "below" : "above")));
            break;
        }
        QVERIFY2(line.endsWith(named), qPrintable(line));
        QStringList said;
        for (auto match = number.globalMatch(line); match.hasNext();)
            said << match.next().captured();
        said.sort();
        expected.sort();
        // Both lists sorted, so their order in the sentence does not matter, while repeats must
        // match in count.
        QVERIFY2(said == expected, qPrintable(where + ": " + line + " / " + expected.join(u' ')));
    }
    // Each fault, and so each of the three instruments that can fail, comes at every level.
    QCOMPARE(faultsSeen.size(), 3);
    QCOMPARE(failedSeen.size(), 3);
}

// The cue panel's lines, over many questions of each kind and level: none states a cue of
// another attitude than the one asked, though a view's cue may not read (a fixed observer
// above or below the aircraft) and a face may move too little to see.
void tst_TrainerWindow::cueLinesNeverContradictTheAttitude()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    using attitudes::Axis;
    // The sanitizers' build, some thirty times slower, looks for memory faults: fewer there.
#if defined(__SANITIZE_ADDRESS__)
    constexpr quint64 questions = 3;
#else
    constexpr quint64 questions = 60;
#endif
    // The cue lines said, counted over all questions.
    int lines = 0;
    for (quint64 seed = 1; seed <= questions; ++seed) {
        const attitudes::Attitude asked = attitudes::attitudeAt(int(seed % 9));
        const Question question = poseQuestion(QuestionKind(kind), asked, seed * 7919);
        const Shown shown = makeShown(question, level, QSize(48, 45), QSize(24, 22));
        // All cue lines as one text to search for phrases that must not appear.
        QString said = cueLinesOf(shown, true, true).join(u' ');
        if (question.kind == QuestionKind::PanelToView) {
            // The six fly the attitude asked at the views' heading; the right view is drawn at
            // the panel's own angles, and its supporting readings' lines say nothing else.
            QCOMPARE(seenOnPanel(shown.panel), asked);
            QCOMPARE(seenOnIndicator(shown.instrument), asked);
            QCOMPARE(shown.panel.headingDegrees, double(question.headingDegrees));
            const Angles &right = shown.choiceAngles[size_t(question.rightChoice)];
            QCOMPARE(right,
                     (Angles{ shown.panel.pitchDegrees, shown.panel.bankDegrees,
                              shown.panel.headingDegrees }));
            const QStringList panelLines = panelCueLinesOf(shown, true, true);
            QCOMPARE(panelLines.size(), 2);
            QVERIFY(panelLines.at(0).endsWith(attitudes::nameOf(asked.pitch) + u'.'));
            QVERIFY(panelLines.at(1).endsWith(attitudes::nameOf(asked.bank) + u'.'));
            said += u' ' + panelLines.join(u' ');
        }
        // The categories of the choice scenes are checked only for kinds with the most choices
        // that are not seen from the seat.
        if (choiceCountOf(question.kind) == mostChoices && !fromTheSeat(question.kind))
            for (int place = 0; place < mostChoices; ++place)
                QCOMPARE(scenes::categoryOf(shown.choiceScenes[size_t(place)]),
                         question.choices[place].attitude);
        for (int other = 0; other < attitudes::attitudeCount; ++other) {
            const attitudes::Attitude wrong = attitudes::attitudeAt(other);
            // For every attitude whose pitch differs from the one asked, none of its three pitch
            // phrasings may appear; the bank is checked the same way below.
            if (wrong.pitch != asked.pitch)
                for (const QString &cue : { attitudes::cueOf(Axis::Pitch, wrong),
                                            attitudes::instrumentCueOf(Axis::Pitch, wrong),
                                            attitudes::seatCueOf(Axis::Pitch, wrong) })
                    QVERIFY2(!said.contains(cue),
                             qPrintable(QString("seed %1: %2").arg(seed).arg(said)));
            if (wrong.bank != asked.bank)
                for (const QString &cue : { attitudes::cueOf(Axis::Bank, wrong),
                                            attitudes::instrumentCueOf(Axis::Bank, wrong),
                                            attitudes::seatCueOf(Axis::Bank, wrong) })
                    QVERIFY2(!said.contains(cue),
                             qPrintable(QString("seed %1: %2").arg(seed).arg(said)));
        }
        // cueLinesOf is called again here for the count.
        lines += int(cueLinesOf(shown, true, true).size());
    }
    // Most questions still say both cues.
    QVERIFY2(lines > int(questions), qPrintable(QString::number(lines)));
}

// Instrument to seat, over many questions of every level: each of the four views from the
// seat holds its cues at the size of a choice, as the view asked does at its own, and shows
// the attitude of its choice.
void tst_TrainerWindow::seatViewsToChooseHoldTheirCues()
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr quint64 questions = 20;
#else
    constexpr quint64 questions = 400;
#endif
    // Four hundred seeds at every level.
    for (int level = 1; level <= scenes::levelCount; ++level)
        for (quint64 seed = 1; seed <= questions; ++seed) {
            const attitudes::Attitude asked = attitudes::attitudeAt(int(seed % 9));
            const Question question =
                    poseQuestion(QuestionKind::InstrumentToSeat, asked, seed * 104729);
            // Both sizes are the size of a choice.
            const Shown shown = makeShown(question, level, QSize(24, 22), QSize(24, 22));
            for (int place = 0; place < choiceCount; ++place) {
                const pictures::Scene &scene = shown.choiceScenes[size_t(place)];
                QVERIFY2(scenes::seatAccepted(scene, scenes::cockpitLevelAt(level),
                                              scenes::smallestChoice),
                         qPrintable(QString("level %1, seed %2, view %3")
                                            .arg(level)
                                            .arg(seed)
                                            .arg(place + 1)));
                QCOMPARE(scenes::categoryOf(scene), question.choices[place].attitude);
            }
        }
}

// A history that cannot be read knows no students: the one who trained here last goes on
// under their name, and is still remembered once it can be read again.
void tst_TrainerWindow::studentRememberedWhileTheHistoryCannotBeRead()
{
    addStudent("Anna Lind");
    // The student's id as saved in the settings.
    const qint64 anna = QSettings().value("student").toLongLong();
    QVERIFY(anna > 0);
    m_window.reset();
    m_store.reset();
    const QString path = m_dir->filePath("history.sqlite");
    // The real history is renamed aside and a note is put in its place.
    QVERIFY(QFile::rename(path, path + ".kept"));
    QFile note(path);
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("no database, a note") > 0);
    note.close();
    const auto reopen = [&] {
        m_store = std::make_unique<Store>(path);
        m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
        m_window->setPictureFolder(QUORB_PICTURES_DIR);
        m_window->show();
        activate();
    };
    {
        // The boxes that come from opening the broken file are answered Ok.
        BoxAnswerer boxes(QMessageBox::Ok);
        reopen();
    }
    QVERIFY(!m_store->readable());
    auto *students = child<QComboBox>("student");
    QCOMPARE(students->currentText(), "Anna Lind");
    QCOMPARE(QSettings().value("student").toLongLong(), anna);

    m_window.reset();
    m_store.reset();
    // The note is removed and the kept history renamed back.
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::rename(path + ".kept", path));
    reopen();
    students = child<QComboBox>("student");
    QCOMPARE(students->currentText(), "Anna Lind");
    // Two entries: training by no name, and the student.
    QCOMPARE(students->count(), 2);
}

void tst_TrainerWindow::classicPicturesRecordedAsSuch_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("kindAndLevel");
    // Kind and level as CSV fields: classic pictures record no level, while fresh outside views
    // record level 5.
    QTest::addRow("the nine classic pictures") << 1 << R"("classic-pictures","")";
    QTest::addRow("fresh outside views") << 0 << R"("outside-view","5")";
}

void tst_TrainerWindow::classicPicturesRecordedAsSuch()
{
    QFETCH(int, pictures);
    QFETCH(QString, kindAndLevel);
    toOptions();
    child<QSpinBox>("level")->setValue(5); // left as it was, but no level of the nine pictures
    child<QComboBox>("pictures")->setCurrentIndex(pictures);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    QVERIFY(child<QWidget>("picture")->isVisible());
    answerRightByKeys();
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    const QString csv = m_dir->filePath("answers.csv");
    QCOMPARE(m_store->exportCsv(csv).value_or(-1), 1);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY2(lines.value(1).contains(R"("practice",)" + kindAndLevel.toUtf8() + ","),
             lines.value(1).constData());
    // The question drawn again from the history says so too.
    const QList<qint64> asked = m_store->answersIn(m_window->session()->summary().answers[0].asked,
                                                   m_window->session()->summary().answers[0].asked,
                                                   AnswerSet::Practice);
    QCOMPARE(asked.size(), 1);
    const std::optional<PastQuestion> past = m_store->pastQuestion(asked[0]);
    QVERIFY(past);
    QCOMPARE(isClassicPicture(past->kind, past->seed.has_value()), pictures == 1);
}

void tst_TrainerWindow::studentsTrainOnPathsOfTheirOwn()
{
    {
        BoxAnswerer boxes(QMessageBox::Ok);
        // A name of only spaces and a tab is refused, with a box.
        addStudent("  \t ");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("name"), qPrintable(boxes.texts[0]));
    }
    // Leading and trailing spaces are trimmed off the name.
    addStudent("  Anna Lind ");
    auto *students = child<QComboBox>("student");
    QCOMPARE(students->currentText(), "Anna Lind");
    QCOMPARE(students->count(), 2);

    QTest::keyClick(m_window.get(), Qt::Key_Return); // continue on the path
    for (int i = 0; i < 3; ++i) {
        answerRightByKeys();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    // Three answers on the named student's path.
    QCOMPARE(m_window->path().answers(1, 0), 3);

    // Whoever trains by no name has a path of their own.
    students->setFocus();
    // Up to index 0, the entry for no name, whose path is empty.
    QTest::keyClick(students, Qt::Key_Up);
    QCOMPARE(students->currentIndex(), 0);
    QCOMPARE(m_window->path().answers(1, 0), 0);

    // The next run goes on with Anna, her path read back from the history.
    QTest::keyClick(students, Qt::Key_Down);
    m_window = std::make_unique<TrainerWindow>(m_store.get(), [this] { return m_now; });
    m_window->show();
    activate();
    QCOMPARE(child<QComboBox>("student")->currentText(), "Anna Lind");
    QCOMPARE(m_window->path().answers(1, 0), 3);
}

// Work saved on the instructor's page goes into the class history, to check its results by.
void tst_TrainerWindow::workSetHereKeptInTheClassHistory()
{
    Assignment assignment;
    assignment.id = newFileId();
    assignment.title = "Exam 4";
    assignment.instructor = "Ms Berg";
    assignment.seed = 77;
    const QString path = m_dir->filePath("exam 4.quorb-assignment");
    QString error;
    QVERIFY2(ClassFiles::write(path, assignment, &error), qPrintable(error));
    auto *instructor = m_window->findChild<InstructorPage *>();
    QVERIFY(instructor);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    // The class history of this test's own place, gone after it: no later run reads it.
    const auto removeClassHistory = [] {
        for (const char *suffix : { "", "-wal", "-shm" })
            QFile::remove(ClassStore::defaultPath() + QLatin1String(suffix));
    };
    removeClassHistory();
    const auto gone = qScopeGuard(removeClassHistory);
    // The saved signal is emitted directly, as the instructor page would emit it after a save.
    emit instructor->saved(path);
    // A second connection, read-only, opened by the test.
    ClassStore store(ClassStore::defaultPath(), SqliteFile::Access::ReadOnly);
    const std::optional<RecordedAssignment> kept = store.assignmentOf(assignment.id);
    QVERIFY2(kept, qPrintable(store.file().error()));
    QCOMPARE(kept->assignment, assignment);
    QVERIFY(kept->setHere);
    // setAt falls between a second before the save and now.
    QVERIFY(kept->setAt >= before && kept->setAt <= QDateTime::currentDateTimeUtc());
}

void tst_TrainerWindow::assignmentTakenAndResultHandedBack()
{
    Assignment assignment;
    assignment.id = newFileId();
    assignment.title = "Exam 1";
    assignment.instructor = "Ms Berg";
    assignment.kind = QuestionKind::InstrumentsToView;
    assignment.level = 2;
    assignment.length = 3;
    assignment.passPercent = 60;
    assignment.seed = 0x1234'5678'9abc'def0;
    const QString path = m_dir->filePath("exam.quorb-assignment");
    QString error;
    QVERIFY2(ClassFiles::write(path, assignment, &error), qPrintable(error));

    // Set work carries the student's name: without one, the student is told how.
    {
        BoxAnswerer boxes(QMessageBox::Ok);
        // With no student added, the work is refused with a box, and no session starts.
        m_window->openFile(path);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains("add yourself as a student"), qPrintable(boxes.texts[0]));
        QVERIFY(!m_window->session());
    }
    addStudent("Anna Lind");
    {
        // Yes starts the work described in the box.
        BoxAnswerer boxes(QMessageBox::Yes);
        m_window->openFile(path);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith("Exam 1, set by Ms Berg: 3 questions of the kind "
                                           "“Instruments to view”, level 2, no time limit"),
                 qPrintable(boxes.texts[0]));
    }
    activate();
    QVERIFY(m_window->session());
    QCOMPARE(m_window->session()->options().mode, Mode::Exam);
    QCOMPARE(m_window->session()->options().level, 2);

    // At the end the result is written where the student says.
    onNextDialog<QFileDialog>(this, [this](QFileDialog *dialog) {
        dialog->setDirectory(m_dir->path());
        dialog->selectFile(m_dir->path());
        static_cast<QDialog *>(dialog)->accept();
    });
    BoxAnswerer boxes(QMessageBox::Ok);
    // Right, then the right attitude at another heading where one is offered (wrong all the
    // same), then right again.
    QList<int> rightChoices, chosen;
    for (int i = 0; i < 3; ++i) {
        const Question &question = m_window->shown().question;
        int place = question.rightChoice;
        // The second answer takes the next place, or a place at a turned heading where one is
        // offered.
        if (i == 1) {
            place = (place + 1) % choiceCount;
            for (int c = 0; c < choiceCount; ++c)
                if (question.choices[c].difference == Difference::TurnedHeading)
                    place = c;
        }
        rightChoices << question.rightChoice;
        chosen << place;
        m_now += 1500;
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + place));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    }

    QTRY_VERIFY(child<QWidget>("summaryText")->isVisible());
    // The seed stays the instructor's: with it, the questions could be practised beforehand.
    QVERIFY2(!text("summaryText").contains("seed"), qPrintable(text("summaryText")));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("Your result is written to"), qPrintable(boxes.texts[0]));
    QVERIFY(boxes.texts[0].endsWith("hand it to Ms Berg."));
    const QStringList written =
            QDir(m_dir->path()).entryList({ QStringLiteral("*.quorb-result") }, QDir::Files);
    QCOMPARE(written.size(), 1);

    FileError fileError;
    const std::optional<Result> result =
            ClassFiles::readResult(m_dir->filePath(written[0]), &fileError);
    QVERIFY2(result, qPrintable(fileError.message));
    QCOMPARE(result->student, "Anna Lind");
    QCOMPARE(result->assignment, assignment);
    QCOMPARE(result->answers.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const ResultAnswer &answer = result->answers[i];
        QCOMPARE(answer.kind, QuestionKind::InstrumentsToView);
        QCOMPARE(answer.rightChoice, rightChoices[i]);
        QCOMPARE(answer.chosen, std::optional<int>(chosen[i]));
        QCOMPARE(answer.millis, 1500);
        // Each answer's time lies within a minute before the result was finished.
        QVERIFY(answer.at.secsTo(result->finished) < 60);
        QVERIFY(answer.at <= result->finished);
    }
    QVERIFY(result->answers[0].at <= result->answers[2].at);
    QCOMPARE(result->summary.allRight, 2);
    QVERIFY(result->summary.passed); // 2 of 3 at a pass mark of 60 %
    // The same count as the student saw.
    QCOMPARE(m_window->session()->summary().allRight, 2);
}

// A result whose folder dialog is cancelled is kept, and written later under the same id.
void tst_TrainerWindow::resultKeptUntilWritten()
{
    Assignment assignment;
    assignment.id = newFileId();
    assignment.title = "Quiz 2";
    assignment.instructor = "Mr Holm";
    assignment.kind = QuestionKind::ViewToInstrument;
    assignment.length = 1;
    assignment.passPercent = 50;
    assignment.seed = 77;
    const QString path = m_dir->filePath("quiz.quorb-assignment");
    QString error;
    QVERIFY2(ClassFiles::write(path, assignment, &error), qPrintable(error));
    addStudent("Ben Ek");
    {
        BoxAnswerer boxes(QMessageBox::Yes);
        m_window->openFile(path);
    }
    activate();
    QVERIFY(m_window->session());
    // Cancelled: no folder was chosen.
    onNextDialog<QFileDialog>(this, [](QFileDialog *dialog) { dialog->reject(); });
    BoxAnswerer boxes(QMessageBox::Ok);
    QTest::keyClick(m_window.get(), Qt::Key_1);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_COMPARE(boxes.texts.size(), 1);
    // The folder "results to hand in", beside the history file.
    const QDir kept(QFileInfo(m_store->path()).dir().filePath("results to hand in"));
    QVERIFY2(boxes.texts[0].startsWith("No result was written: no folder was chosen. It is kept in "
                                       + QDir::toNativeSeparators(kept.absolutePath())),
             qPrintable(boxes.texts[0]));
    const QStringList keptFiles = kept.entryList({ "*.quorb-result" }, QDir::Files);
    QCOMPARE(keptFiles.size(), 1);
    FileError fileError;
    const std::optional<Result> keptResult =
            ClassFiles::readResult(kept.filePath(keptFiles[0]), &fileError);
    QVERIFY2(keptResult, qPrintable(fileError.message));
    QCOMPARE(keptResult->student, "Ben Ek");
    QVERIFY(child<QPushButton>("writeResult")->isVisible());

    // Later, from the first page: the one kept result is written where the student says.
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("backToPath"), Qt::LeftButton);
    auto *handIn = child<QPushButton>("handIn");
    QTRY_VERIFY(handIn->isVisible());
    // The & marks the access key; the count in brackets is the one kept result.
    QCOMPARE(handIn->text(), "&Result to hand in (1)…");
    const QString out = m_dir->path();
    onNextDialog<QFileDialog>(this, [out](QFileDialog *dialog) {
        dialog->setDirectory(out);
        dialog->selectFile(out);
        // The folder typed whole, as a student may: the dialog takes a typed folder as it is.
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(out);
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(handIn, Qt::LeftButton);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY2(boxes.texts[1].startsWith("Your result is written to"), qPrintable(boxes.texts[1]));
    const QStringList written = QDir(out).entryList({ "*.quorb-result" }, QDir::Files);
    QCOMPARE(written.size(), 1);
    const std::optional<Result> handed =
            ClassFiles::readResult(QDir(out).filePath(written[0]), &fileError);
    QVERIFY2(handed, qPrintable(fileError.message));
    // The same id: the kept result was written, not a new one.
    QCOMPARE(handed->id, keptResult->id);
    QCOMPARE(handed->answers.size(), 1);
    // Handed in, it is kept no longer.
    QCOMPARE(kept.entryList({ "*.quorb-result" }, QDir::Files).size(), 0);
    QVERIFY(!handIn->isVisible());
}

void tst_TrainerWindow::setWorkTakenAsSet_data()
{
    QTest::addColumn<WorkMode>("mode");
    QTest::addColumn<bool>("scoreShown");
    QTest::addColumn<qint64>("goalMillis");
    QTest::addRow("an exam, the score for the instructor") << WorkMode::Exam << false << 3000LL;
    QTest::addRow("an exam, the score shown, a goal of 1 s") << WorkMode::Exam << true << 1000LL;
    QTest::addRow("practice, the score shown, a goal of 2 s")
            << WorkMode::Practice << true << 2000LL;
    QTest::addRow("practice, the score for the instructor")
            << WorkMode::Practice << false << 3000LL;
}

// Set work taken in the window as its instructor set it: feedback after each answer in
// practice, none in an exam, measured against the work's goal; the summary shows the score
// and the mistakes only where the instructor allows it, also after the review.
void tst_TrainerWindow::setWorkTakenAsSet()
{
    QFETCH(WorkMode, mode);
    QFETCH(bool, scoreShown);
    QFETCH(qint64, goalMillis);
    Assignment assignment;
    assignment.id = newFileId();
    assignment.title = "Week 3";
    assignment.instructor = "Ms Berg";
    assignment.kind = QuestionKind::OutsideView;
    assignment.length = 3;
    assignment.seed = 4242;
    assignment.mode = mode;
    assignment.scoreShown = scoreShown;
    assignment.goalMillis = goalMillis;
    // Questions posed for each student, checked at the end with questionsOf.
    assignment.oneSetForAll = false;
    const QString path = m_dir->filePath("week 3.quorb-assignment");
    QString error;
    QVERIFY2(ClassFiles::write(path, assignment, &error), qPrintable(error));
    addStudent("Cleo Aalto");
    {
        BoxAnswerer boxes(QMessageBox::Yes);
        m_window->openFile(path);
    }
    activate();
    QVERIFY(m_window->session());
    const bool practice = mode == WorkMode::Practice;
    QCOMPARE(m_window->session()->givesFeedback(), practice);
    onNextDialog<QFileDialog>(this, [this](QFileDialog *dialog) {
        dialog->setDirectory(m_dir->path());
        dialog->selectFile(m_dir->path());
        static_cast<QDialog *>(dialog)->accept();
    });
    BoxAnswerer boxes(QMessageBox::Ok);
    // The first answer wrong on pitch, the others right; each in 1.5 s.
    QStringList asked;
    for (int i = 0; i < 3; ++i) {
        const attitudes::Attitude attitude = m_window->shown().question.attitude;
        asked << capitalised(attitudes::describe(attitude));
        // 500 ms here plus the 1000 ms of answerByKeys: 1.5 s for each answer.
        m_now += 500;
        answerByKeys(i == 0 ? (int(attitude.pitch) + 1) % 3 : int(attitude.pitch),
                     int(attitude.bank));
        if (practice) {
            // Goals of 1.5 s or more make 1.5 s fluent; the 1 s goal makes it slow.
            QVERIFY2(text("answerTime")
                             .startsWith(goalMillis >= 1500
                                                 ? "Answered in 1.5 s, within"
                                                 : "Answered in 1.5 s; fluent is within"),
                     qPrintable(text("answerTime")));
            QVERIFY2(text("answerTime").contains(seconds(goalMillis)),
                     qPrintable(text("answerTime")));
            QTest::keyClick(m_window.get(), Qt::Key_Return);
        }
    }
    QTRY_VERIFY(child<QWidget>("summaryText")->isVisible());
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].startsWith("Your result is written to"), qPrintable(boxes.texts[0]));
    const QString summary = text("summaryText");
    auto *table = child<QTableWidget>("summaryTable");
    auto *review = child<QPushButton>("review");
    // "eed" matches both "seed" and "Seed".
    QVERIFY2(!summary.contains("eed"), qPrintable(summary));
    if (scoreShown) {
        QCOMPARE(text("summaryHeadline"), "2 of 3 right on both axes");
        QVERIFY(table->isVisible());
        QCOMPARE(table->rowCount(), 3);
        // Right within the goal: 2 of 3 when 1.5 s fits the goal, otherwise 0.
        QVERIFY2(summary.contains(QString("Right within the goal of %1: %2 of 3.")
                                          .arg(seconds(goalMillis))
                                          .arg(goalMillis >= 1500 ? 2 : 0)),
                 qPrintable(summary));
        QVERIFY(review->isEnabled());
        // After the review the summary is still the set work's: no seed to pose it again.
        activate(); // the window manager's part, once the box has gone
        QTRY_VERIFY(review->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // review my mistakes
        QTRY_VERIFY(text("progress").startsWith("Review"));
        answerRightByKeys();
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(child<QWidget>("summaryText")->isVisible());
        QVERIFY2(text("summaryText").contains("Review done"), qPrintable(text("summaryText")));
        QVERIFY2(!text("summaryText").contains("eed"), qPrintable(text("summaryText")));
        QCOMPARE(boxes.texts.size(), 1); // and no second result
    } else {
        // Neither the score nor the attitudes asked: nothing to pass on to the next student.
        QCOMPARE(text("summaryHeadline"), "Your answers are in");
        QCOMPARE(summary,
                 "Your result goes to Ms Berg, who sees your score and your mistakes: this work "
                 "does not show them here.");
        QVERIFY(!table->isVisible());
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!review->isEnabled());
        // No label of the summary page may name an attitude that was asked.
        for (const QLabel *label :
             child<QWidget>("summaryText")->parentWidget()->findChildren<QLabel *>())
            for (const QString &attitude : asked)
                QVERIFY2(!label->text().contains(attitude), qPrintable(label->text()));
    }
    const QStringList written = QDir(m_dir->path()).entryList({ "*.quorb-result" }, QDir::Files);
    QCOMPARE(written.size(), 1);
    FileError fileError;
    const std::optional<Result> result =
            ClassFiles::readResult(m_dir->filePath(written[0]), &fileError);
    QVERIFY2(result, qPrintable(fileError.message));
    QCOMPARE(result->assignment, assignment);
    QCOMPARE(result->summary.allRight, 2);
    // The questions were the student's own, as the class page poses them again.
    const QList<Question> questions = questionsOf(assignment, "Cleo Aalto", 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(result->answers[i].sceneSeed, questions[i].seed);
}

void tst_TrainerWindow::assignmentThatCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("words");

    Assignment assignment;
    assignment.id = newFileId();
    assignment.title = "Exam";
    assignment.instructor = "Ms Berg";
    const QByteArray good = ClassFiles::toJson(assignment);
    QByteArray damaged = good;
    // The title is changed in the bytes after toJson, and the row expects the window to call the
    // file damaged.
    damaged.replace("Exam", "Exan");
    QJsonObject newer = QJsonDocument::fromJson(good).object();
    // A version the program does not know.
    newer["version"] = 99;
    QTest::addRow("empty") << QByteArray() << "is empty";
    QTest::addRow("damaged") << damaged << "damaged";
    QTest::addRow("newer") << QJsonDocument(newer).toJson() << "newer";
    QTest::addRow("a picture") << QByteArray("BM\x36\x00\x00\x00", 6) << "not";
}

void tst_TrainerWindow::assignmentThatCannotBeUsed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, words);
    addStudent("Anna");
    const QString path = m_dir->filePath("exam.quorb-assignment");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    BoxAnswerer boxes(QMessageBox::Ok);
    m_window->openFile(path);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains("exam.quorb-assignment"), qPrintable(boxes.texts[0]));
    QVERIFY2(boxes.texts[0].contains(words), qPrintable(boxes.texts[0]));
    // No session starts, and the path stays on show.
    QVERIFY(!m_window->session());
    QVERIFY(child<QWidget>("continue")->isVisible());
}

void tst_TrainerWindow::mistakesOfACellShownAgain()
{
    start(0, 0, 1); // NUTL first
    answerByKeys(2, 2);
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    answerRightByKeys();
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier); // Statistics
    QTRY_VERIFY(text("cell0").contains("0% right (0 of 1)"));

    QString heading;
    int drawn = 0;
    // QDialog matches the mistakes dialog, since onNextDialog skips boxes.
    onNextDialog<QDialog>(this, [&](QDialog *dialog) {
        heading = dialog->findChild<QLabel *>("mistakesHeading")->text();
        // Widgets named "mistake" followed by digits, one for each past mistake.
        drawn = int(dialog->findChildren<QWidget *>(QRegularExpression("^mistake\\d+$")).size());
        dialog->reject();
    });
    QTest::mouseClick(child<QWidget>("cell0"), Qt::LeftButton);
    QCOMPARE(heading,
             "The questions in which nose pitched up, turning left was mistaken, the "
             "newest first.");
    QCOMPARE(drawn, 1);

    // A cell answered right has no mistakes to show, and says so.
    onNextDialog<QDialog>(this, [&](QDialog *dialog) {
        heading = dialog->findChild<QLabel *>("mistakesHeading")->text();
        dialog->reject();
    });
    child<QWidget>("cell7")->setFocus();
    // Space on a focused cell opens it, like a click.
    QTest::keyClick(child<QWidget>("cell7"), Qt::Key_Space);
    QVERIFY2(heading.endsWith("was never mistaken."), qPrintable(heading));

    // A fresh scene comes back from the history as it was shown.
    activate();
    QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    pickFresh(m_window.get(), int(QuestionKind::OutsideView), 2);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const pictures::Scene scene = m_window->shown().scene;
    const attitudes::Attitude asked = m_window->shown().question.attitude;
    answerByKeys((int(asked.pitch) + 1) % 3, int(asked.bank));
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    QImage shownAgain;
    onNextDialog<QDialog>(this, [&](QDialog *dialog) {
        if (auto *view = dialog->findChild<AttitudeView *>("mistake0"))
            shownAgain = view->picture()->image()->picture();
        dialog->reject();
    });
    const QString cell = QStringLiteral("cell%1").arg(attitudes::indexOf(asked));
    QTRY_VERIFY(child<QWidget>(qPrintable(cell))->isVisible());
    QTest::mouseClick(child<QWidget>(qPrintable(cell)), Qt::LeftButton);
    QVERIFY(!shownAgain.isNull());
    // Compared pixel for pixel with a render of the same scene at 300 x 282.
    QCOMPARE(shownAgain, pictures::render(scene, QSize(300, 282)));

    // A partial panel comes back as the panel it was, its attitude indicator covered.
    activate();
    QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    pickFresh(m_window.get(), int(QuestionKind::PartialPanel), 3);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const instruments::FlightState panelShown = m_window->shown().panel;
    const attitudes::Attitude panelAsked = m_window->shown().question.attitude;
    // Pitch right, bank wrong.
    answerByKeys(int(panelAsked.pitch), (int(panelAsked.bank) + 1) % 3);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    std::optional<instruments::FlightState> panelAgain;
    bool covered = false;
    onNextDialog<QDialog>(this, [&](QDialog *dialog) {
        if (auto *panel = dialog->findChild<instruments::PanelView *>("mistake0")) {
            panelAgain = panel->flightState();
            covered = panel->view(instruments::InstrumentView::Instrument::Attitude)->covered();
        }
        dialog->reject();
    });
    const QString panelCell = QStringLiteral("cell%1").arg(attitudes::indexOf(panelAsked));
    QTRY_VERIFY(child<QWidget>(qPrintable(panelCell))->isVisible());
    QTest::mouseClick(child<QWidget>(qPrintable(panelCell)), Qt::LeftButton);
    QVERIFY(panelAgain);
    QCOMPARE(*panelAgain, panelShown);
    QVERIFY(covered);

    // A choice comes back as it was posed: what was given, the choices in their places, the
    // right one framed green and the one taken red.
    for (QuestionKind kind : { QuestionKind::InstrumentsToView, QuestionKind::SeatToInstrument }) {
        activate();
        QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
        pickFresh(m_window.get(), int(kind), 2);
        QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
        const Shown shown = m_window->shown();
        const Question &posed = shown.question;
        int taken = 0;
        // The first place that is neither right nor showing the attitude asked.
        while (taken == posed.rightChoice || posed.choices[taken].attitude == posed.attitude)
            ++taken;
        m_now += 2000;
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + taken));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
        QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
        QList<AttitudeView::Frame> frames;
        QList<double> givenBanks;
        // Each picture drawn at the size it is shown, never smaller than the question showed it
        // at the least, where its cues hold as drawn.
        QStringList wrongSizes;
        // share is the least fraction of scenes::pictureSize a picture may be drawn at; empty
        // drawings are skipped.
        const auto checkSize = [&](AttitudeView *view, double share) {
            const QSize drawn = view->picture()->image()->picture().size();
            const QSize shown = view->picture()->image()->size();
            if (drawn.isEmpty())
                return;
            if (drawn != shown || drawn.width() < share * scenes::pictureSize.width()
                || drawn.height() < share * scenes::pictureSize.height())
                wrongSizes << QStringLiteral("%1 drawn %2 x %3, shown %4 x %5")
                                      .arg(view->objectName())
                                      .arg(drawn.width())
                                      .arg(drawn.height())
                                      .arg(shown.width())
                                      .arg(shown.height());
        };
        onNextDialog<QDialog>(this, [&](QDialog *dialog) {
            if (auto *past = dialog->findChild<PastQuestionView *>("mistake0")) {
                for (int place = 0; place < posed.choices.size(); ++place)
                    if (auto *view = past->findChild<AttitudeView *>(
                                QStringLiteral("pastChoice%1").arg(place))) {
                        frames << view->frame();
                        checkSize(view, scenes::smallestChoice);
                    }
                if (auto *view = past->findChild<AttitudeView *>("pastGiven"))
                    checkSize(view, scenes::smallestShown);
                for (auto *given :
                     past->findChildren<instruments::InstrumentView *>(Qt::FindDirectChildrenOnly))
                    givenBanks << given->bankDegrees();
                // -999 flags a given view drawn as a null image; 0 stands for one that was drawn.
                if (auto *view = past->findChild<AttitudeView *>("pastGiven"))
                    givenBanks << (view->picture()->image()->picture().isNull() ? -999 : 0);
            }
            dialog->reject();
        });
        const QString cell = QStringLiteral("cell%1").arg(attitudes::indexOf(posed.attitude));
        QTRY_VERIFY(child<QWidget>(qPrintable(cell))->isVisible());
        QTest::mouseClick(child<QWidget>(qPrintable(cell)), Qt::LeftButton);
        QCOMPARE(frames.size(), posed.choices.size());
        QVERIFY2(wrongSizes.isEmpty(), qPrintable(wrongSizes.join(u"; ")));
        for (int place = 0; place < frames.size(); ++place)
            QCOMPARE(frames[place],
                     place == posed.rightChoice ? AttitudeView::Frame::Right
                             : place == taken   ? AttitudeView::Frame::Taken
                                                : AttitudeView::Frame::None);
        // The instruments at the attitude asked, their heading indicator beside them; the
        // view from the seat drawn.
        if (kind == QuestionKind::InstrumentsToView)
            QCOMPARE(givenBanks, (QList<double>{ shown.instrument.bankDegrees, 0 }));
        else
            QCOMPARE(givenBanks, QList<double>{ 0 });
    }

    // A panel to view comes back with the six it showed above its views, flying its heading,
    // uncovered.
    activate();
    QTest::mouseClick(child<QPushButton>("back"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("newSession"), Qt::LeftButton);
    pickFresh(m_window.get(), int(QuestionKind::PanelToView), 2);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const Shown viewsShown = m_window->shown();
    int other = 0;
    while (viewsShown.question.choices[other].attitude == viewsShown.question.attitude)
        ++other;
    QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + other));
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>("end"), Qt::LeftButton);
    QTest::keyClick(m_window.get(), Qt::Key_A, Qt::AltModifier);
    panelAgain.reset();
    covered = true;
    onNextDialog<QDialog>(this, [&](QDialog *dialog) {
        if (auto *panel = dialog->findChild<instruments::PanelView *>("pastPanel")) {
            panelAgain = panel->flightState();
            covered = panel->view(instruments::InstrumentView::Instrument::Attitude)->covered();
        }
        dialog->reject();
    });
    const QString viewsCell =
            QStringLiteral("cell%1").arg(attitudes::indexOf(viewsShown.question.attitude));
    QTRY_VERIFY(child<QWidget>(qPrintable(viewsCell))->isVisible());
    QTest::mouseClick(child<QWidget>(qPrintable(viewsCell)), Qt::LeftButton);
    QVERIFY(panelAgain);
    QCOMPARE(*panelAgain, viewsShown.panel);
    QVERIFY(!covered);
}

QTEST_MAIN(tst_TrainerWindow)
#include "tst_trainer_window.moc"

void tst_TrainerWindow::choicesShownAtLeastAsLargeAsTheirCuesNeed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("given");
    QTest::addRow("instruments to view, four") << int(QuestionKind::InstrumentsToView) << false;
    QTest::addRow("two instruments to view, five")
            << int(QuestionKind::TwoInstrumentsToView) << false;
    QTest::addRow("panel to view, five") << int(QuestionKind::PanelToView) << false;
    QTest::addRow("instrument to seat, four") << int(QuestionKind::InstrumentToSeat) << false;
    QTest::addRow("seat to view, five") << int(QuestionKind::SeatToView) << true;
    QTest::addRow("view to instrument, the view given")
            << int(QuestionKind::ViewToInstrument) << true;
}

// The scenes guarantee their cues down to a share of the trainer's picture: a choice is never
// shown smaller, at the window's usual size nor at its smallest.
void tst_TrainerWindow::choicesShownAtLeastAsLargeAsTheirCuesNeed()
{
    QFETCH(int, kind);
    QFETCH(bool, given);
    toOptions();
    pickFresh(m_window.get(), kind, 2);
    child<QComboBox>("mode")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    // The smaller of the width and height ratios to the scenes' picture size.
    const auto shareOf = [](const QWidget *picture) {
        return std::min(picture->width() / double(scenes::pictureSize.width()),
                        picture->height() / double(scenes::pictureSize.height()));
    };
    // The usual size, then the window's minimum size hint.
    for (const QSize size : { QSize(1000, 760), m_window->minimumSizeHint() }) {
        m_window->resize(size); // no smaller than the window's minimum
        QCoreApplication::sendPostedEvents();
        const QString at = QStringLiteral("%1 x %2").arg(m_window->width()).arg(m_window->height());
        // The choices of ViewToInstrument are instruments, so only its given view is checked.
        if (offersChoices(QuestionKind(kind)) && kind != int(QuestionKind::ViewToInstrument)) {
            const QWidget *choice = child<QWidget>("choicePicture0");
            qInfo("%s: a choice at %d x %d", qPrintable(at), choice->width(), choice->height());
            QVERIFY2(shareOf(choice) >= scenes::smallestChoice,
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                        .arg(at)
                                        .arg(choice->width())
                                        .arg(choice->height())));
        }
        if (given) {
            const QWidget *picture = child<QWidget>("givenPicture");
            qInfo("%s: the view given at %d x %d", qPrintable(at), picture->width(),
                  picture->height());
            QVERIFY2(shareOf(picture) >= scenes::smallestShown,
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                        .arg(at)
                                        .arg(picture->width())
                                        .arg(picture->height())));
        }
    }
}

void tst_TrainerWindow::windowFitsAScreenAtScaleTwo_data()
{
    QTest::addColumn<int>("kind"); // -1: the path, -2: the options
    QTest::addColumn<QStringList>("buttons");
    QTest::addRow("the path") << -1 << QStringList{ "continue", "options" };
    QTest::addRow("the options") << -2 << QStringList{ "start" };
    QTest::addRow("outside view") << int(QuestionKind::OutsideView)
                                  << QStringList{ "finalAnswer", "next", "end" };
    QTest::addRow("instrument that disagrees")
            << int(QuestionKind::OddInstrument) << QStringList{ "finalAnswer", "next", "end" };
    QTest::addRow("instruments to view, four")
            << int(QuestionKind::InstrumentsToView)
            << QStringList{ "choice3", "finalAnswer", "next", "end" };
    QTest::addRow("panel to view, five") << int(QuestionKind::PanelToView)
                                         << QStringList{ "choice4", "finalAnswer", "next", "end" };
    QTest::addRow("two instruments to view, five")
            << int(QuestionKind::TwoInstrumentsToView)
            << QStringList{ "choice4", "finalAnswer", "next", "end" };
    QTest::addRow("seat to view, five") << int(QuestionKind::SeatToView)
                                        << QStringList{ "choice4", "finalAnswer", "next", "end" };
}

// A 1600 x 1200 screen at scale 2 leaves 800 x 600 logical pixels, the window's frame
// among them: the window's least size fits there, and at that size every button of the page
// lies in the window, none of it scrolled away.
void tst_TrainerWindow::windowFitsAScreenAtScaleTwo()
{
    QFETCH(int, kind);
    QFETCH(QStringList, buttons);
    const QSize screen(800, 600 - 32); // a title bar's height kept for the frame
    if (kind == -2)
        toOptions();
    if (kind >= 0) {
        toOptions();
        pickFresh(m_window.get(), kind, 1);
        child<QComboBox>("mode")->setCurrentIndex(0);
        QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
        QCOMPARE(int(m_window->shown().question.kind), kind);
    }
    QCoreApplication::sendPostedEvents();
    // A page that shows never grows the window beyond the size it was given.
    QCOMPARE(m_window->size(), QSize(1000, 760));
    // The larger of the hint and the explicit minimum is the least size the window will take.
    const QSize least = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    m_window->resize(screen);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_window->size(), screen);
    for (const QString &name : buttons) {
        auto *button = child<QAbstractButton>(qPrintable(name));
        QVERIFY2(button->isVisible(), qPrintable(name));
        // Within the window, and within whatever scrolls it.
        const QRect place(button->mapTo(m_window.get(), QPoint()), button->size());
        QVERIFY2(
                m_window->rect().contains(place),
                qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(place.x()).arg(place.y())));
        QVERIFY2(!button->visibleRegion().isEmpty(), qPrintable(name));
    }
}

void tst_TrainerWindow::picturesDrawnAtTheSizeShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("pictures");
    QTest::addRow("outside view") << int(QuestionKind::OutsideView) << QStringList{ "picture" };
    QTest::addRow("from the seat") << int(QuestionKind::SeatView) << QStringList{ "picture" };
    QTest::addRow("instruments to view") << int(QuestionKind::InstrumentsToView)
                                         << QStringList{ "choicePicture0", "choicePicture3" };
    QTest::addRow("seat to view") << int(QuestionKind::SeatToView)
                                  << QStringList{ "givenPicture", "choicePicture4" };
}

// Maximised, or made larger or smaller, the window shows its pictures drawn at the size they
// are shown at, not stretched from the size they were drawn at; drawn again once the resize
// has settled, off the GUI thread.
void tst_TrainerWindow::picturesDrawnAtTheSizeShown()
{
    QFETCH(int, kind);
    QFETCH(QStringList, pictures);
    toOptions();
    pickFresh(m_window.get(), kind, 2);
    child<QComboBox>("mode")->setCurrentIndex(0);
    QTest::mouseClick(child<QPushButton>("start"), Qt::LeftButton);
    const auto drawnAsShown = [this, &pictures] {
        for (const QString &name : pictures) {
            auto *image = child<picture::TImage>(qPrintable(name));
            // The drawn pixels must equal the widget's size times its device pixel ratio.
            if (image->picture().size() != image->size() * image->devicePixelRatio())
                return false;
        }
        return true;
    };
    QVERIFY(drawnAsShown());
    // A wrong answer first: its feedback stays through the redraw.
    if (offersChoices(QuestionKind(kind))) {
        const Question &question = m_window->shown().question;
        const int wrong = (question.rightChoice + 1) % choiceCountOf(question.kind);
        QTest::keyClick(m_window.get(), Qt::Key(Qt::Key_1 + wrong));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
    } else {
        const attitudes::Attitude asked = attitudes::attitudeAt(m_window->session()->current());
        answerByKeys((int(asked.pitch) + 1) % 3, int(asked.bank));
    }
    QVERIFY(!m_window->session()->summary().answers.back().right());
    const QString cues = text("cues");
    QVERIFY(!cues.isEmpty());
    for (const QSize size : { QSize(1500, 1100), QSize(900, 700) }) {
        QElapsedTimer clock;
        clock.start();
        m_window->resize(size);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!drawnAsShown()); // stretched until drawn again
        // Up to five seconds for the redraw off the GUI thread.
        QTRY_VERIFY_WITH_TIMEOUT(drawnAsShown(), 5000);
        qInfo("%d x %d: drawn again %lld ms after the resize", size.width(), size.height(),
              static_cast<long long>(clock.elapsed()));
    }
    QCOMPARE(text("cues"), cues);
    QVERIFY(child<QWidget>("cues")->isVisible());
    QVERIFY(child<QPushButton>("next")->isEnabled());
}

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"
#include "Announced.h"
#include "ClassPage.h"
#include "ClassReport.h"
#include "ClassSamples.h"
#include "EnglishPlurals.h"
#include "InstructorPage.h"
#include "Wording.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

using namespace trainer;

// Drives the trainer's instructor page and class page through their widgets, as a user would, and
// checks what they show, write to disk and announce. Each test gets a fresh temporary folder and a
// class-history path inside it from init; cleanup destroys the pages before the folder. Helpers in
// the anonymous namespace answer modal dialogs by polling for them from a timer, drop files by
// sending drag events, and read table columns, row headers and outcome lines back as strings.
// Results are written with ClassFiles and then imported by dialog, by drop or by importFiles, and
// a ClassStore opened on the same path checks what was kept. The metatype declaration lets lists
// of ExamPart serve as a data column.
Q_DECLARE_METATYPE(trainer::ExamPart)

namespace {

// Two fixed instants two days apart, at noon UTC, so the calendar day stays the same in any time
// zone within twelve hours of UTC.
const QDateTime march14 = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);
const QDateTime march16 = QDateTime(QDate(2026, 3, 16), QTime(12, 0), Qt::UTC);

// Anna passes the exam with 2 of 4 right; Ben fails it with 1 of 4. Between them NDTR (8) is
// never answered right: the class's weakest attitude.
// clang-format off
const Result anna = samples::result("Anna", "a87ff679-a2f3-471d-8181-8e4f4e4cb7b1",
        { { 0, 0, 1200 }, { 4, 1, 2500 }, { 8, -1, 10000 }, { 2, 2, 2000 } }, march14);
// Each triple reads as attitude asked, attitude answered and milliseconds taken, with -1 where no
// answer was given in time. An answer is right when the two attitudes match, so for `ben` only 4 →
// 4 is right: 1 of 4, 25 %. For `anna`, 0 → 0 and 2 → 2 are right: 2 of 4, 50 %.
const Result ben = samples::result("Ben", "8f14e45f-ceea-467f-a0e6-8e0f4b3c9b22",
        { { 0, 1, 3000 }, { 4, 4, 1000 }, { 8, 6, 4000 }, { 2, -1, 10000 } }, march16);
// clang-format on

// Answers the modal dialog of type T that act opens, at once or through the event loop (as a
// button's Alt key does): answer is called with it once. False when none opened.
template <typename T>
bool answerDialog(const std::function<void(T *)> &answer, const std::function<void()> &act)
{
    // Set from the timer's slot, which runs inside the nested event loop of the dialog's exec(),
    // and read by qWaitFor once act has returned.
    bool answered = false;
    // The timer is needed because a modal dialog blocks inside act(). Only a timer firing in the
    // dialog's own event loop can reach it while it is open.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Only a modal widget of the asked type counts. Any other modal window is left alone and
        // polled again 10 ms later.
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before answering, so answer runs at most once even if the dialog stays up
            // for a while.
            timer.stop();
            answered = true;
            answer(dialog);
        }
    });
    // Started before act so that the first poll can already run in the event loop that the
    // dialog's exec() starts.
    timer.start(10);
    act();
    // Returns at once when the dialog was answered inside act. Otherwise it keeps processing
    // events for qWaitFor's default timeout, for dialogs opened later through the event loop, and
    // gives false if none turned up.
    return QTest::qWaitFor([&] { return answered; });
}

// Answers the file dialog with the files, or cancels it when there are none. Each file is
// typed as a full path, as a user may type it.
bool answerFileDialog(const QStringList &files, const std::function<void()> &act)
{
    return answerDialog<QFileDialog>(
            [&](QFileDialog *dialog) {
                // An empty list means cancel. The dialog is rejected without any name typed, as a
                // user pressing Cancel would do.
                if (files.isEmpty()) {
                    dialog->reject();
                    return;
                }
                // Relies on the name field of Qt's own widget-based file dialog. With a native
                // dialog no such child exists, and the QVERIFY fails the test from inside this
                // lambda.
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(name);
                // One file goes in as it stands. Several are quoted and separated by a space, the
                // form the widget dialog parses as a multiple selection: files a and b become "a"
                // "b".
                name->setText(files.size() == 1 ? files[0] : u'"' + files.join("\" \"") + u'"');
                // QFileDialog declares accept() protected. The cast reaches QDialog's public
                // accept(), and the virtual call still runs the file dialog's own accept, which
                // reads the typed name.
                static_cast<QDialog *>(dialog)->accept();
            },
            act);
}

// Answers the message box with the button; its text.
QString answerMessageBox(QMessageBox::StandardButton button, const std::function<void()> &act)
{
    // Stays empty when no message box opened within the wait.
    QString text;
    answerDialog<QMessageBox>(
            [&](QMessageBox *box) {
                text = box->text();
                // button() gives null when the box does not offer the asked button, so callers
                // must ask for one the box has.
                box->button(button)->click();
            },
            act);
    return text;
}

// Drags the files onto a control of the page and drops them there, as a file manager does;
// whether the page took the drag.
bool dropOnto(QWidget *control, const QStringList &files)
{
    // The data lives on the stack. Both events only borrow it, and both are sent synchronously
    // before it goes out of scope.
    QMimeData data;
    QList<QUrl> urls;
    // Anything with a scheme separator is kept as a URL, such as an https address for the
    // remote-file case. Everything else becomes a local file URL.
    for (const QString &file : files)
        urls << (file.contains("://") ? QUrl(file) : QUrl::fromLocalFile(file));
    data.setUrls(urls);
    // The centre of the control, mapped in its own coordinates, is where both events are said to
    // happen.
    const QPoint at = control->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(control, &enter);
    // A refused enter means no drop follows, as with a real drag, and the helper reports false.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(control, &drop);
    return drop.isAccepted();
}

// Types the text into the field key by key, whatever its script.
void type(QWidget *field, const QString &text)
{
    // Each character is sent as text with Qt::Key_unknown. What arrives is the character itself,
    // independent of any key mapping, so scripts without keys, such as CJK or accented letters,
    // type as given. The loop walks UTF-16 code units, so all test text here stays within the
    // Basic Multilingual Plane.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Every mnemonic of the page's buttons, labels and group boxes, by the text that holds it.
QStringList mnemonicTexts(QWidget *page)
{
    // Collects every text that may carry an ampersand mnemonic. The caller extracts the keys.
    QStringList texts;
    for (auto *button : page->findChildren<QAbstractButton *>())
        texts << button->text();
    // A label's mnemonic only acts when it has a buddy to move focus to, so labels without one are
    // left out.
    for (auto *label : page->findChildren<QLabel *>())
        if (label->buddy())
            texts << label->text();
    for (auto *box : page->findChildren<QGroupBox *>())
        texts << box->title();
    return texts;
}

// One string per row of the column. A row without an item gives an empty string, so the list stays
// aligned with the rows.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Student names, read from the vertical header. Every row is expected to have a header item.
QStringList rowNames(const QTableWidget *table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->verticalHeaderItem(row)->text();
    return names;
}

// What the page says of each file of the last import, in order.
QStringList outcomeLines(QWidget *page)
{
    // The view named classOutcomes must exist, or the null pointer is dereferenced.
    QStringList lines;
    auto *view = page->findChild<QListWidget *>("classOutcomes");
    // Reads the accessible text, which the migrated import test shows to be the visible text
    // without its leading mark.
    for (int row = 0; row < view->count(); ++row)
        lines << view->item(row)->data(Qt::AccessibleTextRole).toString();
    return lines;
}

} // namespace

// Qt Test case for the two pages. Each private slot is a test, the _data slots give the rows of
// their namesakes, and the private helpers build pages and files in the per-test folder.
class tst_ClassPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. init and cleanup run around each test function and each of its
    // data rows.
    void initTestCase();
    void init();
    void cleanup();

    void assignmentAsSet_data();
    void assignmentAsSet();
    void aptitudeExamFillsTheForm_data();
    void aptitudeExamFillsTheForm();
    void badInputRefusedBesideItsField_data();
    void badInputRefusedBesideItsField();
    void saveCancelledOrFailed();

    void importByButtonAndDrop_data();
    void importByButtonAndDrop();
    void sameFileTwiceCountedOnce();
    void dragTakesFilesAndFolders();
    void hostileFileChangesNothing_data();
    void hostileFileChangesNothing();
    void manyFilesImportedOffTheGuiThread();
    void thousandsOfLinesShowAtOnce();
    void stoppedOrClosedMidImport_data();
    void stoppedOrClosedMidImport();
    void damagedClassHistory();
    void keptApartShownApart();
    void reportAsPdf();
    void screenReaderWords();
    void readableAt800x600WithAWholeClass();
    void accessKeysUniquePerPage();
    void workTakenAsSet_data();
    void workTakenAsSet();
    void lookAlikeNamesFlaggedAndMerged();

private:
    // Finds a named descendant of the page. A missing one ends the whole run with qFatal rather
    // than failing one test, since every later step would dereference it.
    template <typename T>
    T *child(QWidget *page, const char *name)
    {
        T *found = page->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Both show helpers replace any page of the same kind already held, so a test may call them
    // again to get a fresh page.
    void showInstructorPage();
    // An empty path means the per-test store in m_storePath.
    void showClassPage(const QString &storePath = {});
    // Writes the result as a file of that name in the per-test folder and gives its full path.
    QString writeResult(const Result &result, const QString &name);
    // Saves the instructor page's assignment through its file dialog. Gives the path, or an empty
    // string when no dialog opened.
    QString saveAssignment();
    void saveShot(QWidget *page, const QString &name);
    // What the class page shows of its figures, to compare before and after.
    QStringList shownFigures();
    // Six students, three exams each over a fortnight, better each time but for one.
    QStringList wholeClass();

    // Installed as the application translator in initTestCase, so that the pages' plural forms
    // read as English.
    EnglishPlurals m_plurals;
    // Recreated by init for each test and removed by cleanup, together with everything written
    // into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The class-history file inside m_dir. Each test starts without one, so a page opened on it
    // starts empty.
    QString m_storePath;
    // Held so that cleanup destroys the pages before the folder they write into.
    std::unique_ptr<InstructorPage> m_instructor;
    std::unique_ptr<ClassPage> m_class;
};

void tst_ClassPages::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so a page asking for standard folders
    // does not touch the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Installed once for the run. screenReaderWords depends on it through QAccessible.
    accessibility::installAccessibility();
    QCoreApplication::installTranslator(&m_plurals);
}

void tst_ClassPages::init()
{
    // Each test starts from empty settings. Otherwise the instructor name kept by one test, as
    // checked in assignmentAsSet, would prefill the next.
    QSettings().clear();
    // The XXXXXX is replaced by QTemporaryDir with a unique part, so runs side by side do not
    // share a folder.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/flying-club-XXXXXX");
    QVERIFY(m_dir->isValid());
    m_storePath = m_dir->filePath("class-history.sqlite");
}

void tst_ClassPages::cleanup()
{
    // The pages go first: a class page may still hold the store open or run an import, and must
    // let go of them before the folder is deleted under them.
    m_instructor.reset();
    m_class.reset();
    m_dir.reset();
}

void tst_ClassPages::showInstructorPage()
{
    m_instructor = std::make_unique<InstructorPage>();
    m_instructor->resize(1000, 760);
    m_instructor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_instructor.get()));
    // The page is made the active window so that focus and Alt-key shortcuts reach its controls;
    // several tests press keys on it.
    QApplication::setActiveWindow(m_instructor.get());
    QVERIFY(QTest::qWaitForWindowActive(m_instructor.get()));
}

void tst_ClassPages::showClassPage(const QString &storePath)
{
    // The results of these tests are written by hand: the page takes them unchecked.
    m_class = std::make_unique<ClassPage>(storePath.isEmpty() ? m_storePath : storePath, nullptr,
                                          ClassStore::Checking::Off);
    // Same size as the instructor page. The layout checks later resize it themselves.
    m_class->resize(1000, 760);
    m_class->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_class.get()));
    QApplication::setActiveWindow(m_class.get());
    QVERIFY(QTest::qWaitForWindowActive(m_class.get()));
}

QString tst_ClassPages::writeResult(const Result &result, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QString error;
    // A file that cannot be written ends the run, since the test built on it would check nothing.
    if (!ClassFiles::write(path, result, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

QString tst_ClassPages::saveAssignment()
{
    // Always the same path, so each save overwrites the previous assignment of the test.
    const QString path = m_dir->filePath("exam.quorb-assignment");
    // Removed first so that the save dialog has no existing file to ask about overwriting; such a
    // question would be a second modal box that nothing answers.
    QFile::remove(path);
    if (!answerFileDialog({ path }, [this] {
            QTest::mouseClick(child<QPushButton>(m_instructor.get(), "instructorSave"),
                              Qt::LeftButton);
        }))
        return {};
    return path;
}

void tst_ClassPages::saveShot(QWidget *page, const QString &name)
{
    // Screenshots are taken only when this environment variable names a folder; in an ordinary run
    // the helper does nothing.
    const QString folder = qEnvironmentVariable("QUORB_TRAINER_SHOTS");
    if (folder.isEmpty())
        return;
    // Laid out as the event loop would have it before the page is next painted.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(page->grab().save(folder + "/" + name + ".png"));
}

QStringList tst_ClassPages::shownFigures()
{
    // The summary label first, then every column of the three tables in turn. Two equal lists mean
    // nothing shown has changed.
    QStringList shown{ child<QLabel>(m_class.get(), "classSummary")->text() };
    for (const char *name : { "classGrid", "classWeakest", "classPasses" }) {
        auto *table = child<QTableWidget>(m_class.get(), name);
        for (int column = 0; column < table->columnCount(); ++column)
            shown << columnTexts(table, column);
    }
    return shown;
}

void tst_ClassPages::assignmentAsSet_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructor");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("length");
    // Index 0 disables the limit field, 1 sets seconds per question, 2 sets minutes for the whole
    // exam.
    QTest::addColumn<int>("scope"); // the combo box: none, per question, whole exam
    // Given in the unit of the chosen scope; the expected Assignment always holds seconds.
    QTest::addColumn<int>("limit"); // seconds per question, or minutes
    QTest::addColumn<int>("pass");
    QTest::addColumn<Assignment>("expected"); // id and seed aside

    // Builds the expected assignment from the row's settings. The id and seed are left default,
    // since the test clears them from what it reads back.
    const auto set = [](const QString &title, const QString &instructor, QuestionKind kind,
                        int level, int length, int seconds, TimeLimitScope scope, int pass) {
        Assignment assignment;
        assignment.title = title;
        assignment.instructor = instructor;
        assignment.kind = kind;
        assignment.level = level;
        assignment.length = length;
        assignment.timeLimitSeconds = seconds;
        assignment.timeLimitScope = scope;
        assignment.passPercent = pass;
        // The page's defaults: each student their own questions, the score for the instructor.
        assignment.oneSetForAll = false;
        assignment.scoreShown = false;
        return assignment;
    };
    // With no limit, the expected scope is still PerQuestion with 0 seconds: the scope the page
    // writes when nothing is limited.
    QTest::addRow("outside view, no limit") << "Exam 1"
                                            << "J. Martin" << 0 << 1 << 10 << 0 << 0 << 80
                                            << set("Exam 1", "J. Martin", QuestionKind::OutsideView,
                                                   1, 10, 0, TimeLimitScope::PerQuestion, 80);
    // The typed title and name carry spaces at both ends; the expected values have them trimmed.
    QTest::addRow("read the instrument, 15 s each, names trimmed")
            << "  Instruments, week 2 "
            << " Ms Ødegård  " << 1 << 3 << 40 << 1 << 15 << 75
            << set("Instruments, week 2", "Ms Ødegård", QuestionKind::ReadInstrument, 3, 40, 15,
                   TimeLimitScope::PerQuestion, 75);
    // Scope index 2 takes minutes: 12 minutes for the whole exam are written as 12 × 60 = 720
    // seconds.
    QTest::addRow("instruments to view, whole exam")
            << "Check ride"
            << "Chief instructor" << 2 << 4 << 30 << 2 << 12 << 0
            << set("Check ride", "Chief instructor", QuestionKind::InstrumentsToView, 4, 30, 720,
                   TimeLimitScope::WholeExam, 0);
    // Every field at its upper bound, with a name in CJK characters that type() sends character by
    // character.
    QTest::addRow("view to instrument, the longest, the top level")
            << QString(maxTitleLength, u'T') << "飛行教官" << 3 << 5 << maxAssignmentLength << 1
            << maxSecondsPerQuestion << 100
            << set(QString(maxTitleLength, u'T'), "飛行教官", QuestionKind::ViewToInstrument, 5,
                   maxAssignmentLength, maxSecondsPerQuestion, TimeLimitScope::PerQuestion, 100);
    // These rows give the kind as the enum's value, which the test uses as the kind combo box's
    // index.
    QTest::addRow("partial panel, 20 s each")
            << "Panel, week 5"
            << "J. Martin" << int(QuestionKind::PartialPanel) << 2 << 20 << 1 << 20 << 70
            << set("Panel, week 5", "J. Martin", QuestionKind::PartialPanel, 2, 20, 20,
                   TimeLimitScope::PerQuestion, 70);
    QTest::addRow("the instrument that disagrees, 15 s each")
            << "Failures, week 6"
            << "J. Martin" << int(QuestionKind::OddInstrument) << 3 << 10 << 1 << 15 << 80
            << set("Failures, week 6", "J. Martin", QuestionKind::OddInstrument, 3, 10, 15,
                   TimeLimitScope::PerQuestion, 80);
}

// Sets each field the way a user would, saves through the dialog, and compares what the file reads
// back with the row's expected assignment.
void tst_ClassPages::assignmentAsSet()
{
    QFETCH(QString, title);
    QFETCH(QString, instructor);
    QFETCH(int, kind);
    QFETCH(int, level);
    QFETCH(int, length);
    QFETCH(int, scope);
    QFETCH(int, limit);
    QFETCH(int, pass);
    QFETCH(Assignment, expected);
    showInstructorPage();
    QWidget *page = m_instructor.get();
    // Cleared first, because the name field may already hold a name when the page opens.
    child<QLineEdit>(page, "instructorName")->clear();
    type(child<QLineEdit>(page, "instructorTitle"), title);
    type(child<QLineEdit>(page, "instructorName"), instructor);
    child<QComboBox>(page, "instructorKind")->setCurrentIndex(kind);
    // Levels start at 1 while combo indexes start at 0, so level 3 is index 2.
    child<QComboBox>(page, "instructorLevel")->setCurrentIndex(level - 1);
    child<QSpinBox>(page, "instructorLength")->setValue(length);
    child<QComboBox>(page, "instructorLimitScope")->setCurrentIndex(scope);
    // The limit field may only be edited while a limit scope is chosen.
    QCOMPARE(child<QSpinBox>(page, "instructorLimit")->isEnabled(), scope != 0);
    if (scope != 0)
        child<QSpinBox>(page, "instructorLimit")->setValue(limit);
    child<QSpinBox>(page, "instructorPass")->setValue(pass);

    // The spy counts saved signals. Exactly one is expected, carrying the chosen path.
    QSignalSpy saved(m_instructor.get(), &InstructorPage::saved);
    const QString path = saveAssignment();
    QVERIFY(!path.isEmpty());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0][0].toString(), path);
    // What a student's trainer reads back is what was set.
    FileError error;
    const std::optional<Assignment> read = ClassFiles::readAssignment(path, &error);
    QVERIFY2(read, qPrintable(error.message));
    // The id and seed are drawn anew on every save, so they are cleared before comparing and
    // checked on their own.
    Assignment withoutDraw = *read;
    withoutDraw.id.clear();
    withoutDraw.seed = 0;
    QCOMPARE(withoutDraw, expected);
    // The id must at least parse as a UUID, whatever its value.
    QVERIFY(!QUuid::fromString(read->id).isNull());
    // The page says where it went, and never shows the seed.
    const QString status = child<QLabel>(page, "instructorStatus")->text();
    QVERIFY2(status.contains(QDir::toNativeSeparators(path)), qPrintable(status));
    // The status label's text, after its check mark, must be exactly what was announced for its
    // container, so the screen reader and the eye get the same words.
    QCOMPARE("✓ " + announced(child<QLabel>(page, "instructorStatus")->parentWidget()), status);
    // No label on the page may contain the seed's digits, so a student cannot learn the draw from
    // the instructor's screen.
    for (const QLabel *label : page->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QString::number(read->seed)), qPrintable(label->text()));

    // Saved again, the same settings make a new assignment: a fresh id and a fresh seed.
    QVERIFY(!saveAssignment().isEmpty());
    const std::optional<Assignment> again = ClassFiles::readAssignment(path, &error);
    QVERIFY(again);
    QVERIFY(again->id != read->id);
    QVERIFY(again->seed != read->seed);
    // The instructor's name is kept for the next time.
    m_instructor = std::make_unique<InstructorPage>();
    QCOMPARE(child<QLineEdit>(m_instructor.get(), "instructorName")->text(), expected.instructor);
}

void tst_ClassPages::aptitudeExamFillsTheForm_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("questions"); // the summary's line on the questions
    QTest::addColumn<QString>("passed");
    // Empty for a single-kind format. The last row has two parts of 30 questions each.
    QTest::addColumn<QList<ExamPart>>("parts");
    QTest::addColumn<QString>("shot");
    // A pass mark of 60 % is set by the test, so 60 % of 25 questions gives at least 15 right.
    QTest::addRow("the aptitude test")
            << Qt::Key_A << "Aptitude-test exam"
            << "Instruments to view" << 25 << 5
            << "25 questions of the kind “Instruments to view”, level 2."
            << "Passed with at least 15 of the 25 questions right on both axes."
            << QList<ExamPart>{} << "trainer-instructor";
    QTest::addRow("the spatial-apperception format")
            << Qt::Key_R << "Spatial-apperception exam"
            << "Seat to view" << 25 << 10 << "25 questions of the kind “Seat to view”, level 2."
            << "Passed with at least 15 of the 25 questions right on both axes."
            << QList<ExamPart>{} << "";
    // 60 % of 60 questions gives at least 36 right. 18 minutes become 1080 seconds in the file.
    QTest::addRow("the instrument-comprehension format")
            << Qt::Key_I << "Instrument-comprehension exam"
            << "Panel to view" << 60 << 18
            << "60 questions at level 2: first 30 of the kind “Two instruments to view”, then "
               "30 of the kind “Panel to view”."
            << "Passed with at least 36 of the 60 questions right on both axes."
            << QList<ExamPart>{ { QuestionKind::TwoInstrumentsToView, 30 },
                                { QuestionKind::PanelToView, 30 } }
            << "";
}

// Each published format fills the form by its key, is written as set and read back so.
void tst_ClassPages::aptitudeExamFillsTheForm()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, title);
    QFETCH(QString, kind);
    QFETCH(int, length);
    QFETCH(int, minutes);
    QFETCH(QString, questions);
    QFETCH(QString, passed);
    QFETCH(QList<ExamPart>, parts);
    QFETCH(QString, shot);
    showInstructorPage();
    QWidget *page = m_instructor.get();
    QTest::keyClicks(child<QLineEdit>(page, "instructorName"), "J. Martin");
    // Index 1 is level 2, which the read-back checks at the end.
    child<QComboBox>(page, "instructorLevel")->setCurrentIndex(1);
    child<QSpinBox>(page, "instructorPass")->setValue(60);
    // Per question first: the exam's minutes replace it, and it comes back when chosen again.
    child<QComboBox>(page, "instructorLimitScope")->setCurrentIndex(1);
    child<QSpinBox>(page, "instructorLimit")->setValue(7);
    // The format is chosen by its Alt shortcut. Its effect may arrive through the event loop,
    // hence the retrying compare below.
    QTest::keyClick(page, key, Qt::AltModifier);

    QTRY_COMPARE(child<QLineEdit>(page, "instructorTitle")->text(), title);
    QCOMPARE(child<QComboBox>(page, "instructorKind")->currentText(), kind);
    QCOMPARE(child<QSpinBox>(page, "instructorLength")->value(), length);
    QCOMPARE(child<QComboBox>(page, "instructorLimitScope")->currentText(), "For the whole exam");
    QCOMPARE(child<QSpinBox>(page, "instructorLimit")->value(), minutes);
    // The field's suffix follows the scope, so a value of 5 reads as 5 minutes, not seconds.
    QCOMPARE(child<QSpinBox>(page, "instructorLimit")->suffix(), " min");
    const QString summary = child<QLabel>(page, "instructorSummary")->text();
    QVERIFY2(summary.contains(questions), qPrintable(summary));
    // The summary states the whole-exam limit in minutes, e.g. "5 minutes for the whole exam" for
    // the first row.
    QVERIFY(summary.contains(QStringLiteral("%1 minutes for the whole exam").arg(minutes)));
    QVERIFY2(summary.contains(passed), qPrintable(summary));
    const QString path = saveAssignment();
    if (!shot.isEmpty())
        saveShot(page, shot);
    FileError error;
    const std::optional<Assignment> read = ClassFiles::readAssignment(path, &error);
    QVERIFY2(read, qPrintable(error.message));
    QCOMPARE(nameOf(read->kind), kind);
    QCOMPARE(read->length, length);
    QCOMPARE(read->timeLimitScope, TimeLimitScope::WholeExam);
    // The page shows minutes but the file holds seconds: 5 minutes are 300.
    QCOMPARE(read->timeLimitSeconds, minutes * 60);
    QCOMPARE(read->level, 2);
    QCOMPARE(read->passPercent, 60);
    QCOMPARE(read->parts, parts);

    // Going back to per question restores the 7 seconds entered before the format was chosen.
    child<QComboBox>(page, "instructorLimitScope")->setCurrentIndex(1);
    QCOMPARE(child<QSpinBox>(page, "instructorLimit")->value(), 7);
    // Another length is no longer the exam in parts: one kind throughout.
    child<QSpinBox>(page, "instructorLength")->setValue(length + 1);
    // Read from the page's own assignment without saving. Once the length no longer matches the
    // format, the parts list must be empty.
    const std::optional<Assignment> changed = m_instructor->assignment();
    QVERIFY(changed);
    QVERIFY(changed->parts.isEmpty());
}

void tst_ClassPages::badInputRefusedBesideItsField_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instructor");
    // When both fields are bad, only the title's problem is expected, since it is checked first.
    QTest::addColumn<QString>("field"); // the field refused, first if both are
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QString &title, const QString &instructor,
                        const char *field, const char *message) {
        QTest::addRow("%s", name) << title << instructor << field << message;
    };
    const QString martin = "J. Martin";
    row("no title", "   ", martin, "instructorTitle", "Give the assignment a title");
    // One character over the title limit: the message gives both the limit, 120, and the count,
    // 121.
    row("a title too long", QString(maxTitleLength + 1, u'x'), martin, "instructorTitle",
        "A title has at most 120 characters; this one has 121.");
    row("a tab in the title", "Exam\t1", martin, "instructorTitle",
        "A title cannot hold control characters");
    row("no name", "Exam 1", "", "instructorName", "Give your name");
    row("a name too long", "Exam 1", QString(maxNameLength + 1, u'n'), "instructorName",
        "A name has at most 64 characters.");
    row("a line break in the name", "Exam 1", "J.\nMartin", "instructorName",
        "A name cannot hold control characters");
    // A reordering mark at the end of an otherwise valid name is refused like a line break.
    row("a mark that reorders text", "Exam 1", "J. Martin\u202e", "instructorName",
        "A name cannot hold control characters");
    row("both: the title first", "", "", "instructorTitle", "Give the assignment a title");
}

void tst_ClassPages::badInputRefusedBesideItsField()
{
    QFETCH(QString, title);
    QFETCH(QString, instructor);
    QFETCH(QString, field);
    QFETCH(QString, message);
    showInstructorPage();
    QWidget *page = m_instructor.get();
    // setText is used instead of type() here, because the bad text includes a tab and a line break
    // that key events would not put in the field.
    child<QLineEdit>(page, "instructorTitle")->setText(title);
    child<QLineEdit>(page, "instructorName")->setText(instructor);
    // Refused before any dialog opens: nothing is asked, nothing is written.
    bool asked = false;
    // Closes any modal window the click opens and records it. With the zero timeout it runs in the
    // first event loop pass after the click.
    QTimer::singleShot(0, [&asked] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            asked = true;
            dialog->close();
        }
    });
    QTest::mouseClick(child<QPushButton>(page, "instructorSave"), Qt::LeftButton);
    // One millisecond of event processing is enough for the single-shot timer to run.
    QTest::qWait(1);
    QVERIFY(!asked);
    // Refused before saving: the per-test folder stays empty, with no file and no store in it.
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(!child<QLabel>(page, "instructorStatus")->isVisible());

    // Each field's problem label is named after the field with "Problem" appended.
    auto *problem = child<QLabel>(page, qPrintable(field + "Problem"));
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains(message), qPrintable(problem->text()));
    // Beside its field: right below it, in the same column.
    auto *edit = child<QLineEdit>(page, qPrintable(field));
    const QRect fieldAt(edit->mapTo(page, QPoint()), edit->size());
    const QRect problemAt(problem->mapTo(page, QPoint()), problem->size());
    QCOMPARE(problemAt.left(), fieldAt.left());
    // The problem label must start at or below the field's bottom edge, and less than 12 pixels
    // lower.
    QVERIFY(problemAt.top() >= fieldAt.bottom() && problemAt.top() - fieldAt.bottom() < 12);
    // Focus moves to the refused field, so the user can correct it at once.
    QVERIFY(edit->hasFocus());
    // The message is also part of what is announced for the summary's container, so screen reader
    // users hear it too.
    QVERIFY(announced(child<QLabel>(page, "instructorSummary")->parentWidget()).contains(message));

    // Mended, the problem goes and the assignment is saved.
    child<QLineEdit>(page, "instructorTitle")->setText("Exam 1");
    // The name field gets a key press before its final text, so it is edited by typing as well as
    // set directly.
    QTest::keyClicks(child<QLineEdit>(page, "instructorName"), "x");
    child<QLineEdit>(page, "instructorName")->setText("J. Martin");
    QVERIFY(!saveAssignment().isEmpty());
    for (const char *name : { "instructorTitleProblem", "instructorNameProblem" })
        QVERIFY(!child<QLabel>(page, name)->isVisible());
}

void tst_ClassPages::saveCancelledOrFailed()
{
    showInstructorPage();
    QWidget *page = m_instructor.get();
    child<QLineEdit>(page, "instructorTitle")->setText("Exam 1");
    child<QLineEdit>(page, "instructorName")->setText("J. Martin");
    auto *save = child<QPushButton>(page, "instructorSave");
    // An empty file list cancels the dialog: nothing is written and no status is shown.
    QVERIFY(answerFileDialog({}, [&] { QTest::mouseClick(save, Qt::LeftButton); }));
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(!child<QLabel>(page, "instructorStatus")->isVisible());

    // A folder that is a file: the page says so in words and goes on.
    QFile blocker(m_dir->filePath("notes"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = m_dir->filePath("notes/exam.quorb-assignment");
    QVERIFY(answerFileDialog({ path }, [&] { QTest::mouseClick(save, Qt::LeftButton); }));
    const QString status = child<QLabel>(page, "instructorStatus")->text();
    // The failure is reported in the status label, with the path in the platform's native
    // separators.
    QVERIFY2(status.contains("could not be written"), qPrintable(status));
    QVERIFY(status.contains(QDir::toNativeSeparators(path)));
    // A name typed without its ending gets it; Enter saves. The window manager gives the page
    // back its focus after a dialog; here the test does.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Given as "exam" only: the file read back below is exam.quorb-assignment, so the page added
    // the ending.
    QVERIFY(answerFileDialog({ m_dir->filePath("exam") },
                             [&] { QTest::keyClick(page, Qt::Key_Return); }));
    FileError error;
    QVERIFY(ClassFiles::readAssignment(m_dir->filePath("exam.quorb-assignment"), &error));
}

void tst_ClassPages::importByButtonAndDrop_data()
{
    // The first byButton files go through the dialog, the rest are dropped: 2, 1 and 0 cover
    // button only, both ways and drop only.
    QTest::addColumn<int>("byButton"); // files chosen in the dialog, the rest dropped
    QTest::addRow("both by the button") << 2;
    QTest::addRow("one by the button, one dropped") << 1;
    QTest::addRow("both dropped at once") << 0;
}

void tst_ClassPages::importByButtonAndDrop()
{
    QFETCH(int, byButton);
    showClassPage();
    QWidget *page = m_class.get();
    // Before any import the empty-state label shows and the report button is disabled.
    QVERIFY(child<QLabel>(page, "classEmpty")->isVisible());
    QVERIFY(!child<QPushButton>(page, "classReport")->isEnabled());
    const QStringList files{ writeResult(anna, "anna.quorb-result"),
                             writeResult(ben, "ben.quorb-result") };
    QSignalSpy finished(m_class.get(), &ClassPage::importFinished);
    // Importing by button and then dropping makes two separate imports, each ending with its own
    // importFinished.
    if (byButton > 0)
        QVERIFY(answerFileDialog(files.mid(0, byButton), [&] {
            QTest::mouseClick(child<QPushButton>(page, "classImport"), Qt::LeftButton);
        }));
    if (byButton < files.size()) {
        // Onto whatever the page shows: the drop reaches the page through it.
        QWidget *onto = byButton == 0 ? child<QWidget>(page, "classEmpty")
                                      : child<QTableWidget>(page, "classGrid")->viewport();
        QVERIFY(dropOnto(onto, files.mid(byButton)));
    }
    // Two signals only when the button and the drop both brought files, that is for byButton 1;
    // otherwise a single import of both files.
    QCOMPARE(finished.size(), byButton == 0 || byButton == files.size() ? 1 : 2);

    QVERIFY(!child<QLabel>(page, "classEmpty")->isVisible());
    // Two students, one result each, four answers each: 8 answers in all.
    QCOMPARE(child<QLabel>(page, "classSummary")->text(), "2 students · 2 results · 8 answers");
    auto *grid = child<QTableWidget>(page, "classGrid");
    QCOMPARE(rowNames(grid), (QStringList{ "Anna", "Ben" }));
    // One column per attitude plus a last one for all attitudes, as the screen reader names for
    // columns 0, 8 and 9 show.
    QCOMPARE(grid->columnCount(), 10);
    // The all-attitudes column: `anna` has 2 of 4 right. The expected 2.0 s is the median of her
    // three answered times, 1200, 2000 and 2500 ms; `ben` has 1 of 4 right and a median of 3000 ms
    // from 1000, 3000 and 4000.
    QCOMPARE(columnTexts(grid, 9), (QStringList{ "50 %\n2.0 s", "25 %\n3.0 s" }));
    // Attitude 0: `anna` answered 0 → 0, right, in 1200 ms; `ben` answered 0 → 1, wrong, in 3000
    // ms.
    QCOMPARE(columnTexts(grid, 0), (QStringList{ "100 %\n1.2 s", "0 %\n3.0 s" }));
    QCOMPARE(grid->item(0, 5)->text(), "–"); // Anna was never asked NLTR
    // A cell's background is the colour ClassReport gives to its percentage, the same scale the
    // report uses.
    QCOMPARE(grid->item(0, 0)->background().color(), ClassReport::colourOf(100));
    QCOMPARE(grid->item(1, 9)->background().color(), ClassReport::colourOf(25));
    // The weakest first: NDTR, never answered right.
    const QStringList weakest = columnTexts(child<QTableWidget>(page, "classWeakest"), 0);
    // Four rows, one per attitude asked in either result: 0, 2, 4 and 8.
    QCOMPARE(weakest.size(), 4);
    QCOMPARE(weakest[0], "Nose pitched down, turning right");
    QCOMPARE(columnTexts(child<QTableWidget>(page, "classWeakest"), 1)[0], "0 %");
    // One column per assignment, one row per student.
    auto *passes = child<QTableWidget>(page, "classPasses");
    QCOMPARE(rowNames(passes), (QStringList{ "Anna", "Ben" }));
    // Both results are of the same assignment, so there is a single column.
    QCOMPARE(passes->columnCount(), 1);
    // A long title on two lines, whole in its tip.
    QCOMPARE(passes->horizontalHeaderItem(0)->text(), "Exam 1: the\noutside view");
    QCOMPARE(passes->horizontalHeaderItem(0)->toolTip(), "Exam 1: the outside view");
    // The best percentage against the pass mark, with a tick or a cross, coloured with the
    // trainer's right and wrong colours.
    QCOMPARE(columnTexts(passes, 0), (QStringList{ "✓ 50 %", "✗ 25 %" }));
    QCOMPARE(passes->item(0, 0)->foreground().color(), QColor::fromRgb(rightColour));
    QCOMPARE(passes->item(1, 0)->foreground().color(), QColor::fromRgb(wrongColour));
    // A student's line at a time, chosen, beside the class's.
    auto *chart = child<QChartView>(page, "classProgressChart");
    // The chart holds a student's line at index 0 and the class's line at index 1.
    const auto line = [&](int index) {
        return static_cast<QLineSeries *>(chart->chart()->series().at(index));
    };
    QCOMPARE(chart->chart()->series().size(), 2);
    QCOMPARE(line(0)->name(), "Anna");
    // x counts days from the class's first result, y is the percentage: `anna`'s one result is day
    // 0 at 50 %.
    QCOMPARE(line(0)->points(), QList<QPointF>{ QPointF(0, 50) });
    QCOMPARE(line(1)->name(), "The class");
    child<QComboBox>(page, "classChartStudent")->setCurrentIndex(1);
    QCOMPARE(line(0)->name(), "Ben");
    // Ben's day is two after Anna's.
    QCOMPARE(line(0)->points(), QList<QPointF>{ QPointF(2, 25) });
    // The class line joins every result's day: 50 % on day 0 and 25 % on day 2.
    QCOMPARE(line(1)->points(), (QList<QPointF>{ QPointF(0, 50), QPointF(2, 25) }));
    QVERIFY(child<QPushButton>(page, "classReport")->isEnabled());

    // What came in, in words.
    const QStringList outcomes = outcomeLines(page);
    // The outcome list shows only the last import, which is the one-file drop when byButton is 1
    // and the whole pair otherwise.
    QCOMPARE(outcomes.size(), files.size() - byButton == 1 ? 1 : 2);
    QVERIFY2(outcomes.last().contains("is imported from"), qPrintable(outcomes.last()));
    const QString summary = child<QLabel>(page, "classOutcomeSummary")->text();
    // The summary counts only the last import too, so the mixed case says 1 result.
    QCOMPARE(summary, byButton == 1 ? "1 result imported." : "2 results imported.");
    QCOMPARE(announced(child<QLabel>(page, "classOutcomeSummary")->parentWidget()), summary);
    if (byButton == 1)
        saveShot(page, "trainer-class");
}

void tst_ClassPages::sameFileTwiceCountedOnce()
{
    showClassPage();
    QWidget *page = m_class.get();
    // Dropped onto the page itself rather than a child control; the page accepts it too.
    const QString file = writeResult(anna, "anna.quorb-result");
    QVERIFY(dropOnto(page, { file }));
    const QStringList before = shownFigures();
    // The first figure is the summary line: one result of four answers.
    QCOMPARE(before[0], "1 student · 1 result · 4 answers");
    // The same result again, under another name too.
    QVERIFY(QFile::copy(file, m_dir->filePath("anna again.quorb-result")));
    // The original path and its copy under another name are both recognised as the result already
    // stored; neither changes a figure.
    QVERIFY(dropOnto(page, { file, m_dir->filePath("anna again.quorb-result") }));
    QCOMPARE(shownFigures(), before);
    QCOMPARE(child<QLabel>(page, "classOutcomeSummary")->text(),
             "2 already in the class history (counted once).");
    const QStringList outcomes = outcomeLines(page);
    // The first outcome line says when the result came in before and that it counts once.
    QVERIFY2(outcomes[0].contains("was imported already on"), qPrintable(outcomes[0]));
    QVERIFY(outcomes[0].contains("it is counted once"));
}

void tst_ClassPages::dragTakesFilesAndFolders()
{
    showClassPage();
    QWidget *page = m_class.get();
    auto *hint = child<QLabel>(page, "classDropHint");
    // Text, or a file elsewhere on the web, is no drop for this page.
    QMimeData text;
    // Plain text without any URLs, refused at drag enter.
    text.setText("Anna passed");
    QDragEnterEvent enterText(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(page, &enterText);
    QVERIFY(!enterText.isAccepted());
    // A remote URL is refused as well: dropOnto gives false because the enter event was not
    // accepted.
    QVERIFY(!dropOnto(page, { "https://example.org/anna.quorb-result" }));
    QVERIFY(!hint->isVisible());
    // Files are: the page says so while they hover, and no more once they leave.
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile(writeResult(anna, "anna.quorb-result")) });
    // A local result file is accepted at drag enter, and the page shows its drop hint while the
    // drag hovers.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(page, &enter);
    QVERIFY(enter.isAccepted());
    QVERIFY(hint->isVisible());
    // Leaving clears the hint even though nothing was dropped.
    QDragLeaveEvent leave;
    QApplication::sendEvent(page, &leave);
    QVERIFY(!hint->isVisible());

    // A folder stands for the result files in it; one without any says so.
    QDir folder(m_dir->path());
    QVERIFY(folder.mkdir("week 1") && folder.mkdir("empty"));
    QString error;
    QVERIFY(ClassFiles::write(m_dir->filePath("week 1/ben.quorb-result"), ben, &error));
    // The same `anna` result as the file written just above, copied into the folder; dropping the
    // folder imports it for the first time.
    QVERIFY(QFile::copy(m_dir->filePath("anna.quorb-result"),
                        m_dir->filePath("week 1/anna.quorb-result")));
    QFile notes(m_dir->filePath("week 1/notes.txt"));
    // A file without the result ending inside the folder, beside the two results.
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a result") > 0);
    notes.close();
    // With a file from the web beside them, which is left out in words.
    QVERIFY(dropOnto(page,
                     { m_dir->filePath("week 1"), m_dir->filePath("empty"),
                       "https://example.org/chloe.quorb-result" }));
    // Two results from the folder, and one file refused.
    QCOMPARE(child<QLabel>(page, "classOutcomeSummary")->text(),
             "2 results imported, 1 file refused.");
    // The empty folder gets an outcome line of its own, first in the list.
    QVERIFY(outcomeLines(page)[0].contains("holds no result files"));
    // The refused remote address is named in the status label.
    QVERIFY(child<QLabel>(page, "classStatus")
                    ->text()
                    .contains("https://example.org/chloe.quorb-result"));
    QCOMPARE(child<QLabel>(page, "classSummary")->text(), "2 students · 2 results · 8 answers");
}

void tst_ClassPages::hostileFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize");
    QTest::addColumn<QString>("message");
    // The first three rows are derived from `ben`'s JSON, the last from a sample assignment, so
    // each fails for a different reason than bad content.
    const QByteArray json = ClassFiles::toJson(ben);
    // The last 40 bytes cut off leave JSON that ends early.
    QTest::addRow("truncated") << json.left(json.size() - 40) << qint64(0) << "is cut short";
    QTest::addRow("not JSON") << QByteArray("PK\x03\x04 a zip archive") << qint64(0)
                              << "is not a Quorb file: it is not JSON";
    // No bytes are written; resize extends the empty file to 2^30 bytes, so the file is large
    // without filling the disk on file systems that support sparse files.
    QTest::addRow("1 GB, sparse") << QByteArray() << (qint64(1) << 30)
                                  << "is too large (1.00 GiB) to be a Quorb file";
    // A well-formed assignment file under a result ending is refused for its content, not its
    // name.
    QTest::addRow("an assignment") << ClassFiles::toJson(samples::assignment()) << qint64(0)
                                   << "is an assignment, not a result";
}

void tst_ClassPages::hostileFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(QString, message);
    showClassPage();
    QWidget *page = m_class.get();
    // One good result first, so there are figures to compare: the refused file must leave them as
    // they were.
    QVERIFY(dropOnto(page, { writeResult(anna, "anna.quorb-result") }));
    const QStringList before = shownFigures();
    const QString path = m_dir->filePath("hostile.quorb-result");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    if (sparseSize > 0)
        QVERIFY(file.resize(sparseSize));
    file.close();

    // Imported through the dialog, the path a user takes for a single chosen file.
    QVERIFY(answerFileDialog({ path }, [&] {
        QTest::mouseClick(child<QPushButton>(page, "classImport"), Qt::LeftButton);
    }));
    QCOMPARE(shownFigures(), before);
    QCOMPARE(child<QLabel>(page, "classOutcomeSummary")->text(), "1 file refused.");
    const QStringList outcomes = outcomeLines(page);
    QCOMPARE(outcomes.size(), 1);
    QVERIFY2(outcomes[0].contains(message), qPrintable(outcomes[0]));
    QVERIFY(outcomes[0].contains(QDir::toNativeSeparators(path)));
    // A fresh store on the same path confirms that only `anna`'s result was kept.
    QCOMPARE(ClassStore(m_storePath).resultCount(), 1);
}

void tst_ClassPages::manyFilesImportedOffTheGuiThread()
{
    showClassPage();
    QWidget *page = m_class.get();
    QStringList files;
    // Ten students with one right answer each: attitude i % 9 answered as asked in 1000 + 100·i
    // ms, on successive days.
    for (int i = 0; i < 10; ++i) {
        Result result = samples::result(QString("Pilot %1").arg(i + 1),
                                        QUuid::createUuid().toString(QUuid::WithoutBraces),
                                        { { i % 9, i % 9, 1000 + 100 * i } }, march14.addDays(i));
        files << writeResult(result, QString("pilot%1.quorb-result").arg(i + 1));
    }
    // The same result twice in one go, as a student who sent it twice.
    QVERIFY(QFile::copy(files[3], m_dir->filePath("pilot4 again.quorb-result")));
    files << m_dir->filePath("pilot4 again.quorb-result");
    const QString broken = m_dir->filePath("broken.quorb-result");
    QFile file(broken);
    // JSON that stops after its first key: refused as cut short.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{ \"format\": ") > 0);
    file.close();
    files << broken;
    // Twelve files in all, more than filesImportedAtOnce, so the import must go to the worker
    // thread instead of running while the click is handled.
    QVERIFY(files.size() > ClassPage::filesImportedAtOnce);

    QSignalSpy finished(m_class.get(), &ClassPage::importFinished);
    auto *progress = child<QProgressBar>(page, "classImportProgress");
    // These checks run after the click has returned, which happens once the dialog has been
    // answered and closed.
    QVERIFY(answerFileDialog(files, [&] {
        QTest::mouseClick(child<QPushButton>(page, "classImport"), Qt::LeftButton);
        // Back from the click, the GUI thread has imported nothing: the worker does.
        QVERIFY(m_class->importing());
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->maximum(), files.size());
        QVERIFY(!child<QWidget>(page, "classOutcomePanel")->isVisible());
        QVERIFY(!child<QPushButton>(page, "classImport")->isEnabled());
        QVERIFY(!child<QPushButton>(page, "classReport")->isEnabled());
        // A second import waits for the first, and says so.
        QVERIFY(!m_class->importFiles({ files[0] }));
        QVERIFY(child<QLabel>(page, "classStatus")->text().contains("An import is under way"));
    }));
    // Waits for the worker to finish. The default retry timeout is enough for twelve small files.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!m_class->importing());
    QVERIFY(!progress->isVisible());
    // 10 imported, the copy counted once, and the broken file refused.
    QCOMPARE(child<QLabel>(page, "classOutcomeSummary")->text(),
             "10 results imported, 1 already in the class history (counted once), 1 file "
             "refused.");
    // The refused first, then what was there already; the first few lines in sight, the rest
    // a scroll away.
    const QStringList lines = outcomeLines(page);
    // One line per file, the duplicate and the refused included: 12 lines.
    QCOMPARE(lines.size(), files.size());
    QVERIFY2(lines[0].contains("is cut short"), qPrintable(lines[0]));
    QVERIFY2(lines[1].contains("it is counted once"), qPrintable(lines[1]));
    QVERIFY(lines[2].contains("is imported from"));
    auto *view = child<QListWidget>(page, "classOutcomes");
    // The lines wrap to the width the page lays out, and the view's height follows them.
    QTRY_COMPARE(view->height(), view->sizeHint().height());
    // The shown text starts with a cross and two spaces; the accessible text read by outcomeLines
    // does not have them.
    QCOMPARE(view->item(0)->text(), "✗  " + lines[0]); // the mark for the eye only
    QCOMPARE(view->item(0)->foreground().color(), QColor::fromRgb(trainer::wrongColour));
    // The viewport's rectangle in its own coordinates, the same ones visualItemRect uses.
    const QRect inSight = view->viewport()->rect();
    const auto seen = [&](int row) {
        return inSight.contains(view->visualItemRect(view->item(row)));
    };
    // Rows 0 to 7 lie wholly in sight, row 8 does not, and a scroll bar reaches the rest.
    for (int row = 0; row < 8; ++row)
        QVERIFY2(seen(row), qPrintable(QString::number(row)));
    QVERIFY(!seen(8));
    QVERIFY(view->verticalScrollBar()->isVisible());
    view->scrollToBottom();
    // Row 11 is the last of the twelve lines.
    QVERIFY(inSight.contains(view->visualItemRect(view->item(11))));
    // The figures are read again: the GUI's own connection sees what the worker wrote.
    QCOMPARE(rowNames(child<QTableWidget>(page, "classGrid")).size(), 10);
    QStringList stored;
    // The store's student order is the grid's row order, so the grid shows exactly what the worker
    // stored, in the same sequence.
    for (const StudentFigures &student : ClassStore(m_storePath).students())
        stored << student.student;
    QCOMPARE(rowNames(child<QTableWidget>(page, "classGrid")), stored);
    // Ten students with one result of one answer each.
    QCOMPARE(child<QLabel>(page, "classSummary")->text(), "10 students · 10 results · 10 answers");
    QVERIFY(child<QPushButton>(page, "classImport")->isEnabled());
}

void tst_ClassPages::thousandsOfLinesShowAtOnce()
{
    showClassPage();
    QWidget *page = m_class.get();
    // A folder of 3,000 files cut short: each refused, each a line.
    constexpr int count = 3000;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path = m_dir->filePath(QString("cut%1.quorb-result").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{ \"format\": ") > 0);
        files << path;
    }
    QSignalSpy finished(m_class.get(), &ClassPage::importFinished);
    // Called directly instead of through the dialog, since a dialog line cannot hold 3000 names.
    QVERIFY(m_class->importFiles(files));
    // Up to a minute for the worker to refuse all 3000 files.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QCOMPARE(child<QLabel>(page, "classOutcomeSummary")->text(), "3000 files refused.");
    QCOMPARE(outcomeLines(page).size(), count);
    // From the last line to the page painted, as the instructor scrolls to it: a label a
    // line took seconds for a few hundred lines.
    auto *view = child<QListWidget>(page, "classOutcomes");
    // Times the layout, the scroll to the last line and a full repaint together, which must stay
    // under five seconds.
    QElapsedTimer shown;
    shown.start();
    QApplication::processEvents(); // the page laid out
    view->scrollToBottom();
    page->repaint();
    QVERIFY2(shown.elapsed() < 5000, qPrintable(QString::number(shown.elapsed())));
    // The last line must actually be in the viewport after the scroll.
    QVERIFY(view->viewport()->rect().intersects(view->visualItemRect(view->item(count - 1))));
    // The list scrolls inside a bounded height instead of growing past the page.
    QVERIFY(view->height() < page->height());
}

void tst_ClassPages::stoppedOrClosedMidImport_data()
{
    QTest::addColumn<bool>("close");
    QTest::addRow("stopped") << false;
    QTest::addRow("the page closed") << true;
}

void tst_ClassPages::stoppedOrClosedMidImport()
{
    QFETCH(bool, close);
    // 200 results of two answers each: enough that neither stopping nor closing can come after the
    // last file.
    constexpr int count = 200;
    QStringList files;
    // Each result gets a fresh id, so none of them is a duplicate of another.
    for (int i = 0; i < count; ++i)
        files << writeResult(samples::result("Anna",
                                             QUuid::createUuid().toString(QUuid::WithoutBraces),
                                             { { 0, 0, 1000 }, { 1, 2, 1000 } }),
                             QString("r%1.quorb-result").arg(i));
    showClassPage();
    QSignalSpy finished(m_class.get(), &ClassPage::importFinished);
    // The import starts and importFiles returns at once, so the stop or close below comes while
    // the worker is still running.
    QVERIFY(m_class->importFiles(files));
    if (close) {
        // Destroying the page mid-import must end the worker and leave the store in a state a new
        // connection can read.
        m_class.reset();
    } else {
        // The stop button ends the import, which still reports its end through importFinished.
        QTest::mouseClick(child<QPushButton>(m_class.get(), "classStop"), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
    }
    // Each file whole or not at all, and the page says how far it came.
    ClassStore store(m_storePath);
    const qint64 imported = store.resultCount();
    // Fewer than all 200 came in, so the import did not finish before it was stopped.
    QVERIFY(imported < count);
    // Two answers per stored result means no file was stored in part: with 37 results there must
    // be 74 answers.
    QCOMPARE(store.answerCount(), 2 * imported);
    if (close)
        return;
    const QString summary = child<QLabel>(m_class.get(), "classOutcomeSummary")->text();
    // Counted from the store: with 37 of 200 imported, the summary must end "163 files not read:
    // the import was stopped."
    const QString notRead =
            QString("%1 files not read: the import was stopped.").arg(count - imported);
    QVERIFY2(summary.endsWith(notRead), qPrintable(summary));
    // One line per file, read or not.
    QCOMPARE(outcomeLines(m_class.get()).size(), count);
    QVERIFY(child<QPushButton>(m_class.get(), "classImport")->isEnabled());
}

void tst_ClassPages::damagedClassHistory()
{
    // Plain text where the store should be, written before the page opens on it.
    QFile file(m_storePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a note left where the class history was, and no database at all");
    file.close();
    showClassPage();
    QWidget *page = m_class.get();
    auto *problem = child<QLabel>(page, "classStoreProblem");
    QVERIFY(problem->isVisible());
    QVERIFY2(problem->text().contains("is no database"), qPrintable(problem->text()));
    // Importing is disabled while the store cannot be opened.
    QVERIFY(!child<QPushButton>(page, "classImport")->isEnabled());
    // A drop is refused in words, and the file stays as it was.
    QVERIFY(dropOnto(page, { writeResult(anna, "anna.quorb-result") }));
    QVERIFY(outcomeLines(page)[0].contains("could not be imported"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The damaged file is left untouched by the failed import.
    QVERIFY(file.readAll().startsWith("a note left"));
    file.close();

    auto *startNew = child<QPushButton>(page, "classStartNew");
    QVERIFY(startNew->isVisible());
    // The Yes answer confirms starting a new history. The question's text must say the old file is
    // set aside.
    const QString question = answerMessageBox(QMessageBox::Yes,
                                              [&] { QTest::mouseClick(startNew, Qt::LeftButton); });
    QVERIFY(question.contains("aside"));
    QVERIFY(!problem->isVisible());
    QVERIFY(child<QPushButton>(page, "classImport")->isEnabled());
    // The status says under which name the old file was kept.
    QVERIFY(child<QLabel>(page, "classStatus")->text().contains("is kept as"));
    QVERIFY(dropOnto(page, { m_dir->filePath("anna.quorb-result") }));
    // The new history counts only the one result dropped after it was started.
    QCOMPARE(child<QLabel>(page, "classSummary")->text(), "1 student · 1 result · 4 answers");
    // The note is kept beside it.
    int notes = 0;
    // Only files are listed. Exactly one starts with the note: the kept copy, while the store path
    // now holds a new history.
    for (const QFileInfo &info : QDir(m_dir->path()).entryInfoList(QDir::Files)) {
        QFile kept(info.filePath());
        notes += kept.open(QIODevice::ReadOnly) && kept.readAll().startsWith("a note left");
    }
    QCOMPARE(notes, 1);
}

// A result whose assignment was never set here is shown apart, in words, and nowhere counted.
void tst_ClassPages::keptApartShownApart()
{
    // Constructed with the default arguments rather than showClassPage's Checking::Off, so the
    // page checks the result against assignments set here.
    m_class = std::make_unique<ClassPage>(m_storePath);
    m_class->resize(1000, 760);
    m_class->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_class.get()));
    QVERIFY(m_class->importFiles({ writeResult(anna, "anna.quorb-result") }));
    QVERIFY2(child<QLabel>(m_class.get(), "classOutcomeSummary")
                     ->text()
                     .contains("1 kept apart, not counted"),
             qPrintable(child<QLabel>(m_class.get(), "classOutcomeSummary")->text()));
    // The panel of kept-apart results shows, with one line naming the student and saying the work
    // was set elsewhere.
    QVERIFY(child<QGroupBox>(m_class.get(), "classApartPanel")->isVisible());
    auto *apart = child<QListWidget>(m_class.get(), "classApart");
    QCOMPARE(apart->count(), 1);
    QVERIFY2(apart->item(0)->text().contains("Anna")
                     && apart->item(0)->text().contains("set elsewhere"),
             qPrintable(apart->item(0)->text()));
    QVERIFY(child<QLabel>(m_class.get(), "classEmpty")->isVisible()); // nothing counted
    QVERIFY(!child<QWidget>(m_class.get(), "classReport")->isEnabled());
    // Kept apart means nothing stored as a counted result.
    QCOMPARE(ClassStore(m_storePath).resultCount(), 0);
}

void tst_ClassPages::reportAsPdf()
{
    showClassPage();
    QWidget *page = m_class.get();
    QVERIFY(dropOnto(
            page,
            { writeResult(anna, "anna.quorb-result"), writeResult(ben, "ben.quorb-result") }));
    QSignalSpy saved(m_class.get(), &ClassPage::reportSaved);
    // Typed without its ending: the report gets it.
    QVERIFY(answerFileDialog({ m_dir->filePath("class 3B") },
                             [&] { QTest::keyClick(page, Qt::Key_P, Qt::AltModifier); }));
    // The ending .pdf is added to the typed name.
    const QString pdf = m_dir->filePath("class 3B.pdf");
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0][0].toString(), pdf);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Counts page objects by "/Type /Page" followed by a line break, so the "/Type /Pages" tree
    // entry is not counted: two students fit on one page.
    QCOMPARE(bytes.count("/Type /Page\n"), 1);
    const QString status = child<QLabel>(page, "classStatus")->text();
    // The status must read exactly this, with the path in native separators and the page count.
    QCOMPARE(status,
             QString("✓ The report is saved as %1 (1 page).").arg(QDir::toNativeSeparators(pdf)));

    // A folder that does not exist: the save fails and is reported in words.
    QVERIFY(answerFileDialog({ m_dir->filePath("no/such/folder/class.pdf") }, [&] {
        QTest::mouseClick(child<QPushButton>(page, "classReport"), Qt::LeftButton);
    }));
    QVERIFY2(child<QLabel>(page, "classStatus")->text().contains("could not be written"),
             qPrintable(child<QLabel>(page, "classStatus")->text()));
    // Still one signal: a failed save emits no reportSaved.
    QCOMPARE(saved.size(), 1);
}

void tst_ClassPages::screenReaderWords()
{
    showClassPage();
    QWidget *page = m_class.get();
    QVERIFY(dropOnto(
            page,
            { writeResult(anna, "anna.quorb-result"), writeResult(ben, "ben.quorb-result") }));
    QAccessibleInterface *grid =
            QAccessible::queryAccessibleInterface(child<QTableWidget>(page, "classGrid"));
    QVERIFY(grid && grid->tableInterface());
    QCOMPARE(grid->text(QAccessible::Name), "Students by attitude");
    // Column 8 of `anna`: her one answer there was -1, so no answer in time.
    QCOMPARE(
            grid->tableInterface()->cellAt(0, 8)->text(QAccessible::Name),
            "Anna, nose pitched down, turning right: 0 % right of 1 answer, none answered in time");
    // Column 0 of `ben`: answered 1 for 0, wrong, so 0 % with the time of that answer.
    QCOMPARE(grid->tableInterface()->cellAt(1, 0)->text(QAccessible::Name),
             "Ben, nose pitched up, turning left: 0 % right of 1 answer, median time 3.0 s");
    // Column 9 sums all attitudes: 2 of 4 right with a median of 2.0 s.
    QCOMPARE(grid->tableInterface()->cellAt(0, 9)->text(QAccessible::Name),
             "Anna, all attitudes: 50 % right of 4 answers, median time 2.0 s");
    // Column 5 was never asked of `anna`: a cell with no answers.
    QCOMPARE(grid->tableInterface()->cellAt(0, 5)->text(QAccessible::Name),
             "Anna, level pitch, turning right: no answers");
    QAccessibleInterface *header =
            grid->tableInterface()->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().value(
                    0);
    QVERIFY(header);
    // Qt hands the header cell out unregistered; the id gives it to the accessibility cache,
    // as a screen reader's bridge does, so that it is freed with the others.
    QVERIFY(QAccessible::uniqueId(header));
    QCOMPARE(header->text(QAccessible::Name), "Nose pitched up, turning left");

    QAccessibleInterface *chart =
            QAccessible::queryAccessibleInterface(child<QChartView>(page, "classProgressChart"));
    // The chart's name and description put the progress lines into words, a student at a time.
    QVERIFY(chart->text(QAccessible::Name).startsWith("Progress by date"));
    const QString description = chart->text(QAccessible::Description);
    QVERIFY2(description.startsWith("Anna: 50 % on "), qPrintable(description));
    QVERIFY(description.contains(". Ben: 25 % on "));
    // Pass or fail in words; an assignment not taken says so. The assignments stand in the
    // order they were first taken.
    Assignment second = samples::assignment("c4ca4238-a0b9-4382-8dcc-509a6f75849b");
    second.title = "A second look";
    QVERIFY(dropOnto(page,
                     { writeResult(samples::result("Anna", "e4da3b7f-bbce-4345-9777-2b0674a318d5",
                                                   { { 0, 0, 900 } }, march14.addDays(1), second),
                                   "anna 2.quorb-result") }));
    auto *passTable = child<QTableWidget>(page, "classPasses");
    // The second assignment stands in column 1 because it was first taken after Exam 1.
    QCOMPARE(passTable->horizontalHeaderItem(1)->text(), "A second look");
    QAccessibleInterface *passes = QAccessible::queryAccessibleInterface(passTable);
    QCOMPARE(passes->text(QAccessible::Name), "Pass or fail per assignment and student");
    // Row 1 is `ben`. Failed at 25 % on his only attempt, with the date of his last attempt
    // following.
    const QString failed = passes->tableInterface()->cellAt(1, 0)->text(QAccessible::Name);
    QVERIFY2(failed.startsWith("Ben, “Exam 1: the outside view”: failed, best 25 % in 1 attempt, "
                               "the last on "),
             qPrintable(failed));
    QCOMPARE(passes->tableInterface()->cellAt(1, 1)->text(QAccessible::Name),
             "Ben has not taken “A second look”");
    // The cell of an assignment not taken shows a dash.
    QCOMPARE(passTable->item(1, 1)->text(), "–");
    // One right of the four set: ending early does not pass.
    QVERIFY(passes->tableInterface()
                    ->cellAt(0, 1)
                    ->text(QAccessible::Name)
                    .startsWith("Anna, “A second look”: failed, best 25 % in 1 attempt"));
}

QStringList tst_ClassPages::wholeClass()
{
    // Names with accented letters check that the page measures and draws them without cutting.
    const QStringList students{ "Amélie Durand",   "Ben Okafor",  "Chloé Martin",
                                "David Lindqvist", "Emma Schulz", "Farid Haddad" };
    const QStringList titles{ "Week 1: the outside view", "Week 2: smaller angles",
                              "Check ride: the outside view" };
    // A fixed seed makes every run draw the same answers, so the figures and screenshots repeat.
    QRandomGenerator draw(2026);
    QStringList files;
    for (int exam = 0; exam < titles.size(); ++exam) {
        // A fresh id per exam, so the three assignments count as three columns.
        Assignment set = samples::assignment(QUuid::createUuid().toString(QUuid::WithoutBraces));
        set.title = titles[exam];
        // Two rounds of every attitude. With the 324 answers expected over 18 results, that is 18
        // questions per result.
        set.length = 2 * attitudes::attitudeCount;
        // The pass mark for all three assignments.
        set.passPercent = 70;
        for (int s = 0; s < students.size(); ++s) {
            // Each a little better each time, Farid the other way round.
            const int skill = 45 + 8 * s + (s == 5 ? -12 : 14) * exam;
            QList<std::array<int, 3>> answers;
            for (int i = 0; i < set.length; ++i) {
                // Attitudes in turn, so each appears twice in the 18 questions.
                const int asked = i % attitudes::attitudeCount;
                // Turning right is read worst: the bank the other way round.
                const bool right = int(draw.bounded(100)) < skill - (asked % 3 == 2 ? 25 : 0);
                // A wrong answer stays in the same group of three but is never the one asked: 0
                // becomes 2, 1 becomes 2, 2 becomes 0, 4 becomes 5.
                const int wrong = asked - asked % 3 + (asked % 3 == 2 ? 0 : 2);
                answers.push_back({ asked, right ? asked : wrong, 900 + int(draw.bounded(3000)) });
            }
            // Exams five days apart, students spread over three days and ten minutes apart, so the
            // chart's dates differ.
            const QDateTime start = march14.addDays(5 * exam + s % 3).addSecs(600 * s);
            files << writeResult(samples::result(students[s],
                                                 QUuid::createUuid().toString(QUuid::WithoutBraces),
                                                 answers, start, set),
                                 QString("%1 %2.quorb-result").arg(students[s]).arg(exam + 1));
        }
    }
    return files;
}

void tst_ClassPages::readableAt800x600WithAWholeClass()
{
    showClassPage();
    QSignalSpy finished(m_class.get(), &ClassPage::importFinished);
    const QStringList files = wholeClass();
    // All 18 files in one drop, which the page imports off the GUI thread.
    QVERIFY(dropOnto(m_class.get(), files));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(child<QLabel>(m_class.get(), "classOutcomeSummary")->text(), "18 results imported.");
    // Six students, three results each, 18 answers per result: 324.
    QCOMPARE(child<QLabel>(m_class.get(), "classSummary")->text(),
             "6 students · 18 results · 324 answers");
    showInstructorPage();
    for (QWidget *page :
         { static_cast<QWidget *>(m_class.get()), static_cast<QWidget *>(m_instructor.get()) }) {
        // Each page must fit 800 × 600 at its minimum size, with the full class loaded on the
        // class page.
        QVERIFY2(page->minimumSizeHint().width() <= 800 && page->minimumSizeHint().height() <= 600,
                 qPrintable(QString("%1: %2 x %3")
                                    .arg(page->objectName())
                                    .arg(page->minimumSizeHint().width())
                                    .arg(page->minimumSizeHint().height())));
        page->resize(800, 600);
        // Posted layout events are delivered and one event loop pass runs, so the checks below see
        // the 800 × 600 layout.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);
        // Every button whole on the page.
        for (auto *button : page->findChildren<QPushButton *>()) {
            // Buttons hidden on the page are skipped, since they have no place to check.
            if (!button->isVisibleTo(page))
                continue;
            const QRect at(button->mapTo(page, QPoint()), button->size());
            QVERIFY2(page->rect().contains(at), qPrintable(button->text()));
            // A button squeezed below its size hint would cut its text.
            QVERIFY(button->width() >= button->sizeHint().width());
        }
    }
    saveShot(m_instructor.get(), "trainer-instructor-800x600");
    saveShot(m_class.get(), "trainer-class-800x600");
    // The class page scrolls up and down, never sideways, and no cell's text is cut.
    QVERIFY(!child<QScrollArea>(m_class.get(), "classScroll")->horizontalScrollBar()->isVisible());
    for (const char *name : { "classGrid", "classWeakest", "classPasses" }) {
        auto *table = child<QTableWidget>(m_class.get(), name);
        QVERIFY(table->rowCount() > 0);
        for (int column = 0; column < table->columnCount(); ++column)
            for (int row = 0; row < table->rowCount(); ++row) {
                QTableWidgetItem *cell = table->item(row, column);
                QFont font = cell->font();
                // Multi-line cells, such as percent over median time, are measured line by line
                // against the column width.
                for (const QString &line : cell->text().split('\n'))
                    QVERIFY2(QFontMetrics(font).horizontalAdvance(line)
                                     < table->columnWidth(column),
                             qPrintable(QString("%1: %2").arg(name, line)));
            }
    }

    // What a mixed import says: a result already there, one refused.
    const QString truncated = m_dir->filePath("Ben Okafor 4.quorb-result");
    QFile file(truncated);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ClassFiles::toJson(ben).left(300));
    file.close();
    // files[0] is the first student's first exam, already in the history: counted once.
    QVERIFY(dropOnto(m_class.get(), { files[0], truncated }));
    QCOMPARE(child<QLabel>(m_class.get(), "classOutcomeSummary")->text(),
             "1 already in the class history (counted once), 1 file refused.");
    m_class->resize(1000, 760);
    saveShot(m_class.get(), "trainer-class-import");
    m_class->resize(1000, 1000);
    // The outcome panel is hidden before the last screenshot, so it shows the figures alone.
    child<QToolButton>(m_class.get(), "classHideOutcomes")->click();
    saveShot(m_class.get(), "trainer-class");
}

void tst_ClassPages::workTakenAsSet_data()
{
    // The index in the mode combo box: 0 is exam and 1 is practice, as the read-back checks.
    QTest::addColumn<int>("mode"); // the place in the list: exam, practice
    QTest::addColumn<double>("goalSeconds");
    QTest::addColumn<bool>("oneSet");
    QTest::addColumn<bool>("scoreShown");
    QTest::addColumn<QString>("said");
    // Untouched defaults must still give a summary that says each student gets questions of their
    // own.
    QTest::addRow("the defaults") << 0 << 3.0 << false << false
                                  << "Each student gets questions of their own";
    QTest::addRow("practice, 1.5 s")
            << 1 << 1.5 << false << false << "told whether it was right and within 1.5 s";
    QTest::addRow("an exam compared, the score shown")
            << 0 << 10.0 << true << true << "the same questions in the same order";
    // With one set and the score hidden, the summary says students see neither the score nor the
    // mistakes.
    QTest::addRow("practice, one set, 1 s")
            << 1 << 1.0 << true << false << "neither the score nor the mistakes";
}

// How the work is taken, set in the form: what the page says of it and what the file holds.
void tst_ClassPages::workTakenAsSet()
{
    QFETCH(int, mode);
    QFETCH(double, goalSeconds);
    QFETCH(bool, oneSet);
    QFETCH(bool, scoreShown);
    QFETCH(QString, said);
    showInstructorPage();
    QWidget *page = m_instructor.get();
    // The form's defaults: both boxes unchecked and a goal of 3 seconds.
    QVERIFY(!child<QCheckBox>(page, "instructorOneSet")->isChecked());
    QVERIFY(!child<QCheckBox>(page, "instructorScoreShown")->isChecked());
    QCOMPARE(child<QDoubleSpinBox>(page, "instructorGoal")->value(), 3.0);
    type(child<QLineEdit>(page, "instructorTitle"), "Week 4");
    // Cleared first, as in assignmentAsSet, since the name field may be prefilled.
    child<QLineEdit>(page, "instructorName")->clear();
    type(child<QLineEdit>(page, "instructorName"), "J. Martin");
    child<QComboBox>(page, "instructorMode")->setCurrentIndex(mode);
    child<QDoubleSpinBox>(page, "instructorGoal")->setValue(goalSeconds);
    // Toggled by a mouse click near the box's top-left corner rather than by setChecked, so the
    // user's path through the control is tested.
    if (oneSet)
        QTest::mouseClick(child<QCheckBox>(page, "instructorOneSet"), Qt::LeftButton, {},
                          QPoint(8, 8));
    if (scoreShown)
        QTest::mouseClick(child<QCheckBox>(page, "instructorScoreShown"), Qt::LeftButton, {},
                          QPoint(8, 8));
    QCOMPARE(child<QCheckBox>(page, "instructorOneSet")->isChecked(), oneSet);
    const QString summary = child<QLabel>(page, "instructorSummary")->text();
    QVERIFY2(summary.contains(said), qPrintable(summary));
    QVERIFY2(summary.contains(scoreShown ? "sees the score" : "neither the score"),
             qPrintable(summary));
    const QString path = saveAssignment();
    QVERIFY(!path.isEmpty());
    FileError error;
    const std::optional<Assignment> read = ClassFiles::readAssignment(path, &error);
    QVERIFY2(read, qPrintable(error.message));
    QCOMPARE(read->mode, mode == 1 ? WorkMode::Practice : WorkMode::Exam);
    // The goal is written in milliseconds, rounded: 1.5 s becomes 1500.
    QCOMPARE(read->goalMillis, qRound64(goalSeconds * 1000));
    QCOMPARE(read->oneSetForAll, oneSet);
    QCOMPARE(read->scoreShown, scoreShown);
}

// Two names of one look, one with a Cyrillic letter, flagged on the page; merged there, the
// class counts one student, and the class history keeps the merge.
void tst_ClassPages::lookAlikeNamesFlaggedAndMerged()
{
    const QString cyrillic = QString(QChar(0x0410)) + "nna"; // a Cyrillic capital A
    // A copy of `anna`'s result with its own id and a name that only looks the same.
    Result other = anna;
    other.id = "1679091c-5a88-4faf-afb5-e6087eb1b2dc";
    other.student = cyrillic;
    showClassPage();
    QWidget *page = m_class.get();
    QVERIFY(m_class->importFiles({ writeResult(anna, "anna.quorb-result"),
                                   writeResult(other, "anna2.quorb-result"),
                                   writeResult(ben, "ben.quorb-result") }));
    // Before the merge, the look-alike name counts as a third student.
    QCOMPARE(child<QLabel>(page, "classSummary")->text(), "3 students · 3 results · 12 answers");
    QVERIFY(child<QGroupBox>(page, "classNames")->isVisible());
    auto *flags = child<QListWidget>(page, "classNameFlags");
    QStringList lines;
    for (int i = 0; i < flags->count(); ++i)
        lines << flags->item(i)->text();
    // Two flags for the one name: one for the mixed scripts, one for the likeness.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.join('\n').contains("“" + cyrillic
                                       + "” mixes the letters of more than one "
                                         "script"),
             qPrintable(lines.join('\n')));
    QVERIFY2(lines.join('\n').contains("“" + cyrillic + "” looks like “Anna”"),
             qPrintable(lines.join('\n')));
    // The flagged pair is offered first, the one to keep as the name counted.
    auto *name = child<QComboBox>(page, "classMergeName");
    auto *into = child<QComboBox>(page, "classMergeInto");
    // Choosing the flagged name selects the name it looks like as the one to keep.
    name->setCurrentText(cyrillic);
    QCOMPARE(into->currentText(), "Anna");
    // Asked first; a No merges nothing.
    const QString question = answerMessageBox(QMessageBox::No, [&] {
        QTest::mouseClick(child<QPushButton>(page, "classMerge"), Qt::LeftButton);
    });
    QVERIFY2(question.contains("Count every result of “" + cyrillic + "” under “Anna”"),
             qPrintable(question));
    // The No answer leaves the store with no merge recorded.
    QCOMPARE(ClassStore(m_storePath).merges().size(), 0);
    answerMessageBox(QMessageBox::Yes, [&] {
        QTest::mouseClick(child<QPushButton>(page, "classMerge"), Qt::LeftButton);
    });
    // After the merge, two students: the results stay three and the answers twelve.
    QTRY_COMPARE(child<QLabel>(page, "classSummary")->text(),
                 "2 students · 3 results · 12 answers");
    QCOMPARE(rowNames(child<QTableWidget>(page, "classGrid")), (QStringList{ "Anna", "Ben" }));
    QVERIFY2(child<QLabel>(page, "classMergeStatus")->text().contains("now counts under “Anna”"),
             qPrintable(child<QLabel>(page, "classMergeStatus")->text()));
    // The two flags give way to one line recording the merge.
    QCOMPARE(flags->count(), 1); // no flag left, the merge in sight
    QVERIFY2(flags->item(0)->text().contains("“" + cyrillic + "” counts under “Anna” since"),
             qPrintable(flags->item(0)->text()));
    // Read from a new connection: the merge is stored in the history, not only applied on the
    // page.
    const QList<NameMerge> merges = ClassStore(m_storePath).merges();
    QCOMPARE(merges.size(), 1);
    QCOMPARE(merges[0].name, cyrillic);
    QCOMPARE(merges[0].into, "Anna");
}

void tst_ClassPages::accessKeysUniquePerPage()
{
    showClassPage();
    showInstructorPage();
    for (QWidget *page :
         { static_cast<QWidget *>(m_class.get()), static_cast<QWidget *>(m_instructor.get()) }) {
        QMap<QKeySequence, QString> taken;
        for (const QString &text : mnemonicTexts(page)) {
            // Gives Alt plus the letter after an ampersand, or an empty sequence for a text
            // without mnemonic.
            const QKeySequence key = QKeySequence::mnemonic(text);
            if (key.isEmpty())
                continue;
            // A key already taken on the same page fails the test, naming both texts and the key.
            QVERIFY2(!taken.contains(key),
                     qPrintable(QString("%1: \"%2\" and \"%3\" share %4")
                                        .arg(page->objectName(), taken.value(key), text,
                                             key.toString())));
            taken.insert(key, text);
        }
        // At least four access keys per page, so the check is not passing on a page without
        // mnemonics.
        QVERIFY(taken.size() >= 4);
    }
}

// Creates the QApplication the widget tests need and runs every private slot in order of
// declaration.
QTEST_MAIN(tst_ClassPages)
#include "tst_class_pages.moc"

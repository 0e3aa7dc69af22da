// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassPage.h"
#include "ClassRecords.h"
#include "ClassReport.h"
#include "ClassSamples.h"
#include "EnglishPlurals.h"
#include "StudentPage.h"
#include "Wording.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QLegend>
#include <QLineSeries>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <map>
#include <tuple>

using namespace trainer;

namespace {

// Two names of 40 characters, alike but for their end: cut at 20, they read the same.
const QString longName = "Alexandra Konstantinopoulou-Papadopoulou";
// Both are added after the 28 numbered students, as s = 28 and 29. Since 28 % 3 and 29 % 3 are not
// 0, each takes every assignment once, at a skill of 68 or 69 plus 10 a week.
const QString longTwin = "Alexandra Konstantinopoulou-Papadopoulos";

// What the fixture put in, counted by the test itself.
struct Kept
{
    // One is added per ResultAnswer, and right adds answer.right() for each, so right/answers is
    // the week's share right.
    int answers = 0;
    int right = 0;
    // A set, so a student with two results in the same week counts once here while results counts
    // both.
    QSet<QString> students;
    int results = 0;
};
using WeekKey = std::tuple<QDate, int, int>; // Monday, kind, level

// A class of 30 over five weeks: four assignments of two kinds and levels, some taken twice.
struct ClassOfThirty
{
    // "Student 01" to "Student 28", padded to two digits so text order matches number order, then
    // the two long names: 30 in all.
    QStringList students;
    QList<Result> results;
    // Keyed by Monday, kind as int and level. std::map keeps the keys ordered, so a walk over it
    // runs Monday by Monday.
    std::map<WeekKey, Kept> weeks;

    // Builds every result in memory before any test runs; the tests then only read it. The store
    // each test opens is filled from these same results.
    ClassOfThirty()
    {
        for (int i = 1; i <= 28; ++i)
            students << QString("Student %1").arg(i, 2, 10, QChar('0'));
        students << longName << longTwin;
        struct Work
        {
            const char *title;
            QuestionKind kind;
            int level;
        };
        // Two pairs share kind and level: weeks 1 and 4 are both OutsideView level 2. So the class
        // has three kind-and-level rows, not four.
        const std::array<Work, 4> works{
            Work{ "Week 1: the outside view", QuestionKind::OutsideView, 2 },
            Work{ "Week 2: the instrument alone", QuestionKind::ReadInstrument, 3 },
            Work{ "Week 3: smaller angles", QuestionKind::OutsideView, 3 },
            Work{ "Check ride", QuestionKind::OutsideView, 2 }
        };
        // A fixed seed, so the drawn answers, and every score from them, repeat from run to run.
        // Only the ids made by createUuid differ.
        QRandomGenerator draw(30);
        // Monday 2 March 2026, mid-morning in UTC: the same day in any zone near it.
        const QDateTime monday(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        for (qsizetype w = 0; w < qsizetype(works.size()); ++w) {
            // Each assignment gets its own id. The results table numbers a student's attempts per
            // id.
            Assignment set =
                    samples::assignment(QUuid::createUuid().toString(QUuid::WithoutBraces));
            set.title = works[size_t(w)].title;
            set.kind = works[size_t(w)].kind;
            set.level = works[size_t(w)].level;
            // Ten questions a result: the "of 10" score text and the 10 answers per result in the
            // tests rest on this length.
            set.length = 10;
            set.passPercent = 60;
            for (qsizetype s = 0; s < students.size(); ++s) {
                // Every day of the week, Sunday too; every third student tries again next day.
                const int attempts = s % 3 == 0 ? 2 : 1;
                for (int attempt = 0; attempt < attempts; ++attempt) {
                    // The day is the week's Monday plus the student's weekday plus the retry. Take
                    // w = 3, s = 6 on the second attempt: 21 + 6 + 1 = 28 days, Monday 30 March.
                    // That is the fifth week. Each student also starts s minutes after ten, so no
                    // two share a start.
                    const QDateTime start =
                            monday.addDays(7 * w + (s % 7) + attempt).addSecs(60 * s);
                    // Skill rises with student and week. s = 0 in week 1 gives 40; s = 29 in week
                    // 4 gives 40 + 29 + 30 = 99.
                    add(set, students[s], start, 40 + int(s) + 10 * int(w), draw);
                }
            }
        }
    }

    // Draws one result's answers, makes the Result through samples::result, keeps it, and adds its
    // counts to the week it finished in.
    void add(const Assignment &set, const QString &student, const QDateTime &start, int skill,
             QRandomGenerator &draw)
    {
        // Each entry is {asked, given, millis}. A right answer gives the asked value, a timeout
        // gives -1, and a wrong one gives the next value mod 9, which never equals asked.
        QList<std::array<int, 3>> answers;
        for (int i = 0; i < set.length; ++i) {
            // The index plus a draw of 0 to 8, taken mod 9, so asked is always in 0..8.
            const int asked = (i + int(draw.bounded(9))) % 9;
            // bounded(100) gives 0..99, so the chance of a right answer is skill percent. At a
            // skill of 40, draws 0 to 39 are right.
            const bool right = int(draw.bounded(100)) < skill;
            // Only wrong answers can time out, one time in five, so a timeout never turns a right
            // answer wrong.
            const bool timedOut = !right && draw.bounded(5) == 0;
            // Answer times run from 800 to 4799 ms.
            answers.push_back({ asked,
                                timedOut        ? -1
                                        : right ? asked
                                                : (asked + 1) % 9,
                                800 + int(draw.bounded(4000)) });
        }
        const Result result = samples::result(
                student, QUuid::createUuid().toString(QUuid::WithoutBraces), answers, start, set);
        results << result;
        // The local date of the finish, the same way the page counts weeks, so the keys below
        // match its Mondays.
        const QDate day = result.finished.toLocalTime().date();
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. Sunday 8 March goes back 6 days to 2
        // March; a Monday stays where it is.
        Kept &week = weeks[{ day.addDays(-(day.dayOfWeek() - 1)), int(set.kind), set.level }];
        for (const ResultAnswer &answer : result.answers) {
            ++week.answers;
            week.right += answer.right();
        }
        week.students.insert(student);
        ++week.results;
    }

    // A student's results in order of finish, oldest first. This is the row order the record's
    // results table is checked against.
    QList<Result> of(const QString &student) const
    {
        QList<Result> theirs;
        for (const Result &result : results)
            if (result.student == student)
                theirs << result;
        std::sort(theirs.begin(), theirs.end(),
                  [](const Result &a, const Result &b) { return a.finished < b.finished; });
        return theirs;
    }
};

// A missing item reads as an empty string, so each index in the list still matches its row.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// A CSV's rows as a spreadsheet reads them: quoted cells, quotes doubled, commas and line
// breaks inside quotes kept.
QList<QStringList> parsedCsv(const QString &text)
{
    // A small state machine: quoted says whether the scan is inside a quoted cell. Commas and
    // newlines split only outside quotes.
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote. For example, "a ""b"", c" gives
            // the cell a "b", c, comma kept.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << cell;
            cell.clear();
        } else if (c == '\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Text that does not end in a newline still yields its last row. Text that does end in one
    // adds no empty row.
    if (!row.isEmpty() || !cell.isEmpty())
        rows << (row << cell);
    return rows;
}

// Answers the modal file dialog with the path, typed as a user types it.
bool answerFileDialog(const QString &path, const std::function<void()> &act)
{
    // The timer checks every 10 ms. act() opens a modal dialog whose own event loop keeps the
    // timer running, so the lambda runs while the dialog is open.
    bool answered = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            timer.stop();
            answered = true;
            // Types the path into the dialog's file name field, found by its object name, then
            // accepts the dialog as the Save button would.
            dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            static_cast<QDialog *>(dialog)->accept();
        }
    });
    timer.start(10);
    act();
    // qWaitFor waits until answered turns true. If no file dialog ever becomes the active modal
    // widget, it times out and returns false, and the caller's QVERIFY fails.
    return QTest::qWaitFor([&] { return answered; });
}

} // namespace

// Each test function gets a fresh store filled from the same fixture (init) and shows the page
// only if it needs it (showPage). cleanup closes the page before its folder goes.
class tst_ClassRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void studentRecordReadBack_data();
    void studentRecordReadBack();
    void weeksCountedByKindAndLevel();
    void passTableReadableAtDefaultSize();
    void chartOneStudentAtATime();
    void csvOfEveryResult();
    void reportNamesWhole_data();
    void reportNamesWhole();
    void reportOfThirty();

private:
    // Finds a widget on the page by object name. qFatal ends the whole run, not just the current
    // test, when a name is missing.
    template <typename T>
    T *child(const char *name)
    {
        T *found = m_page->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void showPage();
    int rowOf(const QString &student);

    // Installed as a translator in initTestCase and kept for every test function, so it must live
    // as long as the test object.
    EnglishPlurals m_plurals;
    // Built once with the test object. Every test function reads the same results and ids.
    ClassOfThirty m_class;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_storePath;
    // Null until showPage. Tests that need no widgets, such as the report test, never create it.
    std::unique_ptr<ClassPage> m_page;
};

void tst_ClassRecord::initTestCase()
{
    // Makes QStandardPaths point at test locations, so nothing the page saves lands among the
    // user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::installTranslator(&m_plurals);
}

// A new temporary folder and store each time, so rows added by one test, such as
// csvOfEveryResult's four odd names, never reach another.
void tst_ClassRecord::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_storePath = m_dir->filePath("class-history.sqlite");
    // The results are written by hand: taken unchecked, straight into the class history.
    ClassStore store(m_storePath, SqliteFile::Access::ReadWrite, ClassStore::Checking::Off);
    // Each fixture result must go in as new. A duplicate or refused result would fail here, before
    // any test body runs.
    for (const Result &result : m_class.results)
        QCOMPARE(store.importResult(result, "fixture").status, ImportOutcome::Status::Imported);
}

void tst_ClassRecord::cleanup()
{
    // The page is dropped first because it was opened on the store file inside m_dir. Its store is
    // closed before the folder is removed.
    m_page.reset();
    m_dir.reset();
}

// Opens the page on the test's store with checking off, the same way the fixture results were
// written.
void tst_ClassRecord::showPage()
{
    m_page = std::make_unique<ClassPage>(m_storePath, nullptr, ClassStore::Checking::Off);
    // This size is the window's first size that passTableReadableAtDefaultSize measures against.
    m_page->resize(1000, 760);
    m_page->show();
    // Waits for the window to be exposed and active, so the simulated clicks and keys that follow
    // reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QApplication::setActiveWindow(m_page.get());
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

// Matches the row header's whole text. The two long names find different rows only because neither
// is cut. Returns -1 when no row matches.
int tst_ClassRecord::rowOf(const QString &student)
{
    auto *grid = child<QTableWidget>("classGrid");
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->verticalHeaderItem(row)->text() == student)
            return row;
    return -1;
}

// One row per way to open a record: a grid double-click, Enter on the pass table, and the student
// list with its button.
void tst_ClassRecord::studentRecordReadBack_data()
{
    QTest::addColumn<QString>("student");
    QTest::addColumn<QString>("way"); // to the record
    QTest::addRow("the long name, by a double-click on the grid") << longName << "double-click";
    QTest::addRow("its twin, by Enter on the pass table") << longTwin << "enter";
    QTest::addRow("a student who tried again, from the list") << "Student 04"
                                                              << "list";
}

// Each result of the student as the fixture made it: the date, the attempt, the score, the
// time taken; their answers by kind and level.
void tst_ClassRecord::studentRecordReadBack()
{
    // The row found in the class grid is also used on the pass table below, which relies on the
    // two tables listing students in the same order.
    QFETCH(QString, student);
    QFETCH(QString, way);
    showPage();
    const int row = rowOf(student);
    QVERIFY(row >= 0);
    auto *stack = child<QStackedWidget>("classStack");
    auto *record = child<StudentPage>("studentPage");
    if (way == "double-click") {
        auto *grid = child<QTableWidget>("classGrid");
        // Column 3 may be off screen at 1000 pixels wide; scrolling first keeps the clicked point
        // inside the viewport.
        grid->scrollToItem(grid->item(row, 3));
        const QRect cell = grid->visualItemRect(grid->item(row, 3));
        // A double-click as the mouse gives it: a click, then the second press.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    } else if (way == "enter") {
        auto *passes = child<QTableWidget>("classPasses");
        passes->setFocus();
        passes->setCurrentCell(row, 1);
        QTest::keyClick(passes, Qt::Key_Return);
    } else {
        auto *list = child<QComboBox>("classStudent");
        // One list entry per fixture student, 30, before the late import below adds one.
        QCOMPARE(list->count(), m_class.students.size());
        list->setCurrentIndex(list->findText(student));
        QTest::mouseClick(child<QPushButton>("classOpenStudent"), Qt::LeftButton);
    }
    QCOMPARE(stack->currentWidget(), record);
    QCOMPARE(child<QLabel>("studentName")->text(), student); // whole
    if (const QString folder = qEnvironmentVariable("QUORB_TRAINER_SHOTS"); !folder.isEmpty()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(m_page->grab().save(folder + "/trainer-class-student.png"));
    }
    // Each table as tall as its rows: the page scrolls, not a table.
    for (const char *name : { "studentResults", "studentKinds", "studentWeeks" }) {
        auto *table = child<QTableWidget>(name);
        QVERIFY(table->rowCount() > 0);
        const QRect last = table->visualItemRect(table->item(table->rowCount() - 1, 0));
        QVERIFY2(table->viewport()->rect().contains(last), name);
    }

    const QList<Result> theirs = m_class.of(student);
    auto *results = child<QTableWidget>("studentResults");
    QCOMPARE(results->rowCount(), theirs.size());
    QHash<QString, int> attempts;
    // attempts counts per assignment id in finish order. Student 04 (s = 3, and 3 % 3 == 0)
    // reaches 2 on each assignment, which the check after the loop needs.
    for (int r = 0; r < theirs.size(); ++r) {
        const Result &result = theirs[r];
        const int right = result.summary.allRight;
        qint64 millis = 0;
        for (const ResultAnswer &answer : result.answers)
            millis += answer.millis;
        // The score reads right of 10 and its percent. For example, 7 right gives "7 of 10 · 70
        // %".
        const QStringList expected{
            QLocale().toString(result.finished.toLocalTime(), QLocale::ShortFormat),
            result.assignment.title,
            nameOf(result.assignment.kind),
            QString::number(result.assignment.level),
            QString::number(++attempts[result.assignment.id]),
            QString("%1 of 10 · %2 %").arg(right).arg(right * 10),
            seconds(millis),
        };
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(results->item(r, column)->text(), expected[column]);
        // Column 7 is not compared; column 8 shows the pass mark.
        QCOMPARE(results->item(r, 8)->text(), result.summary.passed ? "✓ passed" : "✗ failed");
    }
    if (student == "Student 04")
        QVERIFY(columnTexts(results, 4).contains("2"));

    // By kind and level: the answers counted here.
    std::map<std::pair<int, int>, std::pair<int, int>> kinds;
    for (const Result &result : theirs)
        for (const ResultAnswer &answer : result.answers) {
            // std::map keys are ordered (kind as int, then level), so kinds comes out in the same
            // order as the table's rows.
            auto &[answers, right] = kinds[{ int(answer.kind), answer.level }];
            ++answers;
            right += answer.right();
        }
    auto *byKind = child<QTableWidget>("studentKinds");
    QCOMPARE(byKind->rowCount(), int(kinds.size()));
    int r = 0;
    for (const auto &[key, counts] : kinds) {
        QCOMPARE(byKind->item(r, 0)->text(), nameOf(QuestionKind(key.first)));
        QCOMPARE(byKind->item(r, 1)->text(), QString::number(key.second));
        QCOMPARE(byKind->item(r, 2)->text(), QString::number(counts.first));
        // The percent is rounded. For example, 7 of 9 right is 77.8, shown as "78 %".
        QCOMPARE(byKind->item(r, 3)->text(),
                 QString("%1 %").arg(std::round(100.0 * counts.second / counts.first)));
        ++r;
    }

    // Back to the class, on the student's row; Escape goes back too.
    QTest::mouseClick(child<QPushButton>("studentBack"), Qt::LeftButton);
    // Index 0 of the stack is the class view. The grid's current row shows the page returned to
    // the same student.
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(child<QTableWidget>("classGrid")->currentRow(), row);
    QTest::mouseClick(child<QPushButton>("classOpenStudent"), Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), record);
    QTest::keyClick(record, Qt::Key_Escape);
    QCOMPARE(stack->currentIndex(), 0);

    // Files dropped while a record is shown: the page comes back with what they brought.
    QTest::mouseClick(child<QPushButton>("classOpenStudent"), Qt::LeftButton);
    const QString file = m_dir->filePath("late.quorb-result");
    QString error;
    QVERIFY(ClassFiles::write(file,
                              samples::result("Zoë Late",
                                              QUuid::createUuid().toString(QUuid::WithoutBraces),
                                              { { 0, 0, 900 } }),
                              &error));
    // Importing while the record is open must switch the stack back to the class view and show the
    // outcome panel.
    QVERIFY(m_page->importFiles({ file }));
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(child<QWidget>("classOutcomePanel")->isVisible());
    // "Zoë Late" is a new student, so the list grows from 30 to 31.
    QCOMPARE(child<QComboBox>("classStudent")->count(), m_class.students.size() + 1);
}

// Each week's answers per kind and level, as the fixture counted them; a Sunday's result
// in its own week, the Monday after in the next.
void tst_ClassRecord::weeksCountedByKindAndLevel()
{
    // The QDateTimes here are local times. Sunday noon belongs to the week of the Monday before;
    // half past midnight on a Monday starts a new week.
    QCOMPARE(ClassRecords::weekOf(QDateTime(QDate(2026, 3, 8), QTime(12, 0))), QDate(2026, 3, 2));
    QCOMPARE(ClassRecords::weekOf(QDateTime(QDate(2026, 3, 9), QTime(0, 30))), QDate(2026, 3, 9));
    ClassStore store(m_storePath);
    const QList<WeekFigures> weeks = ClassRecords(store).weeks();
    // Sizes equal and each page week found in the fixture: together these mean the page's weeks
    // and the fixture's match one to one.
    QCOMPARE(weeks.size(), qsizetype(m_class.weeks.size()));
    for (const WeekFigures &week : weeks) {
        const auto kept = m_class.weeks.find({ week.monday, int(week.kind), week.level });
        QVERIFY2(kept != m_class.weeks.end(), qPrintable(week.monday.toString()));
        QCOMPARE(week.answers, kept->second.answers);
        QCOMPARE(week.right, kept->second.right);
        QCOMPARE(week.students, int(kept->second.students.size()));
        QCOMPARE(week.results, kept->second.results);
    }
    // One student's weeks are theirs alone.
    int theirs = 0;
    for (const WeekFigures &week : ClassRecords(store).weeks(longName))
        theirs += week.answers;
    // Each result has 10 answers, so the student's answers total 10 times their result count.
    QCOMPARE(theirs, 10 * int(m_class.of(longName).size()));

    // The page: a row per kind and level, a column per week, each cell its share right.
    showPage();
    auto *table = child<QTableWidget>("classWeeks");
    QSet<QDate> mondays;
    QSet<std::pair<int, int>> rows;
    for (const auto &[key, kept] : m_class.weeks) {
        mondays.insert(std::get<0>(key));
        rows.insert({ std::get<1>(key), std::get<2>(key) });
    }
    // There are five Mondays and three kind-and-level rows. The OutsideView level 2 row holds both
    // week 1 and the check ride in week 4.
    QCOMPARE(table->columnCount(), mondays.size());
    QCOMPARE(table->rowCount(), rows.size());
    QList<QDate> columns = mondays.values();
    std::sort(columns.begin(), columns.end());
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = table->verticalHeaderItem(row)->text();
        for (int column = 0; column < table->columnCount(); ++column) {
            QCOMPARE(table->horizontalHeaderItem(column)->text(),
                     QLocale().toString(columns[column], "d MMM"));
            // kept stays empty for cells with no data. In the week of 2 March, only OutsideView
            // level 2 has answers, so the other two rows show an en dash there.
            std::optional<Kept> kept;
            for (const auto &[key, counts] : m_class.weeks)
                if (std::get<0>(key) == columns[column]
                    && name
                            == QString("%1, level %2")
                                       .arg(nameOf(QuestionKind(std::get<1>(key))))
                                       .arg(std::get<2>(key)))
                    kept = counts;
            QCOMPARE(table->item(row, column)->text(),
                     kept ? QString("%1 %").arg(std::round(100.0 * kept->right / kept->answers))
                          : QString("–"));
        }
    }
}

// A lines value of -1 means only that the text must wrap to more than one line.
void tst_ClassRecord::reportNamesWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("lines");
    QTest::addRow("a short name, one line") << "Student 01" << 106.0 << 1;
    QTest::addRow("the long name, broken at its space and hyphen") << longName << 106.0 << 3;
    QTest::addRow("the long name in a wide column") << longName << 400.0 << 1;
    QTest::addRow("a word wider than the column, broken within")
            << "Konstantinopoulou" << 30.0 << -1;
    QTest::addRow("empty") << "" << 106.0 << 1;
}

// Every character of the text in lines within the width; the two long names told apart.
void tst_ClassRecord::reportNamesWhole()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(int, lines);
    QFont font;
    font.setPixelSize(9);
    // Uses a 9-pixel font, set in pixels so the widths in the data do not depend on the screen's
    // resolution.
    const QStringList wrapped = ClassReport::wrappedLines(text, font, width);
    if (lines > 0)
        QCOMPARE(wrapped.size(), lines);
    else
        QVERIFY(wrapped.size() > 1);
    // No line may be wider than the column, including the case where one word is wider than the
    // column and has to be broken.
    for (const QString &line : wrapped)
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(line) <= width, qPrintable(line));
    // With spaces removed, the lines joined must equal the text: breaks may drop spaces but no
    // other character.
    QCOMPARE(wrapped.join("").remove(' '), QString(text).remove(' '));
    if (text == longName) {
        // Whole, the twin's last line is not this one's: cut, the two read alike.
        const QStringList twin = ClassReport::wrappedLines(longTwin, font, width);
        QCOMPARE(twin.size(), wrapped.size());
        // The names differ only in their last letters, so only the last line tells them apart.
        QVERIFY(twin.last() != wrapped.last());
    }
}

// At the window's first size: every name whole, and the scroll bar brings each assignment
// into sight.
void tst_ClassRecord::passTableReadableAtDefaultSize()
{
    // Posted events and a zero wait let any pending layout finish before the sizes below are read.
    showPage();
    QCoreApplication::sendPostedEvents();
    QTest::qWait(0);
    auto *passes = child<QTableWidget>("classPasses");
    if (const QString folder = qEnvironmentVariable("QUORB_TRAINER_SHOTS"); !folder.isEmpty()) {
        auto *scroll = child<QScrollArea>("classScroll");
        scroll->ensureWidgetVisible(passes);
        QVERIFY(m_page->grab().save(folder + "/class-30.png"));
    }
    const QFontMetrics metrics(passes->verticalHeader()->font());
    // The row header must be at least as wide as every name, long names included.
    for (const QString &student : m_class.students)
        QVERIFY2(passes->verticalHeader()->width() >= metrics.horizontalAdvance(student),
                 qPrintable(student));
    // One column per fixture assignment.
    QCOMPARE(passes->columnCount(), 4);
    // Each title whole in its header.
    QHeaderView *header = passes->horizontalHeader();
    // A header title may hold several lines split on '\n'; each must be narrower than its section.
    for (int column = 0; column < passes->columnCount(); ++column)
        for (const QString &line : passes->horizontalHeaderItem(column)->text().split('\n'))
            QVERIFY2(header->fontMetrics().horizontalAdvance(line) < header->sectionSize(column),
                     qPrintable(line));
    // The scroll bar's ends show the first column and the last.
    QScrollBar *bar = passes->horizontalScrollBar();
    for (int column : { 0, int(passes->columnCount()) - 1 }) {
        // Scrolls to the bar's minimum for the first column and its maximum for the last.
        bar->setValue(column == 0 ? bar->minimum() : bar->maximum());
        const QRect cell = passes->visualItemRect(passes->item(0, column));
        QVERIFY2(passes->viewport()->rect().contains(cell),
                 qPrintable(QString("column %1 at %2, bar %3 of %4")
                                    .arg(column)
                                    .arg(cell.left())
                                    .arg(bar->value())
                                    .arg(bar->maximum())));
        // Its text whole in the cell.
        QVERIFY(QFontMetrics(passes->item(0, column)->font())
                        .horizontalAdvance(passes->item(0, column)->text())
                < cell.width());
    }
}

// With 30 students, two lines and a legend of two: the student chosen, and the class.
void tst_ClassRecord::chartOneStudentAtATime()
{
    showPage();
    auto *chart = child<QChartView>("classProgressChart");
    auto *chooser = child<QComboBox>("classChartStudent");
    QCOMPARE(chooser->count(), m_class.students.size());
    // Each day's share right, counted here: the student's own, and all answers of the day.
    const auto daysOf = [&](const QString &student) {
        std::map<QDate, std::pair<int, int>> days;
        for (const Result &result : m_class.results)
            if (student.isEmpty() || result.student == student) {
                auto &[questions, right] = days[result.finished.toLocalTime().date()];
                questions += result.summary.questions;
                right += result.summary.allRight;
            }
        return days;
    };
    const auto wholeClass = daysOf({});
    // The earliest day of the class, the first key of the ordered map. Both lines count their x
    // values from it, so a student's points line up with the class's.
    const QDate first = wholeClass.begin()->first;
    const auto pointsOf = [&](const std::map<QDate, std::pair<int, int>> &days) {
        QList<QPointF> points;
        for (const auto &[day, counts] : days)
            points << QPointF(first.daysTo(day), 100.0 * counts.second / counts.first);
        return points;
    };
    // The twin comes before the long name, so switching between two names that begin alike must
    // still change the line.
    for (const QString &student : { longTwin, longName, QString("Student 17") }) {
        chooser->setCurrentIndex(chooser->findText(student));
        const auto series = chart->chart()->series();
        QCOMPARE(series.size(), 2);
        QCOMPARE(series[0]->name(), student);
        QCOMPARE(static_cast<QLineSeries *>(series[0])->points(), pointsOf(daysOf(student)));
        QCOMPARE(series[1]->name(), "The class");
        QCOMPARE(static_cast<QLineSeries *>(series[1])->points(), pointsOf(wholeClass));
        QCOMPARE(chart->chart()->legend()->markers().size(), 2);
    }
    // The choice stays over a refresh, as after an import.
    m_page->refresh();
    QCOMPARE(chart->chart()->series().at(0)->name(), "Student 17");
}

// A row per result under the columns' names, read back as a spreadsheet would; names and
// titles that quote, separate or look like formulas come back as text.
void tst_ClassRecord::csvOfEveryResult()
{
    // A title with quotes and a comma, which must stay whole inside one CSV cell.
    Assignment odd = samples::assignment(QUuid::createUuid().toString(QUuid::WithoutBraces));
    odd.title = "Week 5: \"the, quoted\" one";
    QList<Result> results = m_class.results;
    {
        // Kept in its own block so the store is closed before showPage opens the same file.
        ClassStore store(m_storePath, SqliteFile::Access::ReadWrite, ClassStore::Checking::Off);
        // Each name starts with a character a spreadsheet could read as a formula, and the last
        // one also holds a comma and quotes.
        const QStringList names{ "=HYPERLINK(\"http://example.org\")", "+44 pilot", "-1 pilot",
                                 "@pilot, \"the\" one" };
        for (const QString &name : names) {
            const Result result =
                    samples::result(name, QUuid::createUuid().toString(QUuid::WithoutBraces),
                                    { { 0, 0, 1500 }, { 4, 3, 2500 } },
                                    QDateTime(QDate(2026, 4, 6), QTime(9, 0), Qt::UTC), odd);
            QCOMPARE(store.importResult(result, "fixture").status, ImportOutcome::Status::Imported);
            results << result;
        }
    }
    showPage();
    // Given without ".csv"; the file is read back at the path plus ".csv".
    const QString path = m_dir->filePath("class 3B");
    QVERIFY(answerFileDialog(
            path, [&] { QTest::mouseClick(child<QPushButton>("classCsv"), Qt::LeftButton); }));
    QFile file(path + ".csv");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parsedCsv(QString::fromUtf8(file.readAll()));
    QVERIFY2(child<QLabel>("classStatus")
                     ->text()
                     .contains(QString("a row each (%1 results)").arg(results.size())),
             qPrintable(child<QLabel>("classStatus")->text()));
    // One header row, then one row per result: the fixture's plus the four added here.
    QCOMPARE(rows.size(), results.size() + 1);
    const QStringList header = rows[0];
    QCOMPARE(header, ClassRecords::csvHeader());
    // A missing column yields "(no name)" rather than an out-of-range index, so the comparison
    // fails with a readable value.
    const auto at = [&](const QStringList &row, const char *column) {
        const qsizetype index = header.indexOf(QString(column));
        return index >= 0 && index < row.size() ? row[index] : QString("(no %1)").arg(column);
    };
    QHash<QString, Result> byId;
    for (const Result &result : results)
        byId.insert(result.id, result);
    for (const QStringList &row : rows.mid(1)) {
        QCOMPARE(row.size(), header.size());
        QVERIFY(byId.contains(at(row, "result")));
        // take removes the id, so a result written twice would fail the contains check on its
        // second row.
        const Result result = byId.take(at(row, "result"));
        QString student = result.student;
        // A leading =, +, - or @ is expected to be written with an apostrophe in front.
        if (QString("=+-@").contains(student[0]))
            student.prepend('\''); // text, never a formula
        QCOMPARE(at(row, "student"), student);
        QCOMPARE(at(row, "title"), result.assignment.title);
        QCOMPARE(at(row, "kind"), codeOf(result.assignment.kind));
        QCOMPARE(at(row, "level").toInt(), result.assignment.level);
        QCOMPARE(QDateTime::fromString(at(row, "finished"), Qt::ISODateWithMs), result.finished);
        QCOMPARE(at(row, "right").toInt(), result.summary.allRight);
        QCOMPARE(at(row, "questions set").toInt(), result.assignment.length);
        QCOMPARE(at(row, "unanswered").toInt(), result.summary.unanswered);
        QCOMPARE(at(row, "passed"), result.summary.passed ? "yes" : "no");
        qint64 millis = 0;
        for (const ResultAnswer &answer : result.answers)
            millis += answer.millis;
        // The seconds are turned back into milliseconds and rounded. For example, 1500 + 2500 ms
        // gives 4 seconds, which becomes 4000.
        QCOMPARE(qRound64(at(row, "seconds answering").toDouble() * 1000), millis);
    }
    QVERIFY(byId.isEmpty()); // every result, once

    // A folder that cannot be written: the words say so, and no file is left.
    QVERIFY(!m_page->writeCsv(m_dir->filePath("no such folder/class.csv")));
    QVERIFY2(child<QLabel>("classStatus")->text().contains("could not be written"),
             qPrintable(child<QLabel>("classStatus")->text()));
}

// The report of the whole class: laid out, every page painted, in a few pages.
void tst_ClassRecord::reportOfThirty()
{
    ClassStore store(m_storePath);
    QElapsedTimer made;
    made.start();
    // The timer covers building the report and writing the PDF; the time is only logged, never
    // checked.
    ClassReport report(store.figures(), "Class report", QDateTime::currentDateTime());
    report.setWeeks(ClassRecords(store).weeks());
    const QString pdf = m_dir->filePath("class.pdf");
    QString error;
    QVERIFY2(report.writePdf(pdf, &error), qPrintable(error));
    const qint64 millis = made.elapsed();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The newline keeps "/Type /Pages" from matching, so only page objects are counted.
    QCOMPARE(int(bytes.count("/Type /Page\n")), report.pageCount());
    qInfo("The report of 30 students: %d pages in %lld ms", report.pageCount(), millis);
    QVERIFY(report.pageCount() <= 6);
    if (const QString folder = qEnvironmentVariable("QUORB_TRAINER_SHOTS"); !folder.isEmpty())
        for (int page = 0; page < report.pageCount(); ++page)
            QVERIFY(report.pageImage(page, 900).save(
                    QString("%1/class-report-%2.png").arg(folder).arg(page + 1)));
    // No page left blank by the layout: the last holds ink too.
    const QImage last = report.pageImage(report.pageCount() - 1, 300);
    // Counts pixels that are not pure white. More than 100 means the last page holds real content.
    int inked = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            inked += last.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(inked > 100);
}

// QTEST_MAIN creates the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_ClassRecord)
#include "tst_class_record.moc"

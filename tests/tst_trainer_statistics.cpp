// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"
#include "Announced.h"
#include "ChartThinning.h"
#include "StatisticsView.h"
#include "Store.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using attitudes::attitudeAt;
using namespace trainer;

namespace {

// A cell's border and padding, with the focus or without.
constexpr int cellFrame = 5;

const QDateTime firstDay = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

Answer answerOf(int asked, std::optional<int> answered, qint64 millis, bool review = false)
{
    Answer answer;
    answer.asked = asked;
    if (answered) {
        answer.answered = attitudeAt(*answered);
        answer.verdict = attitudes::grade(attitudeAt(asked), *answer.answered);
    }
    answer.millis = millis;
    answer.review = review;
    return answer;
}

// Two practice sessions a week apart, an exam between them, and a review of each practice.
void handMade(Store &store)
{
    Options exam;
    exam.mode = Mode::Exam;
    const qint64 first = store.beginSession(Options{}, firstDay);
    store.record(first, answerOf(0, 0, 1000), firstDay);
    store.record(first, answerOf(0, 8, 2000), firstDay); // NUTL taken for NDTR
    store.record(first, answerOf(4, std::nullopt, 9000), firstDay);
    store.record(first, answerOf(0, 0, 800, true), firstDay);
    const qint64 middle = store.beginSession(exam, firstDay.addDays(3));
    store.record(middle, answerOf(8, 8, 1500), firstDay.addDays(3));
    store.record(middle, answerOf(8, 6, 1700), firstDay.addDays(3));
    const qint64 last = store.beginSession(Options{}, firstDay.addDays(7));
    store.record(last, answerOf(0, 0, 3000), firstDay.addDays(7));
    store.record(last, answerOf(2, 2, 1200), firstDay.addDays(7));
    store.record(last, answerOf(2, 0, 600, true), firstDay.addDays(7));
}

// Every cell with all its lines: right, taken for, unanswered and a time.
void fillEveryCell(Store &store)
{
    const qint64 session = store.beginSession(Options{}, firstDay);
    for (int shown = 0; shown < attitudes::attitudeCount; ++shown) {
        store.record(session, answerOf(shown, shown, 1234), firstDay);
        store.record(session, answerOf(shown, (shown + 4) % 9, 2345), firstDay);
        store.record(session, answerOf(shown, std::nullopt, 9000), firstDay);
    }
}

} // namespace

class tst_TrainerStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachSetApartAndByDate();
    void cellsShowNoCursorYetAreRead();
    void nothingCutOffInTheSmallestWindow();
    void wholePageAtTheUsualSize();
    void exportStartsInTheDocuments_data();
    void exportStartsInTheDocuments();
    void exportSaysWhatItWrote();
    void cancelledExportWritesNothing();
    void readingCanBeCancelled();
    void deletionOffTheWindowThread();
    void historyThatCannotBeReadSaysWhy();
    void thinnedLineKeepsItsShape_data();
    void thinnedLineKeepsItsShape();

private:
    template <typename T>
    T *child(const char *name)
    {
        T *found = m_view->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QString text(const char *name) { return child<QLabel>(name)->text(); }
    void showView(QSize size = { 1000, 760 });
    QString chooseFileWhenAsked(const QString &fileName);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<StatisticsView> m_view;
    QString m_folderAsked;
};

void tst_TrainerStatistics::initTestCase()
{
    // The user's folders as a desktop names them, in a place of the test's own.
    static QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    accessibility::installAccessibility();
}

void tst_TrainerStatistics::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Store>(m_dir->filePath("history.sqlite"));
    QVERIFY(m_store->available());
}

void tst_TrainerStatistics::cleanup()
{
    m_view.reset();
    m_store.reset();
    m_dir.reset();
}

void tst_TrainerStatistics::showView(QSize size)
{
    m_view = std::make_unique<StatisticsView>(m_store.get());
    m_view->resize(size);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QSignalSpy shown(m_view.get(), &StatisticsView::statisticsShown);
    m_view->refresh();
    QVERIFY(shown.wait(10000));
}

// Answers a file dialog when it comes: notes the folder it opened in and saves to fileName.
QString tst_TrainerStatistics::chooseFileWhenAsked(const QString &fileName)
{
    m_folderAsked.clear();
    QTimer::singleShot(0, this, [this, fileName] {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        m_folderAsked = dialog->directory().absolutePath();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(fileName);
        static_cast<QDialog *>(dialog)->accept();
    });
    return fileName;
}

// Practice, exams and reviews each on their own: the grid counts the answers the chart counts,
// and the chart puts each session at its date.
void tst_TrainerStatistics::eachSetApartAndByDate()
{
    handMade(*m_store);
    showView();
    auto *set = child<QComboBox>("answerSet");
    QCOMPARE(set->currentIndex(), 0);
    QVERIFY2(text("statisticsHeading").startsWith("Practice: 5 answer"),
             qPrintable(text("statisticsHeading")));
    QVERIFY2(text("cell0").contains("67% right (2 of 3)"), qPrintable(text("cell0")));
    QVERIFY(text("cell0").contains("most often taken for nose pitched down, turning right (1×)"));
    QVERIFY(text("cell0").contains("median time 2.0 s"));
    QVERIFY(text("cell4").contains("0% right (0 of 1)"));
    QVERIFY(text("cell4").contains("1 time(s) unanswered"));
    QVERIFY(text("cell2").contains("100% right (1 of 1)"));
    QVERIFY(text("cell8").contains("not shown yet")); // the exam's attitude is not practice
    // Of the four banked attitudes answered, NUTL taken for NDTR was banked the wrong way.
    QVERIFY2(text("statisticsRollReversal")
                     .startsWith("Bank read the wrong way round (a roll reversal): 1 of 4 banked "
                                 "attitude(s), 25%. Pilots in fixed-base simulators"),
             qPrintable(text("statisticsRollReversal")));

    const auto points = [this](int series) {
        const auto all = child<QChartView>("accuracyChart")->chart()->series();
        return static_cast<QLineSeries *>(all[series])->points();
    };
    auto *chart = child<QChartView>("accuracyChart")->chart();
    QCOMPARE(chart->series().size(), 2);
    QVERIFY(qobject_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).value(0)));
    // Pitch per practice session: 1 of 3 on the first day, 2 of 2 a week later.
    QCOMPARE(points(0),
             (QList<QPointF>{ { qreal(firstDay.toMSecsSinceEpoch()), 100.0 / 3 },
                              { qreal(firstDay.addDays(7).toMSecsSinceEpoch()), 100 } }));

    set->setFocus();
    QTest::keyClick(set, Qt::Key_Down); // the exams
    QVERIFY2(text("statisticsHeading").startsWith("Exams: 2 answer"),
             qPrintable(text("statisticsHeading")));
    QVERIFY(text("cell8").contains("50% right (1 of 2)"));
    QVERIFY(text("cell0").contains("not shown yet"));
    QVERIFY2(text("statisticsRollReversal").contains(": 1 of 2 banked attitude(s), 50%."),
             qPrintable(text("statisticsRollReversal")));
    // One day holds every exam: the sessions in their order, the day named on the axis.
    QCOMPARE(points(0), (QList<QPointF>{ { 1, 100 } }));
    auto *order = qobject_cast<QValueAxis *>(
            child<QChartView>("accuracyChart")->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(order);
    QCOMPARE(order->titleText(),
             "Session on "
                     + QLocale().toString(firstDay.addDays(3).toLocalTime().date(),
                                          QLocale::ShortFormat));

    QTest::keyClick(set, Qt::Key_Down); // the reviews, never mixed into the others
    QVERIFY2(text("statisticsHeading").startsWith("Reviews of mistakes: 2 answer"),
             qPrintable(text("statisticsHeading")));
    QVERIFY(text("cell0").contains("100% right (1 of 1)"));
    QVERIFY(text("cell2").contains("0% right (0 of 1)"));
    QCOMPARE(points(1).size(), 2);
    QCOMPARE(points(1)[1], QPointF(qreal(firstDay.addDays(7).toMSecsSinceEpoch()), 0));

    // The choice is kept while it has answers.
    m_view->refresh();
    QTRY_VERIFY(child<QWidget>("accuracyChart")->isVisible());
    QCOMPARE(set->currentIndex(), 2);
}

// A cell takes the focus for a screen reader to read it, and shows no blinking text cursor.
void tst_TrainerStatistics::cellsShowNoCursorYetAreRead()
{
    handMade(*m_store);
    showView();
    QApplication::setActiveWindow(m_view.get());
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    auto *cell = child<QLabel>("cell0");
    QWidget *reached = nullptr;
    for (int i = 0; i < 30 && reached != cell; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_view.get(),
                        Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    QCOMPARE(reached, cell); // Tab reaches it
    QTest::qWait(50); // the layout settles
    // Within its frame the cell looks the same with the focus as without it, now and a
    // blink later: no text cursor is drawn.
    const QRect inside = cell->rect().adjusted(cellFrame, cellFrame, -cellFrame, -cellFrame);
    const QImage focused = cell->grab().toImage().copy(inside);
    QTest::qWait(QApplication::cursorFlashTime() / 2 + 50);
    QCOMPARE(cell->grab().toImage().copy(inside), focused);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(cell);
    QVERIFY(read);
    QVERIFY(read->state().focusable);
    QVERIFY(read->state().focused);
    const QString name = read->text(QAccessible::Name);
    QVERIFY2(name.startsWith("nose pitched up, turning left: 67% right (2 of 3)"),
             qPrintable(name));
    child<QPushButton>("back")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!cell->hasFocus());
    QCOMPARE(cell->grab().toImage().copy(inside), focused);
}

// At the window's smallest size every cell has the height its text needs, and every button
// its width; where the page is too short for all of it, it scrolls.
void tst_TrainerStatistics::nothingCutOffInTheSmallestWindow()
{
    fillEveryCell(*m_store);
    showView({ 800, 600 });
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        auto *cell = child<QLabel>(qPrintable(QString("cell%1").arg(i)));
        QVERIFY2(cell->text().contains("unanswered") && cell->text().contains("median"),
                 qPrintable(cell->text()));
        QVERIFY(cell->width() > 0);
        // Once the scroll area has taken the page's new height, a pass of the event loop.
        QTRY_VERIFY2(cell->height() >= cell->heightForWidth(cell->width()),
                     qPrintable(QString("cell %1: %2 high, its text needs %3 at %4 wide")
                                        .arg(i)
                                        .arg(cell->height())
                                        .arg(cell->heightForWidth(cell->width()))
                                        .arg(cell->width())));
        // Within the view's width: nothing to the right is hidden.
        QVERIFY(cell->mapTo(m_view.get(), QPoint(cell->width(), 0)).x() <= m_view->width());
    }
    for (auto *button : m_view->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
    }
    QVERIFY(child<QWidget>("accuracyChart")->height() > 0);
}

// At the trainer's usual size the whole page shows, every cell full and the roll reversals
// told, without a scroll bar: the chart takes the room that is left.
void tst_TrainerStatistics::wholePageAtTheUsualSize()
{
    fillEveryCell(*m_store);
    showView({ 980, 720 });
    auto *rolls = child<QLabel>("statisticsRollReversal");
    QVERIFY(rolls->isVisible());
    auto *page = child<QScrollArea>("statisticsPage");
    // Once the layouts have settled: the page keeps its size over several passes.
    QSize last;
    QElapsedTimer waited;
    waited.start();
    for (int same = 0; same < 5 && waited.elapsed() < 5000;) {
        QTest::qWait(20);
        same = page->widget()->size() == last ? same + 1 : 0;
        last = page->widget()->size();
    }
    QCOMPARE(page->verticalScrollBar()->maximum(), 0);
    auto *chart = child<QWidget>("accuracyChart");
    QVERIFY(chart->height() >= chart->minimumHeight());
    QVERIFY(chart->mapTo(page, QPoint(0, chart->height())).y() <= page->height());
}

void tst_TrainerStatistics::exportStartsInTheDocuments_data()
{
    QTest::addColumn<bool>("documentsThere");
    QTest::addRow("the documents folder") << true;
    QTest::addRow("home, where there is no documents folder") << false;
}

// Never in the working folder, which may be the read-only folder of the pictures.
void tst_TrainerStatistics::exportStartsInTheDocuments()
{
    QFETCH(bool, documentsThere);
    const QString documents = m_dir->filePath("My documents");
    if (documentsThere)
        QVERIFY(QDir().mkpath(documents));
    QFile folders(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
    QVERIFY(folders.open(QIODevice::WriteOnly | QIODevice::Truncate));
    folders.write(QString("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8());
    folders.close();
    const QString pictures = m_dir->filePath("pictures");
    QVERIFY(QDir().mkpath(pictures));
    const QString before = QDir::currentPath();
    QDir::setCurrent(pictures);
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    handMade(*m_store);
    showView();
    chooseFileWhenAsked({});
    QTest::mouseClick(child<QPushButton>("exportCsv"), Qt::LeftButton);
    QTRY_VERIFY(!m_folderAsked.isEmpty());
    QCOMPARE(m_folderAsked, QDir(documentsThere ? documents : QDir::homePath()).absolutePath());
    QVERIFY(m_folderAsked != QDir(pictures).absolutePath());
    QVERIFY(!child<QLabel>("exportStatus")->isVisible()); // nothing chosen, nothing said
}

void tst_TrainerStatistics::exportSaysWhatItWrote()
{
    handMade(*m_store);
    showView();
    const QString csv = chooseFileWhenAsked(m_dir->filePath("answers.csv"));
    QSignalSpy finished(m_view.get(), &StatisticsView::exportFinished);
    QTest::mouseClick(child<QPushButton>("exportCsv"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QVERIFY(child<QLabel>("exportStatus")->isVisible());
    const QString said = text("exportStatus");
    QCOMPARE(said, QString("9 answer(s) written to %1.").arg(QDir::toNativeSeparators(csv)));
    QCOMPARE(announced(child<QLabel>("exportStatus")->parentWidget()), said);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 10); // the header and every answer
    QVERIFY(child<QPushButton>("exportCsv")->isEnabled());
}

void tst_TrainerStatistics::cancelledExportWritesNothing()
{
    handMade(*m_store);
    {
        QSqlQuery query(QSqlDatabase::database(m_store->connectionName()));
        QVERIFY(query.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < 199999) INSERT INTO answers (at, session, shown, pitch, bank, "
                           "millis) SELECT '2026-03-14T09:30:00.000Z', 1, i % 9, 0, 0, i FROM n"));
    }
    showView();
    const QString csv = chooseFileWhenAsked(m_dir->filePath("answers.csv"));
    QSignalSpy finished(m_view.get(), &StatisticsView::exportFinished);
    QTest::mouseClick(child<QPushButton>("exportCsv"), Qt::LeftButton);
    // While it writes, the window goes on: a progress bar and a way to stop.
    QVERIFY(child<QProgressBar>("exportProgress")->isVisible());
    QVERIFY(!child<QPushButton>("exportCsv")->isEnabled());
    QTest::mouseClick(child<QPushButton>("cancelExport"), Qt::LeftButton);
    QVERIFY(finished.wait(10000));
    QVERIFY2(text("exportStatus").contains("cancelled"), qPrintable(text("exportStatus")));
    QVERIFY(!QFile::exists(csv));
    QVERIFY(!child<QProgressBar>("exportProgress")->isVisible());
}

void tst_TrainerStatistics::readingCanBeCancelled()
{
    handMade(*m_store);
    m_view = std::make_unique<StatisticsView>(m_store.get());
    m_view->resize(1000, 760);
    m_view->show();
    QSignalSpy shown(m_view.get(), &StatisticsView::statisticsShown);
    QSignalSpy closed(m_view.get(), &StatisticsView::closed);
    m_view->refresh();
    QVERIFY(child<QProgressBar>("readProgress")->isVisible());
    QVERIFY(!child<QWidget>("accuracyChart")->isVisible());
    QTest::mouseClick(child<QPushButton>("cancelReading"), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QTest::qWait(200);
    QCOMPARE(shown.size(), 0);
}

void tst_TrainerStatistics::deletionOffTheWindowThread()
{
    handMade(*m_store);
    showView();
    QTimer::singleShot(0, this, [] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        box->button(QMessageBox::Yes)->click();
    });
    QSignalSpy deleted(m_view.get(), &StatisticsView::historyDeleted);
    QTest::mouseClick(child<QPushButton>("deleteHistory"), Qt::LeftButton);
    // The window goes on while the file is emptied.
    QVERIFY(child<QProgressBar>("readProgress")->isVisible());
    QVERIFY(!child<QPushButton>("back")->isEnabled());
    QVERIFY(deleted.wait(10000));
    QCOMPARE(m_store->answerCount(), 0);
    QVERIFY(m_store->available());
    QVERIFY(text("cell0").contains("not shown yet"));
    QVERIFY(child<QWidget>("accuracyChart")->isVisible());
    QVERIFY(!child<QPushButton>("deleteHistory")->isEnabled());
    QVERIFY(child<QPushButton>("back")->isEnabled());
}

void tst_TrainerStatistics::historyThatCannotBeReadSaysWhy()
{
    m_store.reset();
    const QString path = m_dir->filePath("history.sqlite");
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other-program");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE notes (text TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("other-program");
    m_store = std::make_unique<Store>(path);
    m_view = std::make_unique<StatisticsView>(m_store.get());
    QSignalSpy failed(m_view.get(), &StatisticsView::storeFailed);
    m_view->refresh();
    QCOMPARE(failed.size(), 1);
    QVERIFY2(text("statisticsHeading").contains("not a Quorb history"),
             qPrintable(text("statisticsHeading")));
    QVERIFY(!child<QPushButton>("exportCsv")->isEnabled());
    QVERIFY(!child<QPushButton>("deleteHistory")->isEnabled());
    QVERIFY(text("cell0").contains("not shown yet"));
}

void tst_TrainerStatistics::thinnedLineKeepsItsShape_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("columns");
    QTest::addRow("fewer points than the chart has room for") << 200 << 100;
    QTest::addRow("twenty thousand sessions") << 20000 << 600;
    QTest::addRow("one column") << 50 << 1;
}

// Every stretch of the line keeps its first, lowest, highest and last point, in order.
void tst_TrainerStatistics::thinnedLineKeepsItsShape()
{
    QFETCH(int, points);
    QFETCH(int, columns);
    QList<QPointF> line;
    qreal x = 1e12;
    for (int i = 0; i < points; ++i) {
        x += 1000 + (i * 7919) % 50000; // uneven steps, as sessions come
        line.append({ x, qreal((i * 104729) % 101) });
    }
    const QList<QPointF> kept = thinnedLine(line, columns);
    if (points <= 4 * columns) {
        QCOMPARE(kept, line);
        return;
    }
    QVERIFY(kept.size() <= 4 * columns);
    QCOMPARE(kept.front(), line.front());
    QCOMPARE(kept.back(), line.back());
    QVERIFY(std::is_sorted(kept.cbegin(), kept.cend(),
                           [](QPointF a, QPointF b) { return a.x() < b.x(); }));
    const qreal first = line.front().x(), span = line.back().x() - first;
    const auto columnOf = [&](QPointF p) {
        return std::min(columns - 1, int((p.x() - first) / span * columns));
    };
    for (int column = 0; column < columns; ++column) {
        QList<qreal> all, thinned;
        for (QPointF p : line)
            if (columnOf(p) == column)
                all << p.y();
        for (QPointF p : kept)
            if (columnOf(p) == column)
                thinned << p.y();
        QCOMPARE(thinned.isEmpty(), all.isEmpty());
        if (all.isEmpty())
            continue;
        QCOMPARE(*std::min_element(thinned.cbegin(), thinned.cend()),
                 *std::min_element(all.cbegin(), all.cend()));
        QCOMPARE(*std::max_element(thinned.cbegin(), thinned.cend()),
                 *std::max_element(all.cbegin(), all.cend()));
    }
}

QTEST_MAIN(tst_TrainerStatistics)
#include "tst_trainer_statistics.moc"

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "StatisticsView.h"
#include "OpenListKeys.h"

#include "Accessibility.h"
#include "ChartThinning.h"
#include "Cues.h"
#include "HistoryTask.h"
#include "Mastery.h"
#include "Questions.h"
#include "Store.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace trainer {

namespace {

// Shows what a student's recorded answers add up to, read from the Store for a filter of student,
// kind and level. refresh drops any running read, shows the loading page and starts a HistoryTask.
// Its finish reaches readingDone and display, which picks an answer set and has showSet fill the
// three-by-three grid, the roll-reversal line and the accuracy chart. Export and deletion run as
// HistoryTasks of their own, held in m_export and m_deleting. setBusy derives which buttons work
// from those tasks, the store and whether any answers exist. Clicking a cell, or Space on it,
// emits cellOpened.
constexpr int chartMinimumHeight = 160;
// Lines of text the chart shows above and below its plot: its title, the legend, the dates and
// their title, and the margins between.
constexpr int chartTextLines = 13;
// Sessions beyond which the chart draws its lines without a mark at each point.
constexpr int markedSessionsAtMost = 50;
// Stretches of the time axis a long line is thinned to: about a pixel each on a wide window.
constexpr int chartColumns = 600;
// At most six date ticks; the same six bounds the session-number axis, whose interval is chosen so
// no more labels appear.
constexpr int dateTicksAtMost = 6;
// A day is 86,400,000 ms.
constexpr qint64 dayMillis = 24 * 60 * 60 * 1000;
// Progress bars run from 0 to 1000, so done/total is shown in thousandths: 250 of 1000 rows sets
// 250, and 3 of 4 sets 750.
constexpr int progressSteps = 1000;

// No answers give "0" rather than a division by zero. 2 of 3 shows as 67 in the user's locale,
// with no decimals.
QString percent(int part, int whole)
{
    return QLocale().toString(whole > 0 ? 100.0 * part / whole : 0.0, 'f', 0);
}

// Marked for translation in this class's context, so the tr() in buildChoice finds them. The order
// must match AnswerSet, since the set combo's index is cast to one.
const char *const setNames[answerSetCount] = {
    QT_TRANSLATE_NOOP("trainer::StatisticsView", "Practice"),
    QT_TRANSLATE_NOOP("trainer::StatisticsView", "Exams"),
    QT_TRANSLATE_NOOP("trainer::StatisticsView", "Reviews of mistakes"),
};

// Every bar counts in the same thousandths, and its accessible name says what it measures.
QProgressBar *progressBar(const char *name, const QString &what)
{
    auto *bar = new QProgressBar;
    bar->setObjectName(QLatin1StringView(name));
    bar->setRange(0, progressSteps);
    bar->setAccessibleName(what);
    return bar;
}

// The axis of dates: within two days the time of day tells the sessions apart.
QDateTimeAxis *datesAxis(const QList<SessionAccuracy> &sessions)
{
    // Needs at least one session, for front() and back(). A span under two days, such as sessions
    // 30 hours apart, shows date and time. A span under half a day is widened by six hours on
    // either side so the points do not sit on the edges.
    auto *dates = new QDateTimeAxis;
    dates->setTitleText(StatisticsView::tr("Date"));
    QDateTime first = sessions.front().started.toLocalTime();
    QDateTime last = sessions.back().started.toLocalTime();
    const bool short_ = first.msecsTo(last) < 2 * dayMillis;
    dates->setFormat(short_ ? QLocale().dateTimeFormat(QLocale::ShortFormat)
                            : QLocale().dateFormat(QLocale::ShortFormat));
    if (first.msecsTo(last) < dayMillis / 2) { // a few close together, across midnight
        first = first.addMSecs(-dayMillis / 4);
        last = last.addMSecs(dayMillis / 4);
    }
    dates->setRange(first, last);
    // One session still gets two ticks; twenty get six.
    dates->setTickCount(std::clamp(int(sessions.size()), 2, dateTicksAtMost));
    return dates;
}

// The axis of one day's sessions in their order, a step each.
QValueAxis *sessionsAxis(const QList<SessionAccuracy> &sessions)
{
    auto *order = new QValueAxis;
    order->setTitleText(
            StatisticsView::tr("Session on %1")
                    .arg(QLocale().toString(sessions.front().started.toLocalTime().date(),
                                            QLocale::ShortFormat)));
    const int count = int(sessions.size());
    // Sessions sit at 1 to count, half a step in from each edge. The interval is count divided by
    // six, rounded up, so 14 sessions tick every 3, at 1, 4, 7 and so on from the anchor.
    order->setRange(0.5, count + 0.5);
    order->setTickType(QValueAxis::TicksDynamic);
    order->setTickAnchor(1);
    order->setTickInterval(std::max(1, (count + dateTicksAtMost - 1) / dateTicksAtMost));
    order->setLabelFormat(QStringLiteral("%d"));
    return order;
}

// The chart of a set's sessions, each a point at its date; when one day holds them all, in
// their order, so that minutes apart are not lost on an axis of hours.
QChart *accuracyChart(const QList<SessionAccuracy> &sessions)
{
    // An empty list is not one day and falls through to the empty axis below.
    const bool oneDay = !sessions.isEmpty()
            && sessions.front().started.toLocalTime().date()
                    == sessions.back().started.toLocalTime().date();
    auto *chart = new QChart;
    chart->setTitle(oneDay ? StatisticsView::tr("Right answers per session, in order")
                           : StatisticsView::tr("Right answers per session, by date"));
    auto *pitch = new QLineSeries;
    pitch->setName(StatisticsView::tr("Pitch"));
    auto *bank = new QLineSeries;
    bank->setName(StatisticsView::tr("Bank"));
    QList<QPointF> pitchPoints, bankPoints;
    pitchPoints.reserve(sessions.size());
    bankPoints.reserve(sessions.size());
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        const SessionAccuracy &session = sessions[i];
        // On one day the x value is the session's number from 1; otherwise it is the session's
        // start in milliseconds since the epoch, as a date axis expects.
        const qreal at = oneDay ? qreal(i + 1) : qreal(session.started.toMSecsSinceEpoch());
        pitchPoints.append(QPointF(at, session.pitchPercent));
        bankPoints.append(QPointF(at, session.bankPercent));
    }
    // Each line is passed through thinnedLine with chartColumns before it is drawn.
    pitch->replace(thinnedLine(pitchPoints, chartColumns));
    bank->replace(thinnedLine(bankPoints, chartColumns));
    // The chart takes ownership of the series here, and of the axes below.
    chart->addSeries(pitch);
    chart->addSeries(bank);

    QAbstractAxis *across = nullptr;
    if (oneDay) {
        across = sessionsAxis(sessions);
    } else if (!sessions.isEmpty()) {
        across = datesAxis(sessions);
    } else { // no session: an empty axis of today
        auto *today = new QDateTimeAxis;
        today->setTitleText(StatisticsView::tr("Date"));
        const QDateTime now = QDateTime::currentDateTime();
        today->setRange(now.addMSecs(-dayMillis / 4), now.addMSecs(dayMillis / 4));
        across = today;
    }
    auto *percentAxis = new QValueAxis;
    percentAxis->setTitleText(StatisticsView::tr("% right"));
    percentAxis->setRange(0, 100);
    percentAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(across, Qt::AlignBottom);
    chart->addAxis(percentAxis, Qt::AlignLeft);
    for (QLineSeries *series : { pitch, bank }) {
        // Marks at each point only up to 50 sessions.
        series->setPointsVisible(sessions.size() <= markedSessionsAtMost);
        series->attachAxis(across);
        series->attachAxis(percentAxis);
    }
    return chart;
}

// The chart in words, for a screen reader.
QString chartInWords(const QList<SessionAccuracy> &sessions)
{
    // Goes into the chart's accessible description.
    if (sessions.isEmpty())
        return StatisticsView::tr("No session yet.");
    const SessionAccuracy &last = sessions.back();
    return StatisticsView::tr("%n session(s) from %1 to %2; the last one %3% right about pitch "
                              "and %4% about bank.",
                              nullptr, int(sessions.size()))
            .arg(QLocale().toString(sessions.front().started.toLocalTime().date(),
                                    QLocale::ShortFormat),
                 QLocale().toString(last.started.toLocalTime().date(), QLocale::ShortFormat),
                 QLocale().toString(last.pitchPercent, 'f', 0),
                 QLocale().toString(last.bankPercent, 'f', 0));
}

// A chart that takes the room the figures leave, down to its least height: a chart view's
// own size hint would make the page scroll at the trainer's usual size.
class RoomTakingChart : public QChartView
{
public:
    // The height hint is the least height, so the layout gives the chart that much and its stretch
    // factor supplies the rest.
    QSize sizeHint() const override { return { QChartView::sizeHint().width(), minimumHeight() }; }
};

} // namespace

StatisticsView::StatisticsView(Store *store, QWidget *parent) : QWidget(parent), m_store(store)
{
    m_heading = new QLabel;
    m_heading->setObjectName("statisticsHeading");
    m_heading->setWordWrap(true);

    m_chart = new RoomTakingChart;
    m_chart->setObjectName("accuracyChart");
    // The percent axis' title stands upright beside the plot: the plot is at least as tall, or
    // Qt Charts cuts it short, in French first.
    QFont axisTitle = m_chart->font(); // as Qt Charts sets an axis' title
    axisTitle.setBold(true);
    const QFontMetrics metrics(axisTitle);
    // The minimum height is the larger of 160 and the width of the bold "% right" plus thirteen
    // lines; a 60-pixel title with 16-pixel lines needs 268.
    m_chart->setMinimumHeight(std::max(chartMinimumHeight,
                                       metrics.horizontalAdvance(tr("% right"))
                                               + chartTextLines * metrics.lineSpacing()));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setAccessibleName(tr("Right answers per session, by date"));

    m_rollReversal = new QLabel;
    m_rollReversal->setObjectName("statisticsRollReversal");
    m_rollReversal->setWordWrap(true);

    m_figures = new QWidget;
    auto *figures = new QVBoxLayout(m_figures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(buildGrid());
    figures->addWidget(m_rollReversal);
    figures->addWidget(m_chart, 1);

    // The loading page comes first and the figures second; refresh, deleteHistory and display
    // switch between them.
    m_body = new QStackedWidget;
    m_body->addWidget(buildLoading());
    m_body->addWidget(m_figures);

    // Whatever the window's size, nothing is cut off: below the grid's room the page scrolls.
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(m_heading);
    pageLayout->addLayout(buildChoice());
    pageLayout->addWidget(m_body, 1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName("statisticsPage");
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    buildExporting();
    QLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    // The export's status and progress sit outside the scroll area, so they stay in view however
    // far the page is scrolled.
    layout->addWidget(m_exportStatus);
    layout->addWidget(m_exporting);
    layout->addLayout(buttons);
}

// Which answers the figures are of.
QLayout *StatisticsView::buildChoice()
{
    m_set = new QComboBox;
    m_set->setObjectName("answerSet");
    for (const char *name : setNames)
        m_set->addItem(tr(name));
    auto *setLabel = new QLabel(tr("&Answers:"));
    setLabel->setBuddy(m_set);
    // activated fires only on the user's choice, so display's own setCurrentIndex does not count
    // as chosen by hand. A set picked by hand is only re-shown from the figures already read.
    connect(m_set, &QComboBox::activated, this, [this] {
        m_chosenByHand = true;
        showSet();
    });
    // The kinds and the levels apart, or all of them: a level's answers are not mixed with
    // another's unless asked.
    m_kind = new QComboBox;
    m_kind->setObjectName("statisticsKind");
    // "Every kind" and "Every level" carry no item data, which filterChosen reads as no filter.
    m_kind->addItem(tr("Every kind"));
    for (QuestionKind kind : questionKinds)
        m_kind->addItem(nameOf(kind), int(kind));
    auto *kindLabel = new QLabel(tr("&Kind:"));
    kindLabel->setBuddy(m_kind);
    m_level = new QComboBox;
    m_level->setObjectName("statisticsLevel");
    m_level->addItem(tr("Every level"));
    for (int level = firstLevel; level < firstLevel + levelCount; ++level)
        m_level->addItem(tr("Level %1").arg(level), level);
    auto *levelLabel = new QLabel(tr("&Level:"));
    levelLabel->setBuddy(m_level);
    for (QComboBox *box : { m_kind, m_level })
        connect(box, &QComboBox::activated, this, &StatisticsView::filterChosen);
    auto *choice = new QHBoxLayout;
    choice->addWidget(setLabel);
    choice->addWidget(m_set);
    choice->addSpacing(12);
    choice->addWidget(kindLabel);
    choice->addWidget(m_kind);
    choice->addSpacing(12);
    choice->addWidget(levelLabel);
    choice->addWidget(m_level);
    choice->addStretch();
    return choice;
}

void StatisticsView::filterChosen()
{
    const QVariant kind = m_kind->currentData(), level = m_level->currentData();
    // "Level 3" gives a level of 3, and "Every level" gives none.
    m_filter.kind = kind.isValid() ? std::optional(QuestionKind(kind.toInt())) : std::nullopt;
    m_filter.level = level.isValid() ? std::optional(level.toInt()) : std::nullopt;
    refresh();
}

// While the history is read: how far, and a way out.
QWidget *StatisticsView::buildLoading()
{
    // Shared by reading and deleting: deleteHistory hides the cancel button and makes the bar
    // indefinite, and refresh puts both back.
    m_loading = new QWidget;
    m_readProgress = progressBar("readProgress", tr("Reading the history"));
    m_cancelReading = new QPushButton(tr("&Cancel"));
    m_cancelReading->setObjectName("cancelReading");
    connect(m_cancelReading, &QPushButton::clicked, this, &StatisticsView::cancel);
    m_loadingWords = new QLabel;
    auto *loading = new QVBoxLayout(m_loading);
    loading->addStretch();
    loading->addWidget(m_loadingWords);
    loading->addWidget(m_readProgress);
    loading->addWidget(m_cancelReading, 0, Qt::AlignLeft);
    loading->addStretch();
    return m_loading;
}

// The grid: pitch down the side, bank across the top. A cell is read by a screen reader when
// Tab reaches it, and shows no text cursor: it takes no text input.
QWidget *StatisticsView::buildGrid()
{
    auto *gridBox = new QGroupBox(tr("What each attitude was taken for"));
    auto *grid = new QGridLayout(gridBox);
    const QStringList pitchNames{ tr("Nose up"), tr("Nose level"), tr("Nose down") };
    const QStringList bankNames{ tr("Turning left"), tr("Wings level"), tr("Turning right") };
    // Headers only: pitch names down column 0, bank names across row 0, and the three data columns
    // share the width.
    for (int i = 0; i < attitudes::axisValueCount; ++i) {
        auto *bankHeader = new QLabel(QStringLiteral("<b>%1</b>").arg(bankNames[i]));
        bankHeader->setAlignment(Qt::AlignCenter);
        grid->addWidget(bankHeader, 0, i + 1);
        auto *pitchHeader = new QLabel(QStringLiteral("<b>%1</b>").arg(pitchNames[i]));
        grid->addWidget(pitchHeader, i + 1, 0);
        grid->setColumnStretch(i + 1, 1);
    }
    for (int row = 0; row < attitudes::axisValueCount; ++row) {
        for (int column = 0; column < attitudes::axisValueCount; ++column) {
            auto *cell = new QLabel;
            // Cells are named and stored row by row, pitch then bank, so row 1, column 2 is cell5.
            // showSet fills m_cells by attitude number, so this order must match attitudeAt's.
            cell->setObjectName(
                    QStringLiteral("cell%1").arg(row * attitudes::axisValueCount + column));
            cell->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            cell->setWordWrap(true);
            cell->setTextInteractionFlags(Qt::NoTextInteraction);
            // Tab reaches the cell and the event filter opens it on Space. The Ignored width lets
            // long text wrap instead of widening the grid.
            cell->setFocusPolicy(Qt::TabFocus);
            cell->setMinimumWidth(0);
            cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            cell->installEventFilter(this);
            cell->setCursor(Qt::PointingHandCursor);
            cell->setToolTip(tr("Click to see the questions this attitude was mistaken in"));
            cell->setStyleSheet(QStringLiteral(
                    "QLabel { border: 1px solid palette(mid); padding: 4px; }"
                    "QLabel:focus { border: 2px solid palette(highlight); padding: 3px; }"));
            grid->addWidget(cell, row + 1, column + 1);
            m_cells << cell;
        }
    }
    return gridBox;
}

// How far an export has come, and its words.
void StatisticsView::buildExporting()
{
    m_exportStatus = new QLabel;
    m_exportStatus->setObjectName("exportStatus");
    m_exportStatus->setWordWrap(true);
    m_exportStatus->hide();
    m_exporting = new QWidget;
    m_exportProgress = progressBar("exportProgress", tr("Exporting the answers"));
    m_cancelExport = new QPushButton(tr("Cancel the ex&port"));
    m_cancelExport->setObjectName("cancelExport");
    // Cancels only if an export is running.
    connect(m_cancelExport, &QPushButton::clicked, this, [this] {
        if (m_export)
            m_export->cancel();
    });
    auto *exporting = new QHBoxLayout(m_exporting);
    exporting->setContentsMargins(0, 0, 0, 0);
    exporting->addWidget(m_exportProgress, 1);
    exporting->addWidget(m_cancelExport);
    m_exporting->hide();
}

QLayout *StatisticsView::buildButtons()
{
    // No export runs yet.
    m_export = nullptr;
    auto *exportButton = new QPushButton(tr("E&xport as CSV…"));
    exportButton->setObjectName("exportCsv");
    m_delete = new QPushButton(tr("&Delete history…"));
    m_delete->setObjectName("deleteHistory");
    m_back = new QPushButton(tr("&Back"));
    m_back->setObjectName("back");
    connect(exportButton, &QPushButton::clicked, this, &StatisticsView::exportCsv);
    connect(m_delete, &QPushButton::clicked, this, &StatisticsView::deleteHistory);
    // Back goes through cancel, which stops a read before emitting closed.
    connect(m_back, &QPushButton::clicked, this, &StatisticsView::cancel);
    m_back->setDefault(true);
    // Enter presses Back wherever the focus is.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, m_back, &QPushButton::click);
    openListsKeepEnter(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_back);
    // Kept so that setBusy can enable and disable it.
    m_exportButton = exportButton;
    return buttons;
}

StatisticsView::~StatisticsView() = default;

void StatisticsView::setStudent(qint64 student)
{
    // Used by each later read, export and deletion; setting it reads nothing by itself.
    m_filter.student = student;
}

QString StatisticsView::exportFolder()
{
    // Never the working folder: the trainer may be started in the read-only pictures folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder when it exists as a folder, otherwise the home folder.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void StatisticsView::refresh()
{
    // Any read still running is dropped first, so only the new task can reach readingDone.
    delete m_reading;
    m_reading = nullptr;
    // Without a store, or with one that cannot be read, the figures are emptied. The heading is
    // set after display because showSet, called from it, writes its own heading. storeFailed is
    // emitted only when a store exists but cannot be read.
    if (!m_store || !m_store->readable()) {
        if (m_store)
            emit storeFailed();
        display(Statistics());
        m_heading->setText(
                tr("No history is kept: %1").arg(m_store ? m_store->error() : QString()));
        return;
    }
    m_loadingWords->setText(tr("Reading the history…"));
    m_readProgress->setRange(0, progressSteps);
    m_readProgress->setValue(0);
    m_cancelReading->show();
    m_body->setCurrentWidget(m_loading);
    // Busy until readingDone or cancel.
    setBusy(true);
    m_reading = HistoryTask::statistics(m_store->readerPlace(), m_filter, this);
    connect(m_reading, &HistoryTask::progressed, m_readProgress, [this](qint64 done, qint64 total) {
        m_readProgress->setValue(total > 0 ? int(progressSteps * done / total) : 0);
    });
    connect(m_reading, &HistoryTask::finished, this, &StatisticsView::readingDone);
}

void StatisticsView::readingDone()
{
    // The task is the signal's sender, so it is deleted later rather than here.
    HistoryTask *task = m_reading;
    m_reading = nullptr;
    task->deleteLater();
    setBusy(false);
    // A cancelled read changes nothing on show.
    if (task->wasCancelled())
        return;
    // A failed read shows empty figures, then puts the error in the heading over showSet's.
    if (!task->succeeded()) {
        display(Statistics());
        m_heading->setText(task->error());
        return;
    }
    display(task->statisticsResult());
}

void StatisticsView::cancel()
{
    // While a deletion runs, Back neither closes the page nor stops anything.
    if (m_deleting)
        return; // a deletion is seen through
    if (m_reading) {
        m_reading->cancel();
        delete m_reading;
        m_reading = nullptr;
        setBusy(false);
    }
    emit closed();
}

void StatisticsView::setBusy(bool busy)
{
    // A running deletion keeps the page busy, whatever is asked.
    busy = busy || m_deleting;
    const bool readable = m_store && m_store->readable();
    // Answers count if the total or the review set has any.
    const bool any = m_statistics.answers > 0 || m_statistics.of(AnswerSet::Review).answers > 0;
    m_exportButton->setEnabled(!busy && !m_export && readable && any);
    // Export needs a readable store and no export running; deleting needs an available store. Both
    // need answers and a page that is not busy.
    m_delete->setEnabled(!busy && !m_export && m_store && m_store->available() && any);
    m_set->setEnabled(!busy);
    // Back is disabled only during a deletion, so a read can still be left.
    m_back->setEnabled(!m_deleting); // a deletion is seen through
}

void StatisticsView::display(const Statistics &statistics)
{
    m_statistics = statistics;
    // The set is chosen anew unless the user picked one by hand that still has answers.
    if (!m_chosenByHand || m_statistics.of(AnswerSet(m_set->currentIndex())).answers == 0) {
        // The first set with answers, practice before exams before reviews.
        int set = 0;
        // With no practice answers and 12 exam answers, exams are shown. If no set has any, the
        // loop stops at the last set, reviews.
        while (set + 1 < answerSetCount && m_statistics.of(AnswerSet(set)).answers == 0)
            ++set;
        m_set->setCurrentIndex(set);
    }
    showSet();
    m_body->setCurrentWidget(m_figures);
    // m_statistics is new, so the buttons are worked out again.
    setBusy(false);
    emit statisticsShown();
}

void StatisticsView::showSet()
{
    const AnswerSet chosen = AnswerSet(m_set->currentIndex());
    const Tally &tally = m_statistics.of(chosen);
    m_heading->setText(tr("%1:").arg(m_set->currentText()) + u' '
                       + tr("%n answer(s) in", nullptr, int(tally.answers)) + u' '
                       + tr("%n session(s).", nullptr, int(tally.sessions.size())));

    for (int shown = 0; shown < attitudes::attitudeCount; ++shown) {
        // A row counts what the shown attitude was answered as, one slot per attitude plus a last
        // slot for no answer, and the total sums them all. For example, 6 right, 3 for another
        // attitude and 1 unanswered make "60% right (6 of 10)", "most often taken for … (3×)" and
        // "1 time unanswered".
        const auto &row = tally.taken[size_t(shown)];
        int total = 0;
        for (int count : row)
            total += count;
        const int right = row[size_t(shown)];
        QStringList lines;
        if (total == 0) {
            lines << tr("not shown yet");
        } else {
            lines << tr("%1% right (%2 of %3)").arg(percent(right, total)).arg(right).arg(total);
            // The answer it was most often taken for, when that was wrong.
            int worst = -1;
            // The strict greater-than keeps the earlier attitude on a tie.
            for (int answered = 0; answered < attitudes::attitudeCount; ++answered)
                if (answered != shown && row[size_t(answered)] > 0
                    && (worst < 0 || row[size_t(answered)] > row[size_t(worst)]))
                    worst = answered;
            if (worst >= 0)
                lines << tr("most often taken for %1 (%2×)")
                                 .arg(attitudes::describe(attitudes::attitudeAt(worst)))
                                 .arg(row[size_t(worst)]);
            if (const int late = row[attitudes::attitudeCount])
                lines << tr("%n time(s) unanswered", nullptr, late);
            if (const auto median = tally.medianMillis[size_t(shown)])
                lines << tr("median time %1 s").arg(QLocale().toString(*median / 1000.0, 'f', 1));
        }
        QLabel *cell = m_cells[shown];
        cell->setText(lines.join(u'\n'));
        // A screen reader hears the attitude's name and the same lines, joined by semicolons.
        cell->setAccessibleName(attitudes::describe(attitudes::attitudeAt(shown))
                                + QStringLiteral(": ") + lines.join(QStringLiteral("; ")));
    }

    // The bank read the wrong way round, beside the published rates of pilots.
    const RollFigures roll = rollReversalsOf(tally);
    // Shown only when the tally held a chance to reverse the bank.
    m_rollReversal->setVisible(roll.chances > 0);
    if (roll.chances > 0)
        m_rollReversal->setText(rollReversalInWords(roll.reversals, roll.chances) + u' '
                                + publishedRollReversal());

    // setChart releases the old chart without deleting it, so it is deleted here once the new one
    // is in place.
    QChart *old = m_chart->chart();
    m_chart->setChart(accuracyChart(tally.sessions));
    m_chart->setAccessibleDescription(chartInWords(tally.sessions));
    delete old;
}

void StatisticsView::exportCsv()
{
    // One export at a time, and none without a readable store.
    if (!m_store || !m_store->readable() || m_export)
        return;
    // The suggested file is in exportFolder; a cancelled dialog gives an empty name.
    const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Export the answers"),
            QDir(exportFolder()).filePath(tr("attitude-answers.csv")), tr("CSV files (*.csv)"));
    if (fileName.isEmpty())
        return;
    m_exportStatus->hide();
    m_exportProgress->setValue(0);
    m_exporting->show();
    m_export = HistoryTask::exportCsv(m_store->readerPlace(), fileName, m_filter, this);
    // With m_export set, setBusy(false) turns the export and delete buttons off until exportDone.
    setBusy(false);
    connect(m_export, &HistoryTask::progressed, m_exportProgress,
            [this](qint64 done, qint64 total) {
                m_exportProgress->setValue(total > 0 ? int(progressSteps * done / total) : 0);
            });
    connect(m_export, &HistoryTask::finished, this, &StatisticsView::exportDone);
    // Focus goes to the cancel button so that a key press can stop the export.
    m_cancelExport->setFocus();
}

void StatisticsView::exportDone()
{
    HistoryTask *task = m_export;
    m_export = nullptr;
    task->deleteLater();
    m_exporting->hide();
    setBusy(false);
    QString words;
    // %Ln writes the count in the user's locale.
    if (task->succeeded())
        words = tr("%Ln answer(s) written to %1.", nullptr, int(task->written()))
                        .arg(QDir::toNativeSeparators(task->fileName()));
    else if (task->wasCancelled())
        words = tr("The export was cancelled; no file was written.");
    else
        words = task->error();
    m_exportStatus->setText(words);
    m_exportStatus->show();
    // Also passed to accessibility::announce, for a screen reader.
    accessibility::announce(m_exportStatus, words);
    m_exportButton->setFocus();
    emit exportFinished();
}

void StatisticsView::deleteHistory()
{
    // Cancel is the default answer; anything but Yes leaves the history alone.
    if (QMessageBox::question(this, window()->windowTitle(),
                              tr("Delete every recorded answer? This cannot be undone."),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    // A read under way is dropped; the deletion takes its place on the loading page.
    delete m_reading;
    m_reading = nullptr;
    m_loadingWords->setText(tr("Deleting the history…"));
    m_readProgress->setRange(0, 0); // no telling how far: it cannot be cancelled either
    m_cancelReading->hide();
    m_body->setCurrentWidget(m_loading);
    // m_deleting is set before setBusy, so Back is off for the whole deletion and cancel() does
    // nothing.
    m_deleting = HistoryTask::deleteHistory(m_store->readerPlace(), m_filter.student, this);
    setBusy(true);
    connect(m_deleting, &HistoryTask::finished, this, [this] {
        HistoryTask *task = m_deleting;
        m_deleting = nullptr;
        task->deleteLater();
        // On failure the history is read again, which also restores the loading page's words and
        // bar, and the error shows in the export status line.
        if (!task->succeeded()) {
            refresh();
            m_exportStatus->setText(task->error());
            m_exportStatus->show();
            emit storeFailed();
            return;
        }
        // The store is told first, then the page shows empty figures at once without reading.
        m_store->historyDeleted(m_filter.student);
        // Nothing is left to read.
        display(Statistics());
        emit historyDeleted();
    });
}

bool StatisticsView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the cells install this filter; a watched object not found among them goes on to
    // QWidget's handling.
    const qsizetype shown = m_cells.indexOf(static_cast<QLabel *>(watched));
    // Any mouse button's release, or Space, opens the cell, and the event is then consumed.
    const bool opened = (event->type() == QEvent::MouseButtonRelease)
            || (event->type() == QEvent::KeyPress
                && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space);
    if (shown >= 0 && opened) {
        // The chosen set and the filter travel with the cell's number.
        emit cellOpened(int(shown), AnswerSet(m_set->currentIndex()), m_filter);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ClassPage.h"
#include "ClassNames.h"
#include "Accessibility.h"
#include "ClassPageParts.h"
#include "ClassRecords.h"
#include "ClassReport.h"
#include "Cues.h"
#include "LinesView.h"
#include "StudentPage.h"
#include "Wording.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace trainer {

namespace {

using attitudes::attitudeCount;

constexpr int chartMinimumHeight = 260;
constexpr int sectionGap = 12;
constexpr int dropHintMargin = 6;
constexpr int dayLabelsAtMost = 8;
constexpr int outcomeLinesShown = 8; // of an import's lines, before the list scrolls
constexpr int apartLinesShown = 5; // of the results kept apart
constexpr int headerLineLength = 16; // characters in a column's header before it takes two lines
constexpr int sideBySideWidth = 900; // the page's width from which two tables share a row

// The student's line and the class's, told apart by those who see colours otherwise too
// (the Okabe and Ito palette's blue, and black dashed).
constexpr QRgb studentLineColour = 0xff0072b2;
constexpr QRgb classLineColour = 0xff000000;
constexpr int lineWidth = 2;

// The cells' text reads on their pale colours in a dark theme too.
const QColor cellInk(0x20, 0x20, 0x20);
const QColor noAnswers(0xec, 0xec, 0xec);

QString percentText(double percent)
{
    return ClassPage::tr("%1 %").arg(QLocale().toString(percent, 'f', 0));
}

QString attitudeName(int attitude)
{
    return capitalised(attitudes::describe(attitudes::attitudeAt(attitude)));
}

// A long title broken at the space nearest its middle: a column header does not wrap.
QString twoLines(QString title)
{
    if (title.size() <= headerLineLength)
        return title;
    qsizetype best = -1;
    for (qsizetype at = title.indexOf(u' '); at >= 0; at = title.indexOf(u' ', at + 1))
        if (best < 0 || std::abs(at - title.size() / 2) < std::abs(best - title.size() / 2))
            best = at;
    if (best > 0)
        title[best] = u'\n';
    return title;
}

QTableWidgetItem *item(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setTextAlignment(alignment | Qt::AlignVCenter);
    return cell;
}

QGroupBox *section(const QString &title, QWidget *content, QWidget *below = nullptr)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(content);
    if (below)
        layout->addWidget(below);
    return box;
}

// What a drop or a choice of files stands for: the files themselves, and the result files in
// a folder; what cannot be imported at all is said at once.
QStringList filesOf(const QStringList &paths, QList<ImportOutcome> *refused)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files << path;
            continue;
        }
        // The assignments too, which their results are checked against.
        const QStringList inside =
                QDir(path).entryList({ QStringLiteral("*.") + QLatin1StringView(resultSuffix),
                                       QStringLiteral("*.") + QLatin1StringView(assignmentSuffix) },
                                     QDir::Files, QDir::Name);
        for (const QString &name : inside)
            files << QDir(path).filePath(name);
        if (inside.isEmpty()) {
            ImportOutcome outcome;
            outcome.path = path;
            outcome.message =
                    ClassPage::tr("The folder %1 holds no result files (files ending "
                                  "in .%2).")
                            .arg(QDir::toNativeSeparators(path), QLatin1StringView(resultSuffix));
            *refused << outcome;
        }
    }
    return ClassStore::assignmentsFirst(files);
}

} // namespace

// One import off the GUI thread: the worker writes the outcomes, which the page reads once
// the job has finished. Its progress and its cancel go through the job's promise.
struct ClassPage::ImportRun
{
    QStringList paths;
    QList<ImportOutcome> outcomes;
};

// What an import brought: the outcome of each file read, and the files left unread when it
// was stopped.
struct ClassPage::Outcomes
{
    QList<ImportOutcome> read;
    QStringList stopped;
};

ClassPage::ClassPage(QString storePath, QWidget *parent, ClassStore::Checking checking)
    : QWidget(parent), m_path(std::move(storePath)), m_checking(checking)
{
    setObjectName("classPage");
    setAcceptDrops(true);

    auto *heading = pageHeading(tr("Your class at a glance"));
    m_summary = new QLabel;
    m_summary->setObjectName("classSummary");
    m_historyPath = new QLabel;
    m_historyPath->setObjectName("classHistoryPath");
    m_historyPath->setForegroundRole(QPalette::PlaceholderText);
    m_historyPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_historyPath->setWordWrap(true);
    QLayout *problemRow = buildStoreProblem();
    buildImportPanel();
    buildOutcomePanel();
    buildSections();
    buildScroll();
    m_status = statusLine("classStatus");
    QLayout *buttons = buildButtons();

    auto *top = new QVBoxLayout;
    top->setSpacing(2);
    top->addWidget(heading);
    top->addWidget(m_summary);
    top->addWidget(m_historyPath);
    auto *overview = new QWidget;
    auto *layout = new QVBoxLayout(overview);
    layout->setContentsMargins(QMargins());
    layout->addLayout(top);
    layout->addSpacing(sectionGap / 2);
    layout->addLayout(problemRow);
    layout->addWidget(m_importPanel);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    // A student's record takes the page's place, and gives it back.
    m_studentPage = new StudentPage;
    m_studentPage->layout()->setContentsMargins(QMargins());
    m_stack = new QStackedWidget;
    m_stack->setObjectName("classStack");
    m_stack->addWidget(overview);
    m_stack->addWidget(m_studentPage);
    (new QVBoxLayout(this))->addWidget(m_stack);
    connect(m_studentPage, &StudentPage::closed, this, &ClassPage::showOverview);

    buildDropHint();
    // The page takes every drop: a child that took them would hide them from it.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAcceptDrops(false);

    m_worker = new QFutureWatcher<void>(this);
    connect(m_worker, &QFutureWatcher<void>::progressValueChanged, this,
            &ClassPage::workerProgressed);
    connect(m_worker, &QFutureWatcher<void>::finished, this, &ClassPage::workerDone);
}

// What is wrong with the class history, and the way to a new one.
QLayout *ClassPage::buildStoreProblem()
{
    m_storeProblem = new QLabel;
    m_storeProblem->setObjectName("classStoreProblem");
    m_storeProblem->setWordWrap(true);
    setInk(m_storeProblem, QColor::fromRgb(wrongColour));
    m_startNew = new QPushButton(tr("Start a &new class history…"));
    m_startNew->setObjectName("classStartNew");
    auto *problemRow = new QHBoxLayout;
    problemRow->addWidget(m_storeProblem, 1);
    problemRow->addWidget(m_startNew, 0, Qt::AlignTop);
    m_storeProblem->hide();
    m_startNew->hide();
    connect(m_startNew, &QPushButton::clicked, this, &ClassPage::startNewHistory);
    return problemRow;
}

// How far an import has come, and its stop.
void ClassPage::buildImportPanel()
{
    m_importPanel = new QWidget;
    auto *importLayout = new QHBoxLayout(m_importPanel);
    importLayout->setContentsMargins(QMargins());
    m_progressText = new QLabel;
    m_progressText->setObjectName("classImportText");
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName("classImportProgress");
    m_progressBar->setAccessibleName(tr("Files imported"));
    m_stop = new QPushButton(tr("S&top"));
    m_stop->setObjectName("classStop");
    m_stop->setToolTip(tr("Stops after the file being imported; what is imported stays."));
    importLayout->addWidget(m_progressText);
    importLayout->addWidget(m_progressBar, 1);
    importLayout->addWidget(m_stop);
    m_importPanel->hide();
    connect(m_stop, &QPushButton::clicked, this, &ClassPage::stopImport);
}

void ClassPage::buildOutcomePanel()
{
    // What the last import brought, in words.
    m_outcomePanel = new QFrame;
    m_outcomePanel->setObjectName("classOutcomePanel");
    m_outcomePanel->setFrameShape(QFrame::StyledPanel);
    m_outcomePanel->setBackgroundRole(QPalette::AlternateBase);
    m_outcomePanel->setAutoFillBackground(true);
    auto *outcomeLayout = new QVBoxLayout(m_outcomePanel);
    auto *outcomeTop = new QHBoxLayout;
    m_outcomeSummary = new QLabel;
    m_outcomeSummary->setObjectName("classOutcomeSummary");
    m_outcomeSummary->setWordWrap(true);
    QFont bold = m_outcomeSummary->font();
    bold.setBold(true);
    m_outcomeSummary->setFont(bold);
    auto *hideOutcomes = new QToolButton;
    hideOutcomes->setObjectName("classHideOutcomes");
    hideOutcomes->setText(QStringLiteral("✕"));
    hideOutcomes->setAutoRaise(true);
    hideOutcomes->setToolTip(tr("Hide what the import brought"));
    hideOutcomes->setAccessibleName(hideOutcomes->toolTip());
    outcomeTop->addWidget(m_outcomeSummary, 1, Qt::AlignTop);
    outcomeTop->addWidget(hideOutcomes, 0, Qt::AlignTop);
    // A line per file: its mark, and what became of it in words. A list view lays out only
    // the lines in sight, so that an import of thousands of files shows at once.
    m_outcomes = new LinesView(outcomeLinesShown);
    m_outcomes->setObjectName("classOutcomes");
    m_outcomes->setAccessibleName(tr("What the import brought, file by file"));
    outcomeLayout->addLayout(outcomeTop);
    outcomeLayout->addWidget(m_outcomes);
    m_outcomePanel->hide();
    connect(hideOutcomes, &QToolButton::clicked, m_outcomePanel, &QWidget::hide);
}

// The class's figures: by attitude, the weakest, pass or fail, progress by date.
void ClassPage::buildSections()
{
    m_empty = new QLabel(tr("No results yet. Import the result files your students send you "
                            "with “Import results…”, or drop them on this page. Each file is "
                            "taken whole or not at all, and a result imported twice counts "
                            "once."));
    m_empty->setObjectName("classEmpty");
    m_empty->setWordWrap(true);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setMargin(3 * sectionGap);

    QStringList gridHeaders;
    for (int attitude = 0; attitude < attitudeCount; ++attitude)
        gridHeaders << attitudes::codeAt(attitude);
    gridHeaders << tr("All");
    m_grid = fittedTable("classGrid", tr("Students by attitude"), gridHeaders);
    m_grid->setAccessibleDescription(tr("A row per student and a column per attitude: the share "
                                        "right on both axes and the median time to answer."));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int attitude = 0; attitude < attitudeCount; ++attitude) {
        QTableWidgetItem *header = m_grid->horizontalHeaderItem(attitude);
        header->setToolTip(attitudeName(attitude));
        header->setData(Qt::AccessibleTextRole, attitudeName(attitude));
    }
    m_grid->horizontalHeaderItem(attitudeCount)
            ->setData(Qt::AccessibleTextRole, tr("All attitudes"));
    auto *legend = new QLabel(tr("Right on both axes, and the median time to answer. NU, NL, ND: "
                                 "nose up, level, down; TL, WL, TR: turning left, wings level, "
                                 "turning right. The colour goes from red (none right) through "
                                 "amber to green (all right)."));
    legend->setWordWrap(true);
    legend->setForegroundRole(QPalette::PlaceholderText);

    m_weakest = fittedTable("classWeakest", tr("The class's weakest attitudes, weakest first"),
                            { tr("Attitude"), tr("Right"), tr("Answers"), tr("Median") });
    m_weakest->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_weakest->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    // A row per student, a column per assignment; many assignments scroll sideways.
    m_passes = fittedTable("classPasses", tr("Pass or fail per assignment and student"), {});
    m_passes->setAccessibleDescription(tr("A row per student and a column per assignment: "
                                          "passed or failed, and the best share right."));
    // Each column as wide as its title and cells, the names whole beside them: what does not
    // fit scrolls, a pixel at a time.
    m_passes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_passes->horizontalHeader()->setStretchLastSection(true);
    m_passes->horizontalHeader()->setMinimumSectionSize(
            m_passes->fontMetrics().horizontalAdvance(tr("✓ %1").arg(percentText(100)))
            + 2 * sectionGap);
    m_passes->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_passes->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_passes->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fitHeight(m_passes); });

    QGroupBox *progress = buildProgress();
    m_sections = new QWidget;
    auto *sections = new QVBoxLayout(m_sections);
    sections->setContentsMargins(QMargins());
    sections->setSpacing(sectionGap);
    sections->addLayout(buildStudentChooser());
    sections->addWidget(section(tr("Students by &attitude"), m_grid, legend));
    m_pair = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pair->setSpacing(sectionGap);
    m_pair->addWidget(section(tr("&Weakest attitudes"), m_weakest), 1);
    m_pair->addWidget(section(tr("Pass or &fail per assignment"), m_passes), 1);
    for (int i = 0; i < m_pair->count(); ++i)
        m_pair->setAlignment(m_pair->itemAt(i)->widget(), Qt::AlignTop);
    sections->addLayout(m_pair);
    sections->addWidget(progress);
    sections->addWidget(section(tr("Progress by wee&k, per kind and level"), m_weeks));

    // Results that do not match their work, set elsewhere or copied: shown, never counted.
    m_apart = new LinesView(apartLinesShown);
    m_apart->setObjectName("classApart");
    m_apart->setAccessibleName(tr("Results kept apart, none of them counted"));
    m_apartPanel = section(tr("Kept apart, not counted"), m_apart);
    m_apartPanel->setObjectName("classApartPanel");
    m_apartPanel->hide();
}

// Progress by date, a student at a time beside the class, and the class's by week.
QGroupBox *ClassPage::buildProgress()
{
    // A row per kind and level, a column per week; many weeks scroll sideways.
    m_weeks = fittedTable("classWeeks", tr("Progress by week, per kind and level"), {});
    m_weeks->setAccessibleDescription(tr("A row per kind and level and a column per week: the "
                                         "share right of the answers given that week."));
    m_weeks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_weeks->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_weeks->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fitHeight(m_weeks); });

    m_chartStudent = new QComboBox;
    m_chartStudent->setObjectName("classChartStudent");
    m_chartStudent->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_chartStudent, &QComboBox::currentIndexChanged, this, &ClassPage::fillProgress);

    m_chart = new QChartView;
    m_chart->setObjectName("classProgressChart");
    m_chart->setMinimumHeight(chartMinimumHeight);
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_chart->setAccessibleName(tr("Progress by date: the share right on both axes per day, of "
                                  "the student shown and of the class"));

    auto *chosen = new QLabel(tr("Student s&hown:"));
    chosen->setBuddy(m_chartStudent);
    auto *chooser = new QHBoxLayout;
    chooser->addWidget(chosen);
    chooser->addWidget(m_chartStudent, 1);
    QGroupBox *box = section(tr("Progress by &date"), m_chart);
    static_cast<QVBoxLayout *>(box->layout())->insertLayout(0, chooser);
    return box;
}

// The way to one student's record: a list of the students, and the class tables' rows.
QLayout *ClassPage::buildStudentChooser()
{
    m_student = new QComboBox;
    m_student->setObjectName("classStudent");
    m_student->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *label = new QLabel(tr("&Student:"));
    label->setBuddy(m_student);
    m_openStudent = new QPushButton(tr("Open their &record"));
    m_openStudent->setObjectName("classOpenStudent");
    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_student, 1);
    row->addWidget(m_openStudent);
    connect(m_openStudent, &QPushButton::clicked, this,
            [this] { openStudent(m_student->currentText()); });
    for (QTableWidget *table : { m_grid, m_passes }) {
        table->setToolTip(tr("Double-click a student, or press Enter, to open their record."));
        const auto openRow = [this](int row) {
            if (row >= 0 && row < m_figures.students.size())
                openStudent(m_figures.students[row].student);
        };
        connect(table, &QTableWidget::cellDoubleClicked, this, openRow);
        connect(table->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, openRow);
    }
    return row;
}

void ClassPage::openStudent(const QString &student)
{
    if (!m_store || student.isEmpty() || importing())
        return;
    ClassRecords records(*m_store);
    const QList<ResultRecord> results = records.results(student);
    const QList<KindLevelFigures> kinds = records.byKindAndLevel(student);
    const QList<WeekFigures> weeks = records.weeks(student);
    if (!records.error().isEmpty()) {
        showStatusIn(m_status, records.error(), true);
        return;
    }
    // Shown first: its tables measure their rows in the style they are shown in.
    m_stack->setCurrentWidget(m_studentPage);
    m_studentPage->showStudent(student, results, kinds, weeks);
    m_studentPage->setFocus();
    accessibility::announce(m_studentPage, student);
}

void ClassPage::showOverview()
{
    const QString student = m_studentPage->student();
    m_stack->setCurrentIndex(0);
    // Back where the instructor left: on the student's row.
    const auto row = std::find_if(m_figures.students.cbegin(), m_figures.students.cend(),
                                  [&](const StudentFigures &s) { return s.student == student; })
            - m_figures.students.cbegin();
    if (row < m_figures.students.size()) {
        m_grid->setCurrentCell(int(row), 0);
        m_grid->setFocus();
    }
}

// Enter opens the record of the student in the table or the list with the focus; elsewhere
// it imports.
void ClassPage::enterPressed()
{
    if (m_stack->currentWidget() != m_stack->widget(0))
        return;
    QWidget *focus = focusWidget();
    for (QTableWidget *table : { m_grid, m_passes })
        if (focus == table && table->currentRow() >= 0
            && table->currentRow() < m_figures.students.size()) {
            openStudent(m_figures.students[table->currentRow()].student);
            return;
        }
    if (focus == m_student || focus == m_openStudent) {
        openStudent(m_student->currentText());
        return;
    }
    if (m_import->isEnabled())
        m_import->click();
}

void ClassPage::buildScroll()
{
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(QMargins());
    contentLayout->setSpacing(sectionGap);
    contentLayout->addWidget(m_outcomePanel);
    // Above the figures: names to tell apart are to be seen before they are counted.
    m_names = new ClassNames;
    connect(m_names, &ClassNames::merged, this, &ClassPage::refresh);
    contentLayout->addWidget(m_names);
    contentLayout->addWidget(m_empty);
    contentLayout->addWidget(m_sections);
    contentLayout->addWidget(m_apartPanel);
    contentLayout->addStretch();
    m_scroll = new QScrollArea;
    m_scroll->setObjectName("classScroll");
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QLayout *ClassPage::buildButtons()
{
    m_import = new QPushButton(tr("&Import results…"));
    m_import->setObjectName("classImport");
    m_import->setDefault(true);
    m_report = new QPushButton(tr("Save report as &PDF…"));
    m_report->setObjectName("classReport");
    m_csv = new QPushButton(tr("Save results as CS&V…"));
    m_csv->setObjectName("classCsv");
    m_csv->setToolTip(tr("Every result counted, a row each, for a spreadsheet."));
    auto *back = new QPushButton(tr("&Back"));
    back->setObjectName("classBack");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_csv);
    buttons->addWidget(m_report);
    buttons->addWidget(m_import);
    connect(m_import, &QPushButton::clicked, this, &ClassPage::chooseFilesToImport);
    connect(m_report, &QPushButton::clicked, this, &ClassPage::saveReport);
    connect(m_csv, &QPushButton::clicked, this, &ClassPage::saveCsv);
    connect(back, &QPushButton::clicked, this, &ClassPage::closed);
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, this, &ClassPage::enterPressed);
    return buttons;
}

void ClassPage::buildDropHint()
{
    // Over the page while files are dragged onto it; the mouse passes through.
    m_dropHint = new QLabel(tr("Drop the result files to import them"), this);
    m_dropHint->setObjectName("classDropHint");
    m_dropHint->setAlignment(Qt::AlignCenter);
    m_dropHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dropHint->setStyleSheet(QStringLiteral("QLabel { background: rgba(38, 110, 200, 40);"
                                             " border: 3px dashed rgb(38, 110, 200);"
                                             " border-radius: 10px; font-size: 16pt;"
                                             " color: rgb(20, 60, 120); }"));
    m_dropHint->hide();
}

ClassPage::~ClassPage()
{
    if (importing()) {
        // What is being imported is finished whole; the rest is left.
        m_worker->cancel();
        m_worker->waitForFinished();
    }
}

void ClassPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !importing())
        refresh();
}

void ClassPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangePair();
    m_dropHint->setGeometry(
            rect().adjusted(dropHintMargin, dropHintMargin, -dropHintMargin, -dropHintMargin));
}

void ClassPage::arrangePair()
{
    // The two tables side by side where the page is wide and the passes fit in half of it,
    // else one above the other: a pass table of many students or assignments takes the width.
    QHeaderView *columns = m_passes->horizontalHeader();
    int wanted = 2 * m_passes->frameWidth() + m_passes->verticalHeader()->sizeHint().width();
    for (int column = 0; column < m_passes->columnCount(); ++column)
        wanted += std::max(columns->sectionSizeHint(column), columns->minimumSectionSize());
    const bool sideBySide =
            width() >= sideBySideWidth && wanted + 3 * sectionGap <= (width() - sectionGap) / 2;
    m_pair->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void ClassPage::openStore()
{
    if (!m_store)
        m_store = std::make_unique<ClassStore>(m_path, SqliteFile::Access::ReadWrite, m_checking);
    m_historyPath->setText(tr("Class history: %1").arg(QDir::toNativeSeparators(m_path)));
}

void ClassPage::refresh()
{
    openStore();
    m_figures = m_store->figures();
    m_progress = m_store->progress(ClassStore::ProgressBy::Day);
    m_weekFigures = ClassRecords(*m_store).weeks();
    const SqliteFile &file = m_store->file();
    QString problem = file.error().isEmpty() ? m_store->error() : file.error();
    if (!file.writable() && !file.error().isEmpty())
        problem += u' '
                + (file.canSetAside() ? tr("No results can be imported into it until a new "
                                           "class history is started.")
                                      : tr("No results can be imported into it."));
    m_storeProblem->setText(problem);
    m_storeProblem->setVisible(!problem.isEmpty());
    m_startNew->setVisible(file.canSetAside());
    showFigures();
}

void ClassPage::showFigures()
{
    const bool any = m_figures.results > 0;
    if (!any)
        m_summary->setText(tr("No results yet."));
    else
        m_summary->setText(
                tr("%n student(s)", nullptr, int(m_figures.students.size())) + QStringLiteral(" · ")
                + tr("%n result(s)", nullptr, int(m_figures.results)) + QStringLiteral(" · ")
                + tr("%n answer(s)", nullptr, int(m_figures.answers)));
    m_empty->setVisible(!any);
    m_sections->setVisible(any);
    fillStudents();
    fillGrid();
    fillWeakest();
    fillPasses();
    fillProgress();
    fillWeeks();
    fillApart();
    QStringList names;
    for (const StudentFigures &student : m_figures.students)
        names << student.student;
    m_names->showNames(m_store.get(), names);
    const bool writable = m_store && m_store->file().writable();
    m_import->setEnabled(!importing() && writable);
    m_report->setEnabled(!importing() && any);
    m_csv->setEnabled(!importing() && any);
}

void ClassPage::fillStudents()
{
    for (QComboBox *list : { m_student, m_chartStudent }) {
        const QString chosen = list->currentText();
        const QSignalBlocker quiet(list);
        list->clear();
        for (const StudentFigures &student : m_figures.students)
            list->addItem(student.student);
        list->setCurrentIndex(std::max(0, list->findText(chosen)));
    }
    m_openStudent->setEnabled(m_student->count() > 0);
}

void ClassPage::fillApart()
{
    m_apart->clear();
    for (const ApartResult &apart : m_figures.apart) {
        const QString line =
                tr("%1, “%2”, finished %3: %4")
                        .arg(apart.student, apart.title,
                             QLocale().toString(apart.finished.toLocalTime(), QLocale::ShortFormat),
                             apart.reason);
        m_apart->addLine((apart.setElsewhere ? QStringLiteral("–  ") : QStringLiteral("≠  "))
                                 + line,
                         line, apart.setElsewhere ? QColor() : QColor::fromRgb(wrongColour));
    }
    m_apartPanel->setVisible(!m_figures.apart.isEmpty());
}

void ClassPage::fillGrid()
{
    const QList<StudentFigures> &students = m_figures.students;
    m_grid->setRowCount(int(students.size()));
    for (int row = 0; row < students.size(); ++row) {
        const StudentFigures &student = students[row];
        auto *name = item(student.student);
        name->setData(Qt::AccessibleTextRole, student.student);
        m_grid->setVerticalHeaderItem(row, name);
        for (int column = 0; column <= attitudeCount; ++column) {
            const bool all = column == attitudeCount;
            const AttitudeFigures &figures = all ? student.all : student.attitudes[size_t(column)];
            const QString what =
                    all ? tr("all attitudes") : attitudes::describe(attitudes::attitudeAt(column));
            const auto percent = figures.percent();
            QTableWidgetItem *cell;
            QString spoken;
            if (!percent) {
                cell = item(QStringLiteral("–"), Qt::AlignCenter);
                cell->setBackground(noAnswers);
                spoken = tr("%1, %2: no answers").arg(student.student, what);
            } else if (const auto median = figures.medianMillis) {
                cell = item(percentText(*percent) + u'\n' + seconds(*median), Qt::AlignCenter);
                spoken = tr("%1, %2: %3 right of %n answer(s), median time %4", nullptr,
                            figures.answers)
                                 .arg(student.student, what, percentText(*percent),
                                      seconds(*median));
            } else {
                cell = item(percentText(*percent) + QStringLiteral("\n–"), Qt::AlignCenter);
                spoken = tr("%1, %2: %3 right of %n answer(s), none answered in time", nullptr,
                            figures.answers)
                                 .arg(student.student, what, percentText(*percent));
            }
            if (percent)
                cell->setBackground(ClassReport::colourOf(*percent));
            cell->setForeground(cellInk);
            if (all) {
                QFont font = cell->font();
                font.setBold(true);
                cell->setFont(font);
            }
            cell->setToolTip(spoken);
            cell->setData(Qt::AccessibleTextRole, spoken);
            m_grid->setItem(row, column, cell);
        }
    }
    fitHeight(m_grid);
}

void ClassPage::fillWeakest()
{
    const QList<RankedAttitude> &ranked = m_figures.weakest;
    m_weakest->setRowCount(int(ranked.size()));
    for (int row = 0; row < ranked.size(); ++row) {
        const AttitudeFigures &figures = ranked[row].figures;
        const double percent = figures.percent().value_or(0);
        auto *name = item(attitudeName(ranked[row].attitude));
        name->setToolTip(attitudes::codeAt(ranked[row].attitude));
        m_weakest->setItem(row, 0, name);
        auto *right = item(percentText(percent), Qt::AlignRight);
        right->setBackground(ClassReport::colourOf(percent));
        right->setForeground(cellInk);
        m_weakest->setItem(row, 1, right);
        m_weakest->setItem(row, 2, item(QLocale().toString(figures.answers), Qt::AlignRight));
        m_weakest->setItem(row, 3,
                           item(figures.medianMillis ? seconds(*figures.medianMillis) : QString(),
                                Qt::AlignRight));
    }
    fitHeight(m_weakest);
}

void ClassPage::fillPasses()
{
    // The assignments in the order they were first taken.
    struct Column
    {
        QString id;
        QString title;
        QDateTime first;
    };
    QList<Column> columns;
    for (const PassFigures &pass : m_figures.passes) {
        const auto known = std::find_if(columns.begin(), columns.end(),
                                        [&](const Column &c) { return c.id == pass.assignmentId; });
        if (known == columns.end())
            columns << Column{ pass.assignmentId, pass.title, pass.last };
        else
            known->first = std::min(known->first, pass.last);
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const Column &a, const Column &b) { return a.first < b.first; });
    QStringList students;
    for (const StudentFigures &student : m_figures.students)
        students << student.student;

    m_passes->clear();
    m_passes->setColumnCount(int(columns.size()));
    m_passes->setRowCount(int(students.size()));
    for (int column = 0; column < columns.size(); ++column) {
        auto *header = item(twoLines(columns[column].title), Qt::AlignCenter);
        header->setToolTip(columns[column].title);
        header->setData(Qt::AccessibleTextRole, columns[column].title);
        m_passes->setHorizontalHeaderItem(column, header);
        for (int row = 0; row < students.size(); ++row) {
            auto *cell = item(QStringLiteral("–"), Qt::AlignCenter);
            cell->setForeground(QPalette().color(QPalette::PlaceholderText));
            const QString spoken =
                    tr("%1 has not taken “%2”").arg(students[row], columns[column].title);
            cell->setToolTip(spoken);
            cell->setData(Qt::AccessibleTextRole, spoken);
            m_passes->setItem(row, column, cell);
        }
    }
    for (int row = 0; row < students.size(); ++row)
        m_passes->setVerticalHeaderItem(row, item(students[row]));
    for (const PassFigures &pass : m_figures.passes) {
        const int row = int(students.indexOf(pass.student));
        const auto column = std::find_if(columns.cbegin(), columns.cend(),
                                         [&](const Column &c) { return c.id == pass.assignmentId; })
                - columns.cbegin();
        if (row < 0)
            continue;
        auto *cell =
                item((pass.passed ? tr("✓ %1") : tr("✗ %1")).arg(percentText(pass.bestPercent)),
                     Qt::AlignCenter);
        cell->setForeground(QColor::fromRgb(pass.passed ? rightColour : wrongColour));
        const QString spoken =
                (pass.passed ? tr("%1, “%2”: passed, best %3 in %n attempt(s), the last on %4",
                                  nullptr, pass.attempts)
                             : tr("%1, “%2”: failed, best %3 in %n attempt(s), the last on %4",
                                  nullptr, pass.attempts))
                        .arg(pass.student, pass.title, percentText(pass.bestPercent),
                             QLocale().toString(pass.last.toLocalTime(), QLocale::ShortFormat));
        cell->setToolTip(spoken);
        cell->setData(Qt::AccessibleTextRole, spoken);
        m_passes->setItem(row, int(column), cell);
    }
    fitHeight(m_passes);
    arrangePair();
}

void ClassPage::fillWeeks()
{
    const WeekTable table = WeekTable::of(m_weekFigures);
    m_weeks->clear();
    m_weeks->setColumnCount(int(table.mondays.size()));
    m_weeks->setRowCount(int(table.rows.size()));
    for (int column = 0; column < table.mondays.size(); ++column) {
        const QDate monday = table.mondays[column];
        auto *header = item(QLocale().toString(monday, QStringLiteral("d MMM")), Qt::AlignCenter);
        const QString week =
                tr("the week of %1").arg(QLocale().toString(monday, QLocale::LongFormat));
        header->setToolTip(week);
        header->setData(Qt::AccessibleTextRole, week);
        m_weeks->setHorizontalHeaderItem(column, header);
    }
    for (int row = 0; row < table.rows.size(); ++row) {
        const auto [kind, level] = table.rows[row];
        const QString name = tr("%1, level %2").arg(nameOf(kind)).arg(level);
        m_weeks->setVerticalHeaderItem(row, item(name));
        for (int column = 0; column < table.mondays.size(); ++column) {
            const std::optional<WeekFigures> &week = table.cells[row][column];
            const QString when = QLocale().toString(table.mondays[column], QLocale::ShortFormat);
            QTableWidgetItem *cell;
            QString spoken;
            if (!week) {
                cell = item(QStringLiteral("–"), Qt::AlignCenter);
                cell->setBackground(noAnswers);
                spoken = tr("%1, the week of %2: no answers").arg(name, when);
            } else {
                cell = item(percentText(week->percent()), Qt::AlignCenter);
                cell->setBackground(ClassReport::colourOf(week->percent()));
                spoken = tr("%1, the week of %2: %3 right of %n answer(s)", nullptr, week->answers)
                                 .arg(name, when, percentText(week->percent()))
                        + u' ' + tr("by %n student(s)", nullptr, week->students);
            }
            cell->setForeground(cellInk);
            cell->setToolTip(spoken);
            cell->setData(Qt::AccessibleTextRole, spoken);
            m_weeks->setItem(row, column, cell);
        }
    }
    fitHeight(m_weeks);
}

namespace {

// A line of the chart: the share right on each day, days counted from the first.
QLineSeries *progressLine(const QString &name, const QList<ProgressPoint> &points,
                          const QDate &first, const QPen &pen)
{
    auto *line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    for (const ProgressPoint &point : points)
        line->append(qreal(first.daysTo(point.day)), point.percent());
    line->setPointsVisible(true);
    return line;
}

// The class as one: each day's answers of every student together.
QList<ProgressPoint> classByDay(const QList<StudentProgress> &students)
{
    QMap<QDate, ProgressPoint> days;
    for (const StudentProgress &student : students)
        for (const ProgressPoint &point : student.points) {
            ProgressPoint &day = days[point.day];
            day.day = point.day;
            day.questions += point.questions;
            day.allRight += point.allRight;
        }
    return days.values();
}

} // namespace

// One student's line at a time, beside the class's: thirty lines in a few colours read as
// none.
void ClassPage::fillProgress()
{
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins());
    const QList<ProgressPoint> wholeClass = classByDay(m_progress);
    const QDate first = wholeClass.isEmpty() ? QDate() : wholeClass.front().day;
    // A day is a whole number from the first, its label under its points.
    auto *days = new QCategoryAxis;
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const qint64 span = first.isValid() ? first.daysTo(wholeClass.back().day) : 0;
    days->setRange(-0.5, qreal(span) + 0.5);
    days->setStartValue(-0.5);
    const qint64 step = std::max<qint64>(1, (span + dayLabelsAtMost) / dayLabelsAtMost);
    for (qint64 day = 0; first.isValid() && day <= span; day += step)
        days->append(QLocale().toString(first.addDays(day), QStringLiteral("d MMM")), qreal(day));
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setTickCount(5);
    percent->setLabelFormat(QStringLiteral("%d %%"));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    QList<QLineSeries *> lines;
    const auto chosen = std::find_if(m_progress.cbegin(), m_progress.cend(),
                                     [&](const StudentProgress &student) {
                                         return student.student == m_chartStudent->currentText();
                                     });
    if (chosen != m_progress.cend()) {
        QPen pen{ QColor::fromRgb(studentLineColour) };
        pen.setWidth(lineWidth);
        lines << progressLine(chosen->student, chosen->points, first, pen);
    }
    if (!wholeClass.isEmpty()) {
        QPen pen{ QColor::fromRgb(classLineColour) };
        pen.setWidth(lineWidth);
        pen.setStyle(Qt::DashLine);
        lines << progressLine(tr("The class"), wholeClass, first, pen);
    }
    for (QLineSeries *line : lines) {
        chart->addSeries(line);
        line->attachAxis(days);
        line->attachAxis(percent);
    }
    // In words, every student's days: a screen reader is not held to one line at a time.
    QStringList spoken;
    for (const StudentProgress &student : m_progress) {
        QStringList points;
        for (const ProgressPoint &point : student.points)
            points << tr("%1 on %2")
                              .arg(percentText(point.percent()),
                                   QLocale().toString(point.day, QLocale::ShortFormat));
        spoken << tr("%1: %2.").arg(student.student, points.join(QStringLiteral(", ")));
    }
    m_chart->setAccessibleDescription(spoken.join(u' '));
    QChart *old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

bool ClassPage::importFiles(const QStringList &paths)
{
    if (importing()) {
        showStatusIn(m_status, tr("An import is under way: import these files once it is done."),
                     true);
        return false;
    }
    openStore();
    m_status->hide();
    Outcomes outcomes;
    const QStringList files = filesOf(paths, &outcomes.read);
    if (files.size() > filesImportedAtOnce) {
        startWorker(files, std::move(outcomes));
        return true;
    }
    outcomes.read << m_store->importFiles(files);
    refresh();
    showOutcomes(outcomes);
    emit importFinished();
    return true;
}

bool ClassPage::recordSetWork(const QString &path, QString *why)
{
    openStore();
    FileError error;
    const std::optional<Assignment> set = ClassFiles::readAssignment(path, &error);
    const ImportOutcome outcome = set
            ? m_store->recordAssignment(*set, true, QDateTime::currentDateTimeUtc(), path)
            : ImportOutcome{
                  path, ImportOutcome::Status::Refused, error.problem, error.message, {}
              };
    if (outcome.status == ImportOutcome::Status::Refused)
        *why = outcome.message;
    return outcome.status != ImportOutcome::Status::Refused;
}

void ClassPage::startWorker(QStringList paths, Outcomes early)
{
    m_run = std::make_shared<ImportRun>();
    m_run->paths = std::move(paths);
    m_early = std::make_unique<Outcomes>(std::move(early));
    const auto job = [run = m_run, path = m_path, checking = m_checking](QPromise<void> &promise) {
        // A Qt SQL connection belongs to the thread that made it: the worker has its own.
        ClassStore store(path, SqliteFile::Access::ReadWrite, checking);
        promise.setProgressRange(0, int(run->paths.size()));
        for (const QString &file : run->paths) {
            if (promise.isCanceled())
                break;
            run->outcomes << store.importFile(file);
            promise.setProgressValue(int(run->outcomes.size()));
        }
    };
    m_progressBar->setRange(0, int(m_run->paths.size()));
    m_stop->setEnabled(true);
    m_importPanel->show();
    m_import->setEnabled(false);
    m_report->setEnabled(false);
    m_csv->setEnabled(false);
    workerProgressed(0);
    m_worker->setFuture(QtConcurrent::run(job));
    accessibility::announce(m_progressText,
                            tr("Importing %n result file(s)…", nullptr, int(m_run->paths.size())));
}

void ClassPage::workerProgressed(int done)
{
    if (!m_run)
        return;
    m_progressBar->setValue(done);
    m_progressText->setText(tr("Importing %1 of %n file(s)…", nullptr, int(m_run->paths.size()))
                                    .arg(std::min(done + 1, int(m_run->paths.size()))));
}

void ClassPage::stopImport()
{
    if (!m_run)
        return;
    m_worker->cancel();
    m_stop->setEnabled(false);
    m_progressText->setText(tr("Stopping after the file being imported…"));
}

void ClassPage::workerDone()
{
    Outcomes outcomes = std::move(*m_early);
    m_early.reset();
    outcomes.read << m_run->outcomes;
    for (qsizetype i = m_run->outcomes.size(); i < m_run->paths.size(); ++i)
        outcomes.stopped << m_run->paths[i];
    m_run.reset();
    m_importPanel->hide();
    refresh();
    showOutcomes(outcomes);
    emit importFinished();
}

void ClassPage::addOutcomeLine(const QString &mark, const QString &message, bool refused)
{
    // The mark is for the eye; a screen reader hears the words.
    m_outcomes->addLine(mark + QStringLiteral("  ") + message, message,
                        refused ? QColor::fromRgb(wrongColour) : QColor());
}

void ClassPage::showOutcomes(const Outcomes &outcomes)
{
    using Status = ImportOutcome::Status;
    m_outcomes->clear(); // the lines of the import before
    // What wants the instructor's attention first: the refused, the unread, then the rest.
    const auto linesOf = [&](Status status, const QString &mark) {
        int count = 0;
        for (const ImportOutcome &outcome : outcomes.read)
            if (outcome.status == status) {
                addOutcomeLine(mark, outcome.message, status == Status::Refused);
                ++count;
            }
        return count;
    };
    const int refused = linesOf(Status::Refused, QStringLiteral("✗"));
    for (const QString &path : outcomes.stopped)
        addOutcomeLine(QStringLiteral("–"),
                       tr("The result file %1 was not read: the import was stopped.")
                               .arg(QDir::toNativeSeparators(path)),
                       false);
    const int apart = linesOf(Status::KeptApart, QStringLiteral("≠"));
    const int already = linesOf(Status::AlreadyImported, QStringLiteral("="));
    const int imported = linesOf(Status::Imported, QStringLiteral("✓"));

    QStringList parts;
    if (imported > 0)
        parts << tr("%n result(s) imported", nullptr, imported);
    if (apart > 0)
        parts << tr("%n kept apart, not counted", nullptr, apart);
    if (already > 0)
        parts << tr("%n already in the class history (counted once)", nullptr, already);
    if (refused > 0)
        parts << tr("%n file(s) refused", nullptr, refused);
    if (!outcomes.stopped.isEmpty())
        parts << tr("%n file(s) not read: the import was stopped", nullptr,
                    int(outcomes.stopped.size()));
    const QString summary =
            parts.isEmpty() ? tr("No file was imported.") : parts.join(QStringLiteral(", ")) + u'.';
    m_outcomeSummary->setText(summary);
    m_outcomePanel->show();
    m_stack->setCurrentIndex(0); // from a student's record too, whose figures it may change
    m_scroll->verticalScrollBar()->setValue(0); // the panel heads the page
    accessibility::announce(m_outcomeSummary, summary);
}

void ClassPage::chooseFilesToImport()
{
    QFileDialog dialog(
            this, tr("Import results"), documentsFolder(),
            tr("Quorb results and assignments (*.%1 *.%2);;All files (*)")
                    .arg(QLatin1StringView(resultSuffix), QLatin1StringView(assignmentSuffix)));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return;
    importFiles(dialog.selectedFiles());
}

void ClassPage::saveReport()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = askSavePath(
            this, tr("Save the class report"),
            QDir(documentsFolder())
                    .filePath(tr("Class report %1.pdf").arg(now.date().toString(Qt::ISODate))),
            tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    ClassReport report(m_figures, tr("Class report"), now);
    report.setWeeks(m_weekFigures);
    QString error;
    if (!report.writePdf(path, &error)) {
        showStatusIn(m_status, error, true);
        return;
    }
    showStatusIn(m_status,
                 tr("The report is saved as %1 (%n page(s)).", nullptr, report.pageCount())
                         .arg(QDir::toNativeSeparators(path)),
                 false);
    emit reportSaved(path);
}

void ClassPage::saveCsv()
{
    const QString path =
            askSavePath(this, tr("Save the class's results"),
                        QDir(documentsFolder())
                                .filePath(tr("Class results %1.csv")
                                                  .arg(QDate::currentDate().toString(Qt::ISODate))),
                        tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (!path.isEmpty())
        writeCsv(path);
}

bool ClassPage::writeCsv(const QString &path)
{
    openStore();
    QString error;
    if (!ClassRecords(*m_store).writeCsv(path, &error)) {
        showStatusIn(m_status, error, true);
        return false;
    }
    showStatusIn(m_status,
                 tr("The class's results are written to %1, a row each (%n result(s)).", nullptr,
                    int(m_figures.results))
                         .arg(QDir::toNativeSeparators(path)),
                 false);
    return true;
}

void ClassPage::startNewHistory()
{
    if (!m_store || !m_store->file().canSetAside())
        return;
    if (QMessageBox::question(this, window()->windowTitle(),
                              tr("Put the class history %1 aside and start a new one? The old "
                                 "file is kept beside it under a new name.")
                                      .arg(QDir::toNativeSeparators(m_path)),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    if (m_store->file().setAsideAndStartNew())
        showStatusIn(m_status,
                     tr("The old class history is kept as %1; a new one is started.")
                             .arg(QDir::toNativeSeparators(m_store->file().setAsidePath())),
                     false);
    else
        showStatusIn(m_status, m_store->file().error(), true);
    refresh();
}

bool ClassPage::acceptable(const QMimeData *data) const
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl &url) { return url.isLocalFile(); });
}

void ClassPage::dragEnterEvent(QDragEnterEvent *event)
{
    if (!acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_dropHint->setText(importing() ? tr("An import is under way: drop the files once it is done")
                                    : tr("Drop the result files to import them"));
    m_dropHint->raise();
    m_dropHint->show();
}

void ClassPage::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dropHint->hide();
    QWidget::dragLeaveEvent(event);
}

void ClassPage::dropEvent(QDropEvent *event)
{
    m_dropHint->hide();
    if (!acceptable(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QStringList paths;
    QStringList elsewhere;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
        else
            elsewhere << url.toDisplayString();
    }
    importFiles(paths);
    if (!elsewhere.isEmpty())
        showStatusIn(m_status,
                     tr("Left out, as they are not files on this computer: %1. Save them to a "
                        "folder first.")
                             .arg(elsewhere.join(QStringLiteral(", "))),
                     true);
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "PathPage.h"
#include "OpenListKeys.h"
#include "Accessibility.h"
#include "Cues.h"
#include "Questions.h"
#include "Scenes.h"
#include "Wording.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace trainer {

namespace {

// The grounds of a category's cell: not yet seen, being learnt, mastered.
constexpr QRgb unseenGround = 0xffe4e4e4;
// showCell sets one of these as a cell's Window colour, together with black text, so all four
// grounds are read the same way.
constexpr QRgb learningGround = 0xfffbe3a8;
constexpr QRgb masteredGround = 0xffb9e4c0;
constexpr QRgb dueGround = 0xffc8dcf4; // learnt, due for review

QString degrees(double value)
{
    // Rounds to the nearest whole degree and writes it in the user's locale, so 12.6 gives 13°.
    return QLocale().toString(std::lround(value)) + QStringLiteral("°");
}

QString range(const scenes::Range &range)
{
    // When both ends round to the same whole degree, one angle is shown instead of a range: low
    // 4.6 and high 5.2 both give 5°.
    if (std::lround(range.low) == std::lround(range.high))
        return degrees(range.low);
    return PathPage::tr("%1 to %2", "a range of angles")
            .arg(degrees(range.low), degrees(range.high));
}

// "nose up, left": a cell's short name of its attitude.
QString shortName(attitudes::Attitude attitude)
{
    return attitudes::describe(attitude);
}

QString duration(qint64 millis)
{
    // Rounds to the nearest minute by adding half a minute first: 89,999 ms gives 119,999 / 60,000
    // = 1, and 90,000 ms gives 2.
    const qint64 minutes = (millis + 30'000) / 60'000;
    // Under an hour the time is told in minutes, and never fewer than one, so 10 seconds gives
    // 40,000 / 60,000 = 0, which is raised to 1 minute.
    if (minutes < 60)
        return PathPage::tr("%n minute(s)", nullptr, int(std::max<qint64>(1, minutes)));
    // Days are truncated, not rounded. Below two days the time is told in rounded hours: 100
    // minutes gives (100 + 30) / 60 = 2 hours, and 47 hours stays 47.
    const qint64 days = millis / 86'400'000;
    if (days < 2)
        return PathPage::tr("%n hour(s)", nullptr, int((minutes + 30) / 60));
    // Two days or more are told in whole days, truncated, so 2.9 days reads 2.
    return PathPage::tr("%n day(s)", nullptr, int(days));
}

} // namespace

QString progressInWords(const CategoryFigures &category, int retireAfter)
{
    // A category never answered has no progress to tell. The empty string leaves the cell's
    // tooltip empty, and showCell adds nothing to the spoken name.
    if (category.answers == 0)
        return {};
    // %n takes the right count so the translation can choose its plural form. The three arguments
    // follow in order: the current fluent run, the run retireAfter asks for, and the target. For
    // example: right 5 times, 2 of 3 within the target.
    QString words = PathPage::tr("right %n time(s), %1 of %2 within %3", nullptr, category.right)
                            .arg(category.fluentRun)
                            .arg(retireAfter)
                            .arg(seconds(category.targetMillis));
    // The student's median is added only when one is known.
    if (category.medianMillis)
        words += PathPage::tr("; your median %1").arg(seconds(*category.medianMillis));
    return words;
}

// The short form, without the count of right answers or the median, fits inside a cell;
// progressInWords gives the full words for the tooltip.
QString runInWords(const CategoryFigures &category, int retireAfter)
{
    return PathPage::tr("%1 of %2 within %3")
            .arg(category.fluentRun)
            .arg(retireAfter)
            .arg(seconds(category.targetMillis));
}

// A level's angles and what it varies, from the ladder the kind's pictures are drawn from:
// the seat's own for the views from the seat, the outside ladder's for the rest.
QString levelDescription(QuestionKind kind, int number)
{
    // The seat kinds take their angles from the cockpit ladder. Every other kind reads the outside
    // ladder below, so the same level number can stand for different angles.
    if (fromTheSeat(kind)) {
        const scenes::CockpitLevel &level = scenes::cockpitLevelAt(number);
        const QString views = level.varied ? PathPage::tr("headings, aircraft and skies varied")
                                           : PathPage::tr("the high-wing cabin over fields");
        return PathPage::tr("Level %1: pitch %2, bank %3, %4")
                .arg(number)
                .arg(range(level.pitch), range(level.bank), views);
    }
    const scenes::Level &level = scenes::levelAt(number);
    QString views;
    // The instrument kinds return at once with no views part. The ground-observer kinds and the
    // default chase view only choose the words for the views.
    switch (kind) {
    case QuestionKind::ReadInstrument:
    case QuestionKind::PartialPanel:
    case QuestionKind::OddInstrument:
        // No outside picture: the angles are all the level changes.
        return PathPage::tr("Level %1: pitch %2, bank %3 on the instruments")
                .arg(number)
                .arg(range(level.pitch), range(level.bank));
    case QuestionKind::InstrumentsToView:
    case QuestionKind::ViewToInstrument:
    case QuestionKind::PanelToView:
    case QuestionKind::TwoInstrumentsToView:
        views = level.varied ? PathPage::tr("seen from the ground, aircraft and skies varied")
                             : PathPage::tr("seen from the ground, looking north");
        break;
    default:
        views = level.varied ? PathPage::tr("views, aircraft and skies varied")
                             : PathPage::tr("the chase view from behind");
    }
    return PathPage::tr("Level %1: pitch %2, bank %3, %4")
            .arg(number)
            .arg(range(level.pitch), range(level.bank), views);
}

// Each build helper creates the widgets it stores in members before the layout places them.
// refresh, reached through the tab bar, returns at once until showPath has given the page a path.
PathPage::PathPage(QWidget *parent) : QWidget(parent)
{
    QLayout *who = buildWho();
    m_kinds = new QTabBar;
    m_kinds->setObjectName("pathKinds");
    // One tab per kind, in questionKinds order. kind() maps a tab's position back through the same
    // list.
    for (QuestionKind kind : questionKinds)
        m_kinds->addTab(nameOf(kind));
    m_kinds->setAccessibleName(tr("Kind of question"));
    // Connected only after the tabs are added, so each change of tab redraws the levels for the
    // new kind.
    connect(m_kinds, &QTabBar::currentChanged, this, &PathPage::refresh);

    m_intro = new QLabel;
    m_intro->setObjectName("pathIntro");
    m_intro->setWordWrap(true);
    // The introduction is set off as a panel, and showPath shows it only on a first run.
    m_intro->setFrameShape(QFrame::StyledPanel);
    m_intro->setMargin(8);
    m_intro->setAutoFillBackground(true);
    m_intro->setBackgroundRole(QPalette::AlternateBase);

    QWidget *scroll = buildLevels();
    m_nextStep = new QLabel;
    m_nextStep->setObjectName("nextStep");
    m_nextStep->setWordWrap(true);
    QLayout *status = buildStoreStatus();
    QLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(who);
    layout->addWidget(m_intro);
    layout->addWidget(m_kinds);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_nextStep);
    layout->addLayout(status);
    layout->addLayout(buttons);
}

// The page's title and who trains: students by name on one computer, each with a history of
// their own.
QLayout *PathPage::buildWho()
{
    auto *title = new QLabel(tr("Your path: read the attitude at a glance, from the first level "
                                "to the hardest."));
    title->setWordWrap(true);
    QFont big = title->font();
    // The title is drawn at 1.3 times the default point size.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);

    m_students = new QComboBox;
    m_students->setObjectName("student");
    m_students->setAccessibleName(tr("Student"));
    m_students->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *studentLabel = new QLabel(tr("S&tudent:"));
    // The buddy lets the label's Alt+T shortcut move focus to the student list.
    studentLabel->setBuddy(m_students);
    auto *addStudent = new QPushButton(tr("A&dd a student…"));
    addStudent->setObjectName("addStudent");
    connect(addStudent, &QPushButton::clicked, this, &PathPage::addStudentRequested);
    // activated fires only when the user picks an entry, not when setStudents changes the current
    // entry in code, so refilling the list sends no studentChosen.
    connect(m_students, &QComboBox::activated, this, [this] { emit studentChosen(student()); });
    auto *who = new QHBoxLayout;
    who->addWidget(title, 1);
    who->addWidget(studentLabel);
    who->addWidget(m_students);
    who->addWidget(addStudent);
    return who;
}

// The five levels of the kind on show, each a row of nine attitudes.
QWidget *PathPage::buildLevels()
{
    auto *levels = new QWidget;
    auto *levelsLayout = new QVBoxLayout(levels);
    for (int index = 0; index < levelCount; ++index) {
        // m_levels holds one LevelView per level, indexed from 0. refresh reaches them as level
        // minus firstLevel.
        LevelView &view = m_levels[size_t(index)];
        auto *box = new QWidget;
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        auto *words = new QVBoxLayout;
        view.title = new QLabel;
        view.title->setObjectName(QStringLiteral("levelTitle%1").arg(index + 1));
        view.title->setWordWrap(true);
        QFont bold = view.title->font();
        bold.setBold(true);
        view.title->setFont(bold);
        view.status = new QLabel;
        view.status->setObjectName(QStringLiteral("levelStatus%1").arg(index + 1));
        view.status->setWordWrap(true);
        words->addWidget(view.title);
        words->addWidget(view.status);
        words->addStretch();
        auto *grid = new QGridLayout;
        grid->setSpacing(2);
        for (int attitude = 0; attitude < categoryCount; ++attitude) {
            auto *cell = new QLabel;
            cell->setObjectName(QStringLiteral("levelCell%1_%2").arg(index + 1).arg(attitude));
            cell->setAlignment(Qt::AlignCenter);
            cell->setWordWrap(true);
            cell->setMargin(2);
            cell->setAutoFillBackground(true);
            cell->setMinimumWidth(96);
            // Attitude divided by axisValueCount gives the row and the remainder gives the column.
            // With three values on an axis, attitude 5 lands in row 1, column 2.
            grid->addWidget(cell, attitude / attitudes::axisValueCount,
                            attitude % attitudes::axisValueCount);
            view.cells[size_t(attitude)] = cell;
        }
        // The grid gets twice the spare width that the words get.
        row->addLayout(words, 1);
        row->addLayout(grid, 2);
        levelsLayout->addWidget(box);
    }
    levelsLayout->addStretch();
    // The scroll area resizes the levels widget to its own width, so only the height scrolls when
    // the five levels don't fit.
    auto *scroll = new QScrollArea;
    scroll->setWidget(levels);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QLayout *PathPage::buildStoreStatus()
{
    m_storeStatus = new QLabel;
    m_storeStatus->setObjectName("pathStoreStatus");
    m_storeStatus->setWordWrap(true);
    // The label and the button stay hidden until showStoreStatus has an error to show, or a new
    // history to offer.
    m_storeStatus->hide();
    m_startNew = new QPushButton(tr("Start a &new history…"));
    m_startNew->setObjectName("startNewHistory");
    m_startNew->hide();
    connect(m_startNew, &QPushButton::clicked, this, &PathPage::startNewHistoryRequested);
    auto *status = new QHBoxLayout;
    status->addWidget(m_storeStatus, 1);
    status->addWidget(m_startNew, 0, Qt::AlignTop);
    return status;
}

QLayout *PathPage::buildButtons()
{
    m_continue = new QPushButton;
    m_continue->setObjectName("continue");
    m_continue->setDefault(true);
    auto *options = new QPushButton(tr("&Options…"));
    options->setObjectName("options");
    options->setToolTip(tr("Exams, free practice, the nine classic pictures"));
    auto *statistics = new QPushButton(tr("St&atistics"));
    statistics->setObjectName("pathStatistics");
    connect(m_continue, &QPushButton::clicked, this,
            [this] { emit continueRequested(m_continueLevel, kind()); });
    connect(options, &QPushButton::clicked, this, &PathPage::optionsRequested);
    connect(statistics, &QPushButton::clicked, this, &PathPage::statisticsRequested);
    // Return and the keypad's Enter both click Continue, wherever focus is in the window, as long
    // as the shortcuts are enabled.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, m_continue, &QPushButton::click);
    openListsKeepEnter(this);
    auto *open = new QPushButton(tr("Op&en a file…"));
    open->setObjectName("openFile");
    open->setToolTip(tr("An assignment set by your instructor, or your students' results"));
    auto *setWork = new QPushButton(tr("Set &work…"));
    setWork->setObjectName("setWork");
    setWork->setToolTip(tr("For the instructor: write an assignment file for your students"));
    auto *classResults = new QPushButton(tr("C&lass…"));
    classResults->setObjectName("classResults");
    classResults->setToolTip(tr("For the instructor: the class's results at a glance"));
    m_handIn = new QPushButton;
    m_handIn->setObjectName("handIn");
    m_handIn->setToolTip(tr("Set work whose result is kept here and not yet written where it "
                            "is handed in"));
    // Hidden until showResultsToHandIn reports at least one result.
    m_handIn->hide();
    connect(m_handIn, &QPushButton::clicked, this, &PathPage::handInRequested);
    connect(open, &QPushButton::clicked, this, &PathPage::openRequested);
    connect(setWork, &QPushButton::clicked, this, &PathPage::setWorkRequested);
    connect(classResults, &QPushButton::clicked, this, &PathPage::classRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(options);
    buttons->addWidget(statistics);
    buttons->addWidget(open);
    buttons->addWidget(m_handIn);
    buttons->addWidget(setWork);
    buttons->addWidget(classResults);
    buttons->addStretch();
    buttons->addWidget(m_continue);
    return buttons;
}

int PathPage::kind() const
{
    // The tabs are in the kinds' order; their numbers can leave one out.
    const int tab = std::clamp(m_kinds->currentIndex(), 0, questionKindCount - 1);
    return int(questionKinds[size_t(tab)]);
}

void PathPage::focusContinue()
{
    m_continue->setFocus();
}

void PathPage::showStoreStatus(const QString &error, bool canStartNew)
{
    m_storeStatus->setText(error);
    // An empty error hides the label. The new-history button is shown or hidden on its own flag,
    // whatever the error.
    m_storeStatus->setVisible(!error.isEmpty());
    m_startNew->setVisible(canStartNew);
}

void PathPage::setStudents(const QList<Student> &students, qint64 current)
{
    m_students->clear();
    // The nameless entry always comes first and carries noNamedStudent. A current id that findData
    // cannot find returns -1, and max then selects the nameless entry.
    m_students->addItem(tr("you, by no name"), QVariant::fromValue(noNamedStudent));
    for (const Student &student : students)
        m_students->addItem(student.name, QVariant::fromValue(student.id));
    const int index = m_students->findData(QVariant::fromValue(current));
    m_students->setCurrentIndex(std::max(0, index));
}

qint64 PathPage::student() const
{
    return m_students->currentData().toLongLong();
}

QString PathPage::studentName() const
{
    // The nameless entry gives an empty name rather than its displayed words.
    return student() == noNamedStudent ? QString() : m_students->currentText();
}

void PathPage::showPath(const Mastery &path, bool firstRun, qint64 now)
{
    // Only a pointer is kept, so the Mastery must outlive this page, or be replaced by a later
    // showPath, before a tab change calls refresh. m_now is the time due reviews are counted
    // against.
    m_path = &path;
    m_now = now;
    m_intro->setVisible(firstRun);
    refresh();
}

// What the first page says tells the attitude, for the kind on show: the outside view's and
// the instruments' cues, the sight picture from the seat, or the panel's.
QString PathPage::introFor(QuestionKind kind, qint64 goalMillis)
{
    // The closing sentences are shared by every intro except OddInstrument's, whose sentence about
    // being learnt speaks of finding the failed instrument.
    const QString learnt =
            tr("Each attitude is learnt when you have read it right and within its target "
               "three times in a row: the target starts from your own first times and tightens "
               "to %1, the goal set in the options. A level opens when the one before it is "
               "learnt.")
                    .arg(seconds(goalMillis));
    // The checks run in order, seat kinds first, so any kind that none of them matches gets the
    // outside view's two cues.
    if (fromTheSeat(kind))
        return tr("<b>From the seat, two cues tell the attitude.</b> The pitch: where the "
                  "horizon stands against the reference over the cowling, below it when the "
                  "nose is up, on it or above it when the nose is down. The bank: the horizon's "
                  "tilt across the windscreen, the world turning against the bank, higher on "
                  "the right when turning right.")
                + u' ' + learnt;
    if (kind == QuestionKind::OddInstrument)
        return tr("<b>One of the six instruments has failed: the others give it away.</b> The "
                  "pitch shows three times, on the attitude indicator, the airspeed indicator "
                  "(slower than the 100 knots of level flight when the nose is up) and the "
                  "vertical speed indicator: where two agree, the third has failed. The bank "
                  "shows on the attitude indicator and the turn coordinator. Each attitude is "
                  "learnt when you have found the failed instrument right and within its target "
                  "three times in a row: the target starts from your own first times and "
                  "tightens to %1, the goal set in the options. A level opens when the one "
                  "before it is learnt.")
                .arg(seconds(goalMillis));
    if (kind == QuestionKind::PartialPanel)
        return tr("<b>With the attitude indicator covered, the other instruments tell the "
                  "attitude.</b> The pitch: the vertical speed indicator and the airspeed "
                  "indicator, climbing and slower than the 100 knots of level flight when the "
                  "nose is up. The bank: the turn coordinator's aircraft, banked the way the "
                  "turn goes.")
                + u' ' + learnt;
    if (kind == QuestionKind::PanelToView || kind == QuestionKind::TwoInstrumentsToView)
        return tr("<b>The instruments tell the attitude and the heading; the views show them "
                  "from outside.</b> The attitude indicator's horizon bar below the symbol when "
                  "the nose is up, its pointer on the side of the bank; the heading indicator's "
                  "card under its line; on the full panel the airspeed, vertical speed and turn "
                  "indicators agree with them. The observer looks north.")
                + u' ' + learnt;
    return tr("<b>Two cues tell the attitude.</b> The pitch: where the nose stands "
              "against the horizon, above it, on it or below it. The bank: the "
              "wings against the horizon, and which wing tip is the lower one, "
              "the red light on the left wing or the green on the right.")
            + u' ' + learnt;
}

void PathPage::refresh()
{
    // Before showPath there is no path, and the labels stay empty.
    if (!m_path)
        return;
    const Mastery &path = *m_path;
    const int kind = this->kind();
    m_intro->setText(introFor(QuestionKind(kind), path.rules().targetMillis));
    // Runs through every level, from firstLevel to firstLevel + levelCount - 1, and redraws its
    // title, status and nine cells for the tab's kind.
    for (int level = firstLevel; level < firstLevel + levelCount; ++level) {
        LevelView &view = m_levels[size_t(level - firstLevel)];
        const LevelFigures figures = path.figures(level, kind, m_now);
        view.title->setText(levelDescription(QuestionKind(kind), level));
        view.status->setText(levelStatus(level, figures));
        for (int attitude = 0; attitude < categoryCount; ++attitude)
            showCell(view.cells[size_t(attitude)], attitude, figures);
    }
    showNextStep(kind);
}

// Where a level stands: closed, learnt, not begun, or how far.
QString PathPage::levelStatus(int level, const LevelFigures &figures) const
{
    QString status;
    // A closed level names the one before it, so level 3 reads that it opens when level 2 is
    // learnt.
    if (!figures.unlocked)
        status = tr("Opens when level %1 is learnt.").arg(level - 1);
    else if (figures.masteredAt) {
        const std::optional<qint64> took = figures.millisToMastery();
        // The result reads, for example, "Learnt, in 27 answers over 3 hours."; when no duration
        // is known, the sentence ends after the count.
        status = tr("Learnt, in %n answer(s)", nullptr, figures.answersToMastery)
                + (took ? tr(" over %1.").arg(duration(*took)) : QStringLiteral("."));
    } else if (figures.answers == 0)
        status = tr("Open: not begun.");
    else
        status = tr("Being learnt: %n of 9 attitudes learnt.", nullptr,
                    categoryCount - int(figures.left.size()));
    // Reviews due are added to the status only for an open level.
    if (figures.unlocked && figures.due > 0)
        status += u' ' + tr("%n attitude(s) due for review.", nullptr, figures.due);
    return status;
}

// One attitude of a level: its name, its answers and time, and why it is not learnt yet.
void PathPage::showCell(QLabel *cell, int attitude, const LevelFigures &figures) const
{
    const Mastery &path = *m_path;
    const CategoryFigures &category = figures.categories[size_t(attitude)];
    QString state;
    // Unseen keeps the grey ground. A mastered attitude turns blue when it is due for review and
    // green otherwise.
    QRgb ground = unseenGround;
    switch (category.state) {
    case CategoryState::Unseen:
        state = tr("not yet seen");
        break;
    case CategoryState::Learning:
        state = tr("being learnt");
        ground = learningGround;
        break;
    case CategoryState::Mastered:
        state = tr("learnt");
        ground = category.due ? dueGround : masteredGround;
        break;
    }
    QStringList lines{ shortName(attitudes::attitudeAt(attitude)) };
    // The median is shown when one is known; otherwise the cell says there is no time yet.
    if (category.answers > 0)
        lines << tr("%1 · %n answer(s)", nullptr, category.answers)
                         .arg(category.medianMillis ? seconds(*category.medianMillis)
                                                    : tr("no time"));
    if (category.due)
        lines << tr("due for review");
    // Why one being learnt is not learnt yet: the answers still missing, in time.
    QString progress;
    // Only an attitude being learnt gets progress. Its cell shows the short run, while the tooltip
    // and the spoken name carry the full words.
    if (category.state == CategoryState::Learning) {
        progress = progressInWords(category, path.rules().retireAfter);
        cell->setText(
                (QStringList(lines) << runInWords(category, path.rules().retireAfter)).join(u'\n'));
    } else {
        cell->setText(lines.join(u'\n'));
    }
    cell->setToolTip(progress);
    if (!progress.isEmpty())
        lines << progress;
    // Cells of a closed level are disabled but still show their figures.
    cell->setEnabled(figures.unlocked);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ground));
    // The text is forced to black, whatever the style, because the grounds are fixed colours and
    // not taken from the palette.
    palette.setColor(QPalette::WindowText, QColor(Qt::black));
    cell->setPalette(palette);
    // The spoken name joins every line, the progress included, and ends with the state, which the
    // visible text leaves out.
    cell->setAccessibleName(lines.join(QStringLiteral(", ")) + QStringLiteral(", ") + state);
}

// The next step: a review due first, else the level being learnt and what is left of it.
void PathPage::showNextStep(int kind)
{
    const Mastery &path = *m_path;
    // A review comes first: only when the work level is mastered and has attitudes due does
    // Continue lead to a review of it.
    const int work = path.workLevel(kind, m_now);
    if (path.mastered(work, kind)) {
        if (const int due = path.dueCount(work, kind, m_now); due > 0) {
            m_continueLevel = work;
            m_nextStep->setText(
                    tr("Level %1: %n attitude(s) due for review.", nullptr, due).arg(work));
            // Neutral: naming the attitude would give the first answer away.
            m_continue->setText(tr("&Continue: review level %1").arg(work));
            return;
        }
    }
    const std::optional<int> learning = path.learningLevel(kind);
    if (!learning) {
        // With no level being learnt, Continue goes to the last level, firstLevel + levelCount -
        // 1.
        m_continueLevel = firstLevel + levelCount - 1;
        m_nextStep->setText(tr("Every level is learnt. Go on practising at the hardest level, or "
                               "set yourself an exam under Options."));
        m_continue->setText(tr("&Continue: level %1").arg(m_continueLevel));
        return;
    }
    m_continueLevel = *learning;
    const LevelFigures figures = path.figures(*learning, kind);
    QStringList left;
    for (int attitude : figures.left)
        left << attitudes::describe(attitudes::attitudeAt(attitude));
    // The wording has three cases. One attitude left is named alone, a level never answered asks
    // for all nine, and otherwise every one left is listed.
    if (left.size() == 1)
        m_nextStep->setText(tr("Level %1: %2 is the one left.").arg(*learning).arg(left.front()));
    else if (figures.answers == 0)
        m_nextStep->setText(tr("Level %1: all nine attitudes to learn.").arg(*learning));
    else
        m_nextStep->setText(tr("Level %1: %n attitude(s) left: %2.", nullptr, int(left.size()))
                                    .arg(*learning)
                                    .arg(QLocale().createSeparatedList(left)));
    // The level alone: naming the first question's attitude would give its answer away.
    m_continue->setText(tr("&Continue: level %1").arg(*learning));
}

void PathPage::showResultsToHandIn(int count)
{
    m_handIn->setText(tr("&Results to hand in (%n)…", nullptr, count));
    // The button appears only when there is at least one result to hand in, and its text carries
    // the count.
    m_handIn->setVisible(count > 0);
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "InstructorPage.h"
#include "OpenListKeys.h"
#include "PathPage.h"
#include "Accessibility.h"
#include "ClassPageParts.h"
#include "Wording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trainer {

namespace {

constexpr int defaultLength = 20;
constexpr int defaultSecondsPerQuestion = 10;
constexpr int defaultExamMinutes = 10;
constexpr int defaultPassPercent = 80;
// Integer division rounds down, so the whole-exam spin box never offers more minutes than
// maxSecondsPerExam allows once assignment() turns them back into seconds. For example, a ceiling
// of 3630 s would give 60 min, and 60 × 60 = 3600 stays under it.
constexpr int maxExamMinutes = maxSecondsPerExam / 60;
constexpr int summaryMinimumWidth = 240;
constexpr int sectionGap = 12; // pixels between the parts of the page

// The aptitude-test exam: 25 questions of instruments to view in 5 minutes.
constexpr QuestionKind aptitudeKind = QuestionKind::InstrumentsToView;
// Unlike the other two ready-made formats, which come from AptitudeExam, this one is set from
// these constants in fillAptitudeExam.
constexpr int aptitudeLength = 25;
constexpr int aptitudeMinutes = 5;

// The QSettings key under which the instructor's name is stored after each successful save.
// buildForm reads it back to prefill the name field, and it is empty until a first save.
const QString instructorKey = QStringLiteral("instructor/name");

// The time limit's choices, in the order of the combo box.
enum LimitChoice { NoLimit, PerQuestion, WholeExam };

// The characters of a text, counting a character outside the BMP once.
int characterCount(const QString &text)
{
    // toUcs4 joins each surrogate pair into one code point, so a character outside the BMP counts
    // 1 here where QString::size would count 2. checkedTitle compares this count with
    // maxTitleLength.
    return int(text.toUcs4().size());
}

// A file name from a title: no character that a disk or a shell makes special.
QString fileNameOf(const QString &title)
{
    // Every character other than a letter, a digit, a space, '-' or '_' becomes '_'. For example,
    // "Exam 1: the view" gives "Exam 1_ the view", and "a/b" gives "a_b".
    QString name;
    for (QChar c : title)
        name += c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' ? c : u'_';
    // simplified trims both ends and folds each run of whitespace into one space, so a title of
    // only spaces comes out empty here.
    name = name.simplified();
    // An empty result falls back to the translated word "assignment", so the suggested file never
    // has an empty base name before the dot and suffix.
    if (name.isEmpty())
        name = InstructorPage::tr("assignment");
    return name + u'.' + QLatin1StringView(assignmentSuffix);
}

} // namespace

// m_secondsPerQuestion and m_examMinutes remember the two time limits apart, because the one spin
// box shows whichever the scope selects. m_folder starts at documentsFolder() and later follows
// the last save.
InstructorPage::InstructorPage(QWidget *parent)
    : QWidget(parent),
      m_folder(documentsFolder()),
      m_secondsPerQuestion(defaultSecondsPerQuestion),
      m_examMinutes(defaultExamMinutes)
{
    setObjectName("instructorPage");
    auto *heading = pageHeading(tr("Set work for your students"));
    auto *intro = new QLabel(tr("Fill in the assignment and save it as a file. A student opens "
                                "the file in Quorb Trainer and takes it exactly as it is set "
                                "here; nothing on the student's side can change it."));
    intro->setWordWrap(true);

    auto *formBox = new QGroupBox(tr("The assignment"));
    formBox->setLayout(buildForm());
    auto *side = new QVBoxLayout;
    side->setSpacing(sectionGap);
    side->addWidget(buildSummaryBox(), 1);
    side->addWidget(buildReadyMade());
    auto *middle = new QHBoxLayout;
    middle->setSpacing(sectionGap);
    // The form takes three parts of the middle row's width and the summary with the ready-made
    // formats takes two.
    middle->addWidget(formBox, 3);
    middle->addLayout(side, 2);

    m_status = statusLine("instructorStatus");

    // buildButtons installs the Return and Enter shortcuts that click Save.
    QLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(sectionGap);
    layout->addLayout(middle);
    layout->addSpacing(sectionGap);
    layout->addWidget(buildHowItWorks());
    layout->addSpacing(sectionGap);
    layout->addWidget(m_status);
    layout->addStretch();
    layout->addLayout(buttons);

    openListsKeepEnter(this);
    // Changing the scope swaps the spin box's range, unit, accessible name and remembered value in
    // limitScopeChanged.
    connect(m_limitScope, &QComboBox::currentIndexChanged, this,
            &InstructorPage::limitScopeChanged);
    // The value goes into the memory of the scope now selected, so switching scopes and back
    // restores it. For example, 45 s per question, then whole exam (10 min shown), then per
    // question shows 45 again. With no limit the box is disabled and nothing is stored.
    connect(m_limit, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_limitScope->currentIndex() == PerQuestion)
            m_secondsPerQuestion = value;
        else if (m_limitScope->currentIndex() == WholeExam)
            m_examMinutes = value;
        describe();
    });
    // Both combo boxes refresh the summary; describe reads the level's item data, a level number,
    // not its text.
    for (QComboBox *box : { m_kind, m_level })
        connect(box, &QComboBox::currentIndexChanged, this, &InstructorPage::describe);
    // Each kind draws its levels from its own ladder.
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
        // Only the item texts change; each item's data keeps its level number, so the current
        // selection and what assignment() reads stay the same.
        const auto kind = QuestionKind(m_kind->currentData().toInt());
        for (int i = 0; i < m_level->count(); ++i)
            m_level->setItemText(i, levelDescription(kind, m_level->itemData(i).toInt()));
    });
    for (QSpinBox *box : { m_length, m_pass })
        connect(box, &QSpinBox::valueChanged, this, &InstructorPage::describe);
    for (QLineEdit *edit : { m_title, m_instructor })
        connect(edit, &QLineEdit::textChanged, this, &InstructorPage::describe);
    // A problem goes once its field is changed.
    connect(m_title, &QLineEdit::textEdited, m_titleProblem, &QLabel::hide);
    connect(m_instructor, &QLineEdit::textEdited, m_instructorProblem, &QLabel::hide);
    // This first call sets the spin box for the initial scope, index 0 (no limit), and writes the
    // summary for the first time.
    limitScopeChanged();
}

// The assignment's fields, each with the place for its problem.
QFormLayout *InstructorPage::buildForm()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // Each row puts the field and its problem label in one column, so a problem appears right
    // under its field. The label's mnemonic focuses the buddy if one is given, else the field.
    const auto addRow = [form](const QString &text, QWidget *field, QLabel *problem,
                               QWidget *buddy = nullptr) {
        auto *label = new QLabel(text);
        label->setBuddy(buddy ? buddy : field);
        auto *column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(field);
        if (problem)
            column->addWidget(problem);
        form->addRow(label, column);
    };
    // A problem label starts hidden; showProblem fills and shows it, and a user edit of its field
    // hides it again.
    const auto problemLabel = [](const char *name) {
        auto *problem = new QLabel;
        problem->setObjectName(QLatin1StringView(name));
        problem->setWordWrap(true);
        setInk(problem, QColor::fromRgb(wrongColour));
        problem->hide();
        return problem;
    };

    m_title = new QLineEdit;
    m_title->setObjectName("instructorTitle");
    m_title->setPlaceholderText(tr("for example: Exam 1, the outside view"));
    m_titleProblem = problemLabel("instructorTitleProblem");
    addRow(tr("&Title:"), m_title, m_titleProblem);

    // The name saved with the last assignment, or empty if none has been saved on this machine.
    m_instructor = new QLineEdit(QSettings().value(instructorKey).toString());
    m_instructor->setObjectName("instructorName");
    m_instructor->setPlaceholderText(tr("as your students know you"));
    m_instructorProblem = problemLabel("instructorNameProblem");
    addRow(tr("Your &name:"), m_instructor, m_instructorProblem);

    m_kind = new QComboBox;
    m_kind->setObjectName("instructorKind");
    for (QuestionKind kind : questionKinds)
        m_kind->addItem(nameOf(kind), int(kind));
    m_kindText = new QLabel;
    m_kindText->setObjectName("instructorKindText");
    m_kindText->setWordWrap(true);
    m_kindText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The placeholder role draws the kind's explanation in the greyed colour of placeholder text,
    // apart from the fields.
    m_kindText->setForegroundRole(QPalette::PlaceholderText);
    addRow(tr("&Kind of question:"), m_kind, m_kindText);

    m_level = new QComboBox;
    m_level->setObjectName("instructorLevel");
    m_level->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The levels' words are long: the box need not be as wide as the longest.
    m_level->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box is sized for about 24 characters instead of its longest level description; setting
    // this count is what AdjustToMinimumContentsLengthWithIcon uses.
    m_level->setMinimumContentsLength(24);
    // The levels in the words the student's path uses for them.
    for (int level = minLevel; level <= maxLevel; ++level)
        m_level->addItem(levelDescription(QuestionKind(m_kind->currentData().toInt()), level),
                         level);
    addRow(tr("&Level:"), m_level, nullptr);

    m_length = new QSpinBox;
    m_length->setObjectName("instructorLength");
    // At least one question, so the pass-mark arithmetic in describe never works on a length of
    // zero.
    m_length->setRange(1, maxAssignmentLength);
    m_length->setValue(defaultLength);
    m_length->setSuffix(tr(" questions"));
    addRow(tr("Len&gth:"), m_length, nullptr);

    auto *limitRow = new QWidget;
    auto *limitLayout = new QHBoxLayout(limitRow);
    limitLayout->setContentsMargins(QMargins());
    m_limitScope = new QComboBox;
    m_limitScope->setObjectName("instructorLimitScope");
    // The order of these three items must match LimitChoice, since the current index is compared
    // with NoLimit, PerQuestion and WholeExam throughout.
    m_limitScope->addItem(tr("None"));
    m_limitScope->addItem(tr("For each question"));
    m_limitScope->addItem(tr("For the whole exam"));
    m_limit = new QSpinBox;
    m_limit->setObjectName("instructorLimit");
    limitLayout->addWidget(m_limitScope);
    limitLayout->addWidget(m_limit);
    // The label names the scope; the time beside it has a name of its own.
    m_limitScope->setAccessibleName(tr("Time limit"));
    // The "Time limit" mnemonic moves focus to the scope box, not to the row widget that holds
    // both controls.
    addRow(tr("Ti&me limit:"), limitRow, nullptr, m_limitScope);

    m_pass = new QSpinBox;
    m_pass->setObjectName("instructorPass");
    // A percentage from 0 to 100; 0 makes the summary say the work is passed whatever the answers.
    m_pass->setRange(0, 100);
    m_pass->setValue(defaultPassPercent);
    m_pass->setSuffix(tr(" % right on both axes"));
    addRow(tr("&Pass mark:"), m_pass, nullptr);
    // The rows on how the work is taken follow the pass mark in the same form.
    addTakingRows(form);
    return form;
}

// How the students take the work: practice or exam, the goal per answer, whose questions, and
// whether they see their score.
void InstructorPage::addTakingRows(QFormLayout *form)
{
    m_mode = new QComboBox;
    m_mode->setObjectName("instructorMode");
    // Each item carries its WorkMode as int data, which takingLines and assignment() read back.
    // Exam comes first, so it is the default.
    m_mode->addItem(tr("Exam: nothing is told until the end"), int(WorkMode::Exam));
    m_mode->addItem(tr("Practice: told after each answer"), int(WorkMode::Practice));
    auto *modeLabel = new QLabel(tr("&How it is taken:"));
    modeLabel->setBuddy(m_mode);
    form->addRow(modeLabel, m_mode);

    m_goal = new QDoubleSpinBox;
    m_goal->setObjectName("instructorGoal");
    // The box works in seconds while the bounds and the stored goal are in milliseconds. The value
    // goes back through qRound64(value × 1000), so 2.5 s is stored as 2500.
    m_goal->setRange(fluencyGoalAtLeast / 1000.0, fluencyGoalAtMost / 1000.0);
    m_goal->setDecimals(1);
    m_goal->setSingleStep(0.5);
    // The goal starts at the default target of MasteryRules.
    m_goal->setValue(MasteryRules{}.targetMillis / 1000.0);
    m_goal->setSuffix(tr(" s"));
    auto *goalLabel = new QLabel(tr("Goal per ans&wer:"));
    goalLabel->setBuddy(m_goal);
    form->addRow(goalLabel, m_goal);

    m_oneSet = new QCheckBox(tr("&One set of questions for every student"));
    m_oneSet->setObjectName("instructorOneSet");
    m_oneSet->setToolTip(tr("For an exam whose results are compared. Otherwise each student "
                            "gets questions of their own, of the same kind and level."));
    m_scoreShown = new QCheckBox(tr("Show the stu&dent the score and mistakes"));
    m_scoreShown->setObjectName("instructorScoreShown");
    m_scoreShown->setToolTip(tr("Otherwise the student's summary only says that the result "
                                "is for you: a summary shown around tells the next student "
                                "the answers."));
    // The two check boxes take rows with an empty label, under the field column.
    form->addRow(QString(), m_oneSet);
    form->addRow(QString(), m_scoreShown);
    // Every taking setting feeds takingLines, so each change rewrites the whole summary.
    connect(m_mode, &QComboBox::currentIndexChanged, this, &InstructorPage::describe);
    connect(m_goal, &QDoubleSpinBox::valueChanged, this, &InstructorPage::describe);
    for (QCheckBox *box : { m_oneSet, m_scoreShown })
        connect(box, &QCheckBox::toggled, this, &InstructorPage::describe);
}

// The summary's lines on how the work is taken.
QStringList InstructorPage::takingLines() const
{
    QStringList lines;
    // Both wordings name the goal through seconds(), given the same rounded milliseconds that
    // assignment() stores, so the summary matches the file.
    lines << (m_mode->currentData().toInt() == int(WorkMode::Practice)
                      ? tr("Practice: after each answer the student is told whether it was right "
                           "and within %1.")
                                .arg(seconds(qRound64(m_goal->value() * 1000)))
                      : tr("An exam: the student is told nothing until the end. The goal per "
                           "answer is %1.")
                                .arg(seconds(qRound64(m_goal->value() * 1000))));
    // The wording says each save makes new questions, which holds because assignment() draws a new
    // seed on every call.
    lines << (m_oneSet->isChecked()
                      ? tr("Every student who opens the file gets the same questions in the same "
                           "order; each save makes a new order.")
                      : tr("Each student gets questions of their own, worked out from their "
                           "name: of the same kind and level for all. Each save makes new ones."));
    lines << (m_scoreShown->isChecked()
                      ? tr("At the end the student sees the score and the attitudes missed.")
                      : tr("At the end the student sees neither the score nor the mistakes: "
                           "they are yours, on the class page."));
    return lines;
}

// The published formats, ready-made.
QWidget *InstructorPage::buildReadyMade()
{
    // Each button's tool tip is copied to its accessible description, so a screen reader gives the
    // same explanation as the mouse.
    auto *aptitude = new QPushButton(tr("&Aptitude-test exam"));
    aptitude->setObjectName("instructorAptitudeExam");
    aptitude->setToolTip(tr("Sets 25 questions of instruments to view in 5 minutes for the whole "
                            "exam; the level and the pass mark stay as they are."));
    aptitude->setAccessibleDescription(aptitude->toolTip());
    auto *aptitudeText = new QLabel(tr("25 questions of instruments to view in 5 minutes, as "
                                       "in the aptitude test."));
    aptitudeText->setWordWrap(true);
    aptitudeText->setForegroundRole(QPalette::PlaceholderText);
    // The spatial-apperception format, as the published tests set it, with our own pictures.
    auto *spatial = new QPushButton(tr("Spatial-appe&rception exam"));
    spatial->setObjectName("instructorSpatialExam");
    spatial->setToolTip(tr("Sets 25 questions of seat to view in 10 minutes for the whole exam; "
                           "the level and the pass mark stay as they are."));
    spatial->setAccessibleDescription(spatial->toolTip());
    auto *spatialText = new QLabel(tr("25 questions of seat to view in 10 minutes: the "
                                      "spatial-apperception format, with our own pictures."));
    spatialText->setWordWrap(true);
    spatialText->setForegroundRole(QPalette::PlaceholderText);
    // The instrument-comprehension format, as the published tests set it, with our own pictures.
    auto *comprehension = new QPushButton(tr("&Instrument-comprehension exam"));
    comprehension->setObjectName("instructorComprehensionExam");
    comprehension->setToolTip(tr("Sets 60 questions in 18 minutes for the whole exam, the first "
                                 "30 with two instruments and the last 30 with six; the level "
                                 "and the pass mark stay as they are."));
    comprehension->setAccessibleDescription(comprehension->toolTip());
    auto *comprehensionText =
            new QLabel(tr("60 questions in 18 minutes, the attitude and heading indicators and "
                          "then the six instruments against five outside views: the "
                          "instrument-comprehension format, with our own pictures."));
    comprehensionText->setWordWrap(true);
    comprehensionText->setForegroundRole(QPalette::PlaceholderText);
    auto *ready = new QGroupBox(tr("Ready-made"));
    // Buttons sit in column 0, aligned to the top of their row; the explanations wrap in column 1,
    // which takes all the spare width.
    auto *readyLayout = new QGridLayout(ready);
    readyLayout->addWidget(aptitude, 0, 0, Qt::AlignTop);
    readyLayout->addWidget(aptitudeText, 0, 1);
    readyLayout->addWidget(spatial, 1, 0, Qt::AlignTop);
    readyLayout->addWidget(spatialText, 1, 1);
    readyLayout->addWidget(comprehension, 2, 0, Qt::AlignTop);
    readyLayout->addWidget(comprehensionText, 2, 1);
    readyLayout->setColumnStretch(1, 1);
    connect(aptitude, &QPushButton::clicked, this, &InstructorPage::fillAptitudeExam);
    connect(spatial, &QPushButton::clicked, this, &InstructorPage::fillSpatialExam);
    connect(comprehension, &QPushButton::clicked, this, &InstructorPage::fillComprehensionExam);
    return ready;
}

QWidget *InstructorPage::buildSummaryBox()
{
    auto *summaryBox = new QGroupBox(tr("What your students get"));
    summaryBox->setObjectName("instructorSummaryBox");
    summaryBox->setMinimumWidth(summaryMinimumWidth);
    auto *summaryLayout = new QVBoxLayout(summaryBox);
    m_summary = new QLabel;
    m_summary->setObjectName("instructorSummary");
    m_summary->setWordWrap(true);
    m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The summary can be selected by mouse or keyboard, so an instructor can copy it.
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryLayout->addWidget(m_summary, 1);
    return summaryBox;
}

QWidget *InstructorPage::buildHowItWorks()
{
    QStringList steps;
    for (const QString &step :
         { tr("Save the assignment and send the file to your students: by e-mail, on a USB "
              "stick or in a shared folder."),
           tr("Each student opens it in Quorb Trainer and takes it under their own name, with "
              "exactly these settings."),
           tr("When they finish, their trainer writes a result file, which they send back to "
              "you."),
           tr("Import the result files on the class page: it shows your class at a glance and "
              "saves a report as PDF.") })
        steps << QStringLiteral("<li>%1</li>").arg(step.toHtmlEscaped());
    auto *howLabel = new QLabel(
            QStringLiteral("<ol style=\"margin-left: 0\">%1</ol>").arg(steps.join(QString())));
    howLabel->setObjectName("instructorHowItWorks");
    howLabel->setWordWrap(true);
    // Rich text is forced rather than detected, so the <ol> list always renders as a list.
    howLabel->setTextFormat(Qt::RichText);
    auto *how = new QGroupBox(tr("How it works"));
    auto *howLayout = new QVBoxLayout(how);
    howLayout->addWidget(howLabel);
    return how;
}

QLayout *InstructorPage::buildButtons()
{
    m_save = new QPushButton(tr("&Save assignment…"));
    m_save->setObjectName("instructorSave");
    // Save is the page's default button, and Return and Enter are both bound to it below. The
    // keypad's Enter is a different key from Return, so each gets its own shortcut.
    m_save->setDefault(true);
    auto *back = new QPushButton(tr("&Back"));
    back->setObjectName("instructorBack");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(m_save);
    connect(m_save, &QPushButton::clicked, this, &InstructorPage::save);
    // Back only emits closed; the form keeps its contents.
    connect(back, &QPushButton::clicked, this, &InstructorPage::closed);
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, m_save, &QPushButton::click);
    return buttons;
}

void InstructorPage::limitScopeChanged()
{
    const int scope = m_limitScope->currentIndex();
    // Without the blocker, setRange could clamp the old scope's value and emit valueChanged. The
    // constructor's lambda would then store that clamped value into the new scope's memory before
    // setValue reads it, losing the remembered limit. Blocking also keeps describe to the single
    // call at the end.
    const QSignalBlocker quiet(m_limit);
    if (scope == WholeExam) {
        m_limit->setRange(1, maxExamMinutes);
        m_limit->setValue(m_examMinutes);
        m_limit->setSuffix(tr(" min"));
        m_limit->setAccessibleName(tr("Minutes for the whole exam"));
    } else {
        m_limit->setRange(1, maxSecondsPerQuestion);
        m_limit->setValue(m_secondsPerQuestion);
        m_limit->setSuffix(tr(" s"));
        m_limit->setAccessibleName(tr("Seconds per question"));
    }
    // With no limit the box still shows the per-question range and value, but disabled;
    // assignment() writes 0 seconds in that case.
    m_limit->setEnabled(scope != NoLimit);
    describe();
}

void InstructorPage::fillAptitudeExam()
{
    // setText fires textChanged, which refreshes the summary, but not textEdited, so the old title
    // problem is hidden here explicitly.
    m_title->setText(tr("Aptitude-test exam"));
    m_titleProblem->hide();
    // findData looks the kind up by its int data. Changing it refreshes the summary and rewords
    // the levels; the level and the pass mark are left as they are.
    m_kind->setCurrentIndex(m_kind->findData(int(aptitudeKind)));
    m_length->setValue(aptitudeLength);
    // The minutes are stored before the scope changes so limitScopeChanged loads them into the
    // spin box. The explicit call is needed because setCurrentIndex emits nothing when the scope
    // is already WholeExam.
    m_examMinutes = aptitudeMinutes;
    m_limitScope->setCurrentIndex(WholeExam);
    limitScopeChanged();
    // The announcement reads m_summary after limitScopeChanged has rewritten it, so it speaks the
    // new summary.
    accessibility::announce(m_summary,
                            tr("The form is filled with the aptitude-test exam.") + u' '
                                    + m_summary->text());
}

void InstructorPage::fillSpatialExam()
{
    const AptitudeExam exam = AptitudeExam::spatialApperception();
    m_title->setText(tr("Spatial-apperception exam"));
    m_titleProblem->hide();
    m_kind->setCurrentIndex(m_kind->findData(int(exam.kind)));
    m_length->setValue(exam.items);
    // Integer division rounds down to whole minutes; for example, 630 s would give 10 min.
    m_examMinutes = exam.totalSeconds / 60;
    m_limitScope->setCurrentIndex(WholeExam);
    limitScopeChanged();
    accessibility::announce(m_summary,
                            tr("The form is filled with the spatial-apperception exam.") + u' '
                                    + m_summary->text());
}

void InstructorPage::fillComprehensionExam()
{
    const AptitudeExam exam = AptitudeExam::instrumentComprehension();
    m_title->setText(tr("Instrument-comprehension exam"));
    m_titleProblem->hide();
    m_kind->setCurrentIndex(m_kind->findData(int(exam.kind)));
    m_length->setValue(exam.items);
    m_examMinutes = exam.totalSeconds / 60;
    // The exam's parts are remembered so that partsInForm can split the summary and the saved
    // assignment into the exam's parts.
    m_parts = exam;
    m_limitScope->setCurrentIndex(WholeExam);
    limitScopeChanged();
    accessibility::announce(m_summary,
                            tr("The form is filled with the instrument-comprehension exam.") + u' '
                                    + m_summary->text());
}

// The parts apply only while the kind and the length still equal the remembered exam's. For
// example, with the comprehension exam's 60 questions, changing the length to 59 drops the parts
// and the form describes a single kind. Going back to 60 restores them, because m_parts is kept.
QList<ExamPart> InstructorPage::partsInForm() const
{
    // The parts hold while the kind and the length are the exam's.
    if (m_parts && m_kind->currentData().toInt() == int(m_parts->kind)
        && m_length->value() == m_parts->items)
        return m_parts->parts;
    return {};
}

void InstructorPage::describe()
{
    // The switch has no default, so a kind not listed here leaves the previous explanation in
    // place.
    switch (QuestionKind(m_kind->currentData().toInt())) {
    case QuestionKind::OutsideView:
        m_kindText->setText(tr("The aircraft seen from outside: the student picks its pitch and "
                               "its bank."));
        break;
    case QuestionKind::ReadInstrument:
        m_kindText->setText(tr("The attitude indicator alone: the student picks the pitch and "
                               "the bank it shows."));
        break;
    case QuestionKind::InstrumentsToView:
        m_kindText->setText(tr("The instruments: the student picks, among several outside "
                               "views, the one they show."));
        break;
    case QuestionKind::ViewToInstrument:
        m_kindText->setText(tr("The aircraft seen from outside: the student picks, among "
                               "several attitude indicators, the one that shows it."));
        break;
    case QuestionKind::SeatView:
        m_kindText->setText(tr("The view from the pilot's seat: the student picks its pitch and "
                               "its bank from the horizon through the windscreen."));
        break;
    case QuestionKind::SeatToInstrument:
        m_kindText->setText(tr("The view from the pilot's seat: the student picks, among "
                               "several attitude indicators, the one that shows it."));
        break;
    case QuestionKind::InstrumentToSeat:
        m_kindText->setText(tr("The attitude indicator: the student picks, among several views "
                               "from the pilot's seat, the one it shows."));
        break;
    case QuestionKind::SeatToView:
        m_kindText->setText(tr("The view from the pilot's seat over a coast, the sea to the north: "
                               "the student picks, among five outside views, the one that shows "
                               "the aircraft's attitude and heading."));
        break;
    case QuestionKind::PartialPanel:
        m_kindText->setText(tr("The six instruments with the attitude indicator covered: the "
                               "student picks the pitch and the bank the other five show."));
        break;
    case QuestionKind::OddInstrument:
        m_kindText->setText(tr("The six instruments, one of them failed: the student picks the "
                               "one the others contradict."));
        break;
    case QuestionKind::PanelToView:
        m_kindText->setText(tr("The six instruments: the student picks, among five outside "
                               "views, the one that shows the aircraft's attitude and heading."));
        break;
    case QuestionKind::TwoInstrumentsToView:
        m_kindText->setText(tr("The attitude and heading indicators: the student picks, among "
                               "five outside views, the one they show."));
        break;
    }
    const int length = m_length->value();
    QStringList lines;
    const QString title = m_title->text().trimmed();
    const QString instructor = m_instructor->text().trimmed();
    // A title gives a line with or without the instructor's name; a name without a title gives no
    // line.
    if (!title.isEmpty() && !instructor.isEmpty())
        lines << tr("“%1”, set by %2.").arg(title, instructor);
    else if (!title.isEmpty())
        lines << tr("“%1”.").arg(title);
    const QList<ExamPart> parts = partsInForm();
    if (parts.isEmpty()) {
        lines << tr("%n question(s) of the kind “%1”, level %2.", nullptr, length)
                         .arg(m_kind->currentText())
                         .arg(m_level->currentData().toInt());
    } else {
        // In their order: "first 30 of the kind …, then 30 of the kind …".
        QStringList each;
        // The first part is worded "first" and each later one "then". For example, two parts of 30
        // give "first 30 of the kind “A”, then 30 of the kind “B”".
        for (const ExamPart &part : parts)
            each << (each.isEmpty() ? tr("first %n of the kind “%1”", nullptr, part.items)
                                    : tr("then %n of the kind “%1”", nullptr, part.items))
                            .arg(nameOf(part.kind));
        lines << tr("%n question(s) at level %1: %2.", nullptr, length)
                         .arg(m_level->currentData().toInt())
                         .arg(each.join(QStringLiteral(", ")));
    }
    // The number shown is the spin box's value, whose unit follows the scope: seconds per question
    // or minutes for the whole exam.
    switch (m_limitScope->currentIndex()) {
    case NoLimit:
        lines << tr("No time limit.");
        break;
    case PerQuestion:
        lines << tr("%n second(s) for each question; a question not answered in time counts "
                    "as wrong.",
                    nullptr, m_limit->value());
        break;
    case WholeExam:
        lines << tr("%n minute(s) for the whole exam; the questions not answered in time count "
                    "as wrong.",
                    nullptr, m_limit->value());
        break;
    }
    const int pass = m_pass->value();
    // Passed: right on both axes in at least the pass mark of the questions.
    const int needed = (pass * length + 99) / 100;
    if (needed == 0)
        lines << tr("Passed whatever the answers: the pass mark is 0 %.");
    else
        lines << tr("Passed with at least %1 of the %n question(s) right on both axes.", nullptr,
                    length)
                         .arg(needed);
    lines << takingLines();
    // Lines are joined by a blank line, so each shows as its own paragraph in the word-wrapped
    // label.
    m_summary->setText(lines.join(u"\n\n"));
}

std::optional<QString> InstructorPage::checkedTitle()
{
    // A title follows the rules of a name, but may be longer.
    const NameCheck check = checkStudentName(m_title->text());
    QString problem;
    if (check.problem == NameProblem::Empty)
        problem = tr("Give the assignment a title: your students see it, and so does the class "
                     "page.");
    else if (check.problem == NameProblem::ControlCharacters)
        problem = tr("A title cannot hold control characters, such as a tab or a line break.");
    else if (characterCount(check.name) > maxTitleLength)
        problem = tr("A title has at most %1 characters; this one has %2.")
                          .arg(maxTitleLength)
                          .arg(characterCount(check.name));
    // A problem shows under the field and becomes its accessible description; std::nullopt tells
    // assignment() to stop.
    if (!problem.isEmpty()) {
        showProblem(m_titleProblem, m_title, problem);
        return std::nullopt;
    }
    m_titleProblem->hide();
    return check.name;
}

std::optional<QString> InstructorPage::checkedInstructor()
{
    const NameCheck check = checkStudentName(m_instructor->text());
    // Any problem of the name check rejects the name. Empty gets its own wording for an
    // instructor, and the others use the check's own message.
    if (!check.ok()) {
        showProblem(m_instructorProblem, m_instructor,
                    check.problem == NameProblem::Empty
                            ? tr("Give your name: your students see who set the work.")
                            : check.message());
        return std::nullopt;
    }
    m_instructorProblem->hide();
    return check.name;
}

void InstructorPage::showProblem(QLabel *problem, QWidget *field, const QString &message)
{
    // The prefix is the warning sign and a space, two UTF-16 units, which assignment() strips with
    // mid(2) before announcing the message.
    problem->setText(QStringLiteral("⚠ ") + message);
    problem->show();
    // The message also becomes the field's accessible description, read when the field gets focus;
    // assignment() clears it once both fields pass.
    field->setAccessibleDescription(message);
}

std::optional<Assignment> InstructorPage::assignment()
{
    // Both checks run before either result is tested, so both problem labels can show at once.
    // Focus then goes to the title if it failed, else to the name.
    const auto title = checkedTitle();
    const auto instructor = checkedInstructor();
    if (!title || !instructor) {
        QLineEdit *first = !title ? m_title : m_instructor;
        first->setFocus();
        first->selectAll();
        accessibility::announce(m_summary,
                                (!title ? m_titleProblem : m_instructorProblem)->text().mid(2));
        return std::nullopt;
    }
    m_title->setAccessibleDescription(QString());
    m_instructor->setAccessibleDescription(QString());
    Assignment set;
    // A new id and seed on every call make each save a distinct file with new questions, even when
    // nothing in the form changed.
    set.id = newFileId();
    set.seed = newSeed();
    set.title = *title;
    set.instructor = *instructor;
    set.kind = QuestionKind(m_kind->currentData().toInt());
    set.level = m_level->currentData().toInt();
    set.length = m_length->value();
    // This is empty unless the form still matches the ready-made exam whose parts were remembered.
    set.parts = partsInForm();
    // With no limit, only the seconds are set to 0 and timeLimitScope keeps the default Assignment
    // gives it.
    switch (m_limitScope->currentIndex()) {
    case NoLimit:
        set.timeLimitSeconds = 0;
        break;
    case PerQuestion:
        set.timeLimitSeconds = m_limit->value();
        set.timeLimitScope = TimeLimitScope::PerQuestion;
        break;
    case WholeExam:
        // The spin box holds minutes in this scope; for example, 18 min is stored as 1080 s.
        set.timeLimitSeconds = m_limit->value() * 60;
        set.timeLimitScope = TimeLimitScope::WholeExam;
        break;
    }
    set.passPercent = m_pass->value();
    set.mode = WorkMode(m_mode->currentData().toInt());
    set.goalMillis = qRound64(m_goal->value() * 1000);
    set.oneSetForAll = m_oneSet->isChecked();
    set.scoreShown = m_scoreShown->isChecked();
    return set;
}

void InstructorPage::save()
{
    const std::optional<Assignment> set = assignment();
    if (!set)
        return;
    // The suggested path is in the folder of the last successful save, named from the checked
    // title through fileNameOf.
    const QString path = askSavePath(
            this, tr("Save the assignment"), QDir(m_folder).filePath(fileNameOf(set->title)),
            tr("Quorb assignments (*.%1)").arg(QLatin1StringView(assignmentSuffix)),
            QLatin1StringView(assignmentSuffix));
    // An empty path means the dialog was cancelled; nothing is written and no status changes.
    if (path.isEmpty())
        return;
    QString error;
    // On failure the error is shown as a failed status, and the folder, the remembered name and
    // the saved signal are all left untouched.
    if (!ClassFiles::write(path, *set, &error)) {
        showStatus(error, true);
        return;
    }
    // Only a successful write updates the folder for the next save and remembers the instructor's
    // name for the next session.
    m_folder = QFileInfo(path).absolutePath();
    QSettings().setValue(instructorKey, set->instructor);
    showStatus(tr("The assignment “%1” is saved as %2. Send this file to your students; the "
                  "result each of them sends back goes to the class page.")
                       .arg(set->title, QDir::toNativeSeparators(path)),
               false);
    // saved carries the path just written and is emitted only after a successful write.
    emit saved(path);
}

void InstructorPage::showStatus(const QString &text, bool failed)
{
    // The failed flag decides how showStatusIn presents the text in the status line.
    showStatusIn(m_status, text, failed);
}

void InstructorPage::focusFirstField()
{
    // The title is the first field of the form.
    m_title->setFocus();
}

} // namespace trainer

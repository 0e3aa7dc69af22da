// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "StartPage.h"
#include "Mastery.h"
#include "OpenListKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace trainer {

namespace {

// Builds the page where a student sets up a session of their own, and turns its controls into an
// Options value. The constructor builds the rows, restores the choices last saved in QSettings,
// then wires examOnly, which enables, disables and forces controls so that each mode keeps to what
// it allows. start saves every choice, takes a snapshot of options() for started() and emits
// startRequested. The recording flag and the fluency goal leave the page as soon as they change.
// Combo indices are the saved values, so item order, enums and lengths must stay in step.
constexpr int defaultTimeLimit = 10;
constexpr int maxTimeLimit = 120;
// Lengths in the length combo's order. The 0 entry is the open-ended session and must stay last,
// because examOnly disables the item at the last index for exams and options() copies the chosen
// entry straight into Options.length.
const QList<int> lengths{ 10, 20, 50, 0 };
// Unlike the options/ keys, which start() writes, this one is written each time the box is
// toggled, and it defaults to on when nothing is stored.
const QString recordingKey = QStringLiteral("recording");
// The options as last chosen, kept between runs.
const QString modeKey = QStringLiteral("options/mode");
const QString lengthKey = QStringLiteral("options/length");
const QString orderKey = QStringLiteral("options/order");
const QString timeLimitOnKey = QStringLiteral("options/timeLimitOn");
const QString timeLimitKey = QStringLiteral("options/timeLimit");
const QString kindKey = QStringLiteral("options/kind");
const QString levelKey = QStringLiteral("options/level");
const QString picturesKey = QStringLiteral("options/pictures");
const QString examItemsKey = QStringLiteral("options/examItems");
const QString examMinutesKey = QStringLiteral("options/examMinutes");

// The modes offered, in the combo's order.
enum ModeChoice { PracticeChoice, ExamChoice, AptitudeChoice, SpatialChoice, ComprehensionChoice };
// Indices of the pictures combo's two items, compared against its current index and set by
// examOnly.
enum PictureChoice { FreshScenes, ClassicPictures };

} // namespace

// The form's three groups of rows come first because restoreSettings and examOnly reach into their
// widgets. The title is shown at 1.3 times the page font, so 10 pt becomes 13 pt.
StartPage::StartPage(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout;
    addWhatRows(form);
    addHowRows(form);
    addKeepingRows(form);
    // Hidden until showStoreStatus gives it a non-empty error.
    m_storeStatus = new QLabel;
    m_storeStatus->setObjectName("storeStatus");
    m_storeStatus->setWordWrap(true);
    m_storeStatus->hide();

    QLayout *buttons = buildButtons();
    auto *title = new QLabel(tr("A session of your own: exams, free practice, the nine classic "
                                "pictures."));
    title->setWordWrap(true);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(m_storeStatus);
    layout->addStretch();
    layout->addLayout(buttons);

    // Restoring comes before the connections, so that setting the saved mode, pictures and
    // time-limit box does not run examOnly against half-restored controls. examOnly then runs once
    // by hand to bring the enabled states and forced choices in line with what was restored.
    restoreSettings();
    connect(m_mode, &QComboBox::currentIndexChanged, this, &StartPage::examOnly);
    connect(m_pictures, &QComboBox::currentIndexChanged, this, &StartPage::examOnly);
    connect(m_timeLimitOn, &QCheckBox::toggled, this, &StartPage::examOnly);
    examOnly();
    // A long item is cut short in its box, and read whole in the open list: the page fits
    // a small screen at a large scale.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(24);
    }
    openListsKeepEnter(this);
    // An empty folder makes the label name the working folder as it is now, while pictureFolder()
    // stays empty.
    setPictureFolder(QString());
}

// What is asked: the mode, the kind of question, the pictures and their level.
void StartPage::addWhatRows(QFormLayout *form)
{
    m_mode = new QComboBox;
    m_mode->setObjectName("mode");
    m_mode->addItem(tr("Practice: feedback after every answer"));
    m_mode->addItem(tr("Exam: feedback only at the end"));
    m_mode->addItem(tr("Aptitude-test exam: instruments to view against the clock"));
    m_mode->addItem(tr("Spatial-apperception exam: 25 views from the seat to outside views in "
                       "10 minutes"));
    m_mode->addItem(tr("Instrument-comprehension exam: 60 items in 18 minutes, two instruments "
                       "and then six to outside views"));
    form->addRow(tr("&Mode:"), m_mode);

    m_kind = new QComboBox;
    m_kind->setObjectName("kind");
    // Each kind carries its enum value as item data, which examOnly finds with findData and
    // options() reads back; the saved setting, though, is the index.
    for (QuestionKind kind : questionKinds)
        m_kind->addItem(nameOf(kind), int(kind));
    form->addRow(tr("Kind of &question:"), m_kind);

    m_pictures = new QComboBox;
    m_pictures->setObjectName("pictures");
    m_pictures->addItem(tr("Drawn afresh for every question"));
    m_pictures->addItem(tr("The nine classic pictures, from their folder"));
    m_level = new QSpinBox;
    m_level->setObjectName("level");
    // The level runs over levelCount values from firstLevel; were firstLevel 1 and levelCount 4,
    // the box would offer 1 to 4.
    m_level->setRange(firstLevel, firstLevel + levelCount - 1);
    m_level->setPrefix(tr("level "));
    m_level->setAccessibleName(tr("Level"));
    auto *picturesRow = new QHBoxLayout;
    picturesRow->addWidget(m_pictures, 1);
    picturesRow->addWidget(m_level);
    form->addRow(tr("&Pictures:"), picturesRow);
    // A row of several controls: its label's access key goes to the first of them.
    if (auto *label = qobject_cast<QLabel *>(form->labelForField(picturesRow)))
        label->setBuddy(m_pictures);
}

// How it is asked: the aptitude test's items and minutes, the length, the order, the seed,
// the time limit.
void StartPage::addHowRows(QFormLayout *form)
{
    auto *examRow = new QHBoxLayout;
    m_examItems = new QSpinBox;
    m_examItems->setObjectName("examItems");
    // The default items and minutes come from a default-built AptitudeExam. Minutes are whole, so
    // a totalSeconds of 600 shows as 10, and the upper bound drops any part minute of
    // examSecondsAtMost.
    m_examItems->setRange(examItemsAtLeast, examItemsAtMost);
    m_examItems->setValue(AptitudeExam().items);
    m_examItems->setSuffix(tr(" items"));
    m_examItems->setAccessibleName(tr("Items of the aptitude-test exam"));
    m_examMinutes = new QSpinBox;
    m_examMinutes->setObjectName("examMinutes");
    m_examMinutes->setRange(1, examSecondsAtMost / 60);
    m_examMinutes->setValue(AptitudeExam().totalSeconds / 60);
    m_examMinutes->setSuffix(tr(" min in all"));
    m_examMinutes->setAccessibleName(tr("Minutes for the whole aptitude-test exam"));
    examRow->addWidget(m_examItems);
    examRow->addWidget(m_examMinutes);
    examRow->addStretch();
    // The two aptitude spin boxes sit in one widget so that examOnly can enable or disable them
    // together.
    m_examRow = new QWidget;
    m_examRow->setLayout(examRow);
    form->addRow(tr("Aptitude test:"), m_examRow);

    m_length = new QComboBox;
    m_length->setObjectName("length");
    for (int length : lengths)
        m_length->addItem(length ? tr("%n questions", nullptr, length) : tr("Open-ended"));
    form->addRow(tr("&Length:"), m_length);

    m_order = new QComboBox;
    m_order->setObjectName("order");
    // The item data carries the Order value, which options() converts back; the saved setting is
    // the index.
    m_order->addItem(tr("A new order each session"), int(Order::Fresh));
    m_order->addItem(tr("The quiz's fixed order"), int(Order::Fixed));
    m_order->addItem(tr("Adaptive: missed and slow attitudes come back sooner"),
                     int(Order::Adaptive));
    form->addRow(tr("&Order:"), m_order);

    m_seed = new QLineEdit;
    m_seed->setObjectName("seed");
    // Only digits from 0 to the largest int pass, so toUInt in options() gets a value in the same
    // range as a drawn seed. An empty field means a new seed.
    m_seed->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), m_seed));
    m_seed->setPlaceholderText(tr("new each session"));
    form->addRow(tr("Replay s&eed:"), m_seed);

    auto *limitRow = new QHBoxLayout;
    m_timeLimitOn = new QCheckBox(tr("&Time limit per question"));
    m_timeLimitOn->setObjectName("timeLimitOn");
    m_timeLimit = new QSpinBox;
    m_timeLimit->setObjectName("timeLimit");
    m_timeLimit->setRange(1, maxTimeLimit);
    m_timeLimit->setValue(defaultTimeLimit);
    m_timeLimit->setSuffix(tr(" s"));
    m_timeLimit->setAccessibleName(tr("Seconds per question"));
    limitRow->addWidget(m_timeLimitOn);
    limitRow->addWidget(m_timeLimit);
    limitRow->addStretch();
    form->addRow(tr("Exam:"), limitRow);

    // The path's goal: a first-day student may set it looser than the usual 3 s.
    m_fluencyGoal = new QDoubleSpinBox;
    m_fluencyGoal->setObjectName("fluencyGoal");
    // The box shows seconds, while the range bounds and the signal are in milliseconds; a bound of
    // 1500 ms shows as 1.5 s.
    m_fluencyGoal->setRange(fluencyGoalAtLeast / 1000.0, fluencyGoalAtMost / 1000.0);
    m_fluencyGoal->setDecimals(1);
    m_fluencyGoal->setSingleStep(0.5);
    // Starts at MasteryRules' default target until setFluencyGoal puts in the path's value.
    m_fluencyGoal->setValue(MasteryRules{}.targetMillis / 1000.0);
    m_fluencyGoal->setSuffix(tr(" s"));
    m_fluencyGoal->setToolTip(tr("On the path an attitude is learnt when it is read right within "
                                 "this time, three times in a row."));
    form->addRow(tr("Path's &goal per answer:"), m_fluencyGoal);
    // Emitted only when editing ends, not at each step. A goal of 2.5 s is sent as 2500 ms,
    // rounded to the nearest millisecond.
    connect(m_fluencyGoal, &QDoubleSpinBox::editingFinished, this,
            [this] { emit fluencyGoalChosen(qRound64(m_fluencyGoal->value() * 1000)); });
}

void StartPage::setFluencyGoal(qint64 millis)
{
    // setValue does not emit editingFinished, so showing the path's goal sends nothing back. The
    // box keeps one decimal, so 2500 ms shows as 2.5.
    m_fluencyGoal->setValue(millis / 1000.0);
}

// Where the classic pictures come from, and whether the answers are kept.
void StartPage::addKeepingRows(QFormLayout *form)
{
    auto *folderRow = new QHBoxLayout;
    m_folderLabel = new QLabel;
    m_folderLabel->setObjectName("folder");
    m_folderLabel->setWordWrap(true);
    auto *chooseFolder = new QPushButton(tr("&Choose…"));
    chooseFolder->setAccessibleName(tr("Choose the pictures' folder"));
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(chooseFolder);
    form->addRow(tr("Classic pictures' folder:"), folderRow);

    m_recording = new QCheckBox(tr("&Keep a history of my answers"));
    m_recording->setObjectName("recording");
    // On when nothing is stored.
    m_recording->setChecked(QSettings().value(recordingKey, true).toBool());
    // No label text: the checkbox carries its own.
    form->addRow(QString(), m_recording);

    connect(chooseFolder, &QPushButton::clicked, this, &StartPage::chooseFolder);
    // Saved at each toggle, so the choice holds even if no session is started.
    connect(m_recording, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(recordingKey, on); });
}

QLayout *StartPage::buildButtons()
{
    // m_start is kept for focusStart and for the Enter shortcuts below.
    m_start = new QPushButton(tr("&Start"));
    m_start->setObjectName("start");
    m_start->setDefault(true);
    auto *statistics = new QPushButton(tr("St&atistics"));
    auto *back = new QPushButton(tr("&Back to the path"));
    back->setObjectName("backToPath");
    // Back and Statistics do nothing on this page but emit their signals.
    connect(back, &QPushButton::clicked, this, &StartPage::backRequested);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(statistics);
    buttons->addWidget(m_start);

    connect(statistics, &QPushButton::clicked, this, &StartPage::statisticsRequested);
    connect(m_start, &QPushButton::clicked, this, &StartPage::start);
    // Enter starts, wherever the focus is on the page.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) })
        connect(new QShortcut(key, this), &QShortcut::activated, m_start, &QPushButton::click);
    return buttons;
}

// The options as they were left, each within what the page offers now.
void StartPage::restoreSettings()
{
    const QSettings settings;
    // A saved index outside the combo's items, or a value that is not a number, falls back to the
    // first item; a stored mode of 7 with five modes restores Practice.
    const auto index = [&settings](const QString &key, const QComboBox *box) {
        const int value = settings.value(key, 0).toInt();
        return value >= 0 && value < box->count() ? value : 0;
    };
    m_mode->setCurrentIndex(index(modeKey, m_mode));
    m_length->setCurrentIndex(index(lengthKey, m_length));
    m_order->setCurrentIndex(index(orderKey, m_order));
    m_timeLimitOn->setChecked(settings.value(timeLimitOnKey, false).toBool());
    // A stored 500 comes back as 120, and a stored 0 as 1.
    m_timeLimit->setValue(
            std::clamp(settings.value(timeLimitKey, defaultTimeLimit).toInt(), 1, maxTimeLimit));
    m_kind->setCurrentIndex(index(kindKey, m_kind));
    m_pictures->setCurrentIndex(index(picturesKey, m_pictures));
    // Level, items and minutes are not checked here: QSpinBox::setValue bounds them to each box's
    // range.
    m_level->setValue(settings.value(levelKey, firstLevel).toInt());
    m_examItems->setValue(settings.value(examItemsKey, AptitudeExam().items).toInt());
    m_examMinutes->setValue(
            settings.value(examMinutesKey, AptitudeExam().totalSeconds / 60).toInt());
}

// Runs on each change of mode, pictures or the time-limit box, and once from the constructor.
// Per-question limits belong to the plain exam only. The three fixed formats disable the length
// and force their kind and fresh scenes, and only the aptitude test opens its own items and
// minutes. Classic pictures force the outside-view kind and leave the level unused.
void StartPage::examOnly()
{
    const bool aptitude = m_mode->currentIndex() == AptitudeChoice;
    // The spatial-apperception and instrument-comprehension formats keep their own kinds,
    // lengths and clocks.
    const bool spatial = m_mode->currentIndex() == SpatialChoice
            || m_mode->currentIndex() == ComprehensionChoice;
    const bool exam = m_mode->currentIndex() == ExamChoice;
    const bool classic = m_pictures->currentIndex() == ClassicPictures;
    m_timeLimitOn->setEnabled(exam);
    m_timeLimit->setEnabled(exam && m_timeLimitOn->isChecked());
    m_examRow->setEnabled(aptitude);
    m_length->setEnabled(!aptitude && !spatial);
    // Changing the pictures combo here emits currentIndexChanged, which runs examOnly again from
    // inside this call.
    if (spatial) {
        const AptitudeExam format = m_mode->currentIndex() == SpatialChoice
                ? AptitudeExam::spatialApperception()
                : AptitudeExam::instrumentComprehension();
        m_kind->setCurrentIndex(m_kind->findData(int(format.kind)));
        m_pictures->setCurrentIndex(FreshScenes);
    }
    // The aptitude test poses instruments to view; the classic pictures are outside views.
    if (aptitude) {
        m_kind->setCurrentIndex(m_kind->findData(int(QuestionKind::InstrumentsToView)));
        m_pictures->setCurrentIndex(FreshScenes);
    }
    if (classic)
        m_kind->setCurrentIndex(m_kind->findData(int(QuestionKind::OutsideView)));
    m_kind->setEnabled(!aptitude && !spatial && !classic);
    m_pictures->setEnabled(!aptitude && !spatial);
    m_level->setEnabled(!classic);
    // An exam has a fixed number of questions.
    auto *model = qobject_cast<QStandardItemModel *>(m_length->model());
    if (QStandardItem *open = model ? model->item(int(lengths.size()) - 1) : nullptr)
        open->setEnabled(!exam);
    // If the open-ended length was chosen when switching to the exam, the choice moves to index 1,
    // which is 20 questions.
    if (exam && lengths[m_length->currentIndex()] == 0)
        m_length->setCurrentIndex(1);
}

void StartPage::start()
{
    QSettings settings;
    // Each choice is saved as the index or value on show, which restoreSettings reads back on the
    // next run.
    settings.setValue(modeKey, m_mode->currentIndex());
    settings.setValue(lengthKey, m_length->currentIndex());
    settings.setValue(orderKey, m_order->currentIndex());
    settings.setValue(timeLimitOnKey, m_timeLimitOn->isChecked());
    settings.setValue(timeLimitKey, m_timeLimit->value());
    settings.setValue(kindKey, m_kind->currentIndex());
    settings.setValue(picturesKey, m_pictures->currentIndex());
    settings.setValue(levelKey, m_level->value());
    settings.setValue(examItemsKey, m_examItems->value());
    settings.setValue(examMinutesKey, m_examMinutes->value());
    // options() must run before the seed field is cleared, or a typed seed would be lost. Without
    // one, a seed is drawn here once and kept in m_options, so started() reports the seed the
    // session really used.
    m_options = options();
    // A replay seed serves the one session it was entered for.
    m_seed->clear();
    emit startRequested();
}

Options StartPage::options() const
{
    Options options;
    const int mode = m_mode->currentIndex();
    // Only the first mode is practice; the plain exam and all three test formats run as
    // Mode::Exam.
    options.mode = mode == PracticeChoice ? Mode::Practice : Mode::Exam;
    options.length = lengths[m_length->currentIndex()];
    options.order = Order(m_order->currentData().toInt());
    // A plain exam with the box ticked at 15 gives 15 s per question; any other mode, or the box
    // unticked, gives 0.
    options.secondsPerQuestion =
            mode == ExamChoice && m_timeLimitOn->isChecked() ? m_timeLimit->value() : 0;
    options.kind = m_kind->currentData().toInt();
    options.level = m_level->value();
    options.classicPictures = m_pictures->currentIndex() == ClassicPictures;
    // The test formats override kind, length and whole-exam time. The aptitude test builds its
    // format from the boxes, so 40 items and 10 minutes call aptitudeExam(40, 600).
    if (mode == AptitudeChoice || mode == SpatialChoice || mode == ComprehensionChoice) {
        const AptitudeExam exam = mode == SpatialChoice ? AptitudeExam::spatialApperception()
                : mode == ComprehensionChoice
                ? AptitudeExam::instrumentComprehension()
                : aptitudeExam(m_examItems->value(), m_examMinutes->value() * 60);
        options.kind = int(exam.kind);
        options.length = exam.items;
        options.secondsInAll = exam.totalSeconds;
        options.parts = exam.parts;
    }
    // Seeds stay within what the replay field takes.
    options.seed = m_seed->text().isEmpty()
            ? quint32(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()))
            : m_seed->text().toUInt();
    return options;
}

bool StartPage::recording() const
{
    // Unticked, or ticked but disabled by showStoreStatus because the store is not available: both
    // mean no recording.
    return m_recording->isChecked() && m_recording->isEnabled();
}

void StartPage::setPictureFolder(const QString &folder)
{
    // m_folder stays empty when given empty, while the label spells out the working folder of the
    // moment.
    m_folder = folder;
    m_folderLabel->setText(folder.isEmpty()
                                   ? tr("the folder the trainer was started in (%1)")
                                             .arg(QDir::toNativeSeparators(QDir::currentPath()))
                                   : QDir::toNativeSeparators(folder));
}

void StartPage::chooseFolder()
{
    // The dialog opens at the chosen folder, or at the working folder when none is set. A
    // cancelled dialog returns an empty string, which leaves the folder as it was.
    const QString folder =
            QFileDialog::getExistingDirectory(this, tr("The folder of the pictures"),
                                              m_folder.isEmpty() ? QDir::currentPath() : m_folder);
    if (!folder.isEmpty())
        setPictureFolder(folder);
}

void StartPage::showStoreStatus(const QString &error, bool available)
{
    // An empty error hides the label; the checkbox is enabled only when the store is available.
    m_storeStatus->setText(error);
    m_storeStatus->setVisible(!error.isEmpty());
    m_recording->setEnabled(available);
}

void StartPage::focusStart()
{
    m_start->setFocus();
}

} // namespace trainer

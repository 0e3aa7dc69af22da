// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TrainerWindow.h"
#include "Accessibility.h"

#include "Application.h"
#include "Cues.h"
#include "PictureFrame.h"
#include "StatisticsView.h"
#include "Store.h"
#include "TBitmap.h"
#include "TImage.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace trainer {

using attitudes::Attitude;
using attitudes::Axis;
using attitudes::Bank;
using attitudes::Pitch;

namespace {

// Colours that read on the window's background; the verdict says it in words as well.
constexpr QRgb rightColour = 0xff1b7d2c;
constexpr QRgb wrongColour = 0xffb3261e;
// Ticks every 100 ms match the tenths of a second that the countdown shows.
constexpr int tickMillis = 100;
constexpr int defaultTimeLimit = 10;
// This is the top of the spin box's range of 1 to 120 seconds.
constexpr int maxTimeLimit = 120;
// 0 stands for open-ended. It must stay last, because examOnly disables the last item, and the
// combo box's indices index this list.
const QList<int> lengths{ 10, 20, 50, 0 };
// The QSettings key that remembers the recording box between runs. It is checked by default.
const QString recordingKey = QStringLiteral("recording");

QString capitalised(QString text)
{
    // Only the first character changes, and an empty text is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString seconds(qint64 millis)
{
    // One decimal in the user's locale. For example, 1234 ms is shown as 1.2 s.
    return TrainerWindow::tr("%1 s").arg(QLocale().toString(millis / 1000.0, 'f', 1));
}

// A countdown rounds up: it shows 0.0 only when the time is up.
QString secondsLeft(qint64 millis)
{
    // The time is rounded up to the next tenth. For example, 1234 ms becomes 1300 and shows 1.3 s,
    // and 1 ms shows 0.1 s, so 0.0 appears only at 0.
    return seconds((millis + 99) / 100 * 100);
}

void setVerdict(QLabel *label, const QString &text, bool right)
{
    label->setText(text);
    QPalette palette = label->palette();
    // Only the text colour changes. The words themselves already say right or wrong.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(right ? rightColour : wrongColour));
    label->setPalette(palette);
}

} // namespace

TrainerWindow::TrainerWindow(Store *store, Clock clock, QWidget *parent)
    : QWidget(parent), m_store(store), m_clock(std::move(clock))
{
    platform::installAccessibility();
    setWindowTitle(tr("Quorb Trainer"));
    m_pages = new QStackedWidget(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    // The four pages live in one stack, and only one is shown at a time.
    m_pages->addWidget(m_startPage = makeStartPage());
    m_pages->addWidget(m_questionPage = makeQuestionPage());
    m_pages->addWidget(m_summaryPage = makeSummaryPage());
    m_statistics = new StatisticsView(m_store, this);
    m_pages->addWidget(m_statistics);
    connect(m_statistics, &StatisticsView::closed, this,
            [this] { m_pages->setCurrentWidget(m_session ? m_summaryPage : m_startPage); });
    connect(m_statistics, &StatisticsView::storeFailed, this, &TrainerWindow::reportStoreError);

    m_timer = new QTimer(this);
    m_timer->setInterval(tickMillis);
    connect(m_timer, &QTimer::timeout, this, &TrainerWindow::tick);
    // At construction the window is not visible yet. Only the status label is filled, and the
    // message box waits for a later report.
    reportStoreError();
}

TrainerWindow::~TrainerWindow() = default;

QWidget *TrainerWindow::makeStartPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout;
    m_mode = new QComboBox;
    m_mode->setObjectName("mode");
    // Index 0 is practice and index 1 is exam. startSession and examOnly both rely on index 1.
    m_mode->addItem(tr("Practice: feedback after every answer"));
    m_mode->addItem(tr("Exam: feedback only at the end"));
    form->addRow(tr("&Mode:"), m_mode);

    m_length = new QComboBox;
    m_length->setObjectName("length");
    for (int length : lengths)
        m_length->addItem(length ? tr("%n questions", nullptr, length) : tr("Open-ended"));
    form->addRow(tr("&Length:"), m_length);

    m_order = new QComboBox;
    m_order->setObjectName("order");
    // Each item carries its Order value, which startSession reads back through currentData.
    m_order->addItem(tr("A new order each session"), int(Order::Fresh));
    m_order->addItem(tr("The quiz's fixed order"), int(Order::Fixed));
    m_order->addItem(tr("Adaptive: missed and slow attitudes come back sooner"),
                     int(Order::Adaptive));
    form->addRow(tr("&Order:"), m_order);

    m_seed = new QLineEdit;
    m_seed->setObjectName("seed");
    // A seed from 0 to INT_MAX is accepted. startSession's toUInt therefore never sees a negative
    // text.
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

    auto *folderRow = new QHBoxLayout;
    m_folderLabel = new QLabel;
    m_folderLabel->setObjectName("folder");
    m_folderLabel->setWordWrap(true);
    m_chooseFolder = new QPushButton(tr("&Choose…"));
    m_chooseFolder->setAccessibleName(tr("Choose the pictures' folder"));
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(m_chooseFolder);
    form->addRow(tr("Pictures:"), folderRow);

    m_recording = new QCheckBox(tr("&Keep a history of my answers"));
    m_recording->setObjectName("recording");
    // The saved choice is restored, and the box is checked on the first run.
    m_recording->setChecked(QSettings().value(recordingKey, true).toBool());
    form->addRow(QString(), m_recording);

    m_storeStatus = new QLabel;
    m_storeStatus->setObjectName("storeStatus");
    m_storeStatus->setWordWrap(true);
    // The label stays hidden until the store has something to say.
    m_storeStatus->hide();

    m_start = new QPushButton(tr("&Start"));
    m_start->setObjectName("start");
    m_start->setDefault(true);
    m_statisticsFromStart = new QPushButton(tr("St&atistics"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_statisticsFromStart);
    buttons->addWidget(m_start);

    auto *title = new QLabel(tr("Read the aircraft's attitude: its pitch and its bank."));
    title->setWordWrap(true);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(m_storeStatus);
    layout->addStretch();
    layout->addLayout(buttons);

    const auto examOnly = [this] {
        const bool exam = m_mode->currentIndex() == 1;
        m_timeLimitOn->setEnabled(exam);
        // The seconds can be set only in an exam with the time limit checked.
        m_timeLimit->setEnabled(exam && m_timeLimitOn->isChecked());
        // An exam has a fixed number of questions.
        auto *model = qobject_cast<QStandardItemModel *>(m_length->model());
        // The last item is the open-ended length. qobject_cast guards against a model that is not
        // the standard one.
        if (QStandardItem *open = model ? model->item(int(lengths.size()) - 1) : nullptr)
            open->setEnabled(!exam);
        // Switching to an exam while open-ended is chosen moves the length to index 1, which is 20
        // questions.
        if (exam && lengths[m_length->currentIndex()] == 0)
            m_length->setCurrentIndex(1);
    };
    connect(m_mode, &QComboBox::currentIndexChanged, this, examOnly);
    connect(m_timeLimitOn, &QCheckBox::toggled, this, examOnly);
    // This runs once now, so the controls start out consistent with the default mode.
    examOnly();
    connect(m_recording, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(recordingKey, on); });
    connect(m_chooseFolder, &QPushButton::clicked, this, &TrainerWindow::chooseFolder);
    connect(m_start, &QPushButton::clicked, this, &TrainerWindow::startSession);
    connect(m_statisticsFromStart, &QPushButton::clicked, this, &TrainerWindow::showStatistics);
    // An empty folder means the folder the trainer was started in. The label says so.
    setPictureFolder(QString());
    return page;
}

QWidget *TrainerWindow::makeQuestionPage()
{
    auto *page = new QWidget;
    m_progress = new QLabel;
    m_progress->setObjectName("progress");
    m_score = new QLabel;
    m_score->setObjectName("score");
    m_countdown = new QLabel;
    m_countdown->setObjectName("countdown");
    m_countdownBar = new QProgressBar;
    m_countdownBar->setTextVisible(false);
    m_countdownBar->setAccessibleName(tr("Time left"));
    auto *top = new QHBoxLayout;
    top->addWidget(m_progress);
    top->addStretch();
    top->addWidget(m_countdown);
    top->addWidget(m_countdownBar);
    top->addStretch();
    top->addWidget(m_score);

    auto *askedFrame = new PictureFrame(page);
    // The frame owns the image. Pictures are set on m_picture.
    m_picture = askedFrame->image();
    m_picture->setObjectName("picture");
    m_picture->setAccessibleName(tr("Attitude picture"));
    m_askedCaption = new QLabel;
    m_askedCaption->setObjectName("askedCaption");
    m_askedCaption->setAlignment(Qt::AlignCenter);
    m_askedCaption->setWordWrap(true);
    auto *askedColumn = new QVBoxLayout;
    askedColumn->addWidget(askedFrame, 1);
    askedColumn->addWidget(m_askedCaption);

    m_contrast = new QWidget;
    m_contrast->setObjectName("contrast");
    auto *contrastFrame = new PictureFrame(m_contrast);
    m_contrastPicture = contrastFrame->image();
    m_contrastPicture->setObjectName("contrastPicture");
    m_contrastPicture->setAccessibleName(tr("Picture of your answer"));
    m_contrastCaption = new QLabel;
    m_contrastCaption->setObjectName("contrastCaption");
    m_contrastCaption->setAlignment(Qt::AlignCenter);
    m_contrastCaption->setWordWrap(true);
    auto *contrastColumn = new QVBoxLayout(m_contrast);
    contrastColumn->setContentsMargins(0, 0, 0, 0);
    contrastColumn->addWidget(contrastFrame, 1);
    contrastColumn->addWidget(m_contrastCaption);
    // The picture of the given answer stays hidden until an answer is wrong.
    m_contrast->hide();

    auto *pictures = new QHBoxLayout;
    pictures->addLayout(askedColumn, 1);
    pictures->addWidget(m_contrast, 1);

    // The answer buttons with their keys; the keys are translated with the captions.
    const QStringList pitchKeys{ tr("1", "key: nose pitched up"), tr("2", "key: level pitch"),
                                 tr("3", "key: nose pitched down") };
    const QStringList bankKeys{ tr("L", "key: turning left"), tr("W", "key: wings level"),
                                tr("R", "key: turning right") };
    auto *pitchBox = new QGroupBox(tr("Pitch"));
    auto *bankBox = new QGroupBox(tr("Bank"));
    auto *pitchColumn = new QVBoxLayout(pitchBox);
    auto *bankColumn = new QVBoxLayout(bankBox);
    m_pitchGroup = new QButtonGroup(this);
    m_bankGroup = new QButtonGroup(this);
    for (int value = 0; value < attitudes::axisValueCount; ++value) {
        auto *pitch = new QRadioButton(
                tr("%1   [%2]")
                        .arg(capitalised(attitudes::nameOf(Pitch(value))), pitchKeys[value]));
        pitch->setObjectName(QStringLiteral("pitch%1").arg(value));
        // The button's id is its axis value, so checkedId converts straight to a Pitch or a Bank.
        m_pitchGroup->addButton(pitch, value);
        pitchColumn->addWidget(pitch);
        m_pitchButtons << pitch;
        // The shortcut belongs to the whole window. choose therefore checks that the question page
        // is showing.
        auto *pitchKey = new QShortcut(QKeySequence(pitchKeys[value]), this);
        connect(pitchKey, &QShortcut::activated, this,
                [this, value] { choose(m_pitchGroup, value); });

        auto *bank = new QRadioButton(
                tr("%1   [%2]").arg(capitalised(attitudes::nameOf(Bank(value))), bankKeys[value]));
        bank->setObjectName(QStringLiteral("bank%1").arg(value));
        m_bankGroup->addButton(bank, value);
        bankColumn->addWidget(bank);
        m_bankButtons << bank;
        auto *bankKey = new QShortcut(QKeySequence(bankKeys[value]), this);
        connect(bankKey, &QShortcut::activated, this,
                [this, value] { choose(m_bankGroup, value); });
    }
    // Clicking a button with the mouse updates Final Answer through choiceMade.
    connect(m_pitchGroup, &QButtonGroup::idClicked, this, &TrainerWindow::choiceMade);
    connect(m_bankGroup, &QButtonGroup::idClicked, this, &TrainerWindow::choiceMade);

    m_pitchVerdict = new QLabel;
    m_pitchVerdict->setObjectName("pitchVerdict");
    m_bankVerdict = new QLabel;
    m_bankVerdict->setObjectName("bankVerdict");
    for (QLabel *verdict : { m_pitchVerdict, m_bankVerdict }) {
        QFont bold = verdict->font();
        bold.setBold(true);
        verdict->setFont(bold);
    }
    pitchColumn->addWidget(m_pitchVerdict);
    bankColumn->addWidget(m_bankVerdict);
    m_cues = new QLabel;
    m_cues->setObjectName("cues");
    m_cues->setWordWrap(true);

    m_keysHelp = new QLabel(tr("Keys: %1, %2, %3 for the pitch; %4, %5, %6 for the bank; Enter "
                               "answers and goes on.")
                                    .arg(pitchKeys[0], pitchKeys[1], pitchKeys[2], bankKeys[0],
                                         bankKeys[1], bankKeys[2]));
    m_keysHelp->setWordWrap(true);

    m_finalAnswer = new QPushButton(tr("&Final Answer"));
    m_finalAnswer->setObjectName("finalAnswer");
    m_next = new QPushButton(tr("&Next"));
    m_next->setObjectName("next");
    m_end = new QPushButton(tr("&End session"));
    m_end->setObjectName("end");
    connect(m_finalAnswer, &QPushButton::clicked, this, &TrainerWindow::finalAnswer);
    connect(m_next, &QPushButton::clicked, this, &TrainerWindow::nextQuestion);
    connect(m_end, &QPushButton::clicked, this, &TrainerWindow::endSession);
    // Both Return and the keypad's Enter answer the question.
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto *enter = new QShortcut(key, page);
        // Enter gives the answer when one is ready, and goes on to the next question after the
        // feedback. Otherwise it does nothing.
        connect(enter, &QShortcut::activated, this, [this] {
            if (m_finalAnswer->isEnabled())
                m_finalAnswer->click();
            else if (m_next->isEnabled())
                m_next->click();
        });
    }

    auto *answers = new QHBoxLayout;
    answers->addWidget(pitchBox);
    answers->addWidget(bankBox);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_end);
    buttons->addStretch();
    buttons->addWidget(m_finalAnswer);
    buttons->addWidget(m_next);

    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(pictures, 1);
    layout->addLayout(answers);
    layout->addWidget(m_cues);
    layout->addWidget(m_keysHelp);
    layout->addLayout(buttons);
    return page;
}

QWidget *TrainerWindow::makeSummaryPage()
{
    auto *page = new QWidget;
    m_summaryText = new QLabel;
    m_summaryText->setObjectName("summaryText");
    m_summaryText->setWordWrap(true);
    m_summaryText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The five columns match the five headers and the five cells that showSummary fills in each
    // row.
    m_summaryTable = new QTableWidget(0, 5);
    m_summaryTable->setObjectName("summaryTable");
    m_summaryTable->setHorizontalHeaderLabels(
            { tr("Attitude shown"), tr("Your answer"), tr("Pitch"), tr("Bank"), tr("Time") });
    m_summaryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summaryTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_summaryTable->horizontalHeader()->setStretchLastSection(true);
    m_review = new QPushButton(tr("&Review my mistakes"));
    m_review->setObjectName("review");
    m_newSession = new QPushButton(tr("New &session"));
    m_newSession->setObjectName("newSession");
    m_statisticsFromSummary = new QPushButton(tr("St&atistics"));
    connect(m_review, &QPushButton::clicked, this, &TrainerWindow::startReview);
    // A new session goes back to the start page, keeping the choices made there, and does not
    // start by itself.
    connect(m_newSession, &QPushButton::clicked, this, [this] {
        m_pages->setCurrentWidget(m_startPage);
        m_start->setFocus();
    });
    connect(m_statisticsFromSummary, &QPushButton::clicked, this, &TrainerWindow::showStatistics);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_statisticsFromSummary);
    buttons->addStretch();
    buttons->addWidget(m_newSession);
    buttons->addWidget(m_review);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_summaryText);
    layout->addWidget(m_summaryTable, 1);
    layout->addLayout(buttons);
    return page;
}

void TrainerWindow::setPictureFolder(const QString &folder)
{
    m_folder = folder;
    // An empty folder is shown as the current folder, which showPicture uses by loading relative
    // file names.
    m_folderLabel->setText(folder.isEmpty()
                                   ? tr("the folder the trainer was started in (%1)")
                                             .arg(QDir::toNativeSeparators(QDir::currentPath()))
                                   : QDir::toNativeSeparators(folder));
}

void TrainerWindow::chooseFolder()
{
    const QString folder =
            QFileDialog::getExistingDirectory(this, tr("The folder of the pictures"),
                                              m_folder.isEmpty() ? QDir::currentPath() : m_folder);
    // A cancelled dialog returns an empty text, and the folder stays as it was.
    if (!folder.isEmpty())
        setPictureFolder(folder);
}

void TrainerWindow::reportStoreError()
{
    // With no store, or no words from it, nothing is shown.
    if (!m_store || m_store->error().isEmpty())
        return;
    m_storeStatus->setText(m_store->error());
    m_storeStatus->show();
    // The recording box can be used only while the store is available.
    m_recording->setEnabled(m_store->available());
    // A store that failed says so once; the trainer goes on without it.
    if (!m_storeErrorShown && isVisible()) {
        m_storeErrorShown = true;
        QMessageBox::warning(this, windowTitle(), m_store->error());
    }
}

void TrainerWindow::startSession()
{
    Options options;
    // Index 1 is the exam, as ordered in makeStartPage.
    options.mode = m_mode->currentIndex() == 1 ? Mode::Exam : Mode::Practice;
    options.length = lengths[m_length->currentIndex()];
    options.order = Order(m_order->currentData().toInt());
    // A time limit is kept only for an exam with the box checked. Otherwise it is 0.
    options.secondsPerQuestion =
            options.mode == Mode::Exam && m_timeLimitOn->isChecked() ? m_timeLimit->value() : 0;
    // Seeds stay within what the replay field takes.
    options.seed = m_seed->text().isEmpty()
            ? quint32(QRandomGenerator::global()->bounded(std::numeric_limits<int>::max()))
            : m_seed->text().toUInt();
    m_session = std::make_unique<Session>(options, m_clock);
    // An id of 0 means this session is not recorded, and afterAnswer then skips the store.
    m_sessionId = 0;
    if (m_store && m_store->available() && m_recording->isChecked()) {
        // If the store fails here, the id stays 0 and the session goes on without a history.
        m_sessionId = m_store->beginSession(m_session->options(), QDateTime::currentDateTimeUtc());
        reportStoreError();
    }
    m_pages->setCurrentWidget(m_questionPage);
    nextQuestion();
}

void TrainerWindow::clearChoices()
{
    // A checked radio button in an exclusive group cannot be unchecked directly.
    for (QButtonGroup *group : { m_pitchGroup, m_bankGroup }) {
        // Exclusivity is turned off only while the buttons are unchecked, and then turned back on.
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons()) {
            button->setChecked(false);
            // The buttons are also enabled again, after afterAnswer disabled them.
            button->setEnabled(true);
        }
        group->setExclusive(true);
    }
}

void TrainerWindow::showPicture(platform::TImage *image, int attitude)
{
    const QString file = attitudes::pictureFileOf(attitudes::attitudeAt(attitude));
    // A picture that fails shows nothing rather than the one before it.
    image->setPicture(platform::TBitmap());
    platform::runHandler([&] {
        platform::TBitmap bitmap;
        // Without a chosen folder the file name stays relative and is resolved against the current
        // folder.
        bitmap.loadFromFile(m_folder.isEmpty() ? file : QDir(m_folder).filePath(file));
        image->setPicture(bitmap);
    });
}

void TrainerWindow::nextQuestion()
{
    // When next gives no further question, whether the length is reached or the review is done,
    // the summary is shown instead.
    if (!m_session->next()) {
        showSummary();
        return;
    }
    showQuestion();
}

void TrainerWindow::showQuestion()
{
    clearChoices();
    m_pitchVerdict->clear();
    m_bankVerdict->clear();
    m_cues->clear();
    m_askedCaption->clear();
    m_contrast->hide();
    // Both buttons stay disabled until both axes are chosen and an answer is given.
    m_finalAnswer->setEnabled(false);
    m_next->setEnabled(false);
    const Options &options = m_session->options();
    if (m_session->inReview())
        m_progress->setText(
                tr("Review: %n attitude(s) to get right", nullptr, m_session->reviewLeft()));
    else if (options.length > 0)
        m_progress->setText(
                tr("Question %1 of %2").arg(m_session->questionNumber()).arg(options.length));
    else
        m_progress->setText(tr("Question %1").arg(m_session->questionNumber()));
    // The score is hidden in an exam and in a review.
    m_score->setVisible(m_session->givesFeedback() && !m_session->inReview());
    m_score->setText(tr("Pitch %1 of %3 · Bank %2 of %3")
                             .arg(m_session->pitchRightCount())
                             .arg(m_session->bankRightCount())
                             .arg(m_session->answeredCount()));
    const bool timed = m_session->millisLeft().has_value();
    m_countdown->setVisible(timed);
    m_countdownBar->setVisible(timed);
    if (timed) {
        // The bar counts milliseconds. For example, 10 seconds gives a range of 0 to 10000.
        m_countdownBar->setRange(0, options.secondsPerQuestion * 1000);
        // One tick before the timer starts shows the full time at once, instead of 100 ms later.
        tick();
        m_timer->start();
    }
    showPicture(m_picture, m_session->current());
    m_pitchButtons.first()->setFocus();
}

void TrainerWindow::choose(QButtonGroup *group, int value)
{
    // Keys pressed on another page, or when there is no current question, do nothing.
    if (m_pages->currentWidget() != m_questionPage || m_session->current() < 0)
        return;
    QAbstractButton *button = group->button(value);
    // After an answer the buttons are disabled, and their keys must not change the answer.
    if (!button->isEnabled())
        return;
    button->setChecked(true);
    button->setFocus();
    // setChecked does not emit idClicked, so choiceMade is called here directly.
    choiceMade();
}

void TrainerWindow::choiceMade()
{
    // Final Answer is enabled only with both axes chosen and a question current.
    m_finalAnswer->setEnabled(m_pitchGroup->checkedId() >= 0 && m_bankGroup->checkedId() >= 0
                              && m_session->current() >= 0);
}

void TrainerWindow::tick()
{
    // With no session, or a session without a time limit, the timer stops.
    const std::optional<qint64> left = m_session ? m_session->millisLeft() : std::nullopt;
    if (!left) {
        m_timer->stop();
        return;
    }
    m_countdown->setText(tr("%1 left").arg(secondsLeft(*left)));
    m_countdownBar->setValue(int(*left));
    // The countdown has already shown 0.0 by the time the session records the timeout.
    if (*left == 0)
        timeUp();
}

void TrainerWindow::timeUp()
{
    // The timer stops before the timeout is recorded, so no further tick can time out the same
    // question.
    m_timer->stop();
    afterAnswer(m_session->timeOut());
}

void TrainerWindow::finalAnswer()
{
    // This guards the Enter key and direct calls alike. Nothing happens without both choices and a
    // current question.
    if (m_pitchGroup->checkedId() < 0 || m_bankGroup->checkedId() < 0 || m_session->current() < 0)
        return;
    // The timer stops first, so a tick cannot time out a question that is being answered.
    m_timer->stop();
    afterAnswer(m_session->answer(
            { Pitch(m_pitchGroup->checkedId()), Bank(m_bankGroup->checkedId()) }));
}

void TrainerWindow::afterAnswer(const Answer &answer)
{
    // A negative index means no question was answered, so nothing is recorded or shown.
    if (answer.asked < 0)
        return;
    // Answers are recorded only while the session has an id and the box is still checked.
    // Unchecking it during a session stops the later answers.
    if (m_sessionId > 0 && m_recording->isChecked()) {
        if (!m_store->record(m_sessionId, answer, QDateTime::currentDateTimeUtc())) {
            // After one failed write the rest of the session is not recorded, and the store's
            // words are shown.
            m_sessionId = 0;
            reportStoreError();
        }
    }
    m_finalAnswer->setEnabled(false);
    // The buttons stay disabled until the next question's clearChoices.
    for (QAbstractButton *button : m_pitchGroup->buttons() + m_bankGroup->buttons())
        button->setEnabled(false);

    // An exam shows nothing until its summary; the review always teaches.
    if (!m_session->givesFeedback() && !m_session->inReview()) {
        nextQuestion();
        return;
    }
    const Attitude asked = attitudes::attitudeAt(answer.asked);
    m_score->setText(tr("Pitch %1 of %3 · Bank %2 of %3")
                             .arg(m_session->pitchRightCount())
                             .arg(m_session->bankRightCount())
                             .arg(m_session->answeredCount()));
    // A timed-out answer has no bank verdict, so that label is cleared.
    if (answer.timedOut()) {
        setVerdict(m_pitchVerdict, tr("✗ Time is up"), false);
        m_bankVerdict->clear();
    } else {
        setVerdict(m_pitchVerdict,
                   answer.verdict.pitchRight ? tr("✓ Right about pitch")
                                             : tr("✗ Wrong about pitch"),
                   answer.verdict.pitchRight);
        setVerdict(m_bankVerdict,
                   answer.verdict.bankRight ? tr("✓ Right about bank") : tr("✗ Wrong about bank"),
                   answer.verdict.bankRight);
    }
    m_askedCaption->setText(tr("This is: %1.").arg(attitudes::describe(asked)));
    QStringList cues;
    // A cue is given only for an axis that was wrong.
    if (!answer.verdict.pitchRight)
        cues << attitudes::cueOf(Axis::Pitch, asked);
    if (!answer.verdict.bankRight)
        cues << attitudes::cueOf(Axis::Bank, asked);
    m_cues->setText(cues.join(u'\n'));
    // The second picture appears only when an answer was given and was not fully right.
    if (answer.answered && !answer.verdict.allRight()) {
        m_contrastCaption->setText(tr("You answered: %1. It looks like this.")
                                           .arg(attitudes::describe(*answer.answered)));
        showPicture(m_contrastPicture, attitudes::indexOf(*answer.answered));
        m_contrast->show();
    }
    m_next->setEnabled(true);
    m_next->setFocus();
    // Spoken after the focus has moved, in words rather than marks: a later utterance
    // would cut this one short.
    QStringList heard;
    if (answer.timedOut()) {
        heard << tr("Time is up.");
    } else {
        heard << (answer.verdict.pitchRight ? tr("Right about pitch.") : tr("Wrong about pitch."))
              << (answer.verdict.bankRight ? tr("Right about bank.") : tr("Wrong about bank."));
    }
    // The cues are spoken as the separate lines they are shown in.
    heard << m_cues->text().split(u'\n', Qt::SkipEmptyParts);
    if (answer.answered && !answer.verdict.allRight())
        heard << m_contrastCaption->text();
    platform::announce(m_pitchVerdict, heard.join(u' '));
}

void TrainerWindow::endSession()
{
    m_timer->stop();
    // finish closes the session early, and the summary covers only what was asked so far.
    m_session->finish();
    showSummary();
}

void TrainerWindow::showSummary()
{
    m_timer->stop();
    const Summary summary = m_session->summary();
    const QLocale locale;
    QStringList lines;
    // In a review, the first line says whether every missed attitude has now been answered right.
    if (m_session->inReview()) {
        lines << (m_session->reviewFinished()
                          ? tr("Review done: every missed attitude was answered right.")
                          : tr("Review ended with %n attitude(s) still to get right.", nullptr,
                               m_session->reviewLeft()));
    }
    lines << tr("Pitch: %1% right (%2 of %3).")
                     .arg(locale.toString(summary.pitchPercent, 'f', 0))
                     .arg(summary.pitchRight)
                     .arg(summary.questions);
    lines << tr("Bank: %1% right (%2 of %3).")
                     .arg(locale.toString(summary.bankPercent, 'f', 0))
                     .arg(summary.bankRight)
                     .arg(summary.questions);
    // Without any answer given in time, there is no median, and the summary says so instead.
    lines << (summary.medianMillis
                      ? tr("Median time to answer: %1.").arg(seconds(*summary.medianMillis))
                      : tr("No question was answered in time."));
    if (summary.unanswered > 0)
        lines << tr("%n question(s) unanswered: the time ran out.", nullptr, summary.unanswered);
    // A fixed order needs no seed to be posed again, so none is shown.
    if (m_session->options().order == Order::Fixed)
        lines << tr("Order: the quiz's fixed order.");
    else
        lines << tr("Seed %1: enter it as the replay seed to pose this session again.")
                         .arg(summary.seed);
    m_summaryText->setText(lines.join(u'\n'));

    m_summaryTable->setRowCount(int(summary.answers.size()));
    for (int row = 0; row < summary.answers.size(); ++row) {
        const Answer &answer = summary.answers[row];
        // A cell without a verdict keeps the table's default colour.
        const auto cell = [&](int column, const QString &text, std::optional<bool> right = {}) {
            auto *item = new QTableWidgetItem(text);
            if (right)
                item->setForeground(QColor::fromRgb(*right ? rightColour : wrongColour));
            m_summaryTable->setItem(row, column, item);
        };
        cell(0, capitalised(attitudes::describe(attitudes::attitudeAt(answer.asked))));
        cell(1,
             answer.answered ? capitalised(attitudes::describe(*answer.answered))
                             : tr("unanswered"));
        cell(2, answer.verdict.pitchRight ? tr("✓ right") : tr("✗ wrong"),
             answer.verdict.pitchRight);
        cell(3, answer.verdict.bankRight ? tr("✓ right") : tr("✗ wrong"), answer.verdict.bankRight);
        // A timed-out answer shows no time in its row.
        cell(4, answer.timedOut() ? QString() : seconds(answer.millis));
    }
    const bool missed = !m_session->missed().isEmpty();
    // Review is offered while mistakes remain and the review is not finished. The button's text
    // says whether a review is already under way.
    m_review->setEnabled(missed && !m_session->reviewFinished());
    m_review->setText(m_session->inReview() && !m_session->reviewFinished()
                              ? tr("Go on with the &review")
                              : tr("&Review my mistakes"));
    m_pages->setCurrentWidget(m_summaryPage);
    (m_review->isEnabled() ? m_review : m_newSession)->setFocus();
    platform::announce(m_summaryText, m_summaryText->text());
}

void TrainerWindow::startReview()
{
    // A review already under way goes on, instead of starting again from the mistakes.
    if (!m_session->inReview())
        m_session->startReview();
    m_pages->setCurrentWidget(m_questionPage);
    nextQuestion();
}

void TrainerWindow::showStatistics()
{
    // The statistics are read again each time they are shown, so they include the answers written
    // since.
    m_statistics->refresh();
    m_pages->setCurrentWidget(m_statistics);
}

void TrainerWindow::closeEvent(QCloseEvent *event)
{
    // Only the countdown stops here. The store is not closed by the window.
    m_timer->stop();
    event->accept();
}

} // namespace trainer

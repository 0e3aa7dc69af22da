// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "QuestionPage.h"
#include "Accessibility.h"
#include "AttitudeView.h"
#include "Cues.h"
#include "InstrumentView.h"
#include "PanelView.h"
#include "TImage.h"
#include "Wording.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace trainer {

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;

namespace {

void setVerdict(QLabel *label, const QString &text, bool right)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(right ? rightColour : wrongColour));
    label->setPalette(palette);
}

// Keeps the room a widget takes while it is hidden, so that nothing moves when it shows.
void keepRoom(QWidget *widget)
{
    QSizePolicy kept = widget->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(kept);
}

// A picture or an instrument to choose: "View 2", "Indicator 3".
QString choiceName(QuestionKind kind, int place)
{
    const bool indicators =
            kind == QuestionKind::ViewToInstrument || kind == QuestionKind::SeatToInstrument;
    return indicators ? QuestionPage::tr("Indicator %1").arg(place + 1)
                      : QuestionPage::tr("View %1").arg(place + 1);
}

// A choice's picture for a screen reader: which view it is, beside its button's name.
QString choicePictureName(QuestionKind kind, int place)
{
    return kind == QuestionKind::InstrumentToSeat
            ? QuestionPage::tr("View %1 from the seat").arg(place + 1)
            : QuestionPage::tr("Outside view %1").arg(place + 1);
}

using PanelPlace = instruments::PanelInstrument;

// Its button, with an access key of its own on the page.
QString instrumentButton(int place)
{
    switch (PanelPlace(place)) {
    case PanelPlace::Airspeed:
        return QuestionPage::tr("&Airspeed indicator");
    case PanelPlace::Attitude:
        return QuestionPage::tr("A&ttitude indicator");
    case PanelPlace::Altimeter:
        return QuestionPage::tr("Alti&meter");
    case PanelPlace::TurnCoordinator:
        return QuestionPage::tr("T&urn coordinator");
    case PanelPlace::Heading:
        return QuestionPage::tr("&Heading indicator");
    case PanelPlace::VerticalSpeed:
        break;
    }
    return QuestionPage::tr("&Vertical speed indicator");
}

QString compassWord(double degrees)
{
    const int octant = int(std::lround(std::fmod(std::fmod(degrees, 360) + 360, 360) / 45)) % 8;
    switch (octant) {
    case 0:
        return QuestionPage::tr("north");
    case 1:
        return QuestionPage::tr("north-east");
    case 2:
        return QuestionPage::tr("east");
    case 3:
        return QuestionPage::tr("south-east");
    case 4:
        return QuestionPage::tr("south");
    case 5:
        return QuestionPage::tr("south-west");
    case 6:
        return QuestionPage::tr("west");
    }
    return QuestionPage::tr("north-west");
}

} // namespace

QuestionPage::QuestionPage(QWidget *parent) : QWidget(parent)
{
    QLayout *top = buildTop();
    buildNineStage();
    buildChoiceStage();
    m_stage = new QStackedWidget;
    m_stage->addWidget(m_nineStage);
    m_stage->addWidget(m_choiceStage);

    // The nine answers with their keys; the keys are translated with the captions.
    const QStringList pitchKeys{ tr("1", "key: nose pitched up"), tr("2", "key: level pitch"),
                                 tr("3", "key: nose pitched down") };
    const QStringList bankKeys{ tr("L", "key: turning left"), tr("W", "key: wings level"),
                                tr("R", "key: turning right") };
    buildAnswers(pitchKeys, bankKeys);
    buildPicks();
    buildCues(pitchKeys, bankKeys);
    QLayout *buttons = buildButtons();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_stage, 1);
    layout->addWidget(m_answers);
    layout->addWidget(m_picks);
    layout->addWidget(m_cues);
    layout->addWidget(m_levelLearnt);
    layout->addWidget(m_keysHelp);
    layout->addLayout(buttons);
    useKeysFor(QuestionKind::OutsideView);
}

// The question's number, its clock and the score.
QLayout *QuestionPage::buildTop()
{
    m_progress = new QLabel;
    m_progress->setObjectName("progress");
    m_score = new QLabel;
    m_score->setObjectName("score");
    m_countdown = new QLabel;
    m_countdown->setObjectName("countdown");
    m_countdownBar = new QProgressBar;
    m_countdownBar->setObjectName("countdownBar");
    m_countdownBar->setTextVisible(false);
    m_countdownBar->setAccessibleName(tr("Time left"));
    auto *top = new QHBoxLayout;
    top->addWidget(m_progress);
    top->addStretch();
    top->addWidget(m_countdown);
    top->addWidget(m_countdownBar);
    top->addStretch();
    top->addWidget(m_score);
    return top;
}

// The kinds answered with the nine answers: what is asked, and after a wrong answer what was
// answered beside it.
void QuestionPage::buildNineStage()
{
    m_asked = new AttitudeView;
    m_asked->setObjectName("askedView");
    m_asked->picture()->image()->setObjectName("picture");
    m_asked->picture()->image()->setAccessibleName(tr("Attitude picture"));
    m_asked->instrument()->setObjectName("instrument");
    m_askedCaption = new QLabel;
    m_askedCaption->setObjectName("askedCaption");
    m_askedCaption->setAlignment(Qt::AlignCenter);
    m_askedCaption->setWordWrap(true);
    // The partial panel: the six instruments in place of the picture.
    m_panel = new instruments::PanelView;
    m_panel->setObjectName("panel");
    m_panel->hide();
    auto *askedColumn = new QVBoxLayout;
    askedColumn->addWidget(m_asked, 1);
    askedColumn->addWidget(m_panel, 1);
    askedColumn->addWidget(m_askedCaption);

    m_contrast = new QWidget;
    m_contrast->setObjectName("contrast");
    m_answeredView = new AttitudeView(m_contrast);
    m_answeredView->picture()->image()->setObjectName("contrastPicture");
    m_answeredView->picture()->image()->setAccessibleName(tr("Picture of your answer"));
    m_answeredView->instrument()->setObjectName("contrastInstrument");
    m_contrastCaption = new QLabel;
    m_contrastCaption->setObjectName("contrastCaption");
    m_contrastCaption->setAlignment(Qt::AlignCenter);
    m_contrastCaption->setWordWrap(true);
    auto *contrastColumn = new QVBoxLayout(m_contrast);
    contrastColumn->setContentsMargins(0, 0, 0, 0);
    contrastColumn->addWidget(m_answeredView, 1);
    contrastColumn->addWidget(m_contrastCaption);
    // Feedback fills room kept for it: the picture stays where it is when it comes.
    keepRoom(m_contrast);
    m_contrast->hide();
    const int twoLines = 2 * fontMetrics().lineSpacing();
    m_askedCaption->setMinimumHeight(twoLines);
    m_contrastCaption->setMinimumHeight(twoLines);

    m_nineStage = new QWidget;
    auto *nine = new QHBoxLayout(m_nineStage);
    nine->setContentsMargins(0, 0, 0, 0);
    nine->addLayout(askedColumn, 1);
    nine->addWidget(m_contrast, 1);
}

// The kinds answered by choosing: what is given above, the four to choose from below.
void QuestionPage::buildChoiceStage()
{
    m_choiceStage = new QWidget;
    m_givenAttitude =
            new instruments::InstrumentView(instruments::InstrumentView::Instrument::Attitude);
    m_givenAttitude->setObjectName("givenAttitude");
    m_givenHeading =
            new instruments::InstrumentView(instruments::InstrumentView::Instrument::Heading);
    m_givenHeading->setObjectName("givenHeading");
    m_given = new AttitudeView;
    m_given->setObjectName("givenView");
    m_given->picture()->image()->setObjectName("givenPicture");
    m_given->picture()->image()->setAccessibleName(tr("The outside view"));
    // Panel to view: the six instruments in place of the two.
    m_givenPanel = new instruments::PanelView;
    m_givenPanel->setObjectName("givenPanel");
    // Names apart from the partial panel's: "givenPanelAttitude" ...
    for (instruments::InstrumentView::Instrument instrument : instruments::PanelView::order) {
        QWidget *view = m_givenPanel->view(instrument);
        view->setObjectName(QStringLiteral("given") + view->objectName().at(0).toUpper()
                            + view->objectName().mid(1));
    }
    m_givenPanel->hide();
    auto *given = new QHBoxLayout;
    given->addStretch();
    given->addWidget(m_givenAttitude, 2);
    given->addWidget(m_givenHeading, 2);
    given->addWidget(m_givenPanel, 4);
    given->addWidget(m_given, 3);
    given->addStretch();
    m_choicePrompt = new QLabel;
    m_choicePrompt->setObjectName("choicePrompt");
    m_choicePrompt->setAlignment(Qt::AlignCenter);
    m_choicePrompt->setWordWrap(true);
    auto *choices = new QHBoxLayout;
    m_choiceRow = choices;
    m_choiceGroup = new QButtonGroup(this);
    // Room for the most a kind offers; a kind of four hides the fifth. The row is centred:
    // its pictures are as tall as the page allows and keep their proportions.
    choices->addStretch();
    for (int place = 0; place < mostChoices; ++place) {
        auto *column = new QVBoxLayout;
        auto *view = new AttitudeView;
        view->setObjectName(QStringLiteral("choiceView%1").arg(place));
        view->picture()->image()->setObjectName(QStringLiteral("choicePicture%1").arg(place));
        view->instrument()->setObjectName(QStringLiteral("choiceInstrument%1").arg(place));
        view->installEventFilter(this);
        auto *radio = new QRadioButton(tr("&%1").arg(place + 1));
        radio->setObjectName(QStringLiteral("choice%1").arg(place));
        m_choiceGroup->addButton(radio, place);
        column->addWidget(view, 1);
        column->addWidget(radio, 0, Qt::AlignHCenter);
        choices->addLayout(column, 1);
        m_choices[size_t(place)] = view;
        auto *key = new QShortcut(QKeySequence(QString::number(place + 1)), this);
        connect(key, &QShortcut::activated, this, [this, place] { chooseView(place); });
        m_choiceKeys << key;
    }
    choices->addStretch();
    connect(m_choiceGroup, &QButtonGroup::idClicked, this, &QuestionPage::choiceMade);
    m_choiceVerdict = new QLabel;
    m_choiceVerdict->setObjectName("choiceVerdict");
    m_choiceVerdict->setWordWrap(true);
    QFont bold = m_choiceVerdict->font();
    bold.setBold(true);
    m_choiceVerdict->setFont(bold);
    m_choiceVerdict->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    auto *choiceLayout = new QVBoxLayout(m_choiceStage);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    choiceLayout->addLayout(given, 2);
    choiceLayout->addWidget(m_choicePrompt);
    choiceLayout->addLayout(choices, 3);
    choiceLayout->addWidget(m_choiceVerdict);
}

// The nine answers, with their keys.
void QuestionPage::buildAnswers(const QStringList &pitchKeys, const QStringList &bankKeys)
{
    QFont bold = m_choiceVerdict->font(); // the verdicts and the cues stand out
    bold.setBold(true);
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
        m_pitchGroup->addButton(pitch, value);
        pitch->installEventFilter(this);
        pitchColumn->addWidget(pitch);
        auto *pitchKey = new QShortcut(QKeySequence(pitchKeys[value]), this);
        connect(pitchKey, &QShortcut::activated, this,
                [this, value] { choose(m_pitchGroup, value); });

        auto *bank = new QRadioButton(
                tr("%1   [%2]").arg(capitalised(attitudes::nameOf(Bank(value))), bankKeys[value]));
        bank->setObjectName(QStringLiteral("bank%1").arg(value));
        m_bankGroup->addButton(bank, value);
        bank->installEventFilter(this);
        bankColumn->addWidget(bank);
        auto *bankKey = new QShortcut(QKeySequence(bankKeys[value]), this);
        connect(bankKey, &QShortcut::activated, this,
                [this, value] { choose(m_bankGroup, value); });
        m_nineKeys << pitchKey << bankKey;
    }
    connect(m_pitchGroup, &QButtonGroup::idClicked, this, &QuestionPage::choiceMade);
    connect(m_bankGroup, &QButtonGroup::idClicked, this, &QuestionPage::choiceMade);

    m_pitchVerdict = new QLabel;
    m_pitchVerdict->setObjectName("pitchVerdict");
    m_bankVerdict = new QLabel;
    m_bankVerdict->setObjectName("bankVerdict");
    for (QLabel *verdict : { m_pitchVerdict, m_bankVerdict }) {
        verdict->setFont(bold);
        verdict->setMinimumHeight(QFontMetrics(bold).lineSpacing());
    }
    pitchColumn->addWidget(m_pitchVerdict);
    bankColumn->addWidget(m_bankVerdict);
    m_answers = new QWidget;
    auto *answers = new QHBoxLayout(m_answers);
    answers->setContentsMargins(0, 0, 0, 0);
    answers->addWidget(pitchBox);
    answers->addWidget(bankBox);
}

// The instrument that disagrees: the six in the panel's order, each with its key (1 to 6,
// as the choices take 1 to 5) and a click on the instrument itself.
void QuestionPage::buildPicks()
{
    m_picks = new QGroupBox(tr("The instrument that disagrees"));
    m_picks->setObjectName("picks");
    auto *grid = new QGridLayout;
    m_pickGroup = new QButtonGroup(this);
    constexpr int perRow = 3;
    for (int place = 0; place < panelPicks; ++place) {
        const QString key = QString::number(place + 1);
        auto *radio = new QRadioButton(tr("%1   [%2]").arg(instrumentButton(place), key));
        radio->setObjectName(QStringLiteral("pick%1").arg(place));
        m_pickGroup->addButton(radio, place);
        grid->addWidget(radio, place / perRow, place % perRow);
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this,
                [this, place] { choose(m_pickGroup, place); });
        m_pickKeys << shortcut;
        m_panel->view(instruments::PanelView::order[size_t(place)])->installEventFilter(this);
    }
    connect(m_pickGroup, &QButtonGroup::idClicked, this, &QuestionPage::choiceMade);
    QFont bold = m_choiceVerdict->font();
    bold.setBold(true);
    m_pickVerdict = new QLabel;
    m_pickVerdict->setObjectName("pickVerdict");
    m_pickVerdict->setWordWrap(true);
    m_pickVerdict->setFont(bold);
    m_pickVerdict->setMinimumHeight(QFontMetrics(bold).lineSpacing());
    auto *column = new QVBoxLayout(m_picks);
    column->addLayout(grid);
    column->addWidget(m_pickVerdict);
    m_picks->hide();
}

// What shows the attitude, set apart in a panel of its own, its room kept; the time, the level
// learnt and the keys.
void QuestionPage::buildCues(const QStringList &pitchKeys, const QStringList &bankKeys)
{
    QFont bold = m_choiceVerdict->font(); // the verdicts and the cues stand out
    bold.setBold(true);
    m_cues = new QLabel;
    m_cues->setObjectName("cues");
    m_cues->setWordWrap(true);
    m_cues->setFrameShape(QFrame::StyledPanel);
    m_cues->setMargin(6);
    m_cues->setAutoFillBackground(true);
    m_cues->setBackgroundRole(QPalette::AlternateBase);
    m_cues->setFont(bold);
    // Two cue lines, each of which may wrap once at a narrow width.
    m_cues->setMinimumHeight(4 * QFontMetrics(bold).lineSpacing() + 2 * 6 + 4);
    // Shown only with a cue to read; its room stays, so that nothing moves.
    keepRoom(m_cues);
    m_cues->hide();

    m_time = new QLabel;
    m_time->setObjectName("answerTime");
    m_levelLearnt = new QLabel;
    m_levelLearnt->setObjectName("levelLearnt");
    m_levelLearnt->setFont(bold);
    m_levelLearnt->setWordWrap(true);
    m_levelLearnt->hide();
    m_keysHelp = new QLabel;
    m_keysHelp->setObjectName("keysHelp");
    m_keysHelp->setWordWrap(true);
    m_nineKeysHelp = tr("Keys: %1, %2, %3 for the pitch; %4, %5, %6 for the bank; in a group, "
                        "the arrow keys choose too; Enter answers and goes on.")
                             .arg(pitchKeys[0], pitchKeys[1], pitchKeys[2], bankKeys[0],
                                  bankKeys[1], bankKeys[2]);
    m_keysHelp->setText(m_nineKeysHelp);
}

QLayout *QuestionPage::buildButtons()
{
    m_finalAnswer = new QPushButton(tr("&Final Answer"));
    m_finalAnswer->setObjectName("finalAnswer");
    m_next = new QPushButton(tr("&Next"));
    m_next->setObjectName("next");
    auto *end = new QPushButton(tr("&End session"));
    end->setObjectName("end");
    connect(m_finalAnswer, &QPushButton::clicked, this, &QuestionPage::finalAnswer);
    connect(m_next, &QPushButton::clicked, this, &QuestionPage::nextRequested);
    connect(end, &QPushButton::clicked, this, &QuestionPage::endRequested);
    for (QKeySequence key : { QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter) }) {
        auto *enter = new QShortcut(key, this);
        connect(enter, &QShortcut::activated, this, [this] {
            if (m_finalAnswer->isEnabled())
                m_finalAnswer->click();
            else if (m_next->isEnabled())
                m_next->click();
        });
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(end);
    buttons->addStretch();
    buttons->addWidget(m_time);
    buttons->addWidget(m_finalAnswer);
    buttons->addWidget(m_next);
    return buttons;
}

QSize QuestionPage::pictureSize() const
{
    const QSize size = m_asked->picture()->image()->size();
    const QSize shown = size.isEmpty() ? m_asked->picture()->sizeHint() : size;
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

QSize QuestionPage::choiceSize() const
{
    const QSize size = m_choices[0]->picture()->image()->size();
    const QSize shown = size.isEmpty() ? m_choices[0]->picture()->sizeHint() / 2 : size;
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

void QuestionPage::prepareFor(QuestionKind kind)
{
    const bool choices = offersChoices(kind);
    m_stage->setCurrentWidget(choices ? m_choiceStage : m_nineStage);
    const bool given = kind == QuestionKind::ViewToInstrument
            || kind == QuestionKind::SeatToInstrument || kind == QuestionKind::SeatToView;
    const bool picks = picksInstrument(kind);
    const bool panel = kind == QuestionKind::PartialPanel || picks;
    m_answers->setVisible(!choices && !picks);
    m_picks->setVisible(picks);
    m_asked->setVisible(!choices && !panel);
    m_panel->setVisible(panel);
    m_given->picture()->image()->setAccessibleName(fromTheSeat(kind) ? tr("The view from the seat")
                                                                     : tr("The outside view"));
    // From the seat the picture beside the question is the attitude asked, seen from outside.
    m_answeredView->picture()->image()->setAccessibleName(
            kind == QuestionKind::SeatView ? tr("The outside view") : tr("Picture of your answer"));
    // The panel takes the whole width: it has no picture of the answer given beside it.
    QSizePolicy contrast = m_contrast->sizePolicy();
    contrast.setRetainSizeWhenHidden(!panel);
    m_contrast->setSizePolicy(contrast);
    // Only the choices the kind offers can be seen, taken or keyed; laid out before the
    // pictures are drawn, so that they are drawn at the size the row gives them.
    const int offered = choiceCountOf(kind);
    for (int place = 0; place < mostChoices; ++place) {
        QAbstractButton *button = m_choiceGroup->button(place);
        button->setAccessibleName(choiceName(kind, place));
        m_choices[size_t(place)]->picture()->image()->setAccessibleName(
                choicePictureName(kind, place));
        const bool used = place < offered || !choices;
        m_choices[size_t(place)]->setVisible(used);
        m_choiceRow->setStretch(place + 1, used ? 1 : 0); // after the row's first stretch
        button->setVisible(used);
        button->setEnabled(used);
        m_choiceKeys[place]->setEnabled(choices && place < offered);
    }
    const bool givenPanel = kind == QuestionKind::PanelToView;
    m_givenAttitude->setVisible(choices && !given && !givenPanel);
    // The views from the seat fly with the aircraft: no heading tells them apart.
    m_givenHeading->setVisible(choices && !given && !givenPanel
                               && kind != QuestionKind::InstrumentToSeat);
    m_givenPanel->setVisible(givenPanel);
    m_given->setVisible(given);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void QuestionPage::useKeysFor(QuestionKind kind)
{
    // The choices' keys 1 to 5, the instruments' 1 to 6 and the pitch's 1 to 3 would clash:
    // one set at a time.
    const bool choices = offersChoices(kind), picks = picksInstrument(kind);
    for (QShortcut *key : std::as_const(m_nineKeys))
        key->setEnabled(!choices && !picks);
    // A kind of four has no fifth key.
    for (qsizetype place = 0; place < m_choiceKeys.size(); ++place)
        m_choiceKeys[place]->setEnabled(choices && m_choiceGroup->button(int(place))->isEnabled());
    for (QShortcut *key : std::as_const(m_pickKeys))
        key->setEnabled(picks);
    m_keysHelp->setText(picks ? tr("Keys: 1 to 6 pick an instrument, row by row, or click it; "
                                   "Enter answers and goes on.")
                              : m_nineKeysHelp);
    m_keysHelp->setVisible(!choices);
}

void QuestionPage::resetFeedback()
{
    // A checked radio button in an exclusive group cannot be unchecked directly.
    for (QButtonGroup *group : { m_pitchGroup, m_bankGroup, m_choiceGroup, m_pickGroup }) {
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons()) {
            button->setChecked(false);
            button->setEnabled(true);
        }
        group->setExclusive(true);
    }
    m_pitchVerdict->clear();
    m_bankVerdict->clear();
    m_choiceVerdict->clear();
    m_pickVerdict->clear();
    showCues({});
    m_askedCaption->clear();
    m_time->clear();
    m_levelLearnt->clear();
    m_levelLearnt->hide();
    m_contrast->hide();
    m_answeredAttitude.reset();
    m_asked->markCues(false, false);
    m_asked->hideInset();
    m_panel->clearMarks();
    m_givenPanel->clearMarks();
    m_givenHeading->setReadingMarked(false);
    for (AttitudeView *view : m_choices) {
        view->markCues(false, false);
        view->setFrame(AttitudeView::Frame::None);
    }
}

void QuestionPage::showQuestion(const QString &progress, const QString &score, bool scoreShown,
                                qint64 timeLimitMillis, const Shown &shown)
{
    m_shown = shown;
    const QuestionKind kind = shown.question.kind;
    const bool choices = offersChoices(kind);
    resetFeedback();
    prepareFor(kind);
    useKeysFor(kind);
    switch (kind) {
    case QuestionKind::OutsideView:
        m_asked->showPicture(shown.picture, shown.cues);
        break;
    case QuestionKind::ReadInstrument:
        m_asked->showInstrument(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        break;
    case QuestionKind::PartialPanel:
        m_panel->setFlightState(shown.panel);
        m_panel->setCovered(instruments::InstrumentView::Instrument::Attitude, true);
        break;
    case QuestionKind::OddInstrument:
        m_panel->setFlightState(shown.panel);
        m_panel->setCovered(instruments::InstrumentView::Instrument::Attitude, false);
        break;
    case QuestionKind::InstrumentsToView:
        m_givenAttitude->setAttitude(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        m_givenAttitude->setMarks({});
        m_givenHeading->setHeading(shown.instrument.headingDegrees);
        m_givenAttitude->show();
        m_givenHeading->show();
        m_given->hide();
        m_choicePrompt->setText(tr("Which view matches the instruments? Seen by an observer "
                                   "looking north. Keys 1 to 4, then Enter."));
        for (int place = 0; place < choiceCount; ++place)
            m_choices[size_t(place)]->showPicture(shown.choicePictures[size_t(place)],
                                                  shown.choiceCues[size_t(place)]);
        break;
    case QuestionKind::TwoInstrumentsToView:
        m_givenAttitude->setAttitude(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        m_givenAttitude->setMarks({});
        m_givenHeading->setHeading(shown.instrument.headingDegrees);
        m_choicePrompt->setText(tr("Which view matches the attitude and heading indicators? Seen "
                                   "by an observer looking north. Keys 1 to 5, then Enter."));
        for (int place = 0; place < mostChoices; ++place)
            m_choices[size_t(place)]->showPicture(shown.choicePictures[size_t(place)],
                                                  shown.choiceCues[size_t(place)]);
        break;
    case QuestionKind::PanelToView:
        m_givenPanel->setFlightState(shown.panel);
        m_choicePrompt->setText(tr("Which view matches the six instruments? Seen by an observer "
                                   "looking north. Keys 1 to 5, then Enter."));
        for (int place = 0; place < mostChoices; ++place)
            m_choices[size_t(place)]->showPicture(shown.choicePictures[size_t(place)],
                                                  shown.choiceCues[size_t(place)]);
        break;
    case QuestionKind::ViewToInstrument:
        m_givenAttitude->hide();
        m_givenHeading->hide();
        m_given->show();
        m_given->showPicture(shown.picture, shown.cues);
        m_choicePrompt->setText(tr("Which attitude indicator matches the view? Keys 1 to 4, then "
                                   "Enter."));
        for (int place = 0; place < choiceCount; ++place) {
            const Angles &angles = shown.choiceAngles[size_t(place)];
            m_choices[size_t(place)]->showInstrument(angles.pitchDegrees, angles.bankDegrees);
        }
        break;
    case QuestionKind::SeatView:
        m_asked->showPicture(shown.seatPicture, shown.seatCues);
        break;
    case QuestionKind::SeatToInstrument:
        m_given->showPicture(shown.seatPicture, shown.seatCues);
        m_choicePrompt->setText(tr("Which attitude indicator matches the view from the seat? Keys "
                                   "1 to 4, then Enter."));
        for (int place = 0; place < choiceCount; ++place) {
            const Angles &angles = shown.choiceAngles[size_t(place)];
            m_choices[size_t(place)]->showInstrument(angles.pitchDegrees, angles.bankDegrees);
        }
        break;
    case QuestionKind::InstrumentToSeat:
        m_givenAttitude->setAttitude(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        m_givenAttitude->setMarks({});
        m_choicePrompt->setText(tr("Which view from the seat matches the attitude indicator? Keys "
                                   "1 to 4, then Enter."));
        for (int place = 0; place < choiceCount; ++place)
            m_choices[size_t(place)]->showPicture(shown.choicePictures[size_t(place)],
                                                  shown.choiceCues[size_t(place)]);
        break;
    case QuestionKind::SeatToView:
        m_given->showPicture(shown.seatPicture, shown.seatCues);
        m_choicePrompt->setText(tr("The sea lies to the north. Which view, seen by an observer "
                                   "looking north, shows the aircraft as it is seen from its "
                                   "seat? Keys 1 to 5, then Enter."));
        for (int place = 0; place < mostChoices; ++place)
            m_choices[size_t(place)]->showPicture(shown.choicePictures[size_t(place)],
                                                  shown.choiceCues[size_t(place)]);
        break;
    }
    m_finalAnswer->setEnabled(false);
    m_next->setEnabled(false);
    m_progress->setText(progress);
    m_score->setText(score);
    m_score->setVisible(scoreShown);
    const bool timed = timeLimitMillis > 0;
    m_countdown->setVisible(timed);
    m_countdownBar->setVisible(timed);
    if (timed)
        m_countdownBar->setRange(0, int(timeLimitMillis));
    m_answering = true;
    (choices ? m_choiceGroup : m_pitchGroup)->button(0)->setFocus();
}

void QuestionPage::showCues(const QStringList &cues)
{
    m_cues->setText(cues.join(u'\n'));
    m_cues->setVisible(!cues.isEmpty());
}

void QuestionPage::showLeftOut(const QString &why)
{
    lockAnswers();
    m_asked->showPicture(QImage());
    showCues({ why });
    m_next->setEnabled(true);
    m_next->setFocus();
    accessibility::announce(m_pitchVerdict, why);
}

void QuestionPage::showTimeLeft(qint64 millis)
{
    m_countdown->setText(tr("%1 left").arg(secondsLeft(millis)));
    // The bar moves a pixel at a time: every change is an event for a screen reader as well,
    // ten a second on a long exam's clock otherwise.
    const int step = std::max(1, m_countdownBar->maximum() / std::max(1, m_countdownBar->width()));
    const int shown = int(millis) + step - 1;
    m_countdownBar->setValue(std::min(m_countdownBar->maximum(), shown - shown % step));
}

void QuestionPage::choose(QButtonGroup *group, int value)
{
    if (!isVisible() || !m_answering)
        return;
    QAbstractButton *button = group->button(value);
    if (!button->isEnabled())
        return;
    button->setChecked(true);
    button->setFocus();
    choiceMade();
}

bool QuestionPage::chooseByArrow(QObject *watched, QKeyEvent *event)
{
    // Qt moves the focus along a group by the arrow keys, but chooses only from a button that
    // is chosen already; as in the quiz, the button the arrow reaches is chosen.
    static constexpr std::array arrows{ Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right };
    if (std::find(arrows.begin(), arrows.end(), event->key()) == arrows.end())
        return false;
    for (QButtonGroup *group : { m_pitchGroup, m_bankGroup }) {
        auto *from = qobject_cast<QAbstractButton *>(watched);
        if (!from || group->id(from) < 0)
            continue;
        static_cast<QObject *>(from)->event(event); // event() is protected in the button
        auto *reached = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (reached && reached != from && group->id(reached) >= 0 && !reached->isChecked())
            choose(group, group->id(reached));
        return true;
    }
    return false;
}

void QuestionPage::chooseView(int place)
{
    choose(m_choiceGroup, place);
}

void QuestionPage::choiceMade()
{
    const bool choices = offersChoices(m_shown.question.kind);
    m_finalAnswer->setEnabled(
            m_answering
            && (picksInstrument(m_shown.question.kind) ? m_pickGroup->checkedId() >= 0
                        : choices
                        ? m_choiceGroup->checkedId() >= 0
                        : m_pitchGroup->checkedId() >= 0 && m_bankGroup->checkedId() >= 0));
}

void QuestionPage::finalAnswer()
{
    if (!m_answering)
        return;
    if (picksInstrument(m_shown.question.kind)) {
        if (m_pickGroup->checkedId() >= 0)
            emit chose(m_pickGroup->checkedId());
        return;
    }
    if (offersChoices(m_shown.question.kind)) {
        if (m_choiceGroup->checkedId() >= 0)
            emit chose(m_choiceGroup->checkedId());
        return;
    }
    if (m_pitchGroup->checkedId() < 0 || m_bankGroup->checkedId() < 0)
        return;
    emit answered({ Pitch(m_pitchGroup->checkedId()), Bank(m_bankGroup->checkedId()) });
}

void QuestionPage::lockAnswers()
{
    m_answering = false;
    m_finalAnswer->setEnabled(false);
    for (QAbstractButton *button : m_pitchGroup->buttons() + m_bankGroup->buttons()
                 + m_choiceGroup->buttons() + m_pickGroup->buttons())
        button->setEnabled(false);
}

void QuestionPage::showLevelLearnt(int level, int goesOnAt)
{
    m_levelLearnt->setText(goesOnAt != level
                                   ? tr("Level %1 learnt! The session goes on at level %2.")
                                             .arg(level)
                                             .arg(goesOnAt)
                                   : tr("Level %1 learnt!").arg(level));
    m_levelLearnt->show();
    accessibility::announce(m_levelLearnt, m_levelLearnt->text());
}

void QuestionPage::showFeedback(const Answer &answer, const QString &score, qint64 targetMillis)
{
    m_score->setText(score);
    if (!answer.timedOut())
        m_time->setText(answer.millis <= targetMillis
                                ? tr("Answered in %1, within %2.")
                                          .arg(seconds(answer.millis), seconds(targetMillis))
                                : tr("Answered in %1; fluent is within %2.")
                                          .arg(seconds(answer.millis), seconds(targetMillis)));
    Said said = picksInstrument(m_shown.question.kind) ? showPickFeedback(answer)
            : offersChoices(m_shown.question.kind)     ? showChoiceFeedback(answer)
                                                       : showNineFeedback(answer);
    showCues(said.cues);
    said.heard << said.cues;
    if (m_contrast->isVisible())
        said.heard << m_contrastCaption->text();
    m_next->setEnabled(true);
    m_next->setFocus();
    // Spoken after the focus has moved, in words rather than marks.
    accessibility::announce(m_pitchVerdict, said.heard.join(u' '));
}

// The verdict on a choice, in the words shown: what the choice taken differs in.
QString QuestionPage::choiceVerdictOf(const Answer &answer) const
{
    const QuestionKind kind = m_shown.question.kind;
    const int right = m_shown.question.rightChoice;
    QString verdict;
    if (answer.timedOut()) {
        verdict = tr("✗ Time is up. %1 was the one.").arg(choiceName(kind, right));
    } else if (answer.right()) {
        verdict = tr("✓ Right: %1 is the one.").arg(choiceName(kind, right));
    } else {
        const int taken = *answer.chosen;
        const Choice &choice = m_shown.question.choices[taken];
        const QString name = choiceName(kind, taken);
        switch (choice.difference) {
        case Difference::MirroredBank:
            verdict = tr("✗ %1 banks the other way, %2: the bank read the wrong way round.")
                              .arg(name, attitudes::nameOf(choice.attitude.bank));
            break;
        case Difference::ReversedPitch:
            verdict = tr("✗ %1 has the nose the other way: %2.")
                              .arg(name, attitudes::nameOf(choice.attitude.pitch));
            break;
        case Difference::TurnedHeading:
            verdict = (kind == QuestionKind::SeatToView
                               ? tr("✗ %1 flies another heading, %2: from the seat the coast "
                                    "shows %3.")
                               : tr("✗ %1 flies another heading, %2: the heading indicator "
                                    "shows %3."))
                              .arg(name,
                                   compassWord(m_shown.choiceAngles[size_t(taken)].headingDegrees),
                                   compassWord(m_shown.instrument.headingDegrees));
            break;
        case Difference::OtherAttitude:
        case Difference::OtherInstrument: // no kind of views or indicators picks one
        case Difference::None:
            verdict = tr("✗ %1 shows another attitude: %2.")
                              .arg(name, attitudes::describe(choice.attitude));
            break;
        }
        // Five views can differ in attitude and heading at once: both are said.
        if (choice.headingOffsetDegrees % 360 != 0
            && choice.difference != Difference::TurnedHeading)
            verdict += u' '
                    + tr("It flies another heading too, %1.")
                              .arg(compassWord(m_shown.choiceAngles[size_t(taken)].headingDegrees));
        verdict += u' ' + tr("%1 is the one.").arg(choiceName(kind, right));
    }
    return verdict;
}

QuestionPage::Said QuestionPage::showChoiceFeedback(const Answer &answer)
{
    const QuestionKind kind = m_shown.question.kind;
    const int right = m_shown.question.rightChoice;
    const QString verdict = choiceVerdictOf(answer);
    if (!answer.right() && answer.chosen)
        m_choices[size_t(*answer.chosen)]->setFrame(AttitudeView::Frame::Taken);
    Said said;
    setVerdict(m_choiceVerdict, verdict, answer.right());
    // Spoken in words, not marks: "Wrong: view 3 ...".
    const QString words = verdict.mid(verdict.indexOf(u' ') + 1);
    said.heard << (answer.right() || words.startsWith(tr("Right:")) ? words
                                                                    : tr("Wrong: %1").arg(words));
    m_choices[size_t(right)]->setFrame(AttitudeView::Frame::Right);
    const bool pitchMissed = !answer.right() && !answer.verdict.pitchRight;
    const bool bankMissed = !answer.right() && !answer.verdict.bankRight;
    said.cues =
            cueLinesOf(m_shown, pitchMissed || answer.timedOut(), bankMissed || answer.timedOut());
    if (answer.difference == Difference::TurnedHeading)
        said.cues << tr("The attitude is the same; the heading tells them apart. The observer "
                        "looks north: an aircraft heading north is seen from behind, one heading "
                        "south from the front, one heading east flies to the right and one "
                        "heading west to the left.");
    if (answer.difference == Difference::TurnedHeading && kind == QuestionKind::SeatToView)
        said.cues << tr(
                "The sea lies to the north: from the seat it lies ahead when heading north, "
                "on the left when heading east, on the right when heading west, and out "
                "of sight behind when heading south.");
    // From the seat, a wrong answer shows the same attitude seen from outside too: the
    // seat, the instrument and the outside view side by side.
    if (!answer.right() && kind == QuestionKind::SeatToInstrument)
        m_given->showInsetPicture(m_shown.picture, m_shown.cues);
    if (!answer.right() && kind == QuestionKind::InstrumentToSeat)
        m_choices[size_t(right)]->showInsetPicture(m_shown.picture, m_shown.cues);
    m_choices[size_t(right)]->markCues(pitchMissed, bankMissed);
    m_givenAttitude->setMarks({ pitchMissed, bankMissed });
    m_given->markCues(pitchMissed, bankMissed);
    // A view at another heading taken: the heading indicator's reading decides it too.
    const bool headingMissed = answer.chosen && !answer.right()
            && m_shown.question.choices[*answer.chosen].headingOffsetDegrees % 360 != 0;
    m_givenHeading->setReadingMarked(headingMissed);
    if (kind == QuestionKind::PanelToView)
        said.cues << showPanelViewFeedback(pitchMissed || answer.timedOut(),
                                           bankMissed || answer.timedOut(), headingMissed);
    return said;
}

QuestionPage::Said QuestionPage::showNineFeedback(const Answer &answer)
{
    const Attitude asked = attitudes::attitudeAt(answer.asked);
    const QuestionKind kind = m_shown.question.kind;
    Said said;
    if (answer.timedOut()) {
        setVerdict(m_pitchVerdict, tr("✗ Time is up"), false);
        m_bankVerdict->clear();
        said.heard << tr("Time is up.");
    } else {
        setVerdict(m_pitchVerdict,
                   answer.verdict.pitchRight ? tr("✓ Right about pitch")
                                             : tr("✗ Wrong about pitch"),
                   answer.verdict.pitchRight);
        setVerdict(m_bankVerdict,
                   answer.verdict.bankRight ? tr("✓ Right about bank") : tr("✗ Wrong about bank"),
                   answer.verdict.bankRight);
        said.heard << (answer.verdict.pitchRight ? tr("Right about pitch.")
                                                 : tr("Wrong about pitch."))
                   << (answer.verdict.bankRight ? tr("Right about bank.")
                                                : tr("Wrong about bank."));
    }
    m_askedCaption->setText(tr("This is: %1.").arg(attitudes::describe(asked)));
    const bool pitchMissed = !answer.verdict.pitchRight;
    const bool bankMissed = !answer.verdict.bankRight;
    m_pitchMissed = pitchMissed;
    m_bankMissed = bankMissed;
    m_answeredAttitude = answer.answered;
    if (kind == QuestionKind::PartialPanel) {
        said.cues = showPanelFeedback(pitchMissed, bankMissed);
        return said;
    }
    said.cues = cueLinesOf(m_shown, pitchMissed, bankMissed);
    // The other way of reading it beside it: the instrument by the picture, the
    // picture by the instrument.
    if (kind == QuestionKind::OutsideView || kind == QuestionKind::SeatView)
        m_asked->showInsetInstrument(m_shown.instrument.pitchDegrees,
                                     m_shown.instrument.bankDegrees);
    else
        m_asked->showInsetPicture(m_shown.picture, m_shown.cues);
    m_asked->markCues(pitchMissed, bankMissed);
    if (answer.answered && !answer.verdict.allRight())
        showContrast(answer, pitchMissed, bankMissed);
    return said;
}

// The cover comes off: the attitude indicator confirms what the others showed, and the
// readings that decide are marked, pitch on the airspeed and vertical speed indicators,
// bank on the turn coordinator.
QStringList QuestionPage::showPanelFeedback(bool pitchMissed, bool bankMissed)
{
    using Instrument = instruments::InstrumentView::Instrument;
    m_panel->setCovered(Instrument::Attitude, false);
    m_panel->view(Instrument::Attitude)->setMarks({ pitchMissed, bankMissed });
    m_panel->setMarked(Instrument::Airspeed, pitchMissed);
    m_panel->setMarked(Instrument::VerticalSpeed, pitchMissed);
    m_panel->setMarked(Instrument::TurnCoordinator, bankMissed);
    return panelCueLinesOf(m_shown, pitchMissed, bankMissed);
}

// The six after a wrong view: the attitude indicator's cues and the readings that support
// them marked, pitch on the airspeed and vertical speed indicators, bank on the turn
// coordinator, the heading on the heading indicator; the supporting readings in their numbers.
QStringList QuestionPage::showPanelViewFeedback(bool pitchMissed, bool bankMissed,
                                                bool headingMissed)
{
    using Instrument = instruments::InstrumentView::Instrument;
    m_givenPanel->view(Instrument::Attitude)->setMarks({ pitchMissed, bankMissed });
    m_givenPanel->setMarked(Instrument::Airspeed, pitchMissed);
    m_givenPanel->setMarked(Instrument::VerticalSpeed, pitchMissed);
    m_givenPanel->setMarked(Instrument::TurnCoordinator, bankMissed);
    m_givenPanel->setMarked(Instrument::Heading, headingMissed);
    return panelCueLinesOf(m_shown, pitchMissed, bankMissed);
}

// The failed instrument's reading is marked, and on the others the readings that give it
// away: pitch on the two pitch instruments that agree, and the turn coordinator where the
// stuck attitude indicator banks another way.
QuestionPage::Said QuestionPage::showPickFeedback(const Answer &answer)
{
    using Instrument = instruments::InstrumentView::Instrument;
    const int failed = m_shown.question.rightChoice;
    const QString name = instrumentName(failed);
    QString verdict;
    if (answer.timedOut())
        verdict = tr("✗ Time is up: %1 has failed.").arg(name);
    else if (answer.right())
        verdict = tr("✓ Right: %1 has failed.").arg(name);
    else
        verdict = tr("✗ %1 agrees with the others: %2 has failed.")
                          .arg(capitalised(instrumentName(*answer.chosen)), name);
    setVerdict(m_pickVerdict, verdict, answer.right());
    Said said;
    const QString words = verdict.mid(verdict.indexOf(u' ') + 1);
    said.heard << (answer.right() ? words : tr("Wrong: %1").arg(words));
    const auto mark = [this](PanelPlace place) {
        m_panel->setMarked(instruments::PanelView::order[size_t(place)], true);
    };
    const instruments::FlightState &state = m_shown.panel;
    mark(PanelPlace(failed));
    switch (PanelPlace(failed)) {
    case PanelPlace::Attitude:
        mark(PanelPlace::Airspeed);
        mark(PanelPlace::VerticalSpeed);
        if (seenOnIndicator({ state.pitchDegrees, state.bankDegrees, 0 }).bank
            != seenOnPanel(state).bank)
            mark(PanelPlace::TurnCoordinator);
        break;
    case PanelPlace::VerticalSpeed:
        m_panel->view(Instrument::Attitude)->setMarks({ true, false });
        mark(PanelPlace::Airspeed);
        break;
    default:
        m_panel->view(Instrument::Attitude)->setMarks({ true, false });
        mark(PanelPlace::VerticalSpeed);
        break;
    }
    said.cues << oddInstrumentLineOf(m_shown);
    return said;
}

// Beside the question after a wrong answer: the answer given, or from the seat the attitude
// asked seen from outside.
void QuestionPage::showContrast(const Answer &answer, bool pitchMissed, bool bankMissed)
{
    const Attitude asked = attitudes::attitudeAt(answer.asked);
    const QuestionKind kind = m_shown.question.kind;
    const QString answered = attitudes::describe(*answer.answered);
    m_contrastCaption->setText(tr("You answered: %1. It looks like this.").arg(answered));
    if (kind == QuestionKind::ReadInstrument) {
        const Angles &angles = m_shown.instrument;
        const auto signedOf = [](double magnitude, int sign) { return sign * std::abs(magnitude); };
        const int pitchSign = answer.answered->pitch == Pitch::NoseUp ? 1
                : answer.answered->pitch == Pitch::NoseDown           ? -1
                                                                      : 0;
        const int bankSign = answer.answered->bank == Bank::Right ? 1
                : answer.answered->bank == Bank::Left             ? -1
                                                                  : 0;
        // The answer's angles with the magnitudes of the ones asked, or a level's
        // usual ones where the one asked is level.
        const double pitch = angles.pitchDegrees != 0 ? angles.pitchDegrees : 10;
        const double bank = angles.bankDegrees != 0 ? angles.bankDegrees : 30;
        m_answeredView->showInstrument(signedOf(pitch, pitchSign), signedOf(bank, bankSign));
        m_answeredView->markCues(pitchMissed, bankMissed);
    } else if (kind == QuestionKind::SeatView) {
        // Beside the seat and its instrument, the attitude asked seen from outside.
        m_contrastCaption->setText(
                tr("Seen from outside, %1 looks like this.").arg(attitudes::describe(asked)));
        m_answeredView->showPicture(m_shown.picture, m_shown.cues);
        m_answeredView->markCues(pitchMissed, bankMissed);
    } else {
        m_answeredView->showPicture(QImage());
    }
    m_contrast->show();
}

void QuestionPage::showAnswered(const QImage &picture, const CueMarks &cues, const Angles &angles)
{
    if (m_shown.question.kind != QuestionKind::OutsideView || !m_answeredAttitude)
        return;
    const QString answered = attitudes::describe(*m_answeredAttitude);
    if (picture.isNull()) {
        m_contrastCaption->setText(
                tr("You answered: %1. Its picture could not be shown.").arg(answered));
        m_answeredView->showPicture(QImage());
        return;
    }
    m_answeredView->showPicture(picture, cues);
    m_answeredView->showInsetInstrument(angles.pitchDegrees, angles.bankDegrees);
    m_answeredView->markCues(m_pitchMissed, m_bankMissed);
}

bool QuestionPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && chooseByArrow(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int place = 0; place < mostChoices; ++place)
            if (watched == m_choices[size_t(place)])
                chooseView(place);
        for (int place = 0; place < panelPicks && picksInstrument(m_shown.question.kind); ++place)
            if (watched == m_panel->view(instruments::PanelView::order[size_t(place)]))
                choose(m_pickGroup, place);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace trainer

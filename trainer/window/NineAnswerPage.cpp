// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "NineAnswerPage.h"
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
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace trainer {

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;
using Instrument = instruments::InstrumentView::Instrument;
using PanelPlace = instruments::PanelInstrument;

NineAnswerPage::NineAnswerPage(QWidget *parent) : QuestionPage(parent)
{
    // The nine answers with their keys; the keys are translated with the captions.
    const QStringList pitchKeys{ tr("1", "key: nose pitched up"), tr("2", "key: level pitch"),
                                 tr("3", "key: nose pitched down") };
    const QStringList bankKeys{ tr("L", "key: turning left"), tr("W", "key: wings level"),
                                tr("R", "key: turning right") };
    QWidget *stage = buildStage();
    QWidget *answers = buildAnswers(pitchKeys, bankKeys);
    QWidget *picks = buildPicks();
    lay(stage, { answers, picks });
    m_nineKeysHelp = tr("Keys: %1, %2, %3 for the pitch; %4, %5, %6 for the bank; in a group, "
                        "the arrow keys choose too; Enter answers and goes on.")
                             .arg(pitchKeys[0], pitchKeys[1], pitchKeys[2], bankKeys[0],
                                  bankKeys[1], bankKeys[2]);
    keysHelp()->setText(m_nineKeysHelp);
    watchSize(m_asked->picture()->image());
    useKeysFor(QuestionKind::OutsideView);
}

// What is asked, and after a wrong answer what was answered beside it.
QWidget *NineAnswerPage::buildStage()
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
    m_askedCaption->setMinimumHeight(2 * fontMetrics().lineSpacing());
    // The partial panel: the six instruments in place of the picture.
    m_panel = new instruments::PanelView;
    m_panel->setObjectName("panel");
    m_panel->hide();
    auto *askedColumn = new QVBoxLayout;
    askedColumn->addWidget(m_asked, 1);
    askedColumn->addWidget(m_panel, 1);
    askedColumn->addWidget(m_askedCaption);

    auto *stage = new QWidget;
    auto *row = new QHBoxLayout(stage);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(askedColumn, 1);
    row->addWidget(buildContrast(), 1);
    return stage;
}

QWidget *NineAnswerPage::buildContrast()
{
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
    m_contrastCaption->setMinimumHeight(2 * fontMetrics().lineSpacing());
    auto *column = new QVBoxLayout(m_contrast);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_answeredView, 1);
    column->addWidget(m_contrastCaption);
    // Feedback fills room kept for it: the picture stays where it is when it comes.
    keepRoom(m_contrast);
    m_contrast->hide();
    return m_contrast;
}

// The nine answers, with their keys.
QWidget *NineAnswerPage::buildAnswers(const QStringList &pitchKeys, const QStringList &bankKeys)
{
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
    connect(m_pitchGroup, &QButtonGroup::idClicked, this, &NineAnswerPage::choiceMade);
    connect(m_bankGroup, &QButtonGroup::idClicked, this, &NineAnswerPage::choiceMade);

    m_pitchVerdict = new QLabel;
    m_pitchVerdict->setObjectName("pitchVerdict");
    m_bankVerdict = new QLabel;
    m_bankVerdict->setObjectName("bankVerdict");
    const QFont bold = boldFont();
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
    return m_answers;
}

// The instrument that disagrees: the six in the panel's order, each with its key (1 to 6)
// and a click on the instrument itself.
QWidget *NineAnswerPage::buildPicks()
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
    connect(m_pickGroup, &QButtonGroup::idClicked, this, &NineAnswerPage::choiceMade);
    const QFont bold = boldFont();
    m_pickVerdict = new QLabel;
    m_pickVerdict->setObjectName("pickVerdict");
    m_pickVerdict->setWordWrap(true);
    m_pickVerdict->setFont(bold);
    m_pickVerdict->setMinimumHeight(QFontMetrics(bold).lineSpacing());
    auto *column = new QVBoxLayout(m_picks);
    column->addLayout(grid);
    column->addWidget(m_pickVerdict);
    m_picks->hide();
    return m_picks;
}

QSize NineAnswerPage::pictureSize() const
{
    const QSize size = m_asked->picture()->image()->size();
    const QSize shown = size.isEmpty() ? m_asked->picture()->sizeHint() : size;
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

void NineAnswerPage::prepareFor(QuestionKind kind)
{
    const bool picks = picksInstrument(kind);
    const bool panel = kind == QuestionKind::PartialPanel || picks;
    m_answers->setVisible(!picks);
    m_picks->setVisible(picks);
    m_asked->setVisible(!panel);
    m_panel->setVisible(panel);
    // From the seat the picture beside the question is the attitude asked, seen from outside.
    accessibility::setName(m_answeredView->picture()->image(),
                           kind == QuestionKind::SeatView ? tr("The outside view")
                                                          : tr("Picture of your answer"));
    // The panel takes the whole width: it has no picture of the answer given beside it.
    QSizePolicy contrast = m_contrast->sizePolicy();
    contrast.setRetainSizeWhenHidden(!panel);
    m_contrast->setSizePolicy(contrast);
    useKeysFor(kind);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void NineAnswerPage::useKeysFor(QuestionKind kind)
{
    // The instruments' keys 1 to 6 and the pitch's 1 to 3 would clash: one set at a time.
    const bool picks = picksInstrument(kind);
    for (QShortcut *key : std::as_const(m_nineKeys))
        key->setEnabled(!picks);
    for (QShortcut *key : std::as_const(m_pickKeys))
        key->setEnabled(picks);
    keysHelp()->setText(picks ? tr("Keys: 1 to 6 pick an instrument, row by row, or click it; "
                                   "Enter answers and goes on.")
                              : m_nineKeysHelp);
}

void NineAnswerPage::clearAnswers()
{
    // A checked radio button in an exclusive group cannot be unchecked directly.
    for (QButtonGroup *group : { m_pitchGroup, m_bankGroup, m_pickGroup }) {
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons()) {
            button->setChecked(false);
            button->setEnabled(true);
        }
        group->setExclusive(true);
    }
    m_pitchVerdict->clear();
    m_bankVerdict->clear();
    m_pickVerdict->clear();
    m_askedCaption->clear();
    m_contrast->hide();
    m_answeredAttitude.reset();
    m_asked->markCues(false, false);
    m_asked->hideInset();
    m_panel->clearMarks();
}

void NineAnswerPage::showAsked(const Shown &shown)
{
    switch (shown.question.kind) {
    case QuestionKind::ReadInstrument:
        m_asked->showInstrument(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        break;
    case QuestionKind::PartialPanel:
    case QuestionKind::OddInstrument:
        m_panel->setFlightState(shown.panel);
        m_panel->setCovered(Instrument::Attitude,
                            shown.question.kind == QuestionKind::PartialPanel);
        break;
    case QuestionKind::SeatView:
        m_asked->showPicture(shown.seatPicture, shown.seatCues);
        break;
    default:
        m_asked->showPicture(shown.picture, shown.cues);
        break;
    }
}

void NineAnswerPage::replacePictures(const Shown &shown)
{
    const QuestionKind kind = shown.question.kind;
    if (kind == QuestionKind::SeatView)
        m_asked->replacePicture(shown.seatPicture);
    else if (kind == QuestionKind::OutsideView)
        m_asked->replacePicture(shown.picture);
}

void NineAnswerPage::showNothing()
{
    m_asked->showPicture(QImage());
}

QList<QAbstractButton *> NineAnswerPage::answerButtons() const
{
    return m_pitchGroup->buttons() + m_bankGroup->buttons() + m_pickGroup->buttons();
}

bool NineAnswerPage::answerComplete() const
{
    return picksInstrument(shown().question.kind)
            ? m_pickGroup->checkedId() >= 0
            : m_pitchGroup->checkedId() >= 0 && m_bankGroup->checkedId() >= 0;
}

void NineAnswerPage::giveAnswer()
{
    if (picksInstrument(shown().question.kind))
        emit chose(m_pickGroup->checkedId());
    else
        emit answered({ Pitch(m_pitchGroup->checkedId()), Bank(m_bankGroup->checkedId()) });
}

QWidget *NineAnswerPage::firstAnswer() const
{
    return m_pitchGroup->button(0);
}

QLabel *NineAnswerPage::announcer() const
{
    return m_pitchVerdict;
}

QString NineAnswerPage::contrastHeard() const
{
    return m_contrast->isVisible() ? m_contrastCaption->text() : QString();
}

Said NineAnswerPage::feedbackOn(const Answer &answer)
{
    const QuestionKind kind = shown().question.kind;
    if (picksInstrument(kind)) {
        const Said said = pickFeedbackOf(shown(), answer);
        setVerdict(m_pickVerdict, said.verdict, said.right);
        markPick();
        return said;
    }
    const Said said = nineFeedbackOf(shown(), answer);
    setVerdict(m_pitchVerdict, said.verdict, answer.verdict.pitchRight && !answer.timedOut());
    if (said.bankVerdict.isEmpty())
        m_bankVerdict->clear();
    else
        setVerdict(m_bankVerdict, said.bankVerdict, answer.verdict.bankRight);
    m_askedCaption->setText(askedCaptionOf(answer));
    m_pitchMissed = !answer.verdict.pitchRight;
    m_bankMissed = !answer.verdict.bankRight;
    m_answeredAttitude = answer.answered;
    if (kind == QuestionKind::PartialPanel) {
        markPanel(m_pitchMissed, m_bankMissed);
        return said;
    }
    // The other way of reading it beside it: the instrument by the picture, the picture by
    // the instrument.
    if (kind == QuestionKind::OutsideView || kind == QuestionKind::SeatView)
        m_asked->showInsetInstrument(shown().instrument.pitchDegrees,
                                     shown().instrument.bankDegrees);
    else
        m_asked->showInsetPicture(shown().picture, shown().cues);
    m_asked->markCues(m_pitchMissed, m_bankMissed);
    if (answer.answered && !answer.verdict.allRight())
        showContrast(answer, m_pitchMissed, m_bankMissed);
    return said;
}

// The cover comes off: the attitude indicator confirms what the others showed, and the
// readings that decide are marked, pitch on the airspeed and vertical speed indicators,
// bank on the turn coordinator.
void NineAnswerPage::markPanel(bool pitchMissed, bool bankMissed)
{
    m_panel->setCovered(Instrument::Attitude, false);
    m_panel->view(Instrument::Attitude)->setMarks({ pitchMissed, bankMissed });
    m_panel->setMarked(Instrument::Airspeed, pitchMissed);
    m_panel->setMarked(Instrument::VerticalSpeed, pitchMissed);
    m_panel->setMarked(Instrument::TurnCoordinator, bankMissed);
}

// The failed instrument's reading is marked, and on the others the readings that give it
// away: pitch on the two pitch instruments that agree, and the turn coordinator where the
// stuck attitude indicator banks another way.
void NineAnswerPage::markPick()
{
    const auto mark = [this](PanelPlace place) {
        m_panel->setMarked(instruments::PanelView::order[size_t(place)], true);
    };
    const int failed = shown().question.rightChoice;
    const instruments::FlightState &state = shown().panel;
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
}

// Beside the question after a wrong answer: the answer given, or from the seat the attitude
// asked seen from outside.
void NineAnswerPage::showContrast(const Answer &answer, bool pitchMissed, bool bankMissed)
{
    const QuestionKind kind = shown().question.kind;
    m_contrastCaption->setText(contrastCaptionOf(kind, answer));
    if (kind == QuestionKind::ReadInstrument) {
        const Angles &angles = shown().instrument;
        const auto signedOf = [](double magnitude, int sign) { return sign * std::abs(magnitude); };
        const int pitchSign = answer.answered->pitch == Pitch::NoseUp ? 1
                : answer.answered->pitch == Pitch::NoseDown           ? -1
                                                                      : 0;
        const int bankSign = answer.answered->bank == Bank::Right ? 1
                : answer.answered->bank == Bank::Left             ? -1
                                                                  : 0;
        // The answer's angles with the magnitudes of the ones asked, or a level's usual ones
        // where the one asked is level.
        const double pitch = angles.pitchDegrees != 0 ? angles.pitchDegrees : 10;
        const double bank = angles.bankDegrees != 0 ? angles.bankDegrees : 30;
        m_answeredView->showInstrument(signedOf(pitch, pitchSign), signedOf(bank, bankSign));
        m_answeredView->markCues(pitchMissed, bankMissed);
    } else if (kind == QuestionKind::SeatView) {
        // Beside the seat and its instrument, the attitude asked seen from outside.
        m_answeredView->showPicture(shown().picture, shown().cues);
        m_answeredView->markCues(pitchMissed, bankMissed);
    } else {
        m_answeredView->showPicture(QImage());
    }
    m_contrast->show();
}

void NineAnswerPage::showAnswered(const QImage &picture, const CueMarks &cues, const Angles &angles)
{
    if (shown().question.kind != QuestionKind::OutsideView || !m_answeredAttitude)
        return;
    if (picture.isNull()) {
        Answer answer;
        answer.answered = m_answeredAttitude;
        m_contrastCaption->setText(contrastLeftOutOf(answer));
        m_answeredView->showPicture(QImage());
        return;
    }
    m_answeredView->showPicture(picture, cues);
    m_answeredView->showInsetInstrument(angles.pitchDegrees, angles.bankDegrees);
    m_answeredView->markCues(m_pitchMissed, m_bankMissed);
}

bool NineAnswerPage::chooseByArrow(QObject *watched, QKeyEvent *event)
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

bool NineAnswerPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && chooseByArrow(watched, static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease && picksInstrument(shown().question.kind))
        for (int place = 0; place < panelPicks; ++place)
            if (watched == m_panel->view(instruments::PanelView::order[size_t(place)]))
                choose(m_pickGroup, place);
    return QuestionPage::eventFilter(watched, event);
}

} // namespace trainer

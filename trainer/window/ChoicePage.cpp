// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "ChoicePage.h"
#include "Accessibility.h"
#include "AttitudeView.h"
#include "InstrumentView.h"
#include "PanelView.h"
#include "Scenes.h"
#include "TImage.h"
#include "Wording.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace trainer {

namespace {

// Holds an instrument or the panel at its own proportions, as large as the room allows,
// centred. Its height never follows its width, so that the page's smallest height does not
// either: the instruments' own heights do.
class Proportioned : public QWidget
{
public:
    Proportioned(QWidget *held, QSizeF shape) : m_held(held), m_shape(shape)
    {
        held->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize minimumSizeHint() const override { return m_held->minimumSizeHint(); }
    QSize sizeHint() const override { return m_held->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        const QSize fitted = m_shape.scaled(QSizeF(size()), Qt::KeepAspectRatio).toSize();
        m_held->setGeometry(QRect(
                QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
    }

private:
    QWidget *m_held;
    QSizeF m_shape;
};

} // namespace

ChoicePage::ChoicePage(QWidget *parent) : QuestionPage(parent)
{
    m_choiceVerdict = new QLabel;
    m_choiceVerdict->setObjectName("choiceVerdict");
    m_choiceVerdict->setWordWrap(true);
    const QFont bold = boldFont();
    m_choiceVerdict->setFont(bold);
    m_choiceVerdict->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing());
    // What is given beside the ones to choose from, so that both rows of the grid have the
    // page's height.
    auto *stage = new QWidget;
    m_stageRow = new QHBoxLayout;
    m_stageRow->addLayout(buildGiven(), 2);
    m_stageRow->addLayout(buildChoices(), 3);
    auto *column = new QVBoxLayout(stage);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_stageRow, 1);
    column->addWidget(m_choiceVerdict);
    lay(stage, {});
    keysHelp()->hide(); // the prompt gives the keys
    // Laid out for four views to the two instruments until a kind is chosen: never larger
    // than a kind shows it.
    m_cells[size_t(choiceCount)]->hide();
    m_givenPanelBox->hide();
    m_given->hide();
    watchSize(m_given->picture()->image());
    for (AttitudeView *view : m_choices)
        watchSize(view->picture()->image());
}

// What is given: the instruments, the six of the panel, or a view; the question above it.
QLayout *ChoicePage::buildGiven()
{
    m_choicePrompt = new QLabel;
    m_choicePrompt->setObjectName("choicePrompt");
    m_choicePrompt->setAlignment(Qt::AlignCenter);
    m_choicePrompt->setWordWrap(true);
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
    // The least share of the trainer's picture the scenes hold their cues at, as given and as
    // a choice.
    m_given->setLeastPicture(QSizeF(scenes::pictureSize) * scenes::smallestShown);
    // Panel to view: the six instruments in place of the two.
    m_givenPanel = new instruments::PanelView;
    m_givenPanel->setObjectName("givenPanel");
    // Names apart from the partial panel's: "givenPanelAttitude" ...
    for (instruments::InstrumentView::Instrument instrument : instruments::PanelView::order) {
        QWidget *view = m_givenPanel->view(instrument);
        view->setObjectName(QStringLiteral("given") + view->objectName().at(0).toUpper()
                            + view->objectName().mid(1));
    }
    auto *given = new QVBoxLayout;
    given->addWidget(m_choicePrompt);
    m_givenAttitudeBox = new Proportioned(m_givenAttitude, QSizeF(1, 1));
    m_givenHeadingBox = new Proportioned(m_givenHeading, QSizeF(1, 1));
    m_givenPanelBox = new Proportioned(m_givenPanel, QSizeF(3, 2));
    m_givenPanel->show();
    given->addWidget(m_givenAttitudeBox, 1);
    given->addWidget(m_givenHeadingBox, 1);
    given->addWidget(m_givenPanelBox, 1);
    given->addWidget(m_given, 1);
    return given;
}

// The ones to choose from in a grid, two by two or three and two: room for the most a kind
// offers, a kind of four hides the fifth. Its pictures are as large as their cells allow and
// keep their proportions.
QLayout *ChoicePage::buildChoices()
{
    m_grid = new QGridLayout;
    m_choiceGroup = new QButtonGroup(this);
    for (int place = 0; place < mostChoices; ++place) {
        auto *cell = new QWidget;
        auto *column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        auto *view = new AttitudeView;
        view->setObjectName(QStringLiteral("choiceView%1").arg(place));
        view->picture()->image()->setObjectName(QStringLiteral("choicePicture%1").arg(place));
        view->instrument()->setObjectName(QStringLiteral("choiceInstrument%1").arg(place));
        view->setLeastPicture(QSizeF(scenes::pictureSize) * scenes::smallestChoice);
        view->installEventFilter(this);
        auto *radio = new QRadioButton(tr("&%1").arg(place + 1));
        radio->setObjectName(QStringLiteral("choice%1").arg(place));
        m_choiceGroup->addButton(radio, place);
        column->addWidget(view, 1);
        column->addWidget(radio, 0, Qt::AlignHCenter);
        m_choices[size_t(place)] = view;
        m_cells[size_t(place)] = cell;
        auto *key = new QShortcut(QKeySequence(QString::number(place + 1)), this);
        connect(key, &QShortcut::activated, this, [this, place] { choose(m_choiceGroup, place); });
        m_choiceKeys << key;
    }
    placeChoices(choiceCount);
    connect(m_choiceGroup, &QButtonGroup::idClicked, this, &ChoicePage::choiceMade);
    return m_grid;
}

// In reading order, as their keys go: two columns for four, three for five.
void ChoicePage::placeChoices(int offered)
{
    // Placed again only when the grid's shape changes, never for each question.
    const int columns = offered > choiceCount ? 3 : 2;
    if (columns == m_columns)
        return;
    m_columns = columns;
    for (int place = 0; place < mostChoices; ++place)
        m_grid->addWidget(m_cells[size_t(place)], place / columns, place % columns);
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    for (int row = 0; row < 3; ++row)
        m_grid->setRowStretch(row, row < 2 ? 1 : 0);
    // The grid's columns as wide as the column given beside them.
    m_stageRow->setStretch(1, columns == 3 ? 4 : 3);
}

void ChoicePage::resizeEvent(QResizeEvent *event)
{
    QuestionPage::resizeEvent(event);
    sizeChoicesAlike();
}

void ChoicePage::sizeChoicesAlike()
{
    QSize alike;
    for (AttitudeView *view : m_choices)
        if (view->isVisibleTo(this)) {
            const QSize fitted = view->picture()->fittedPicture();
            alike = alike.isEmpty() ? fitted : alike.boundedTo(fitted);
        }
    for (AttitudeView *view : m_choices)
        view->picture()->setLargestPicture(alike);
}

QSize ChoicePage::pictureSize() const
{
    const QSize size = m_given->picture()->image()->size();
    const QSize shown = size.isEmpty() ? m_given->picture()->sizeHint() : size;
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

QSize ChoicePage::choiceSize() const
{
    const QSize size = m_choices[0]->picture()->image()->size();
    const QSize shown = size.isEmpty() ? m_choices[0]->picture()->sizeHint() / 2 : size;
    return (QSizeF(shown) * devicePixelRatioF()).toSize();
}

void ChoicePage::prepareFor(QuestionKind kind)
{
    const bool given = kind == QuestionKind::ViewToInstrument
            || kind == QuestionKind::SeatToInstrument || kind == QuestionKind::SeatToView;
    accessibility::setName(m_given->picture()->image(),
                           fromTheSeat(kind) ? tr("The view from the seat")
                                             : tr("The outside view"));
    // Only the choices the kind offers can be seen, taken or keyed; laid out before the
    // pictures are drawn, so that they are drawn at the size the row gives them.
    const int offered = choiceCountOf(kind);
    placeChoices(offered);
    for (int place = 0; place < mostChoices; ++place) {
        QAbstractButton *button = m_choiceGroup->button(place);
        accessibility::setName(button, choiceName(kind, place));
        accessibility::setName(m_choices[size_t(place)]->picture()->image(),
                               choicePictureName(kind, place));
        const bool used = place < offered;
        m_cells[size_t(place)]->setVisible(used);
        button->setEnabled(used);
        m_choiceKeys[place]->setEnabled(used);
    }
    const bool givenPanel = kind == QuestionKind::PanelToView;
    m_givenAttitudeBox->setVisible(!given && !givenPanel);
    // The views from the seat fly with the aircraft: no heading tells them apart.
    m_givenHeadingBox->setVisible(!given && !givenPanel && kind != QuestionKind::InstrumentToSeat);
    m_givenPanelBox->setVisible(givenPanel);
    m_given->setVisible(given);
    m_choicePrompt->setText(choicePromptOf(kind));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    sizeChoicesAlike();
}

void ChoicePage::clearAnswers()
{
    // A checked radio button in an exclusive group cannot be unchecked directly.
    m_choiceGroup->setExclusive(false);
    for (QAbstractButton *button : m_choiceGroup->buttons()) {
        button->setChecked(false);
        button->setEnabled(true);
    }
    m_choiceGroup->setExclusive(true);
    m_choiceVerdict->clear();
    m_given->markCues(false, false);
    m_given->hideInset();
    m_givenPanel->clearMarks();
    m_givenHeading->setReadingMarked(false);
    for (AttitudeView *view : m_choices) {
        view->markCues(false, false);
        view->setFrame(AttitudeView::Frame::None);
    }
}

void ChoicePage::showGiven(const Shown &shown)
{
    switch (shown.question.kind) {
    case QuestionKind::PanelToView:
        m_givenPanel->setFlightState(shown.panel);
        break;
    case QuestionKind::ViewToInstrument:
        m_given->showPicture(shown.picture, shown.cues);
        break;
    case QuestionKind::SeatToInstrument:
    case QuestionKind::SeatToView:
        m_given->showPicture(shown.seatPicture, shown.seatCues);
        break;
    default: // the attitude indicator, and the heading indicator where it shows
        m_givenAttitude->setAttitude(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        m_givenAttitude->setMarks({});
        m_givenHeading->setHeading(shown.instrument.headingDegrees);
        break;
    }
}

void ChoicePage::showAsked(const Shown &shown)
{
    showGiven(shown);
    const QuestionKind kind = shown.question.kind;
    const bool indicators =
            kind == QuestionKind::ViewToInstrument || kind == QuestionKind::SeatToInstrument;
    for (int place = 0; place < choiceCountOf(kind); ++place) {
        const size_t at = size_t(place);
        if (indicators)
            m_choices[at]->showInstrument(shown.choiceAngles[at].pitchDegrees,
                                          shown.choiceAngles[at].bankDegrees);
        else
            m_choices[at]->showPicture(shown.choicePictures[at], shown.choiceCues[at]);
    }
}

void ChoicePage::replacePictures(const Shown &shown)
{
    const QuestionKind kind = shown.question.kind;
    if (kind == QuestionKind::ViewToInstrument)
        m_given->replacePicture(shown.picture);
    if (kind == QuestionKind::SeatToInstrument || kind == QuestionKind::SeatToView)
        m_given->replacePicture(shown.seatPicture);
    for (int place = 0; place < choiceCountOf(kind); ++place)
        if (!shown.choicePictures[size_t(place)].isNull())
            m_choices[size_t(place)]->replacePicture(shown.choicePictures[size_t(place)]);
}

QList<QAbstractButton *> ChoicePage::answerButtons() const
{
    return m_choiceGroup->buttons();
}

bool ChoicePage::answerComplete() const
{
    return m_choiceGroup->checkedId() >= 0;
}

void ChoicePage::giveAnswer()
{
    emit chose(m_choiceGroup->checkedId());
}

QWidget *ChoicePage::firstAnswer() const
{
    return m_choiceGroup->button(0);
}

QLabel *ChoicePage::announcer() const
{
    return m_choiceVerdict;
}

Said ChoicePage::feedbackOn(const Answer &answer)
{
    const Said said = choiceFeedbackOf(shown(), answer);
    const int right = shown().question.rightChoice;
    if (!answer.right() && answer.chosen)
        m_choices[size_t(*answer.chosen)]->setFrame(AttitudeView::Frame::Taken);
    setVerdict(m_choiceVerdict, said.verdict, said.right);
    m_choices[size_t(right)]->setFrame(AttitudeView::Frame::Right);
    const bool pitchMissed = !answer.right() && !answer.verdict.pitchRight;
    const bool bankMissed = !answer.right() && !answer.verdict.bankRight;
    // From the seat, a wrong answer shows the same attitude seen from outside too: the
    // seat, the instrument and the outside view side by side.
    const QuestionKind kind = shown().question.kind;
    if (!answer.right() && kind == QuestionKind::SeatToInstrument)
        m_given->showInsetPicture(shown().picture, shown().cues);
    if (!answer.right() && kind == QuestionKind::InstrumentToSeat)
        m_choices[size_t(right)]->showInsetPicture(shown().picture, shown().cues);
    m_choices[size_t(right)]->markCues(pitchMissed, bankMissed);
    markGiven(answer, pitchMissed, bankMissed);
    return said;
}

// On what is given: the attitude's cues, the heading where a view at another heading was
// taken, and on the six the readings that support them.
void ChoicePage::markGiven(const Answer &answer, bool pitchMissed, bool bankMissed)
{
    using Instrument = instruments::InstrumentView::Instrument;
    m_givenAttitude->setMarks({ pitchMissed, bankMissed });
    m_given->markCues(pitchMissed, bankMissed);
    const bool headingMissed = headingMissedIn(shown(), answer);
    m_givenHeading->setReadingMarked(headingMissed);
    if (shown().question.kind != QuestionKind::PanelToView)
        return;
    const bool pitch = pitchMissed || answer.timedOut();
    const bool bank = bankMissed || answer.timedOut();
    m_givenPanel->view(Instrument::Attitude)->setMarks({ pitch, bank });
    m_givenPanel->setMarked(Instrument::Airspeed, pitch);
    m_givenPanel->setMarked(Instrument::VerticalSpeed, pitch);
    m_givenPanel->setMarked(Instrument::TurnCoordinator, bank);
    m_givenPanel->setMarked(Instrument::Heading, headingMissed);
}

bool ChoicePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int place = 0; place < mostChoices; ++place)
            if (watched == m_choices[size_t(place)])
                choose(m_choiceGroup, place);
    return QuestionPage::eventFilter(watched, event);
}

} // namespace trainer

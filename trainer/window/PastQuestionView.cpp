// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "PastQuestionView.h"
#include "AttitudeView.h"
#include "InstrumentView.h"
#include "PanelView.h"
#include "QuestionMaker.h"
#include "Scenes.h"
#include "TImage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace trainer {

namespace {

// As large as the question showed them at the least, where the cues hold as drawn: the
// given a little larger than each choice.
const QSize givenView = AttitudeView::showing(QSizeF(scenes::pictureSize) * scenes::smallestShown);
// Both sizes are worked out once, when the file's constants are set up, and every view below takes
// them through setFixedSize, so a past question keeps one size however large the window grows.
const QSize choiceView =
        AttitudeView::showing(QSizeF(scenes::pictureSize) * scenes::smallestChoice);

// What a kind gives the student to match: an outside picture, the view from the seat, or
// instruments.
enum class Given { Instruments, AttitudeIndicator, Panel, Picture, Seat };

// Any kind not named here falls to Picture, so buildGiven draws an outside picture for it; a kind
// that gives something else must be added to this switch.
Given givenOf(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::InstrumentsToView:
    case QuestionKind::TwoInstrumentsToView:
        return Given::Instruments;
    case QuestionKind::PanelToView:
        return Given::Panel;
    case QuestionKind::InstrumentToSeat:
        return Given::AttitudeIndicator;
    case QuestionKind::SeatToInstrument:
    case QuestionKind::SeatToView:
        return Given::Seat;
    default:
        return Given::Picture;
    }
}

// The choices are attitude indicators, or pictures.
bool choicesAreIndicators(QuestionKind kind)
{
    // Every other kind offers pictures, so buildChoices reads choicePictures and choiceCues for
    // it, and choiceAngles only for these two.
    return kind == QuestionKind::ViewToInstrument || kind == QuestionKind::SeatToInstrument;
}

// Turns each choice's attitude into its index, keeping the choices' order, so the list can be
// compared with the indices the history kept.
QList<int> attitudesOf(const Question &question)
{
    QList<int> attitudes;
    for (const Choice &choice : question.choices)
        attitudes << attitudes::indexOf(choice.attitude);
    return attitudes;
}

} // namespace

PastQuestionView::PastQuestionView(const PastQuestion &past, QWidget *parent) : QWidget(parent)
{
    // Without a seed the question cannot be drawn again, and a kind without choices has nothing to
    // show below. Either way the widget stays empty and posedAgain stays false.
    if (!past.seed || !offersChoices(past.kind))
        return;
    const Question question =
            poseQuestion(past.kind, attitudes::attitudeAt(past.attitude), *past.seed);
    // Drawing rests on the seed giving back the same choices in the same places. If they or the
    // right place differ from what the history kept, the green and red frames would land on the
    // wrong pictures, so nothing is drawn.
    if (attitudesOf(question) != past.choices || question.rightChoice != past.rightChoice)
        return;
    m_posedAgain = true;
    const Shown shown = makeShown(question, past.level, AttitudeView::pictureShownIn(givenView),
                                  AttitudeView::pictureShownIn(choiceView));
    const attitudes::Attitude asked = question.attitude;
    // An axis counts as missed only when an answer was kept and it differs from the asked attitude
    // on that axis; with no answer kept, nothing is marked. For example, asked nose up and left,
    // answered nose up and right: bank missed, pitch not.
    const Missed missed{ past.answered && past.answered->pitch != asked.pitch,
                         past.answered && past.answered->bank != asked.bank };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buildGiven(past.kind, shown, missed));
    layout->addLayout(buildChoices(past, shown, missed));
    layout->addStretch();
}

// What was given to match, centred above the choices.
QLayout *PastQuestionView::buildGiven(QuestionKind kind, const Shown &shown, Missed missed)
{
    auto *given = new QHBoxLayout;
    given->addStretch();
    using Instrument = instruments::InstrumentView::Instrument;
    switch (givenOf(kind)) {
    case Given::Instruments:
    case Given::AttitudeIndicator: {
        auto *attitude = new instruments::InstrumentView(Instrument::Attitude);
        attitude->setAttitude(shown.instrument.pitchDegrees, shown.instrument.bankDegrees);
        attitude->setMarks({ missed.pitch, missed.bank });
        // Square, and as tall as the given picture would be, so the instruments line up with the
        // views of the other kinds.
        attitude->setFixedSize(givenView.height(), givenView.height());
        given->addWidget(attitude);
        // Both cases share the attitude indicator above; only Instruments adds the heading
        // indicator beside it.
        if (givenOf(kind) == Given::Instruments) {
            auto *heading = new instruments::InstrumentView(Instrument::Heading);
            heading->setHeading(shown.instrument.headingDegrees);
            heading->setFixedSize(givenView.height(), givenView.height());
            given->addWidget(heading);
        }
        break;
    }
    case Given::Panel: {
        // The six as they were posed, flying the question's heading.
        auto *panel = new instruments::PanelView;
        panel->setObjectName("pastPanel");
        panel->setFlightState(shown.panel);
        panel->setFixedSize(360, 240);
        panel->setAccessibleName(tr("The instruments as they were posed"));
        given->addWidget(panel);
        break;
    }
    case Given::Picture:
    case Given::Seat: {
        const bool seat = givenOf(kind) == Given::Seat;
        auto *view = new AttitudeView;
        view->setObjectName("pastGiven");
        view->setFixedSize(givenView);
        // The seat kinds take the seat's picture and cues, and the rest take the outside ones, so
        // the cues marked below match the picture drawn.
        view->showPicture(seat ? shown.seatPicture : shown.picture,
                          seat ? shown.seatCues : shown.cues);
        view->markCues(missed.pitch, missed.bank);
        view->picture()->image()->setAccessibleName(seat ? tr("The view from the seat")
                                                         : tr("The outside view"));
        given->addWidget(view);
        break;
    }
    }
    given->addStretch();
    return given;
}

// The choices in their places, the right one framed green with its cues marked, the one
// taken red.
QLayout *PastQuestionView::buildChoices(const PastQuestion &past, const Shown &shown, Missed missed)
{
    auto *choices = new QHBoxLayout;
    choices->addStretch();
    const qsizetype offered = shown.question.choices.size();
    // The loop stops at mostChoices even when more were offered, so no more views than that are
    // built. Places count from 0 here and from 1 in the spoken names.
    for (qsizetype place = 0; place < offered && place < mostChoices; ++place) {
        auto *view = new AttitudeView;
        view->setObjectName(QStringLiteral("pastChoice%1").arg(place));
        view->setFixedSize(choiceView);
        if (choicesAreIndicators(past.kind)) {
            const Angles &angles = shown.choiceAngles[size_t(place)];
            view->showInstrument(angles.pitchDegrees, angles.bankDegrees);
        } else {
            view->showPicture(shown.choicePictures[size_t(place)], shown.choiceCues[size_t(place)]);
        }
        // The right place is tested before the one taken, so when the student chose right, the
        // name says only that it is the right one.
        view->picture()->image()->setAccessibleName(
                place == past.rightChoice      ? tr("Choice %1, the right one").arg(place + 1)
                        : place == past.chosen ? tr("Choice %1, the one taken").arg(place + 1)
                                               : tr("Choice %1").arg(place + 1));
        // Cues are marked on the right choice alone. A wrong choice taken gets only the red frame,
        // and a right one taken keeps the green.
        if (place == past.rightChoice) {
            view->setFrame(AttitudeView::Frame::Right);
            view->markCues(missed.pitch, missed.bank);
        } else if (place == past.chosen) {
            view->setFrame(AttitudeView::Frame::Taken);
        }
        choices->addWidget(view);
    }
    choices->addStretch();
    return choices;
}

} // namespace trainer

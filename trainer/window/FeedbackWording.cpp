// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "FeedbackWording.h"

#include "Cues.h"
#include "Wording.h"

#include <QCoreApplication>

#include <cmath>

namespace trainer {

namespace {

// Gives the free functions below a tr() that shares the translation context
// trainer::FeedbackWording.
struct Words
{
    Q_DECLARE_TR_FUNCTIONS(trainer::FeedbackWording)
};

using PanelPlace = instruments::PanelInstrument;
using attitudes::Bank;
using attitudes::Pitch;

// Heard in words, not marks: "Wrong: view 3 ...".
QString heardOf(const QString &verdict, bool right)
{
    // Drops everything up to the first space, which is the leading ✓ or ✗ mark: "✗ View 3 banks…"
    // becomes "View 3 banks…". With no space, indexOf gives -1 and the whole verdict is kept.
    const QString words = verdict.mid(verdict.indexOf(u' ') + 1);
    // A verdict already opening with "Right:" is spoken as it stands even when right is false, so
    // it is never read out as "Wrong: Right: …".
    return right || words.startsWith(Words::tr("Right:")) ? words
                                                          : Words::tr("Wrong: %1").arg(words);
}

// Opens a wrong answer's verdict from the Difference recorded on the taken choice; taken must
// index into the question's choices.
QString differenceOf(const Shown &shown, int taken)
{
    const QuestionKind kind = shown.question.kind;
    // Must stay in step with the shown.choiceAngles element that the TurnedHeading case reads at
    // the same index.
    const Choice &choice = shown.question.choices[taken];
    const QString name = choiceName(kind, taken);
    switch (choice.difference) {
    case Difference::MirroredBank:
        return Words::tr("✗ %1 banks the other way, %2: the bank read the wrong way round.")
                .arg(name, attitudes::nameOf(choice.attitude.bank));
    case Difference::ReversedPitch:
        return Words::tr("✗ %1 has the nose the other way: %2.")
                .arg(name, attitudes::nameOf(choice.attitude.pitch));
    // Names the taken choice's heading against the heading the instrument shows. SeatToView is
    // worded by where the coast lies from the seat, since that is what tells its views apart.
    case Difference::TurnedHeading:
        return (kind == QuestionKind::SeatToView
                        ? Words::tr("✗ %1 flies another heading, %2: from the seat the coast "
                                    "shows %3.")
                        : Words::tr("✗ %1 flies another heading, %2: the heading indicator "
                                    "shows %3."))
                .arg(name, compassWord(shown.choiceAngles[size_t(taken)].headingDegrees),
                     compassWord(shown.instrument.headingDegrees));
    // These differences, and None, fall through to the general attitude sentence after the switch.
    case Difference::OtherAttitude:
    case Difference::OtherInstrument: // no kind of views or indicators picks one
    case Difference::None:
        break;
    }
    return Words::tr("✗ %1 shows another attitude: %2.")
            .arg(name, attitudes::describe(choice.attitude));
}

} // namespace

// Indicator kinds get "Indicator", every other kind "View". The place counts from zero but is
// shown from one: place 2 gives "View 3".
QString choiceName(QuestionKind kind, int place)
{
    const bool indicators =
            kind == QuestionKind::ViewToInstrument || kind == QuestionKind::SeatToInstrument;
    return indicators ? Words::tr("Indicator %1").arg(place + 1)
                      : Words::tr("View %1").arg(place + 1);
}

// Only InstrumentToSeat pictures are views from the seat; every other kind names an outside view.
QString choicePictureName(QuestionKind kind, int place)
{
    return kind == QuestionKind::InstrumentToSeat
            ? Words::tr("View %1 from the seat").arg(place + 1)
            : Words::tr("Outside view %1").arg(place + 1);
}

// The & marks the button's keyboard shortcut letter. VerticalSpeed, and any value none of the
// cases match, reach the last return.
QString instrumentButton(int place)
{
    switch (PanelPlace(place)) {
    case PanelPlace::Airspeed:
        return Words::tr("&Airspeed indicator");
    case PanelPlace::Attitude:
        return Words::tr("A&ttitude indicator");
    case PanelPlace::Altimeter:
        return Words::tr("Alti&meter");
    case PanelPlace::TurnCoordinator:
        return Words::tr("T&urn coordinator");
    case PanelPlace::Heading:
        return Words::tr("&Heading indicator");
    case PanelPlace::VerticalSpeed:
        break;
    }
    return Words::tr("&Vertical speed indicator");
}

QString compassWord(double degrees)
{
    // fmod keeps the sign, so a second fmod after adding 360 brings any angle into 0 to 360.
    // Dividing by 45 and rounding picks the nearest octant, and % 8 folds 8 back to north. For
    // example, -30 becomes 330, then 7.33, giving 7 (north-west), and 350 gives 7.78, rounded to
    // 8, then 0 (north).
    const int octant = int(std::lround(std::fmod(std::fmod(degrees, 360) + 360, 360) / 45)) % 8;
    switch (octant) {
    case 0:
        return Words::tr("north");
    case 1:
        return Words::tr("north-east");
    case 2:
        return Words::tr("east");
    case 3:
        return Words::tr("south-east");
    case 4:
        return Words::tr("south");
    case 5:
        return Words::tr("south-west");
    case 6:
        return Words::tr("west");
    }
    // Only octant 7 gets here.
    return Words::tr("north-west");
}

// A table of prompts, a kind each.
QString choicePromptOf(QuestionKind kind)
{
    // Kinds without a choice of pictures get an empty prompt.
    switch (kind) {
    case QuestionKind::InstrumentsToView:
        return Words::tr("Which view matches the instruments? Seen by an observer looking north. "
                         "Keys 1 to 4, then Enter.");
    case QuestionKind::TwoInstrumentsToView:
        return Words::tr("Which view matches the attitude and heading indicators? Seen by an "
                         "observer looking north. Keys 1 to 5, then Enter.");
    case QuestionKind::PanelToView:
        return Words::tr("Which view matches the six instruments? Seen by an observer looking "
                         "north. Keys 1 to 5, then Enter.");
    case QuestionKind::ViewToInstrument:
        return Words::tr("Which attitude indicator matches the view? Keys 1 to 4, then Enter.");
    case QuestionKind::SeatToInstrument:
        return Words::tr("Which attitude indicator matches the view from the seat? Keys 1 to 4, "
                         "then Enter.");
    case QuestionKind::InstrumentToSeat:
        return Words::tr("Which view from the seat matches the attitude indicator? Keys 1 to 4, "
                         "then Enter.");
    case QuestionKind::SeatToView:
        return Words::tr("The sea lies to the north. Which view, seen by an observer looking "
                         "north, shows the aircraft as it is seen from its seat? Keys 1 to 5, "
                         "then Enter.");
    default:
        return {};
    }
}

// Time-out is tested before right, and the chosen place is read only after both, so a wrong answer
// that did not time out must carry a chosen place.
QString choiceVerdictOf(const Shown &shown, const Answer &answer)
{
    const QuestionKind kind = shown.question.kind;
    const int right = shown.question.rightChoice;
    if (answer.timedOut())
        return Words::tr("✗ Time is up. %1 was the one.").arg(choiceName(kind, right));
    if (answer.right())
        return Words::tr("✓ Right: %1 is the one.").arg(choiceName(kind, right));
    const int taken = *answer.chosen;
    QString verdict = differenceOf(shown, taken);
    // Five views can differ in attitude and heading at once: both are said.
    const Choice &choice = shown.question.choices[taken];
    // A whole turn of offset, such as 360 or -720, leaves % 360 at zero and counts as the same
    // heading. A TurnedHeading verdict has already named the heading, so it is not said twice.
    if (choice.headingOffsetDegrees % 360 != 0 && choice.difference != Difference::TurnedHeading)
        verdict += u' '
                + Words::tr("It flies another heading too, %1.")
                          .arg(compassWord(shown.choiceAngles[size_t(taken)].headingDegrees));
    return verdict + u' ' + Words::tr("%1 is the one.").arg(choiceName(kind, right));
}

// False for a timed-out answer with nothing chosen and for a right answer, whatever the offsets.
bool headingMissedIn(const Shown &shown, const Answer &answer)
{
    return answer.chosen && !answer.right()
            && shown.question.choices[*answer.chosen].headingOffsetDegrees % 360 != 0;
}

// Puts the verdict, its spoken form and the cue lines together; the cues follow the axes the
// answer got wrong.
Said choiceFeedbackOf(const Shown &shown, const Answer &answer)
{
    Said said;
    said.verdict = choiceVerdictOf(shown, answer);
    said.right = answer.right();
    said.heard << heardOf(said.verdict, answer.right());
    // A timed-out answer has no verdict worth trusting, so it gets the cues on both axes.
    const bool pitch = (!answer.right() && !answer.verdict.pitchRight) || answer.timedOut();
    const bool bank = (!answer.right() && !answer.verdict.bankRight) || answer.timedOut();
    said.cues = cueLinesOf(shown, pitch, bank);
    // This uses the difference recorded on the answer, not the one on the choice that differenceOf
    // reads.
    if (answer.difference == Difference::TurnedHeading)
        said.cues << Words::tr(
                "The attitude is the same; the heading tells them apart. The observer looks "
                "north: an aircraft heading north is seen from behind, one heading south from "
                "the front, one heading east flies to the right and one heading west to the "
                "left.");
    // SeatToView adds the sea's place from the seat after the general heading cue.
    if (answer.difference == Difference::TurnedHeading
        && shown.question.kind == QuestionKind::SeatToView)
        said.cues << Words::tr(
                "The sea lies to the north: from the seat it lies ahead when heading north, on "
                "the left when heading east, on the right when heading west, and out of sight "
                "behind when heading south.");
    // The six-instrument kind gets the panel cues after the plain ones.
    if (shown.question.kind == QuestionKind::PanelToView)
        said.cues << panelCueLinesOf(shown, pitch, bank);
    return said;
}

// Pitch and bank are judged apart. Right needs both right and no time-out, while a time-out
// replaces both verdicts with one line.
Said nineFeedbackOf(const Shown &shown, const Answer &answer)
{
    Said said;
    said.right = answer.verdict.allRight() && !answer.timedOut();
    if (answer.timedOut()) {
        said.verdict = Words::tr("✗ Time is up");
        said.heard << Words::tr("Time is up.");
    } else {
        said.verdict = answer.verdict.pitchRight ? Words::tr("✓ Right about pitch")
                                                 : Words::tr("✗ Wrong about pitch");
        said.bankVerdict = answer.verdict.bankRight ? Words::tr("✓ Right about bank")
                                                    : Words::tr("✗ Wrong about bank");
        said.heard << (answer.verdict.pitchRight ? Words::tr("Right about pitch.")
                                                 : Words::tr("Wrong about pitch."))
                   << (answer.verdict.bankRight ? Words::tr("Right about bank.")
                                                : Words::tr("Wrong about bank."));
    }
    // The cues follow the verdict flags even after a time-out.
    const bool pitch = !answer.verdict.pitchRight;
    const bool bank = !answer.verdict.bankRight;
    // A partial panel is explained by its instruments rather than by the plain attitude cues.
    said.cues = shown.question.kind == QuestionKind::PartialPanel
            ? panelCueLinesOf(shown, pitch, bank)
            : cueLinesOf(shown, pitch, bank);
    return said;
}

QString askedCaptionOf(const Answer &answer)
{
    // Describes the attitude found at answer.asked.
    return Words::tr("This is: %1.").arg(attitudes::describe(attitudes::attitudeAt(answer.asked)));
}

QString contrastCaptionOf(QuestionKind kind, const Answer &answer)
{
    // For SeatView the contrast picture is the asked attitude seen from outside. For every other
    // kind it is the attitude answered, which is empty when there is none.
    if (kind == QuestionKind::SeatView)
        return Words::tr("Seen from outside, %1 looks like this.")
                .arg(attitudes::describe(attitudes::attitudeAt(answer.asked)));
    return Words::tr("You answered: %1. It looks like this.")
            .arg(answer.answered ? attitudes::describe(*answer.answered) : QString());
}

// Words the contrast when the answered attitude's picture is left out, with the same empty case as
// above.
QString contrastLeftOutOf(const Answer &answer)
{
    return Words::tr("You answered: %1. Its picture could not be shown.")
            .arg(answer.answered ? attitudes::describe(*answer.answered) : QString());
}

Said pickFeedbackOf(const Shown &shown, const Answer &answer)
{
    // The right choice is the place of the failed instrument. A wrong answer that did not time out
    // must carry a chosen place.
    const int failed = shown.question.rightChoice;
    const QString name = instrumentName(failed);
    Said said;
    said.right = answer.right();
    if (answer.timedOut())
        said.verdict = Words::tr("✗ Time is up: %1 has failed.").arg(name);
    else if (answer.right())
        said.verdict = Words::tr("✓ Right: %1 has failed.").arg(name);
    else
        said.verdict = Words::tr("✗ %1 agrees with the others: %2 has failed.")
                               .arg(capitalised(instrumentName(*answer.chosen)), name);
    // This drops the mark as heardOf does, but it prefixes "Wrong:" to every answer that is not
    // right, timed-out ones included.
    const QString words = said.verdict.mid(said.verdict.indexOf(u' ') + 1);
    said.heard << (answer.right() ? words : Words::tr("Wrong: %1").arg(words));
    said.cues << oddInstrumentLineOf(shown);
    return said;
}

// A time equal to the target counts as within it: 5000 against 5000 reads "within".
QString answerTimeOf(qint64 millis, qint64 targetMillis)
{
    return millis <= targetMillis
            ? Words::tr("Answered in %1, within %2.").arg(seconds(millis), seconds(targetMillis))
            : Words::tr("Answered in %1; fluent is within %2.")
                      .arg(seconds(millis), seconds(targetMillis));
}

} // namespace trainer

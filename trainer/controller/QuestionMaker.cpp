// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "QuestionMaker.h"
#include "AttitudeIndicator.h"
#include "Cockpit.h"
#include "CueGeometry.h"
#include "Cues.h"
#include "PanelFaults.h"
#include "Renderer.h"
#include "Scenes.h"
#include "World.h"
#include "SplitMix64.h"
#include "TurnCoordinator.h"
#include "VerticalSpeedIndicator.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace trainer {

namespace {

// The magnitudes a level draws an axis with where the attitude asked is level on it: the
// middle of its range, as the contrast picture takes them.
Angles magnitudesOf(int level)
{
    const scenes::Level &at = scenes::levelAt(level);
    return { (at.pitch.low + at.pitch.high) / 2, (at.bank.low + at.bank.high) / 2, 0 };
}

Angles seatMagnitudesOf(int level)
{
    const scenes::CockpitLevel &at = scenes::cockpitLevelAt(level);
    return { (at.pitch.low + at.pitch.high) / 2, (at.bank.low + at.bank.high) / 2, 0 };
}
// A partial panel's height: between circuit height and the trainer's usual ceiling, in the
// altimeter's steps of 20 feet.
constexpr int lowestFeet = 1500;
constexpr int highestFeet = 9500;
constexpr int feetStep = 20;
// The panel's own stream, apart from the scene's, drawn from the same seed.
constexpr quint64 panelStream = 0x70616e656cULL;

// Less than this on the vertical speed indicator or the turn coordinator is too small to
// see: a quarter of the smallest mark's step, and a degree of the symbol's bank.
constexpr double verticalSpeedSeen = 25.0;
constexpr double turnSymbolSeen = 1.0;

} // namespace

CueMarks cueMarksOf(const pictures::Scene &scene)
{
    const QSize size = scenes::pictureSize;
    const pictures::Cues cues = pictures::cuePositions(scene, size);
    const auto fraction = [&size](QPointF p) {
        return QPointF(p.x() / size.width(), p.y() / size.height());
    };
    CueMarks marks;
    marks.nose = fraction(cues.nose.at);
    marks.horizon = cues.horizonY / size.height();
    marks.leftTip = fraction(cues.leftTip.at);
    marks.rightTip = fraction(cues.rightTip.at);
    return marks;
}

CueMarks seatMarksOf(const pictures::Scene &scene)
{
    const QSize size = scenes::pictureSize;
    const pictures::CockpitCues cues = pictures::cockpitCuesOf(scene, size);
    const auto fraction = [&size](QPointF p) {
        return QPointF(p.x() / size.width(), p.y() / size.height());
    };
    CueMarks marks;
    marks.seat = true;
    marks.reference = fraction(cues.reference);
    marks.horizon = cues.horizonAtReference / size.height();
    marks.horizonFrom = fraction(cues.horizon.p1());
    marks.horizonTo = fraction(cues.horizon.p2());
    return marks;
}

Angles anglesOf(const pictures::Scene &scene)
{
    return { scene.pitchDegrees, scene.bankDegrees, scene.headingDegrees };
}

attitudes::Attitude seenOnIndicator(const Angles &angles)
{
    using attitudes::Bank;
    using attitudes::Pitch;
    // The horizon bar moves down behind the symbol as the nose rises; the card and its index
    // turn against the bank, leaving the fixed pointer on the side the aircraft banks to.
    // Less than half a degree's move is too small to see on the face.
    const double barBelow = angles.pitchDegrees * instruments::pitchUnitsPerDegree;
    const double pointerRight = angles.bankDegrees;
    constexpr double barSeen = instruments::pitchUnitsPerDegree / 2, turnSeen = 0.5;
    return { barBelow >= barSeen            ? Pitch::NoseUp
                     : barBelow <= -barSeen ? Pitch::NoseDown
                                            : Pitch::Level,
             pointerRight >= turnSeen            ? Bank::Right
                     : pointerRight <= -turnSeen ? Bank::Left
                                                 : Bank::WingsLevel };
}

instruments::FlightState panelStateOf(const Question &question, const pictures::Scene &scene)
{
    using attitudes::Bank;
    using attitudes::Pitch;
    SplitMix64 draw(question.seed ^ panelStream);
    const double feet =
            lowestFeet + feetStep * double(draw.below((highestFeet - lowestFeet) / feetStep + 1));
    const double drawnHeading = double(draw.below(360 / headingStepDegrees) * headingStepDegrees);
    // The views to choose from are seen at the question's heading: the panel flies it.
    const double heading =
            offersChoices(question.kind) ? double(question.headingDegrees) : drawnHeading;
    const double pitch = question.attitude.pitch == Pitch::Level ? 0.0 : scene.pitchDegrees;
    const double bank = question.attitude.bank == Bank::WingsLevel ? 0.0 : scene.bankDegrees;
    return instruments::steadyFlight(pitch, bank, heading, feet);
}

instruments::FlightState faultyPanelOf(const Question &question, const pictures::Scene &scene,
                                       int level)
{
    const instruments::FlightState truth = panelStateOf(question, scene);
    if (!question.fault)
        return truth;
    Angles stuck;
    if (question.stuckAt) {
        const Angles flown{ truth.pitchDegrees, truth.bankDegrees, truth.headingDegrees };
        stuck = trainer::anglesOf(Choice{ *question.stuckAt, 0, Difference::OtherAttitude },
                                  question.attitude, flown, magnitudesOf(level));
    }
    return instruments::withFault(truth, *question.fault, stuck.pitchDegrees, stuck.bankDegrees);
}

attitudes::Attitude seenOnPanel(const instruments::FlightState &state)
{
    using attitudes::Bank;
    using attitudes::Pitch;
    // Read as the needles stand: beyond the scale's end a pointer stops there.
    const double climb = std::clamp(state.verticalSpeedFeetPerMinute,
                                    -instruments::verticalSpeedLimitFeetPerMinute,
                                    instruments::verticalSpeedLimitFeetPerMinute);
    const double symbol = instruments::turnSymbolDegrees(state.turnRateDegreesPerSecond);
    return { climb >= verticalSpeedSeen            ? Pitch::NoseUp
                     : climb <= -verticalSpeedSeen ? Pitch::NoseDown
                                                   : Pitch::Level,
             symbol >= turnSymbolSeen            ? Bank::Right
                     : symbol <= -turnSymbolSeen ? Bank::Left
                                                 : Bank::WingsLevel };
}

QStringList panelCueLinesOf(const Shown &shown, bool pitch, bool bank)
{
    using attitudes::Bank;
    using attitudes::Pitch;
    const instruments::FlightState &state = shown.panel;
    const attitudes::Attitude seen = seenOnPanel(state);
    const attitudes::Attitude asked = shown.question.attitude;
    const QLocale locale;
    // As the pointers stand: the climb or descent to the nearest 10 feet a minute, held at
    // the scale's end; the speed to the knot.
    const double climb = std::clamp(std::abs(state.verticalSpeedFeetPerMinute), 0.0,
                                    instruments::verticalSpeedLimitFeetPerMinute);
    const QString feetPerMinute = locale.toString(int(std::lround(climb / 10) * 10));
    const QString knots = locale.toString(int(std::lround(state.airspeedKnots)));
    const QString cruise = locale.toString(int(instruments::cruiseKnots));
    const QString rate = locale.toString(std::abs(state.turnRateDegreesPerSecond), 'f', 1);
    QStringList lines;
    // Each line only where the panel shows the attitude asked on that axis.
    if (pitch && seen.pitch == asked.pitch) {
        switch (seen.pitch) {
        case Pitch::NoseUp:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The vertical speed indicator shows a climb of %1 feet a minute and "
                             "the airspeed indicator %2 knots, below the %3 of level flight: %4.")
                             .arg(feetPerMinute, knots, cruise, attitudes::nameOf(seen.pitch));
            break;
        case Pitch::NoseDown:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The vertical speed indicator shows a descent of %1 feet a minute "
                             "and the airspeed indicator %2 knots, above the %3 of level flight: "
                             "%4.")
                             .arg(feetPerMinute, knots, cruise, attitudes::nameOf(seen.pitch));
            break;
        case Pitch::Level:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The vertical speed indicator rests at zero and the airspeed "
                             "indicator shows the %1 knots of level flight: %2.")
                             .arg(knots, attitudes::nameOf(seen.pitch));
            break;
        }
    }
    if (bank && seen.bank == asked.bank) {
        switch (seen.bank) {
        case Bank::Right:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The turn coordinator's aircraft banks to the right, a turn of %1 "
                             "degrees a second with the ball centred: %2.")
                             .arg(rate, attitudes::nameOf(seen.bank));
            break;
        case Bank::Left:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The turn coordinator's aircraft banks to the left, a turn of %1 "
                             "degrees a second with the ball centred: %2.")
                             .arg(rate, attitudes::nameOf(seen.bank));
            break;
        case Bank::WingsLevel:
            lines << QCoreApplication::translate(
                             "Panel",
                             "The turn coordinator's aircraft holds its wings on the level "
                             "marks: %1.")
                             .arg(attitudes::nameOf(seen.bank));
            break;
        }
    }
    return lines;
}

namespace {

// The panel's readings in the words of the instrument that disagrees, as the pointers stand
// and as the partial panel's lines give them: the climb or descent to the nearest 10 feet a
// minute, held at the scale's end; the speed to the knot; the rate of turn to a tenth of a
// degree a second.
struct PanelWords
{
    attitudes::Attitude panel; // what the instruments but the attitude indicator show
    attitudes::Attitude indicator; // what the attitude indicator shows
    QString knots, vertical, turn, againstCruise;
};

PanelWords panelWordsOf(const instruments::FlightState &state)
{
    using attitudes::Bank;
    using attitudes::Pitch;
    const QLocale locale;
    const double climb = std::clamp(state.verticalSpeedFeetPerMinute,
                                    -instruments::verticalSpeedLimitFeetPerMinute,
                                    instruments::verticalSpeedLimitFeetPerMinute);
    const QString feetPerMinute = locale.toString(int(std::lround(std::abs(climb) / 10) * 10));
    const QString cruise = locale.toString(int(instruments::cruiseKnots));
    const QString rate = locale.toString(std::abs(state.turnRateDegreesPerSecond), 'f', 1);
    PanelWords words;
    words.panel = seenOnPanel(state);
    words.indicator =
            seenOnIndicator({ state.pitchDegrees, state.bankDegrees, state.headingDegrees });
    words.knots = locale.toString(int(std::lround(state.airspeedKnots)));
    words.vertical = words.panel.pitch == Pitch::NoseUp
            ? QCoreApplication::translate("Panel", "shows a climb of %1 feet a minute")
                      .arg(feetPerMinute)
            : words.panel.pitch == Pitch::NoseDown
            ? QCoreApplication::translate("Panel", "shows a descent of %1 feet a minute")
                      .arg(feetPerMinute)
            : QCoreApplication::translate("Panel", "rests at zero");
    words.turn = words.panel.bank == Bank::Right
            ? QCoreApplication::translate("Panel",
                                          "shows a turn to the right of %1 degrees a second")
                      .arg(rate)
            : words.panel.bank == Bank::Left
            ? QCoreApplication::translate("Panel",
                                          "shows a turn to the left of %1 degrees a second")
                      .arg(rate)
            : QCoreApplication::translate("Panel", "holds its wings on the level marks");
    // Slower than level flight's speed at the set power is the nose up, faster the nose down.
    words.againstCruise = instruments::readingOf(state).airspeedPitch > 0
            ? QCoreApplication::translate("Panel", "below the %1 of level flight").arg(cruise)
            : QCoreApplication::translate("Panel", "above the %1 of level flight").arg(cruise);
    return words;
}

} // namespace

QString oddInstrumentLineOf(const Shown &shown)
{
    using instruments::Fault;
    const Question &question = shown.question;
    if (!question.fault)
        return {};
    const PanelWords words = panelWordsOf(shown.panel);
    const attitudes::Attitude &panel = words.panel;
    const attitudes::Attitude &indicator = words.indicator;
    const QString &knots = words.knots, &vertical = words.vertical, &turn = words.turn,
                  &againstCruise = words.againstCruise;
    switch (*question.fault) {
    case Fault::StuckAttitudeIndicator: {
        // The others tell the flight: the pitch from the two that agree, the bank from the
        // turn coordinator.
        const attitudes::Attitude flown{ panel.pitch, panel.bank };
        if (indicator.bank != panel.bank)
            return QCoreApplication::translate(
                           "Panel",
                           "The attitude indicator shows %1, but the vertical speed indicator "
                           "%2, the airspeed indicator shows %3 knots and the turn "
                           "coordinator %4: %5, so the attitude indicator has failed.")
                    .arg(attitudes::describe(indicator), vertical, knots, turn,
                         attitudes::describe(flown));
        return QCoreApplication::translate(
                       "Panel",
                       "The attitude indicator shows %1, but the vertical speed indicator %2 "
                       "and the airspeed indicator shows %3 knots: %4, so the attitude "
                       "indicator has failed.")
                .arg(attitudes::describe(indicator), vertical, knots,
                     attitudes::nameOf(panel.pitch));
    }
    case Fault::BlockedStaticPort:
        return QCoreApplication::translate(
                       "Panel",
                       "The vertical speed indicator rests at zero, but the attitude indicator "
                       "shows %1 and the airspeed indicator %2 knots, %3: the static port is "
                       "blocked and the vertical speed indicator has failed.")
                .arg(attitudes::nameOf(indicator.pitch), knots, againstCruise);
    case Fault::BlockedPitot:
        break;
    }
    return QCoreApplication::translate(
                   "Panel",
                   "The airspeed indicator shows %1 knots, %2, but the attitude indicator "
                   "shows %3 and the vertical speed indicator %4: the pitot is blocked and "
                   "the airspeed indicator has failed.")
            .arg(knots, againstCruise, attitudes::nameOf(indicator.pitch), vertical);
}

QStringList cueLinesOf(const Shown &shown, bool pitch, bool bank)
{
    const bool seat = fromTheSeat(shown.question.kind);
    const attitudes::Attitude picture = seat
            ? scenes::seenFromSeat(shown.seatScene, scenes::cockpitLevelAt(shown.level))
            : scenes::seenIn(shown.scene, scenes::levelAt(shown.level));
    const attitudes::Attitude indicator = seenOnIndicator(shown.instrument);
    const attitudes::Attitude asked = shown.question.attitude;
    const auto on = [](attitudes::Axis axis, attitudes::Attitude attitude) {
        return axis == attitudes::Axis::Pitch ? int(attitude.pitch) : int(attitude.bank);
    };
    QStringList lines;
    for (const auto &[axis, wanted] :
         { std::pair{ attitudes::Axis::Pitch, pitch }, std::pair{ attitudes::Axis::Bank, bank } }) {
        if (!wanted)
            continue;
        // Each sentence says what its picture shows, and only where that is the attitude
        // asked: a view whose cue does not read (an observer below a level nose, say) or a
        // face whose move is too small to see teaches nothing on that axis.
        QStringList said;
        if (on(axis, picture) == on(axis, asked))
            said << (seat ? attitudes::seatCueOf(axis, picture) : attitudes::cueOf(axis, picture));
        // Seat to view shows no indicator: nothing is said of one.
        if (on(axis, indicator) == on(axis, asked)
            && shown.question.kind != QuestionKind::SeatToView)
            said << attitudes::instrumentCueOf(axis, indicator);
        if (!said.isEmpty())
            lines << said.join(u' ');
    }
    return lines;
}

namespace {

// The kinds from the seat: the view from the seat, the outside view of the same attitude
// beside it after a wrong answer, and for the indicator to four views the four.
// Seat to view: the view from the seat over a coast with the sea to the north, at the
// question's heading, and five outside views of the same world from an observer looking north.
Shown makeSeatToViewShown(const Question &question, int level, QSize size, QSize choiceSize)
{
    Shown shown;
    shown.question = question;
    shown.level = level;
    shown.seatScene = scenes::drawSeatScene(level, question.attitude, question.seed);
    shown.seatScene.world.terrain = pictures::Terrain::Coast;
    shown.seatScene.world.terrainSeed = pictures::coastSeedWithSeaNorth();
    shown.seatScene.headingDegrees = question.headingDegrees;
    shown.seatCues = seatMarksOf(shown.seatScene);
    shown.seatPicture = pictures::render(shown.seatScene, size);
    shown.instrument = anglesOf(shown.seatScene);
    shown.scene =
            scenes::observerScene(level, question.attitude, question.headingDegrees, question.seed);
    shown.scene.world = shown.seatScene.world;
    shown.cues = cueMarksOf(shown.scene);
    for (qsizetype i = 0; i < question.choices.size() && i < mostChoices; ++i) {
        const Angles angles = trainer::anglesOf(question.choices[i], question.attitude,
                                                anglesOf(shown.scene), magnitudesOf(level));
        shown.choiceAngles[size_t(i)] = angles;
        pictures::Scene scene = shown.scene;
        scene.pitchDegrees = angles.pitchDegrees;
        scene.bankDegrees = angles.bankDegrees;
        scene.headingDegrees = angles.headingDegrees;
        shown.choiceScenes[size_t(i)] = scene;
        shown.choiceCues[size_t(i)] = cueMarksOf(scene);
        shown.choicePictures[size_t(i)] = pictures::render(scene, choiceSize);
    }
    return shown;
}

Shown makeSeatShown(const Question &question, int level, QSize size, QSize choiceSize)
{
    if (question.kind == QuestionKind::SeatToView)
        return makeSeatToViewShown(question, level, size, choiceSize);
    Shown shown;
    shown.question = question;
    shown.level = level;
    const bool choosingViews = question.kind == QuestionKind::InstrumentToSeat;
    shown.seatScene =
            scenes::drawSeatScene(level, question.attitude, question.seed,
                                  choosingViews ? scenes::smallestChoice : scenes::smallestShown);
    // Four views to choose: each holds its own cues at their size, or the scene is drawn
    // again from the next seed (a raised nose of the same angles hides more of the horizon).
    const auto choiceScene = [&](qsizetype i, const pictures::Scene &seat) {
        const Angles angles = trainer::anglesOf(question.choices[i], question.attitude,
                                                anglesOf(seat), seatMagnitudesOf(level));
        pictures::Scene scene = seat;
        scene.pitchDegrees = angles.pitchDegrees;
        scene.bankDegrees = angles.bankDegrees;
        return scene;
    };
    const auto allHold = [&](const pictures::Scene &seat) {
        for (qsizetype i = 0; i < question.choices.size(); ++i)
            if (!scenes::seatAccepted(choiceScene(i, seat), scenes::cockpitLevelAt(level),
                                      scenes::smallestChoice))
                return false;
        return true;
    };
    constexpr int redraws = 20;
    for (quint64 k = 1; choosingViews && k <= redraws && !allHold(shown.seatScene); ++k)
        shown.seatScene = scenes::drawSeatScene(level, question.attitude,
                                                question.seed + k * 0x9e3779b97f4a7c15ull,
                                                scenes::smallestChoice);
    shown.seatCues = seatMarksOf(shown.seatScene);
    shown.instrument = anglesOf(shown.seatScene);
    shown.scene = scenes::drawScene(level, question.attitude, question.seed);
    shown.cues = cueMarksOf(shown.scene);
    shown.picture = pictures::render(shown.scene, size);
    if (!choosingViews)
        shown.seatPicture = pictures::render(shown.seatScene, size);
    for (qsizetype i = 0; i < question.choices.size() && i < mostChoices; ++i) {
        const Angles angles = trainer::anglesOf(question.choices[i], question.attitude,
                                                shown.instrument, seatMagnitudesOf(level));
        shown.choiceAngles[size_t(i)] = angles;
        if (!choosingViews)
            continue;
        // The same cabin, world and field of view: only the attitude differs.
        const pictures::Scene scene = choiceScene(i, shown.seatScene);
        shown.choiceScenes[size_t(i)] = scene;
        shown.choiceCues[size_t(i)] = seatMarksOf(scene);
        shown.choicePictures[size_t(i)] = pictures::render(scene, choiceSize);
    }
    return shown;
}

} // namespace

Shown makeShown(const Question &question, int level, QSize size, QSize choiceSize)
{
    if (fromTheSeat(question.kind))
        return makeSeatShown(question, level, size, choiceSize);
    Shown shown;
    shown.question = question;
    shown.level = level;
    const bool observed = offersChoices(question.kind);
    shown.scene = observed ? scenes::observerScene(level, question.attitude,
                                                   question.headingDegrees, question.seed)
                           : scenes::drawScene(level, question.attitude, question.seed);
    shown.cues = cueMarksOf(shown.scene);
    shown.instrument = anglesOf(shown.scene);
    const bool viewsToChoose = question.kind == QuestionKind::InstrumentsToView
            || question.kind == QuestionKind::PanelToView
            || question.kind == QuestionKind::TwoInstrumentsToView;
    if (question.kind == QuestionKind::PartialPanel || question.kind == QuestionKind::PanelToView) {
        shown.panel = panelStateOf(question, shown.scene);
        // The panel's attitude indicator is the one the student reads: its cue lines and the
        // views' angles follow it.
        if (question.kind == QuestionKind::PanelToView)
            shown.instrument = { shown.panel.pitchDegrees, shown.panel.bankDegrees,
                                 shown.panel.headingDegrees };
    }
    if (question.kind == QuestionKind::OddInstrument)
        shown.panel = faultyPanelOf(question, shown.scene, level);
    // The panels show no outside picture: their scene gives the angles alone.
    const bool panel = question.kind == QuestionKind::PartialPanel
            || question.kind == QuestionKind::OddInstrument;
    if (!viewsToChoose && !panel)
        shown.picture = pictures::render(shown.scene, size);
    for (qsizetype i = 0; i < question.choices.size() && i < mostChoices; ++i) {
        const Choice &choice = question.choices[i];
        const Angles angles =
                trainer::anglesOf(choice, question.attitude, shown.instrument, magnitudesOf(level));
        shown.choiceAngles[size_t(i)] = angles;
        if (!viewsToChoose)
            continue;
        // The same observer and world: only what the choice changes differs.
        pictures::Scene scene = shown.scene;
        scene.pitchDegrees = angles.pitchDegrees;
        scene.bankDegrees = angles.bankDegrees;
        scene.headingDegrees = angles.headingDegrees;
        shown.choiceScenes[size_t(i)] = scene;
        shown.choiceCues[size_t(i)] = cueMarksOf(scene);
        shown.choicePictures[size_t(i)] = pictures::render(scene, choiceSize);
    }
    return shown;
}

Shown drawnAgain(Shown shown, QSize size, QSize choiceSize)
{
    if (!shown.picture.isNull())
        shown.picture = pictures::render(shown.scene, size);
    if (!shown.seatPicture.isNull())
        shown.seatPicture = pictures::render(shown.seatScene, size);
    for (size_t i = 0; i < shown.choicePictures.size(); ++i)
        if (!shown.choicePictures[i].isNull())
            shown.choicePictures[i] = pictures::render(shown.choiceScenes[i], choiceSize);
    return shown;
}

pictures::Scene answeredScene(const Shown &shown, attitudes::Attitude answered)
{
    return scenes::withAttitude(shown.scene, answered, shown.level);
}

} // namespace trainer

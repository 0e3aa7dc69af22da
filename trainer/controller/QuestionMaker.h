// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CueMarks.h"
#include "FlightState.h"
#include "Questions.h"
#include "Scene.h"

#include <QImage>
#include <QSize>
#include <QStringList>

#include <array>

// What a question shows, made from the question alone: its scenes drawn at the size the
// page shows them, their cues, and the instruments' angles. Plain values and pure
// functions over the renderer, so that they run on any thread; the window makes the next
// question's while the student answers the one on show.
namespace trainer {

struct Shown
{
    Question question;
    int level = 1;
    // The outside view of the attitude asked: the picture of the outside view, the view to
    // match instruments to, and beside the attitude indicator in the feedback.
    pictures::Scene scene;
    QImage picture;
    CueMarks cues;
    // The attitude indicator's and the heading indicator's angles for the attitude asked.
    Angles instrument;
    // Partial panel: what the six instruments show (the attitude indicator covered); the
    // instrument that disagrees: what they show, one of them failed.
    instruments::FlightState panel;
    // Instruments to view: four outside pictures; view to instrument: four indicators.
    std::array<pictures::Scene, mostChoices> choiceScenes{};
    std::array<QImage, mostChoices> choicePictures{};
    std::array<CueMarks, mostChoices> choiceCues{};
    std::array<Angles, mostChoices> choiceAngles{};
    // The kinds from the seat: the view from the seat of the attitude asked (scene above is
    // then the outside view of the same attitude, shown beside it after a wrong answer); for
    // the indicator to four views, the four are choicePictures.
    pictures::Scene seatScene;
    QImage seatPicture;
    CueMarks seatCues;
};

// Where a scene's cues are on its picture, as fractions of it.
CueMarks cueMarksOf(const pictures::Scene &scene);

// Where a cockpit scene's cues are on its picture, as fractions of it.
CueMarks seatMarksOf(const pictures::Scene &scene);

// The angles a scene shows on the instruments.
Angles anglesOf(const pictures::Scene &scene);

// What the attitude indicator shows at these angles, read as a pilot does: the horizon bar
// below the fixed symbol (nose up), through it or above it; the bank pointer right of the
// scale's index (turning right), at it or left of it.
attitudes::Attitude seenOnIndicator(const Angles &angles);

// The flight state a partial panel shows for a question and the scene drawn for it: the
// scene's pitch and bank where the attitude asked has them, exactly level on an axis it
// holds level (so that the pointers rest), a heading and a height drawn from the seed (the
// question's heading where views are chosen), the rest by the flight state's rules.
instruments::FlightState panelStateOf(const Question &question, const pictures::Scene &scene);

// The instrument that disagrees: what the six show, the question's fault set on the flight
// state a partial panel shows for it. A stuck attitude indicator shows the attitude it
// stopped at with the flight's angles, or the level's usual ones on an axis the flight holds
// level.
instruments::FlightState faultyPanelOf(const Question &question, const pictures::Scene &scene,
                                       int level);

// The one sentence that says how the others give the failed instrument away, in their
// numbers as drawn; empty where the question sets no fault.
QString oddInstrumentLineOf(const Shown &shown);

// What the panel shows of the attitude, read as a pilot reads it with the attitude indicator
// covered: the vertical speed indicator's pointer above nine o'clock (nose up), at it or
// below it; the turn coordinator's aircraft banked right, level or left.
attitudes::Attitude seenOnPanel(const instruments::FlightState &state);

// The cue panel's lines for a partial panel, a line an axis asked: what the instruments
// that decide it show, in their numbers as drawn, and the attitude that follows.
QStringList panelCueLinesOf(const Shown &shown, bool pitch, bool bank);

// The cue panel's lines for the axes given, a line an axis: what the question's picture
// shows as drawn, then what the attitude indicator shows, each read from where its marks
// stand.
QStringList cueLinesOf(const Shown &shown, bool pitch, bool bank);

// A question's scenes and pictures at a level; `size` in device pixels for the picture of
// the attitude asked, `choiceSize` for the four of a choice.
Shown makeShown(const Question &question, int level, QSize size, QSize choiceSize);

// The same question's pictures drawn again from their scenes at other sizes: the ones it
// has, and no other.
Shown drawnAgain(Shown shown, QSize size, QSize choiceSize);

// The same scene with the attitude answered, for the picture beside the one asked after a
// wrong answer.
pictures::Scene answeredScene(const Shown &shown, attitudes::Attitude answered);

} // namespace trainer

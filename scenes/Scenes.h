// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Attitudes.h"
#include "CueGeometry.h"
#include "Scene.h"

#include <QSize>

// The trainer's ladder of difficulty and the seeded generator of its scenes. Plain values
// and pure functions: the same seed gives the same scene on every machine and any thread.
namespace scenes {

using pictures::Scene;

inline constexpr int levelCount = 5;
// The trainer's picture at scale 1, where the cues' margins are measured.
inline constexpr QSize pictureSize(480, 450);

struct Range
{
    double low = 0, high = 0;
};

// What a level varies, and how much of each cue its scenes must show.
struct Level
{
    int number = 1;
    // Magnitudes of a pitched or banked axis; an axis at zero stays within +-levelAxis.
    Range pitch, bank;
    double levelAxis = 0;
    // Whether the camera, the paint and the world vary; otherwise the classic chase view.
    bool varied = false;
    // The camera's distance from straight behind, on either side, and the rest of it.
    Range azimuth, elevation, distance, fieldOfView;
    // The least margin of each cue as drawn, in pixels of pictureSize (see Margins).
    double pitchFloor = 0, bankFloor = 0;
};

// Levels 1 to levelCount; any other number is clamped into that range.
const Level &levelAt(int number);

// The nine classic scenes the quiz ships: pitch 20, bank 45, the chase view from behind
// and to the right, the white and orange aircraft over fields.
Scene classicScene(attitudes::Attitude attitude);

// A scene of the category at the level, drawn from the seed. The camera is redrawn from the
// same stream until the scene is accepted at every size the trainer shows it at.
Scene drawScene(int level, attitudes::Attitude category, quint64 seed);

// The same camera, paint and world with the attitude of another category, at the level's
// magnitudes: the contrast picture after a wrong answer. An axis that was pitched or banked
// keeps its magnitude; one that was at zero takes the middle of the level's range.
Scene withAttitude(const Scene &scene, attitudes::Attitude category, int level);

// A world-fixed observer south of the aircraft, looking north, the aircraft flying the
// given heading (0 is north, away from the observer). The observer's height and distance are
// redrawn until the scene is accepted at a choice's size. At some headings none is: flying
// away, a level nose stays behind the fuselage; seen from a side, level wings stand one tip
// behind the other. Then the first that shows the nose and both tips is returned, or else
// the last one drawn: check cuesOf(...).
Scene observerScene(int level, attitudes::Attitude category, double headingDegrees, quint64 seed);

// Variants of a scene from the same camera, for a choice among pictures.
Scene mirroredBank(const Scene &scene);
Scene reversedPitch(const Scene &scene);
Scene turned(const Scene &scene, double degrees);

// The category a scene shows: an axis within +-1 degree counts as zero.
attitudes::Attitude categoryOf(const Scene &scene);

// The least a cue may show at any size the trainer shows a scene at, in pixels of that
// picture: below these the eye no longer tells the nose from the horizon, one tip from the
// other, at a glance.
inline constexpr double leastPitchPixels = 8;
inline constexpr double leastBankPixels = 16;

// The smallest the trainer shows a scene at, as a share of pictureSize, in the smallest window
// it allows (a test of the window holds its pages to it): a drawn scene as the inset beside the instrument or the view given to match
// four indicators to; an observer's scene as one of four views to choose from.
inline constexpr double smallestShown = 0.42;
inline constexpr double smallestChoice = 0.31;

// How clearly a scene shows its attitude as drawn, in pixels of a picture of the given size:
// how far the nose stands above the horizon line at its side of the picture (the camera never
// rolls, so the line is level), and how much lower on the picture the right tip light stands
// than the left.
struct Margins
{
    double pitch = 0;
    double bank = 0;
};
Margins marginsOf(const Scene &scene, QSize size = pictureSize);

// The least margins a scene of the level must show in pixels of pictureSize so that the
// level's floors hold, scaled, at every size down to the given share of it, and never fall
// below the least pixels above. An axis at zero stays within half the level's own floor.
Margins floorsOf(const Level &level, double smallestShare);

// Whether a scene makes a fair question of its category at the level, shown at sizes down
// to the share given: the nose and most of each tip light seen, the aircraft and the
// horizon in the picture, the tail light apart from both tip lights, and both margins at
// the floors.
bool accepted(const Scene &scene, const Level &level, double smallestShare = smallestShown);
// The same for a scene whose cues at pictureSize are known.
bool accepted(const Scene &scene, const pictures::Cues &cues, const Level &level,
              double smallestShare);

// The attitude a scene's picture shows as drawn, read as the student is taught: the nose
// above, on or below the horizon line, and the lower tip light (or neither), each against
// three quarters of the level's floor, between the band of an axis at zero and the floor.
attitudes::Attitude seenIn(const Scene &scene, const Level &level);

// The view from the pilot's seat: its own ladder, since the sight picture's angles are those a
// pilot flies (a climb of 8 degrees hides the horizon behind the cowling at the centre) and
// its cue is the horizon against the cabin, not the aircraft against the horizon.
struct CockpitLevel
{
    int number = 1;
    Range pitch, bank;
    double levelAxis = 0;
    // Whether the world, the heading, the paint and the cabin (high or low wing) vary.
    bool varied = false;
    Range fieldOfView;
    // The horizon's least height below (nose up) or above (nose down) the sight reference,
    // in pixels of pictureSize, and its least tilt as drawn, in degrees.
    double pitchFloor = 0, tiltFloor = 0;
};

const CockpitLevel &cockpitLevelAt(int number);

// How clearly a cockpit picture shows its attitude as drawn, at the given size: how far the
// horizon stands below the sight reference (nose up) in its column, its tilt counter-clockwise
// in degrees (a right bank), how much its ends rise one over the other where it is seen, and
// the share of the windscreen's width over which it is seen.
struct SeatMargins
{
    double pitch = 0;
    double tilt = 0;
    double rise = 0;
    double seenShare = 0;
};
SeatMargins seatMarginsOf(const Scene &scene, QSize size = pictureSize);

// The least a cockpit scene of the level shows at pictureSize so that, at every size down to
// the share given, the horizon stands the level's floor or leastPitchPixels from the reference,
// and its ends rise leastBankPixels one over the other; the tilt's floor is an angle and holds
// at any size. An axis at zero stays within half the level's own floor.
SeatMargins seatFloorsOf(const CockpitLevel &level, double smallestShare);

// The horizon seen across at least this share of the windscreen's width: with the rise
// between its ends, enough of it to read its tilt (a raised nose hides its middle).
inline constexpr double seatHorizonSeen = 0.25;

bool seatAccepted(const Scene &scene, const CockpitLevel &level,
                  double smallestShare = smallestShown);

// A cockpit scene of the category at the level, drawn from the seed; its angles and field
// of view redrawn from the same stream until the scene is accepted down to the share given.
Scene drawSeatScene(int level, attitudes::Attitude category, quint64 seed,
                    double smallestShare = smallestShown);

// The same cabin, world and field of view with the attitude of another category at the
// level's magnitudes, as withAttitude does for the outside view.
Scene seatWithAttitude(const Scene &scene, attitudes::Attitude category, int level);

// The attitude a cockpit picture shows as drawn, read as the student is taught: the horizon
// below, through or above the reference; tilted counter-clockwise, level or clockwise; each
// against three quarters of the level's floor.
attitudes::Attitude seenFromSeat(const Scene &scene, const CockpitLevel &level);

} // namespace scenes

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Scenes.h"
#include "SplitMix64.h"

#include "Cockpit.h"
#include "CueGeometry.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace scenes {

namespace {

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;
using pictures::Camera;
using pictures::CameraKind;

constexpr double classicPitch = 20;
constexpr double classicBank = 45;

// The chase view of the shipped pictures: behind the aircraft and 33 degrees to its right,
// at its own height but for a quarter of a unit.
constexpr Camera classicCamera{ CameraKind::Chase, 33.0, 0.65, 22.0, 30.25 };

// The levels, all in one place. The camera stays close to the aircraft's height: one above
// it lowers the nose against the horizon as a nose-down pitch would, one below raises it, so
// that a camera far above or below would teach the wrong cue. At levels 4 and 5, where the
// angles are small, the camera comes closer so that the cues stay as large on the picture.
// The floors hold for most cameras the ranges allow; the rest are redrawn.
// clang-format off
const std::array<Level, levelCount> levels{ {
    // number, pitch, bank, levelAxis, varied, azimuth, elevation, distance, field of view,
    // pitch floor, bank floor
    { 1, { 20, 20 }, { 45, 45 }, 0, false, {}, {}, {}, {}, 20, 60 },
    { 2, { 20, 20 }, { 45, 45 }, 0, true, { 20, 60 }, { -0.7, 0.7 }, { 17, 26 }, { 26, 34 }, 20, 60 },
    { 3, { 10, 10 }, { 20, 30 }, 1, true, { 25, 60 }, { -0.7, 0.7 }, { 16, 24 }, { 26, 32 }, 14, 40 },
    { 4, { 8, 8 }, { 10, 15 }, 1, true, { 30, 50 }, { -0.2, 0.2 }, { 26, 32 }, { 17, 20 }, 12, 24 },
    { 5, { 5, 30 }, { 10, 45 }, 1, true, { 20, 60 }, { -0.3, 0.3 }, { 18, 28 }, { 20, 28 }, 12, 24 },
} };
// clang-format on

// An axis at zero may stray by this share of the floor: it reads as level, well apart from
// the least pitched or banked scene.
constexpr double zeroShare = 0.5;
// The tail light stays this far from both tip lights, as a share of the picture's height,
// so that it is never taken for one.
constexpr double lightSeparation = 0.08;
// The horizon stays this far inside the picture's top and bottom.
constexpr double horizonInside = 0.1;
// Where the horizon runs behind the aircraft, this share of the picture's width shows it on
// either side of the aircraft's outline, together.
constexpr double horizonBeside = 0.1;
// Most of a tip light is seen: more than half of its points.
constexpr double lightShown = 0.5;
constexpr int attempts = 200;

// The scene's numbers, from the trainer's seeded generator.
class Stream
{
public:
    explicit Stream(quint64 seed) : m_bits(seed) { }

    quint64 next() { return m_bits.next(); }
    double unit() { return m_bits.unit(); }
    double in(Range range) { return range.low + (range.high - range.low) * unit(); }
    int below(int count) { return int(next() % quint64(count)); }
    double sign() { return next() & 1 ? 1.0 : -1.0; }

private:
    trainer::SplitMix64 m_bits;
};

double signOf(Pitch pitch)
{
    return pitch == Pitch::NoseUp ? 1 : pitch == Pitch::NoseDown ? -1 : 0;
}

double signOf(Bank bank)
{
    return bank == Bank::Right ? 1 : bank == Bank::Left ? -1 : 0;
}

// An axis of the category: its level's magnitude with the category's sign, or near zero.
double axisAngle(double sign, Range magnitude, double levelAxis, Stream &stream)
{
    if (sign == 0)
        return levelAxis * (2 * stream.unit() - 1);
    return sign * stream.in(magnitude);
}

pictures::World drawWorld(Stream &stream)
{
    pictures::World world;
    world.terrain = pictures::Terrain(stream.below(pictures::terrainCount));
    world.terrainSeed = quint32(stream.next() | 1);
    world.heightAboveGround = stream.in({ 30, 300 });
    world.cloudCover = stream.in({ 0, 0.9 });
    world.sunAzimuthDegrees = stream.in({ 0, 360 });
    world.sunElevationDegrees = stream.in({ 20, 70 });
    world.hazeDistance = stream.in({ 1500, 5000 });
    return world;
}

Camera drawCamera(const Level &level, Stream &stream)
{
    Camera camera;
    camera.azimuthDegrees = stream.sign() * stream.in(level.azimuth);
    camera.elevationDegrees = stream.in(level.elevation);
    camera.distance = stream.in(level.distance);
    camera.fieldOfViewDegrees = stream.in(level.fieldOfView);
    return camera;
}

quint64 streamSeed(int level, Attitude category, quint64 seed)
{
    return seed ^ (quint64(level) << 56) ^ (quint64(attitudes::indexOf(category)) << 48);
}

bool seenWhole(const pictures::Cues &cues, QSize size)
{
    const QRectF picture(QPointF(0, 0), QSizeF(size));
    return cues.nose.visible && cues.leftTip.visible && cues.rightTip.visible
            && picture.contains(cues.aircraft);
}

} // namespace

const Level &levelAt(int number)
{
    return levels[size_t(std::clamp(number, 1, levelCount) - 1)];
}

Scene classicScene(Attitude attitude)
{
    Scene scene;
    scene.pitchDegrees = signOf(attitude.pitch) * classicPitch;
    scene.bankDegrees = signOf(attitude.bank) * classicBank;
    scene.camera = classicCamera;
    scene.world.cloudCover = 0.53;
    return scene;
}

Attitude categoryOf(const Scene &scene)
{
    constexpr double zero = 1.0;
    const auto pitch = scene.pitchDegrees > zero ? Pitch::NoseUp
            : scene.pitchDegrees < -zero         ? Pitch::NoseDown
                                                 : Pitch::Level;
    const auto bank = scene.bankDegrees > zero ? Bank::Right
            : scene.bankDegrees < -zero        ? Bank::Left
                                               : Bank::WingsLevel;
    return { pitch, bank };
}

namespace {

Margins marginsOf(const pictures::Cues &cues)
{
    return { cues.horizonY - cues.nose.at.y(), cues.rightTip.at.y() - cues.leftTip.at.y() };
}

} // namespace

Margins marginsOf(const Scene &scene, QSize size)
{
    return marginsOf(pictures::cuePositions(scene, size));
}

Margins floorsOf(const Level &level, double smallestShare)
{
    return { std::max(level.pitchFloor, leastPitchPixels / smallestShare),
             std::max(level.bankFloor, leastBankPixels / smallestShare) };
}

bool accepted(const Scene &scene, const Level &level, double smallestShare)
{
    return accepted(scene, pictures::cuesOf(scene, pictureSize), level, smallestShare);
}

bool accepted(const Scene &scene, const pictures::Cues &cues, const Level &level,
              double smallestShare)
{
    if (!seenWhole(cues, pictureSize) || cues.leftTip.seenShare < lightShown
        || cues.rightTip.seenShare < lightShown)
        return false;
    const double height = pictureSize.height();
    if (cues.horizonY < horizonInside * height || cues.horizonY > (1 - horizonInside) * height)
        return false;
    // The line the nose is read against shows beside the aircraft, not only past its tips.
    if (cues.horizonY > cues.aircraft.top() && cues.horizonY < cues.aircraft.bottom()
        && pictureSize.width() - cues.aircraft.intersected(QRectF(QPointF(), pictureSize)).width()
                < horizonBeside * pictureSize.width())
        return false;
    if (cues.tailLight.visible)
        for (const pictures::CuePoint &tip : { cues.leftTip, cues.rightTip })
            if (QLineF(tip.at, cues.tailLight.at).length() < lightSeparation * height)
                return false;
    const Attitude category = categoryOf(scene);
    const Margins margins = marginsOf(cues);
    // A pitched or banked axis at the floor of its smallest size; an axis at zero within half
    // the level's own floor, which is the narrowest band at any size.
    const Margins floors = floorsOf(level, smallestShare);
    const auto reads = [](double margin, double sign, double floor, double band) {
        return sign == 0 ? std::abs(margin) <= zeroShare * band : margin * sign >= floor;
    };
    return reads(margins.pitch, signOf(category.pitch), floors.pitch, level.pitchFloor)
            && reads(margins.bank, signOf(category.bank), floors.bank, level.bankFloor);
}

Attitude seenIn(const Scene &scene, const Level &level)
{
    constexpr double readAt = 0.75;
    const Margins margins = marginsOf(scene, pictureSize);
    const double pitch = readAt * level.pitchFloor, bank = readAt * level.bankFloor;
    return { margins.pitch >= pitch            ? Pitch::NoseUp
                     : margins.pitch <= -pitch ? Pitch::NoseDown
                                               : Pitch::Level,
             margins.bank >= bank            ? Bank::Right
                     : margins.bank <= -bank ? Bank::Left
                                             : Bank::WingsLevel };
}

Scene drawScene(int levelNumber, Attitude category, quint64 seed)
{
    const Level &level = levelAt(levelNumber);
    Stream stream(streamSeed(level.number, category, seed));
    Scene scene = classicScene(category);
    scene.pitchDegrees = axisAngle(signOf(category.pitch), level.pitch, level.levelAxis, stream);
    scene.bankDegrees = axisAngle(signOf(category.bank), level.bank, level.levelAxis, stream);
    // The classic view over other fields: no two questions show the same picture.
    scene.world.terrainSeed = quint32(stream.next() | 1);
    if (!level.varied)
        return scene;
    scene.headingDegrees = stream.in({ 0, 360 });
    scene.paint = pictures::Paint(stream.below(pictures::paintCount));
    scene.world = drawWorld(stream);
    scene.ringedLights = true;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        scene.camera = drawCamera(level, stream);
        if (accepted(scene, level))
            return scene;
    }
    // Never seen in a test of 10,000 scenes a level; the classic camera reads at every level.
    scene.camera = classicCamera;
    return scene;
}

namespace {

// The scene with another category's signs: an axis that was pitched or banked keeps its
// magnitude, one that was at zero takes the middle of the ladder's range for it.
Scene movedTo(const Scene &scene, Attitude category, Range pitch, Range bank)
{
    const auto angle = [](double was, double sign, Range magnitude) {
        if (sign == 0)
            return 0.0;
        const double size =
                std::abs(was) > 1 ? std::abs(was) : (magnitude.low + magnitude.high) / 2;
        return sign * size;
    };
    Scene other = scene;
    other.pitchDegrees = angle(scene.pitchDegrees, signOf(category.pitch), pitch);
    other.bankDegrees = angle(scene.bankDegrees, signOf(category.bank), bank);
    return other;
}

} // namespace

Scene withAttitude(const Scene &scene, Attitude category, int levelNumber)
{
    const Level &level = levelAt(levelNumber);
    return movedTo(scene, category, level.pitch, level.bank);
}

Scene observerScene(int levelNumber, Attitude category, double headingDegrees, quint64 seed)
{
    const Level &level = levelAt(levelNumber);
    Stream stream(streamSeed(level.number, category, seed) ^ 0x6f62736572766572ull);
    Scene scene = classicScene(category);
    scene.pitchDegrees = axisAngle(signOf(category.pitch), level.pitch, level.levelAxis, stream);
    scene.bankDegrees = axisAngle(signOf(category.bank), level.bank, level.levelAxis, stream);
    scene.headingDegrees = headingDegrees;
    if (level.varied) {
        scene.paint = pictures::Paint(stream.below(pictures::paintCount));
        scene.world = drawWorld(stream);
        scene.ringedLights = true;
    }
    constexpr Range observerElevation{ -3, 4 }, observerDistance{ 18, 30 };
    scene.camera = { CameraKind::FixedObserver, 0, 0, 0, classicCamera.fieldOfViewDegrees };
    std::optional<Camera> seen;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        scene.camera.elevationDegrees = stream.in(observerElevation);
        scene.camera.distance = stream.in(observerDistance);
        const pictures::Cues cues = pictures::cuesOf(scene, pictureSize);
        if (accepted(scene, cues, level, smallestChoice))
            return scene;
        if (!seen && seenWhole(cues, pictureSize))
            seen = scene.camera;
    }
    if (seen)
        scene.camera = *seen;
    return scene;
}

Scene mirroredBank(const Scene &scene)
{
    Scene other = scene;
    other.bankDegrees = -scene.bankDegrees;
    return other;
}

Scene reversedPitch(const Scene &scene)
{
    Scene other = scene;
    other.pitchDegrees = -scene.pitchDegrees;
    return other;
}

Scene turned(const Scene &scene, double degrees)
{
    Scene other = scene;
    other.headingDegrees = std::fmod(scene.headingDegrees + degrees + 360.0, 360.0);
    return other;
}

namespace {

// The cockpit's levels, all in one place: the angles of the outside ladder where a pilot
// flies them, a wider field of view where the angles are larger, a narrower one where they
// are small, so that the horizon still moves far enough from the reference.
// clang-format off
const std::array<CockpitLevel, levelCount> cockpitLevels{ {
    // number, pitch, bank, levelAxis, varied, field of view, pitch floor, tilt floor
    { 1, { 8, 8 }, { 30, 30 }, 0, false, { 60, 60 }, 40, 20 },
    { 2, { 8, 8 }, { 30, 30 }, 0, true, { 60, 60 }, 40, 20 },
    { 3, { 6, 6 }, { 15, 25 }, 1, true, { 56, 64 }, 28, 12 },
    { 4, { 4, 4 }, { 10, 15 }, 1, true, { 50, 56 }, 20, 8 },
    { 5, { 4, 8 }, { 10, 30 }, 1, true, { 50, 64 }, 20, 8 },
} };
// clang-format on

} // namespace

const CockpitLevel &cockpitLevelAt(int number)
{
    return cockpitLevels[size_t(std::clamp(number, 1, levelCount) - 1)];
}

SeatMargins seatMarginsOf(const Scene &scene, QSize size)
{
    const pictures::CockpitCues cues = pictures::cockpitCuesOf(scene, size);
    // The rise of the right end over the left, upwards on the picture.
    return { cues.horizonAtReference - cues.reference.y(), cues.tiltDegrees,
             cues.horizon.y1() - cues.horizon.y2(), cues.horizonSeenShare };
}

SeatMargins seatFloorsOf(const CockpitLevel &level, double smallestShare)
{
    return { std::max(level.pitchFloor, leastPitchPixels / smallestShare), level.tiltFloor,
             leastBankPixels / smallestShare, seatHorizonSeen };
}

bool seatAccepted(const Scene &scene, const CockpitLevel &level, double smallestShare)
{
    const SeatMargins margins = seatMarginsOf(scene, pictureSize);
    if (!(margins.seenShare >= seatHorizonSeen))
        return false;
    const Attitude category = categoryOf(scene);
    const SeatMargins floors = seatFloorsOf(level, smallestShare);
    const double pitchSign = signOf(category.pitch), bankSign = signOf(category.bank);
    const bool pitchReads = pitchSign == 0 ? std::abs(margins.pitch) <= zeroShare * level.pitchFloor
                                           : margins.pitch * pitchSign >= floors.pitch;
    const bool bankReads = bankSign == 0
            ? std::abs(margins.tilt) <= zeroShare * level.tiltFloor
            : margins.tilt * bankSign >= floors.tilt && margins.rise * bankSign >= floors.rise;
    return pitchReads && bankReads;
}

Attitude seenFromSeat(const Scene &scene, const CockpitLevel &level)
{
    constexpr double readAt = 0.75;
    const SeatMargins margins = seatMarginsOf(scene, pictureSize);
    const double pitch = readAt * level.pitchFloor, tilt = readAt * level.tiltFloor;
    return { margins.pitch >= pitch            ? Pitch::NoseUp
                     : margins.pitch <= -pitch ? Pitch::NoseDown
                                               : Pitch::Level,
             margins.tilt >= tilt            ? Bank::Right
                     : margins.tilt <= -tilt ? Bank::Left
                                             : Bank::WingsLevel };
}

Scene drawSeatScene(int levelNumber, Attitude category, quint64 seed, double smallestShare)
{
    const CockpitLevel &level = cockpitLevelAt(levelNumber);
    Stream stream(streamSeed(level.number, category, seed) ^ 0x636f636b70697421ull);
    Scene scene;
    // The distance counts for no cockpit; 1 keeps it within what a kept scene may hold.
    scene.camera = { CameraKind::Cockpit, 0, 0, 1, level.fieldOfView.low };
    scene.world.cloudCover = 0.53;
    scene.world.terrainSeed = quint32(stream.next() | 1);
    if (level.varied) {
        scene.headingDegrees = stream.in({ 0, 360 });
        scene.paint = pictures::Paint(stream.below(pictures::paintCount));
        scene.airframe = pictures::Airframe(stream.below(pictures::airframeCount));
        scene.world = drawWorld(stream);
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        scene.pitchDegrees =
                axisAngle(signOf(category.pitch), level.pitch, level.levelAxis, stream);
        scene.bankDegrees = axisAngle(signOf(category.bank), level.bank, level.levelAxis, stream);
        scene.camera.fieldOfViewDegrees = stream.in(level.fieldOfView);
        if (seatAccepted(scene, level, smallestShare))
            return scene;
    }
    // The largest angles at the narrowest field of view read best.
    scene.pitchDegrees = signOf(category.pitch) * level.pitch.high;
    scene.bankDegrees = signOf(category.bank) * level.bank.high;
    scene.camera.fieldOfViewDegrees = level.fieldOfView.low;
    return scene;
}

Scene seatWithAttitude(const Scene &scene, Attitude category, int levelNumber)
{
    const CockpitLevel &level = cockpitLevelAt(levelNumber);
    return movedTo(scene, category, level.pitch, level.bank);
}

} // namespace scenes

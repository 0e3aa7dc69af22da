// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "CueGeometry.h"
#include "Cues.h"
#include "Aircraft.h"
#include "Cockpit.h"
#include "World.h"
#include "Renderer.h"
#include "SceneJson.h"
#include "Scenes.h"

#include <QLineF>
#include <QTest>

#include <set>

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;
using pictures::Scene;

namespace {

// The trainer's picture at scale 1, where the margins are measured.
constexpr QSize trainerPicture(480, 450);
// The sanitizers' build, some thirty times slower, looks for memory faults rather than the
// margins' spread: a tenth of the scenes there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int scenesPerLevel = 1000;
#else
constexpr int scenesPerLevel = 10000;
#endif

// What each level must show, written here apart from the generator as the test's oracle:
// the magnitudes of the ladder and the least margins as drawn, in pixels of the trainer's
// picture, of the nose against the horizon line and of the lower tip light against the other.
struct Expected
{
    double pitchLow, pitchHigh, bankLow, bankHigh;
    double pitchFloor, bankFloor;
};
// clang-format off
constexpr std::array<Expected, 5> expected{ {
    { 20, 20, 45, 45, 20, 60 },
    { 20, 20, 45, 45, 20, 60 },
    { 10, 10, 20, 30, 14, 40 },
    { 8, 8, 10, 15, 12, 24 },
    { 5, 30, 10, 45, 12, 24 },
} };
// clang-format on
// The floors scale with the size shown and never fall below these, in pixels of that picture.
constexpr double leastPitch = 8, leastBank = 16;
// The sizes a generated scene is shown at in a trainer window of its usual size, as the
// picture asked, the view given beside four indicators and the inset beside the instrument.
const std::array<QSize, 4> shownSizes{ trainerPicture, QSize(409, 385), QSize(206, 194),
                                       QSize(202, 189) };
// An axis at zero stays within a degree, and its margin within half the floor.
constexpr double zeroAxis = 1.0;
constexpr double zeroShare = 0.5;

double signOf(Pitch pitch)
{
    return pitch == Pitch::NoseUp ? 1 : pitch == Pitch::NoseDown ? -1 : 0;
}

double signOf(Bank bank)
{
    return bank == Bank::Right ? 1 : bank == Bank::Left ? -1 : 0;
}

// The margins as drawn, measured here on the cues' geometry at the size shown: how far the
// nose stands above the horizon line, how much lower the right tip light is than the left.
struct Measured
{
    double pitch, bank;
};

Measured measure(const Scene &scene, QSize size)
{
    const pictures::Cues c = pictures::cuePositions(scene, size);
    return { c.horizonY - c.nose.at.y(), c.rightTip.at.y() - c.leftTip.at.y() };
}

QString describe(const Scene &scene)
{
    return QStringLiteral("pitch %1 bank %2 heading %3 camera %4/%5/%6/%7")
            .arg(scene.pitchDegrees)
            .arg(scene.bankDegrees)
            .arg(scene.headingDegrees)
            .arg(scene.camera.azimuthDegrees)
            .arg(scene.camera.elevationDegrees)
            .arg(scene.camera.distance)
            .arg(scene.camera.fieldOfViewDegrees);
}

// The view from the seat, its ladder written here apart from the generator: the magnitudes,
// the least height of the horizon below or above the sight reference in pixels of the
// trainer's picture, and its least tilt as drawn in degrees.
struct ExpectedSeat
{
    double pitchLow, pitchHigh, bankLow, bankHigh;
    double pitchFloor, tiltFloor;
};
// clang-format off
constexpr std::array<ExpectedSeat, 5> expectedSeat{ {
    { 8, 8, 30, 30, 40, 20 },
    { 8, 8, 30, 30, 40, 20 },
    { 6, 6, 15, 25, 28, 12 },
    { 4, 4, 10, 15, 20, 8 },
    { 4, 8, 10, 30, 20, 8 },
} };
// clang-format on
// The sizes a cockpit view is shown at: the question's picture and the inset beside the
// instrument, the view given beside four indicators; and, at a smaller floor, the four views
// to choose from.
const std::array<QSize, 3> seatSizes{ trainerPicture, QSize(409, 385), QSize(202, 189) };
const std::array<QSize, 1> seatChoiceSizes{ QSize(149, 140) };

// The horizon's height below the sight reference and its tilt, from the angles alone: a level
// ray meets the reference's column at tan(pitch) / cos(bank) focal lengths below the
// reference, and the horizon turns on the picture by the bank.
struct MeasuredSeat
{
    double pitch, tilt;
};

MeasuredSeat measureSeat(const Scene &scene, QSize size)
{
    const double focal =
            size.height() / (2 * std::tan(scene.camera.fieldOfViewDegrees * M_PI / 360));
    const double pitch = scene.pitchDegrees * M_PI / 180, bank = scene.bankDegrees * M_PI / 180;
    return { focal * std::tan(pitch) / std::cos(bank), scene.bankDegrees };
}

} // namespace

class tst_Scenes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void margins_data();
    void margins();
    void oneSeedOneScene();
    void seedsGiveTheseScenes_data();
    void seedsGiveTheseScenes();
    void everyCategoryAndLevelIsReachable();
    void levelOneIsTheClassicView();
    void withAttitudeKeepsTheView_data();
    void withAttitudeKeepsTheView();
    void observerVariants();
    void wordsTellThePicture_data();
    void wordsTellThePicture();
    void lightsKeptWithTheScene();
    void paintedWhereMeasured_data();
    void paintedWhereMeasured();
    void seatMargins_data();
    void seatMargins();
    void seatPaintedWhereMeasured_data();
    void seatPaintedWhereMeasured();
    void seatHorizonTurnsAgainstTheBank_data();
    void seatHorizonTurnsAgainstTheBank();
    void seatSceneKept();
    void coastWithTheSeaNorth();
};

void tst_Scenes::margins_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= 5; ++level)
        QTest::addRow("level %d", level) << level;
}

// Thousands of scenes of a level, every category in turn: each shows its nose and most of both
// tip lights in the picture, its angles are the level's, and at every size it is shown at the
// nose stands the floor above or below the horizon line (or near it for no pitch) and the lower
// wing's light the floor below the other (or level with it for wings level).
void tst_Scenes::margins()
{
    QFETCH(int, level);
    const Expected &e = expected[size_t(level - 1)];
    // The least margin and the most of a level axis, as shares of the floor at that size.
    double leastPitchShare = 1e9, leastBankShare = 1e9, mostZeroPitch = 0, mostZeroBank = 0;
    for (int i = 0; i < scenesPerLevel; ++i) {
        const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
        const Scene scene = scenes::drawScene(level, category, quint64(i));
        // A varied level finds a camera of its own, never falling back on the classic one.
        if (level > 1 && scene.camera == scenes::classicScene(category).camera)
            QFAIL(qPrintable(QStringLiteral("no camera found: ") + describe(scene)));
        const pictures::Cues cues = pictures::cuesOf(scene, trainerPicture);
        if (!cues.nose.visible || !cues.leftTip.visible || !cues.rightTip.visible
            || !QRectF(QPointF(0, 0), QSizeF(trainerPicture)).contains(cues.aircraft))
            QFAIL(qPrintable(QStringLiteral("a cue is hidden: ") + describe(scene)));
        // The varied levels show more than half of each tip light; the shipped view keeps its
        // own, whose far light is half behind its wing in two of the nine.
        if (level > 1 && (cues.leftTip.seenShare <= 0.5 || cues.rightTip.seenShare <= 0.5))
            QFAIL(qPrintable(QStringLiteral("a tip light mostly hidden: ") + describe(scene)));
        if (cues.tailLight.visible)
            for (const pictures::CuePoint &tip : { cues.leftTip, cues.rightTip })
                if (QLineF(tip.at, cues.tailLight.at).length() < 0.08 * trainerPicture.height())
                    QFAIL(qPrintable(QStringLiteral("the tail light beside a tip: ")
                                     + describe(scene)));
        QVERIFY2(std::abs(scene.pitchDegrees) <= zeroAxis
                         ? signOf(category.pitch) == 0
                         : scene.pitchDegrees * signOf(category.pitch) >= e.pitchLow
                                 && scene.pitchDegrees * signOf(category.pitch) <= e.pitchHigh,
                 qPrintable(describe(scene)));
        QVERIFY2(std::abs(scene.bankDegrees) <= zeroAxis
                         ? signOf(category.bank) == 0
                         : scene.bankDegrees * signOf(category.bank) >= e.bankLow
                                 && scene.bankDegrees * signOf(category.bank) <= e.bankHigh,
                 qPrintable(describe(scene)));
        for (const QSize size : shownSizes) {
            const double scale = size.height() / double(trainerPicture.height());
            const double pitchFloor = std::max(e.pitchFloor * scale, leastPitch);
            const double bankFloor = std::max(e.bankFloor * scale, leastBank);
            const Measured m = measure(scene, size);
            const auto axis = [](double margin, double sign, double floor, double &least,
                                 double &mostZero) {
                if (sign == 0)
                    mostZero = std::max(mostZero, std::abs(margin) / floor);
                else
                    least = std::min(least, margin * sign / floor);
            };
            axis(m.pitch, signOf(category.pitch), pitchFloor, leastPitchShare, mostZeroPitch);
            axis(m.bank, signOf(category.bank), bankFloor, leastBankShare, mostZeroBank);
            const auto reads = [](double margin, double sign, double floor) {
                return sign == 0 ? std::abs(margin) <= zeroShare * floor : margin * sign >= floor;
            };
            if (!reads(m.pitch, signOf(category.pitch), pitchFloor)
                || !reads(m.bank, signOf(category.bank), bankFloor))
                QFAIL(qPrintable(QStringLiteral("at %1 x %2 the nose is %3 px, the right tip %4 "
                                                "px lower: ")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(m.pitch, 0, 'f', 1)
                                         .arg(m.bank, 0, 'f', 1)
                                 + describe(scene)));
        }
    }
    qInfo("level %d: nose at least %.2f of its floor, a level nose within %.2f; lower tip at "
          "least %.2f of its floor, level tips within %.2f",
          level, leastPitchShare, mostZeroPitch, leastBankShare, mostZeroBank);
}

void tst_Scenes::oneSeedOneScene()
{
    for (int level = 1; level <= 5; ++level)
        for (int i = 0; i < attitudes::attitudeCount; ++i) {
            const Attitude category = attitudes::attitudeAt(i);
            const Scene first = scenes::drawScene(level, category, 1234);
            QCOMPARE(scenes::drawScene(level, category, 1234), first);
            QVERIFY(scenes::drawScene(level, category, 1235) != first);
        }
}

void tst_Scenes::seedsGiveTheseScenes_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("category");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QList<double>>("angles"); // pitch, bank, heading
    QTest::addColumn<QList<double>>("camera"); // azimuth, elevation, distance, field of view
    QTest::addColumn<QList<int>>("looks"); // paint, terrain
    QTest::addColumn<quint32>("terrainSeed");
    // clang-format off
    QTest::addRow("level 2, NUTL, seed 1")
            << 2 << 0 << quint64(1) << QList<double>{ 20.000000000, -45.000000000, 253.880276083 }
            << QList<double>{ -20.903094699, -0.335193796, 21.455976683, 30.845199800 } << QList<int>{ 0, 0 } << quint32(931229407u);
    QTest::addRow("level 3, NLWL, seed 2")
            << 3 << 4 << quint64(2) << QList<double>{ -0.556966018, -0.548374940, 24.682053018 }
            << QList<double>{ -32.835627517, -0.149936029, 20.703014152, 30.325354644 } << QList<int>{ 1, 2 } << quint32(2446301255u);
    QTest::addRow("level 4, NDTR, seed 3")
            << 4 << 8 << quint64(3) << QList<double>{ -8.000000000, 10.353694348, 235.619682090 }
            << QList<double>{ -43.930145930, -0.092902063, 29.686325465, 19.937720440 } << QList<int>{ 2, 0 } << quint32(3563471867u);
    QTest::addRow("level 5, NLTR, seed 4")
            << 5 << 5 << quint64(4) << QList<double>{ 0.331211831, 13.670441977, 51.172504248 }
            << QList<double>{ -31.612749925, -0.029461876, 22.627888292, 26.754893675 } << QList<int>{ 0, 0 } << quint32(2244770907u);
    QTest::addRow("level 5, NUWL, seed 987654321")
            << 5 << 1 << quint64(987654321) << QList<double>{ 26.685335720, 0.690733411, 168.687001776 }
            << QList<double>{ -33.029487769, 0.253092776, 23.707063818, 22.927708487 } << QList<int>{ 1, 1 } << quint32(1444846141u);
    // clang-format on
}

// The parameters a few seeds gave when they were first drawn: the generator is the same on
// every machine and over time.
void tst_Scenes::seedsGiveTheseScenes()
{
    QFETCH(int, level);
    QFETCH(int, category);
    QFETCH(quint64, seed);
    QFETCH(QList<double>, angles);
    QFETCH(QList<double>, camera);
    QFETCH(QList<int>, looks);
    QFETCH(quint32, terrainSeed);
    const Scene scene = scenes::drawScene(level, attitudes::attitudeAt(category), seed);
    const auto close = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    QVERIFY(close(scene.pitchDegrees, angles[0]));
    QVERIFY(close(scene.bankDegrees, angles[1]));
    QVERIFY(close(scene.headingDegrees, angles[2]));
    QVERIFY(close(scene.camera.azimuthDegrees, camera[0]));
    QVERIFY(close(scene.camera.elevationDegrees, camera[1]));
    QVERIFY(close(scene.camera.distance, camera[2]));
    QVERIFY(close(scene.camera.fieldOfViewDegrees, camera[3]));
    QCOMPARE(int(scene.paint), looks[0]);
    QCOMPARE(int(scene.world.terrain), looks[1]);
    QCOMPARE(scene.world.terrainSeed, terrainSeed);
}

// Every level draws every category as that category, and the varied levels reach every
// paint, every terrain and cameras on both sides.
void tst_Scenes::everyCategoryAndLevelIsReachable()
{
    for (int level = 1; level <= 5; ++level) {
        std::set<int> paints, terrains, sides;
        for (int i = 0; i < 20 * attitudes::attitudeCount; ++i) {
            const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
            const Scene scene = scenes::drawScene(level, category, quint64(i) * 7919);
            QCOMPARE(scenes::categoryOf(scene), category);
            paints.insert(int(scene.paint));
            terrains.insert(int(scene.world.terrain));
            sides.insert(scene.camera.azimuthDegrees > 0 ? 1 : -1);
        }
        const bool varied = level > 1;
        QCOMPARE(int(paints.size()), varied ? pictures::paintCount : 1);
        QCOMPARE(int(terrains.size()), varied ? pictures::terrainCount : 1);
        QCOMPARE(int(sides.size()), varied ? 2 : 1);
    }
    // A level out of the ladder is the nearest one in it.
    const Attitude any{ Pitch::NoseUp, Bank::Left };
    QCOMPARE(scenes::drawScene(0, any, 5), scenes::drawScene(1, any, 5));
    QCOMPARE(scenes::drawScene(9, any, 5), scenes::drawScene(5, any, 5));
}

// Level 1 is the shipped pictures' view, over other fields for each seed.
void tst_Scenes::levelOneIsTheClassicView()
{
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        const Attitude category = attitudes::attitudeAt(i);
        Scene scene = scenes::drawScene(1, category, quint64(i) + 100);
        QVERIFY(scene.world.terrainSeed != scenes::classicScene(category).world.terrainSeed);
        scene.world.terrainSeed = scenes::classicScene(category).world.terrainSeed;
        QCOMPARE(scene, scenes::classicScene(category));
        QCOMPARE(scene.pitchDegrees, 20 * signOf(category.pitch));
        QCOMPARE(scene.bankDegrees, 45 * signOf(category.bank));
        QCOMPARE(scene.camera.azimuthDegrees, 33.0);
    }
}

void tst_Scenes::withAttitudeKeepsTheView_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("answered");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("bank");
    // A magnitude that was there is kept; one that was not takes the level's middle.
    QTest::addRow("level 1, NUTL answered NDTR") << 1 << 0 << 8 << -20.0 << 45.0;
    QTest::addRow("level 3, NLWL answered NUTL") << 3 << 4 << 0 << 10.0 << -25.0;
    QTest::addRow("level 4, NDTR answered NLWL") << 4 << 8 << 4 << 0.0 << 0.0;
    QTest::addRow("level 5, NLTL answered NUTL") << 5 << 3 << 0 << 17.5 << 999.0;
}

// The contrast picture after a wrong answer: the same camera, paint and world, the answered
// category's attitude.
void tst_Scenes::withAttitudeKeepsTheView()
{
    QFETCH(int, level);
    QFETCH(int, shown);
    QFETCH(int, answered);
    QFETCH(double, pitch);
    QFETCH(double, bank);
    const Scene scene = scenes::drawScene(level, attitudes::attitudeAt(shown), 77);
    const Scene other = scenes::withAttitude(scene, attitudes::attitudeAt(answered), level);
    QCOMPARE(other.camera, scene.camera);
    QCOMPARE(other.paint, scene.paint);
    QCOMPARE(other.world, scene.world);
    QCOMPARE(other.headingDegrees, scene.headingDegrees);
    QCOMPARE(scenes::categoryOf(other), attitudes::attitudeAt(answered));
    QCOMPARE(other.pitchDegrees, pitch);
    // 999: the shown scene's own bank, whatever the seed drew, turned to the answer's side.
    QCOMPARE(other.bankDegrees, bank == 999.0 ? std::abs(scene.bankDegrees) * -1 : bank);
}

// The instrument questions' pictures: one observer, the aircraft at the given heading, and
// its variants from the same observer.
void tst_Scenes::observerVariants()
{
    const Attitude category{ Pitch::NoseUp, Bank::Right };
    for (double heading : { 45.0, 135.0, 180.0, 270.0 }) {
        const Scene scene = scenes::observerScene(3, category, heading, 11);
        QCOMPARE(scene.camera.kind, pictures::CameraKind::FixedObserver);
        QCOMPARE(scene.camera.azimuthDegrees, 0.0);
        QCOMPARE(scene.headingDegrees, heading);
        QCOMPARE(scenes::categoryOf(scene), category);
        const pictures::Cues cues = pictures::cuesOf(scene, trainerPicture);
        // Flying west, the aircraft shows the observer its left side: the right tip is
        // behind its own wing from anywhere the observer may stand.
        const bool farTipHidden = heading == 270;
        QVERIFY2(cues.nose.visible && cues.leftTip.visible
                         && (farTipHidden || cues.rightTip.visible),
                 qPrintable(describe(scene)));

        const Scene mirrored = scenes::mirroredBank(scene);
        QCOMPARE(scenes::categoryOf(mirrored), (Attitude{ Pitch::NoseUp, Bank::Left }));
        const Scene reversed = scenes::reversedPitch(scene);
        QCOMPARE(scenes::categoryOf(reversed), (Attitude{ Pitch::NoseDown, Bank::Right }));
        for (const Scene &variant :
             { mirrored, reversed, scenes::turned(scene, 90), scenes::turned(scene, 180) }) {
            QCOMPARE(variant.camera, scene.camera);
            QCOMPARE(variant.world, scene.world);
        }
        QCOMPARE(scenes::turned(scene, 180).headingDegrees, std::fmod(heading + 180, 360));
        QCOMPARE(scenes::turned(scene, -90).headingDegrees, std::fmod(heading + 270, 360));
    }
}

void tst_Scenes::wordsTellThePicture_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("observed");
    for (int level = 1; level <= 5; ++level) {
        QTest::addRow("level %d, the chase view", level) << level << false;
        QTest::addRow("level %d, the observer looking north", level) << level << true;
    }
}

// Every sentence the cue panel says about a picture is true of the picture as drawn: the
// nose well above or below the horizon line where it says so, near it where it says it is
// on it; the tip light it names lower by the floor, or the two level. The chase view's
// pictures (the outside view, the instrument's inset, the view given for four indicators)
// also say what their answer is; the observer's (four views for the instruments) say what
// they show.
void tst_Scenes::wordsTellThePicture()
{
    QFETCH(int, level);
    QFETCH(bool, observed);
    const Expected &e = expected[size_t(level - 1)];
    // The observer's scenes redraw longest, where no height shows every cue: fewer of them.
    const int count = observed ? scenesPerLevel / 40 : scenesPerLevel / 5;
    for (int i = 0; i < count; ++i) {
        const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
        const Scene scene = observed
                ? scenes::observerScene(level, category, 5.0 * (i % 72), quint64(i))
                : scenes::drawScene(level, category, quint64(i));
        const Attitude seen = scenes::seenIn(scene, scenes::levelAt(level));
        const QString pitch = attitudes::cueOf(attitudes::Axis::Pitch, seen);
        const QString bank = attitudes::cueOf(attitudes::Axis::Bank, seen);
        const Measured m = measure(scene, trainerPicture);
        const bool pitchTrue = pitch == "The nose is above the horizon: the nose is pitched up."
                ? m.pitch >= zeroShare * e.pitchFloor
                : pitch == "The nose is below the horizon: the nose is pitched down."
                ? m.pitch <= -zeroShare * e.pitchFloor
                : pitch == "The nose is on the horizon: the pitch is level."
                        && std::abs(m.pitch) < e.pitchFloor;
        const bool bankTrue = bank
                        == "The green tip light, on the right wing, is the lower one: it is "
                           "turning right."
                ? m.bank >= zeroShare * e.bankFloor
                : bank
                        == "The red tip light, on the left wing, is the lower one: it is turning "
                           "left."
                ? m.bank <= -zeroShare * e.bankFloor
                : bank == "The two tip lights stand level: the wings are level."
                        && std::abs(m.bank) < e.bankFloor;
        const QString where = QStringLiteral(" (nose %1 px above, right tip %2 px lower): ")
                                      .arg(m.pitch, 0, 'f', 1)
                                      .arg(m.bank, 0, 'f', 1)
                + describe(scene);
        QVERIFY2(pitchTrue, qPrintable(pitch + where));
        QVERIFY2(bankTrue, qPrintable(bank + where));
        if (!observed)
            QVERIFY2(seen == category, qPrintable(attitudes::describe(seen) + where));
    }
}

// The varied levels ring their tip lights; the level-1 view keeps the shipped pictures'
// lights. A scene kept in the history keeps its lights, and one kept before reads as before.
void tst_Scenes::lightsKeptWithTheScene()
{
    const Attitude category{ Pitch::NoseUp, Bank::Left };
    QVERIFY(!scenes::drawScene(1, category, 3).ringedLights);
    QVERIFY(!scenes::classicScene(category).ringedLights);
    const Scene varied = scenes::drawScene(3, category, 3);
    QVERIFY(varied.ringedLights);
    QVERIFY(scenes::observerScene(3, category, 90, 3).ringedLights);
    QCOMPARE(scenes::sceneFromJson(scenes::toJson(varied)), std::optional<Scene>(varied));
    Scene before = varied;
    before.ringedLights = false;
    const QString kept = scenes::toJson(before);
    QVERIFY(!kept.contains("ringedLights"));
    QCOMPARE(scenes::sceneFromJson(kept), std::optional<Scene>(before));
}

void tst_Scenes::paintedWhereMeasured_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("the question's picture") << QSize(409, 385);
    QTest::addRow("the view given beside four indicators") << QSize(206, 194);
}

// A sample of the varied levels' scenes, drawn: the horizon line lies where the geometry puts
// it (sky just above, ground just below, wherever the aircraft leaves them free), the spinner
// is painted at the nose, and each tip light is painted in its own colour where it is
// measured, while the tail shows no light. What the other tests measure is what is painted.
void tst_Scenes::paintedWhereMeasured()
{
    QFETCH(QSize, size);
    using pictures::Part;
    // Forty pictures; four in the sanitizers' build.
    for (int i = 0; i < scenesPerLevel / 250; ++i) {
        const int level = 2 + i % 4;
        const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
        const Scene scene = scenes::drawScene(level, category, quint64(i) * 101);
        const pictures::Picture picture = pictures::renderPicture(scene, size);
        const pictures::Cues cues = pictures::cuesOf(scene, size);
        const auto partAt = [&](double x, double y) {
            return Part(picture.parts.constScanLine(int(y))[int(x)]);
        };
        const QString where = describe(scene);
        int columns = 0;
        for (int x = 0; x < size.width(); x += 4) {
            const Part above = partAt(x, cues.horizonY - 2.5),
                       below = partAt(x, cues.horizonY + 2.5);
            if (above > Part::Ground || below > Part::Ground)
                continue;
            ++columns;
            QVERIFY2(above == Part::Sky && below == Part::Ground,
                     qPrintable(QStringLiteral("column %1: ").arg(x) + where));
        }
        QVERIFY2(columns >= 4, qPrintable(where));
        bool spinner = false;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                spinner = spinner
                        || partAt(cues.nose.at.x() + dx, cues.nose.at.y() + dy) == Part::Spinner;
        QVERIFY2(spinner, qPrintable(where));
        const QColor left = picture.image.pixelColor(cues.leftTip.at.toPoint());
        const QColor right = picture.image.pixelColor(cues.rightTip.at.toPoint());
        QVERIFY2(left.red() > 200 && left.green() < 100, qPrintable(where));
        QVERIFY2(right.green() > 180 && right.red() < 100, qPrintable(where));
        if (cues.tailLight.visible) {
            const QColor tail = picture.image.pixelColor(cues.tailLight.at.toPoint());
            QVERIFY2(std::min({ tail.red(), tail.green(), tail.blue() }) < 235,
                     qPrintable(QStringLiteral("a white tail light: ") + where));
        }
    }
}

void tst_Scenes::seatMargins_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("choice");
    for (int level = 1; level <= 5; ++level) {
        QTest::addRow("level %d, the view asked", level) << level << false;
        QTest::addRow("level %d, a view to choose", level) << level << true;
    }
}

// Thousands of cockpit scenes a level, every category in turn: their angles are the level's,
// the horizon is seen across enough of the windscreen, and at every size shown it stands the
// floor below the reference for a raised nose and above it for a lowered one (near it for no
// pitch), tilted counter-clockwise for a right bank and clockwise for a left one by the
// floor's angle and far enough from end to end (near level for wings level).
void tst_Scenes::seatMargins()
{
    QFETCH(int, level);
    QFETCH(bool, choice);
    const ExpectedSeat &e = expectedSeat[size_t(level - 1)];
    const double smallest = choice ? 0.31 : 0.42;
    const auto sizes = choice ? std::vector<QSize>(seatChoiceSizes.begin(), seatChoiceSizes.end())
                              : std::vector<QSize>(seatSizes.begin(), seatSizes.end());
    const int count = choice ? scenesPerLevel / 10 : scenesPerLevel;
    double leastPitchShare = 1e9, leastTiltShare = 1e9;
    for (int i = 0; i < count; ++i) {
        const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
        const Scene scene = scenes::drawSeatScene(level, category, quint64(i), smallest);
        QCOMPARE(scene.camera.kind, pictures::CameraKind::Cockpit);
        const QString where = describe(scene);
        const double pitchSign = signOf(category.pitch), bankSign = signOf(category.bank);
        QVERIFY2(pitchSign == 0 ? std::abs(scene.pitchDegrees) <= zeroAxis
                                : scene.pitchDegrees * pitchSign >= e.pitchLow
                                 && scene.pitchDegrees * pitchSign <= e.pitchHigh,
                 qPrintable(where));
        QVERIFY2(bankSign == 0 ? std::abs(scene.bankDegrees) <= zeroAxis
                               : scene.bankDegrees * bankSign >= e.bankLow
                                 && scene.bankDegrees * bankSign <= e.bankHigh,
                 qPrintable(where));
        for (const QSize size : sizes) {
            const double scale = size.height() / double(trainerPicture.height());
            const double pitchFloor = std::max(e.pitchFloor * scale, leastPitch);
            const MeasuredSeat m = measureSeat(scene, size);
            const pictures::CockpitCues cues = pictures::cockpitCuesOf(scene, size);
            QVERIFY2(cues.horizonSeenShare >= 0.25, qPrintable(where));
            const double rise = cues.horizon.y1() - cues.horizon.y2();
            const bool pitchReads = pitchSign == 0
                    ? std::abs(m.pitch) <= zeroShare * e.pitchFloor * scale
                    : m.pitch * pitchSign >= pitchFloor;
            const bool tiltReads = bankSign == 0
                    ? std::abs(m.tilt) <= zeroShare * e.tiltFloor
                    : m.tilt * bankSign >= e.tiltFloor && rise * bankSign >= leastBank;
            if (!pitchReads || !tiltReads)
                QFAIL(qPrintable(QStringLiteral("at %1 x %2 the horizon is %3 px below, tilted "
                                                "%4 degrees, rising %5 px: ")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(m.pitch, 0, 'f', 1)
                                         .arg(m.tilt, 0, 'f', 1)
                                         .arg(rise, 0, 'f', 1)
                                 + where));
            // The geometry the trainer marks and words agrees with the oracle.
            QVERIFY2(std::abs(cues.horizonAtReference - cues.reference.y() - m.pitch) < 0.01,
                     qPrintable(where));
            QVERIFY2(std::abs(cues.tiltDegrees - m.tilt) < 1e-6, qPrintable(where));
            if (pitchSign != 0)
                leastPitchShare = std::min(leastPitchShare, m.pitch * pitchSign / pitchFloor);
            if (bankSign != 0)
                leastTiltShare = std::min(leastTiltShare, m.tilt * bankSign / e.tiltFloor);
        }
        if (!choice)
            QCOMPARE(scenes::seenFromSeat(scene, scenes::cockpitLevelAt(level)), category);
    }
    qInfo("level %d: horizon at least %.2f of its floor from the reference, tilted at least "
          "%.2f of its floor",
          level, leastPitchShare, leastTiltShare);
}

void tst_Scenes::seatPaintedWhereMeasured_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("the question's picture") << QSize(409, 385);
    QTest::addRow("the inset beside the instrument") << QSize(202, 189);
}

// Cockpit pictures drawn: wherever the windscreen shows the world a few pixels either side of
// the horizon the geometry gives, the sky lies above it and the ground below, and the cabin
// stands where its outline says.
void tst_Scenes::seatPaintedWhereMeasured()
{
    QFETCH(QSize, size);
    using pictures::Part;
    for (int i = 0; i < scenesPerLevel / 250; ++i) {
        const int level = 1 + i % 5;
        const Attitude category = attitudes::attitudeAt(i % attitudes::attitudeCount);
        const Scene scene = scenes::drawSeatScene(level, category, quint64(i) * 37);
        const pictures::Picture picture = pictures::renderPicture(scene, size);
        const pictures::CockpitProjection projection(scene, size);
        const QString where = describe(scene);
        int columns = 0;
        for (int x = 2; x < size.width() - 2; x += 3) {
            const double y = projection.horizonYAt(x + 0.5);
            // Two pixels clear of the cabin's outline, which its antialiased edge may cover.
            const QPointF above = projection.toView({ x + 0.5, y - 5 }),
                          below = projection.toView({ x + 0.5, y + 5 });
            if (y < 4 || y > size.height() - 4
                || !pictures::cockpit::throughWindscreen(above.x(), above.y(), scene.airframe)
                || !pictures::cockpit::throughWindscreen(below.x(), below.y(), scene.airframe))
                continue;
            ++columns;
            QVERIFY2(Part(picture.parts.constScanLine(int(y - 3))[x]) == Part::Sky
                             && Part(picture.parts.constScanLine(int(y + 3))[x]) == Part::Ground,
                     qPrintable(QStringLiteral("column %1: ").arg(x) + where));
        }
        QVERIFY2(columns >= 10, qPrintable(where));
        // The cowling's top centre and the panel below the glareshield are the cabin's.
        const QPointF cowl = projection.fromView(0, pictures::cockpit::cowling(0) - 0.02);
        const QPointF panel = projection.fromView(0, pictures::cockpit::glareshield(0) - 0.1);
        for (const QPointF p : { cowl, panel })
            QVERIFY2(Part(picture.parts.constScanLine(int(p.y()))[int(p.x())]) == Part::Fuselage,
                     qPrintable(where));
    }
}

void tst_Scenes::seatHorizonTurnsAgainstTheBank_data()
{
    QTest::addColumn<double>("bank");
    QTest::addColumn<int>("airframe");
    QTest::addRow("right bank, high wing") << 20.0 << 0;
    QTest::addRow("left bank, high wing") << -20.0 << 0;
    QTest::addRow("right bank, low wing") << 12.0 << 1;
    QTest::addRow("left bank, low wing") << -12.0 << 1;
}

// Read off the pixels alone: the row where the sky gives way to the ground, a quarter of the
// windscreen left and right of its centre. Banked right the world turns the other way, so the
// horizon stands higher on the right (counter-clockwise as seen); banked left, on the left.
void tst_Scenes::seatHorizonTurnsAgainstTheBank()
{
    QFETCH(double, bank);
    QFETCH(int, airframe);
    Scene scene;
    scene.camera = { pictures::CameraKind::Cockpit, 0, 0, 0, 60 };
    scene.airframe = pictures::Airframe(airframe);
    scene.bankDegrees = bank;
    scene.pitchDegrees = -3;
    const QSize size = trainerPicture;
    const QImage image = pictures::render(scene, size);
    const auto groundRow = [&](int x) {
        // The first row from the top, inside the windscreen, whose colour is the ground's:
        // greener than it is blue.
        for (int y = int(0.2 * size.height()); y < size.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.blue())
                return y;
        }
        return -1;
    };
    const int left = groundRow(size.width() / 2 - size.width() / 6);
    const int right = groundRow(size.width() / 2 + size.width() / 6);
    QVERIFY(left > 0 && right > 0);
    const double expectedRise = std::tan(bank * M_PI / 180) * (size.width() / 3.0);
    QVERIFY2(std::abs((left - right) - expectedRise) <= 3,
             qPrintable(QStringLiteral("left %1, right %2").arg(left).arg(right)));
    QVERIFY(bank > 0 ? right < left : left < right);
}

// A cockpit scene kept in the history is drawn again alike, its cabin with it; a scene kept
// before the cabins reads as a high wing.
void tst_Scenes::seatSceneKept()
{
    for (int level = 1; level <= 5; ++level) {
        const Scene scene = scenes::drawSeatScene(level, { Pitch::NoseDown, Bank::Right }, 9);
        QCOMPARE(scenes::sceneFromJson(scenes::toJson(scene)), std::optional<Scene>(scene));
    }
    Scene low = scenes::drawSeatScene(3, { Pitch::NoseUp, Bank::Left }, 4);
    low.airframe = pictures::Airframe::LowWing;
    QCOMPARE(scenes::sceneFromJson(scenes::toJson(low)), std::optional<Scene>(low));
    QString damaged = scenes::toJson(low);
    damaged.replace(QStringLiteral("\"airframe\":1"), QStringLiteral("\"airframe\":7"));
    QCOMPARE(scenes::sceneFromJson(damaged), std::nullopt);
    QVERIFY(!scenes::toJson(scenes::drawScene(3, { Pitch::NoseUp, Bank::Left }, 4))
                     .contains(QStringLiteral("airframe")));
}

// The spatial-apperception format's coast: its line runs close under the aircraft, and from
// the seat, looking down a little, the sea lies ahead heading north and land heading south.
void tst_Scenes::coastWithTheSeaNorth()
{
    const quint32 seed = pictures::coastSeedWithSeaNorth();
    Scene scene;
    scene.camera = { pictures::CameraKind::Cockpit, 0, 0, 1, 60 };
    scene.world.terrain = pictures::Terrain::Coast;
    scene.world.terrainSeed = seed;
    scene.world.heightAboveGround = 100;
    QVERIFY(std::abs(pictures::WorldLook(scene.world, pictures::NoisePath::Plain).coastDistance())
            < 30);
    scene.pitchDegrees = -4; // the eye's axis 4 degrees below the horizon
    const auto ahead = [&](double heading) {
        scene.headingDegrees = heading;
        const QImage image = pictures::render(scene, trainerPicture);
        const pictures::CockpitProjection projection(scene, trainerPicture);
        // Above the cowling, 6.5 degrees below the horizon: some 900 units ahead, well past
        // the coast.
        const QPointF p = projection.fromView(0.25, -std::tan(2.5 * M_PI / 180));
        return image.pixelColor(p.toPoint());
    };
    const QColor north = ahead(0), south = ahead(180);
    QVERIFY2(north.blue() > north.green(), qPrintable(north.name()));
    QVERIFY2(south.green() >= south.blue(), qPrintable(south.name()));
}

QTEST_GUILESS_MAIN(tst_Scenes)
#include "tst_scenes.moc"

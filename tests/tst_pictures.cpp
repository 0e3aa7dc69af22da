// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Aircraft.h"
#include "Attitudes.h"
#include "CueGeometry.h"
#include "Noise.h"
#include "Projection.h"
#include "Renderer.h"
#include "TBitmap.h"

#include <QLineF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using attitudes::Attitude;
using attitudes::Bank;
using attitudes::Pitch;
using pictures::Part;
using pictures::Scene;

namespace {

// The shipped pictures' size, and the compact window's square they are squeezed into; the
// cues must hold there.
constexpr QSize drawn(1058, 994);
constexpr QSize compact(289, 289);

// The classic scenes, written out here on their own as the test's oracle: pitch 20, bank
// 45, the chase camera 33 degrees to the right, at the aircraft's height.
Scene classic(Attitude attitude)
{
    Scene scene;
    scene.pitchDegrees = attitude.pitch == Pitch::NoseUp ? 20
            : attitude.pitch == Pitch::NoseDown          ? -20
                                                         : 0;
    scene.bankDegrees = attitude.bank == Bank::Right ? 45 : attitude.bank == Bank::Left ? -45 : 0;
    scene.camera = { pictures::CameraKind::Chase, 33, 0.65, 22, 30.25 };
    scene.world.cloudCover = 0.53;
    return scene;
}

// A cue of the drawn picture in the squeezed one.
QPointF squeezed(QPointF at)
{
    return { at.x() * compact.width() / drawn.width(), at.y() * compact.height() / drawn.height() };
}

double squeezedY(double y)
{
    return y * compact.height() / drawn.height();
}

// Above the horizon is positive, in pixels of the squeezed picture.
double noseHeight(Attitude attitude)
{
    const pictures::Cues cues = pictures::cuesOf(classic(attitude), drawn);
    return squeezedY(cues.horizonY) - squeezed(cues.nose.at).y();
}

int count(const QImage &parts, Part part)
{
    int pixels = 0;
    for (int y = 0; y < parts.height(); ++y) {
        const uchar *line = parts.constScanLine(y);
        for (int x = 0; x < parts.width(); ++x)
            pixels += line[x] == uchar(part);
    }
    return pixels;
}

Part partAt(const QImage &parts, QPointF point)
{
    return Part(parts.constScanLine(int(point.y()))[int(point.x())]);
}

// Whether a part shows within a radius of a point: a light partly behind a wing still shows.
bool showsNear(const QImage &parts, QPointF point, Part part, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint at = point.toPoint() + QPoint(dx, dy);
            if (QRect(QPoint(0, 0), parts.size()).contains(at) && partAt(parts, at) == part)
                return true;
        }
    return false;
}

// How many pixels deep a part runs down the column through a point, around that point.
int depthAt(const QImage &parts, QPointF point, Part part)
{
    const int x = int(point.x());
    int top = int(point.y()), bottom = int(point.y());
    while (top > 0 && partAt(parts, QPointF(x, top - 1)) == part)
        --top;
    while (bottom + 1 < parts.height() && partAt(parts, QPointF(x, bottom + 1)) == part)
        ++bottom;
    return partAt(parts, point) == part ? bottom - top + 1 : 0;
}

} // namespace

Q_DECLARE_METATYPE(pictures::Scene)

class tst_Pictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cues_data();
    void cues();
    void pitchMovesTheNose();
    void partsShowThemselves_data();
    void partsShowThemselves();
    void edgeOnWingShowsItsThickness();
    void horizonIsFixedToTheWorld();
    void cuesLandWhereTheyAreDrawn_data();
    void cuesLandWhereTheyAreDrawn();
    void cuesScaleWithThePicture();
    void fixedObserverSeesTheHeading();
    void renderIsPure();
    void tinyAndThinPictures_data();
    void tinyAndThinPictures();
    void shortcutsFollowThePlainPaths();
    void programWritesTheNineBitmaps();
    void programRefusesWhatItDoesNotKnow_data();
    void programRefusesWhatItDoesNotKnow();

private:
    std::array<pictures::Picture, attitudes::attitudeCount> m_pictures; // at the drawn size
};

void tst_Pictures::initTestCase()
{
    for (int i = 0; i < attitudes::attitudeCount; ++i)
        m_pictures[size_t(i)] = pictures::renderPicture(classic(attitudes::attitudeAt(i)), drawn);
}

void tst_Pictures::cues_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < attitudes::attitudeCount; ++i)
        QTest::newRow(qPrintable(attitudes::codeAt(i))) << i;
}

// Each picture, squeezed to the compact size: the nose against the horizon reads pitch,
// the wingtips' heights read bank, and the tail light is never near a tip light.
void tst_Pictures::cues()
{
    QFETCH(int, index);
    const Attitude attitude = attitudes::attitudeAt(index);
    const pictures::Cues cues = pictures::cuesOf(classic(attitude), drawn);
    for (const pictures::CuePoint &cue : { cues.nose, cues.leftTip, cues.rightTip })
        QVERIFY(cue.visible);
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(drawn)).contains(cues.aircraft));

    const double nose = noseHeight(attitude);
    switch (attitude.pitch) {
    case Pitch::NoseUp:
        QVERIFY2(nose >= 10, qPrintable(QString::number(nose)));
        break;
    case Pitch::Level:
        QVERIFY2(std::abs(nose) <= 6, qPrintable(QString::number(nose)));
        break;
    case Pitch::NoseDown:
        QVERIFY2(nose <= -10, qPrintable(QString::number(nose)));
        break;
    }
    // Seen from behind: the left wingtip (red light) stays on the left, never mirrored.
    const QPointF left = squeezed(cues.leftTip.at), right = squeezed(cues.rightTip.at);
    QVERIFY(left.x() < right.x());
    // The wings span a good part of the picture: bank reads from tips far apart.
    const double span = QLineF(left, right).length();
    QVERIFY2(span > compact.width() * 0.5, qPrintable(QString::number(span)));
    const double drop = right.y() - left.y(); // > 0: the right wingtip lower
    switch (attitude.bank) {
    case Bank::Left:
        QVERIFY2(drop <= -30, qPrintable(QString::number(drop)));
        break;
    case Bank::WingsLevel:
        QVERIFY2(std::abs(drop) <= 3, qPrintable(QString::number(drop)));
        break;
    case Bank::Right:
        QVERIFY2(drop >= 30, qPrintable(QString::number(drop)));
        break;
    }
    const double rise = cues.tail.y() - cues.nose.at.y(); // > 0: the nose above the tail
    if (attitude.pitch == Pitch::NoseUp)
        QVERIFY(rise > 0);
    if (attitude.pitch == Pitch::NoseDown)
        QVERIFY(rise < 0);

    // The white tail light is well away from both tip lights: a tenth of the picture.
    const QPointF tail = squeezed(cues.tailLight.at);
    const double apart = std::min(QLineF(tail, left).length(), QLineF(tail, right).length());
    QVERIFY2(apart >= 0.1 * compact.height(), qPrintable(QString::number(apart)));

    // The wing shows a surface, never only an edge: its pixels in the squeezed picture.
    const pictures::Picture &picture = m_pictures[size_t(index)];
    const double wing = count(picture.parts, Part::Wing) * double(compact.width())
            * compact.height() / (picture.parts.width() * double(picture.parts.height()));
    QVERIFY2(wing >= 900, qPrintable(QString::number(wing)));
    qInfo("%s: nose %+.1f px from the horizon, right wingtip %+.1f px below the left, tail "
          "light %.0f px from a tip, wing %.0f px",
          qPrintable(attitudes::codeOf(attitude)), nose, drop, apart, wing);
}

// One pitch value to the next moves the nose by a clear step, the same in every bank.
void tst_Pictures::pitchMovesTheNose()
{
    for (Bank bank : attitudes::banks) {
        QVERIFY(noseHeight({ Pitch::NoseUp, bank }) >= noseHeight({ Pitch::Level, bank }) + 14);
        QVERIFY(noseHeight({ Pitch::Level, bank }) >= noseHeight({ Pitch::NoseDown, bank }) + 14);
        for (Pitch pitch : attitudes::pitches)
            QCOMPARE(noseHeight({ pitch, bank }), noseHeight({ pitch, Bank::WingsLevel }));
    }
}

void tst_Pictures::partsShowThemselves_data()
{
    cues_data();
}

// The cues are in sight, not hidden behind the aircraft: the spinner at the nose inside its
// propeller's disc, both wingtip lights in their colours, and a tailplane apart from the wing.
void tst_Pictures::partsShowThemselves()
{
    QFETCH(int, index);
    const Scene scene = classic(attitudes::attitudeAt(index));
    const pictures::Cues cues = pictures::cuesOf(scene, drawn);
    const pictures::Picture &picture = m_pictures[size_t(index)];
    QCOMPARE(picture.image.size(), drawn);
    const QPointF inward = (cues.tail - cues.nose.at) * 0.01;
    QCOMPARE(partAt(picture.parts, cues.nose.at + inward), Part::Spinner);
    QVERIFY(count(picture.parts, Part::Spinner) >= 200);
    // A light's glow stands out even where the wing hides part of its sphere: red on the
    // left, green on the right.
    const int near = drawn.height() / 100;
    QVERIFY(showsNear(picture.parts, cues.leftTip.at, Part::Light, near));
    QVERIFY(showsNear(picture.parts, cues.rightTip.at, Part::Light, near));
    const auto anyNear = [&](QPointF point, auto colour) {
        for (int dy = -near; dy <= near; ++dy)
            for (int dx = -near; dx <= near; ++dx)
                if (colour(picture.image.pixel(point.toPoint() + QPoint(dx, dy))))
                    return true;
        return false;
    };
    QVERIFY(anyNear(cues.leftTip.at, [](QRgb c) { return qRed(c) > 2 * qGreen(c); }));
    QVERIFY(anyNear(cues.rightTip.at, [](QRgb c) { return qGreen(c) > 2 * qRed(c); }));
    QVERIFY(count(picture.parts, Part::Tailplane) > 0);
    // The propeller's disc tints what lies behind its rim.
    const pictures::Orientation orientation(scene);
    const pictures::Projection projection(scene, drawn);
    const QPointF rim = projection.project(orientation.toWorld(
            { 0.95 * pictures::aircraft::propellerRadius, 0, pictures::aircraft::propellerZ }));
    const QRgb tip = picture.image.pixel(rim.toPoint());
    QVERIFY2(qRed(tip) > qBlue(tip) + 30, qPrintable(QColor(tip).name()));
}

// Wings level seen from the aircraft's own height show the wing nearly edge-on: it still
// shows a band some pixels deep in the squeezed picture, not a line.
void tst_Pictures::edgeOnWingShowsItsThickness()
{
    const Attitude level{ Pitch::Level, Bank::WingsLevel };
    const Scene scene = classic(level);
    const pictures::Orientation orientation(scene);
    const pictures::Projection projection(scene, drawn);
    const QImage &parts = m_pictures[size_t(attitudes::indexOf(level))].parts;
    using pictures::aircraft::halfSpan;
    for (double across : { -0.8, 0.3, 0.6 }) {
        const double station = std::abs(across);
        const double rise = pictures::aircraft::wingRootY
                + station * halfSpan
                        * std::tan(pictures::radians(pictures::aircraft::dihedralDegrees));
        const double middle = pictures::aircraft::wingLeadingEdge(station)
                - 0.3 * pictures::aircraft::wingChord(station);
        const QPointF at =
                projection.project(orientation.toWorld({ across * halfSpan, rise, middle }));
        const double depth = squeezedY(depthAt(parts, at, Part::Wing));
        QVERIFY2(depth >= 4.5, qPrintable(QStringLiteral("%1 at %2").arg(depth).arg(across)));
    }
}

void tst_Pictures::horizonIsFixedToTheWorld()
{
    const double horizon =
            pictures::cuesOf(classic({ Pitch::Level, Bank::WingsLevel }), drawn).horizonY;
    QVERIFY(horizon > 0 && horizon < drawn.height());
    const int last = drawn.width() - 1;
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        QCOMPARE(pictures::cuesOf(classic(attitudes::attitudeAt(i)), drawn).horizonY, horizon);
        // Never tilted: sky above and ground below the same row at both edges.
        const pictures::Picture &picture = m_pictures[size_t(i)];
        for (int x : { 0, last }) {
            QCOMPARE(partAt(picture.parts, QPointF(x, horizon - 1.5)), Part::Sky);
            QCOMPARE(partAt(picture.parts, QPointF(x, horizon + 1.5)), Part::Ground);
            const QRgb sky = picture.image.pixel(x, int(horizon) - 6);
            const QRgb ground = picture.image.pixel(x, int(horizon) + 8);
            QVERIFY(qBlue(sky) > qRed(sky));
            QVERIFY(qGray(sky) > qGray(ground) + 20);
        }
    }
}

void tst_Pictures::cuesLandWhereTheyAreDrawn_data()
{
    QTest::addColumn<Scene>("scene");
    using pictures::CameraKind;
    const auto make = [](double pitch, double bank, double heading, pictures::Camera camera,
                         pictures::Terrain terrain) {
        Scene scene;
        scene.pitchDegrees = pitch;
        scene.bankDegrees = bank;
        scene.headingDegrees = heading;
        scene.camera = camera;
        scene.world.terrain = terrain;
        scene.world.terrainSeed = 7;
        return scene;
    };
    QTest::addRow("chase from the left, above, over the sea")
            << make(10, -25, 120, { CameraKind::Chase, -45, 6, 20, 28 }, pictures::Terrain::Coast);
    QTest::addRow("chase from the right, below, over the desert")
            << make(-5, 12, 300, { CameraKind::Chase, 40, -2, 26, 32 }, pictures::Terrain::Desert);
    QTest::addRow("observer, aircraft flying towards it") << make(
            8, 30, 180, { CameraKind::FixedObserver, 0, 4, 24, 30 }, pictures::Terrain::Fields);
    QTest::addRow("observer, aircraft flying east") << make(
            -8, -20, 90, { CameraKind::FixedObserver, 0, 6, 24, 30 }, pictures::Terrain::Fields);
}

// The cue geometry and the picture agree: the tips' lights, the spinner and the horizon are
// drawn where the geometry puts them, from any camera, over any world.
void tst_Pictures::cuesLandWhereTheyAreDrawn()
{
    QFETCH(Scene, scene);
    constexpr QSize size(480, 450);
    const pictures::Picture picture = pictures::renderPicture(scene, size);
    const pictures::Cues cues = pictures::cuesOf(scene, size);
    for (const pictures::CuePoint &tip : { cues.leftTip, cues.rightTip })
        if (tip.visible)
            QVERIFY(showsNear(picture.parts, tip.at, Part::Light, size.height() / 100));
    QVERIFY(cues.leftTip.visible || cues.rightTip.visible);
    QVERIFY(cues.nose.visible);
    const QPointF inward = (cues.tail - cues.nose.at) * 0.02;
    QCOMPARE(partAt(picture.parts, cues.nose.at + inward), Part::Spinner);
    const int row = int(cues.horizonY);
    QVERIFY(row > 1 && row < size.height() - 2);
    for (int x : { 0, size.width() - 1 }) {
        QCOMPARE(partAt(picture.parts, QPointF(x, row - 1)), Part::Sky);
        QCOMPARE(partAt(picture.parts, QPointF(x, row + 1)), Part::Ground);
    }
}

// The cues of a picture twice the size are the cues of the smaller one, doubled: exact at
// any size, so marks drawn at the shown size land on the picture.
void tst_Pictures::cuesScaleWithThePicture()
{
    Scene scene = classic({ Pitch::NoseUp, Bank::Right });
    scene.camera = { pictures::CameraKind::Chase, -40, 5, 24, 28 };
    const pictures::Cues small = pictures::cuesOf(scene, QSize(480, 450));
    const pictures::Cues large = pictures::cuesOf(scene, QSize(960, 900));
    for (auto member : { &pictures::Cues::nose, &pictures::Cues::leftTip, &pictures::Cues::rightTip,
                         &pictures::Cues::tailLight }) {
        QVERIFY(QLineF((small.*member).at * 2, (large.*member).at).length() < 1e-9);
        QCOMPARE((small.*member).visible, (large.*member).visible);
    }
    QCOMPARE(small.horizonY * 2, large.horizonY);
}

// A fixed observer looks north: an aircraft flying north shows its tail, one flying south
// its nose towards the camera with its left wing on the picture's right, one flying east
// crosses the picture to the right.
void tst_Pictures::fixedObserverSeesTheHeading()
{
    Scene scene;
    scene.camera = { pictures::CameraKind::FixedObserver, 0, 4, 24, 30 };
    const auto cues = [&](double heading) {
        scene.headingDegrees = heading;
        return pictures::cuesOf(scene, QSize(480, 450));
    };
    const pictures::Cues north = cues(0), south = cues(180), east = cues(90), west = cues(270);
    QVERIFY(north.leftTip.at.x() < north.rightTip.at.x());
    QVERIFY(south.leftTip.at.x() > south.rightTip.at.x());
    QVERIFY(south.nose.visible);
    QVERIFY(east.nose.at.x() > east.tail.x());
    QVERIFY(west.nose.at.x() < west.tail.x());
    // The chase camera, unlike the observer, turns with the aircraft.
    scene.camera.kind = pictures::CameraKind::Chase;
    QVERIFY(QLineF(cues(0).nose.at, cues(90).nose.at).length() < 1e-9);
}

// One scene, two threads, the same picture: the renderer keeps no state between calls.
void tst_Pictures::renderIsPure()
{
    Scene scene = classic({ Pitch::NoseDown, Bank::Left });
    scene.world.terrain = pictures::Terrain::Coast;
    scene.paint = pictures::Paint::YellowBlue;
    constexpr QSize size(240, 225);
    std::array<QImage, 4> images;
    std::vector<std::thread> threads;
    for (QImage &image : images)
        threads.emplace_back([&] { image = pictures::render(scene, size); });
    for (std::thread &thread : threads)
        thread.join();
    for (const QImage &image : images)
        QCOMPARE(image, images[0]);
    QVERIFY(pictures::render(classic({ Pitch::NoseUp, Bank::Left }), size) != images[0]);
}

void tst_Pictures::tinyAndThinPictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("one pixel") << QSize(1, 1);
    QTest::addRow("an icon") << QSize(24, 20);
    QTest::addRow("a column") << QSize(2, 300);
    QTest::addRow("a row") << QSize(300, 2);
}

// Where the aircraft's edges are a fraction of a sample long, or run almost along the rows
// far beyond the picture, every pixel still shows a part, and the sky stays above the ground.
void tst_Pictures::tinyAndThinPictures()
{
    QFETCH(QSize, size);
    for (int i = 0; i < 2 * attitudes::attitudeCount; ++i) {
        // The classic scenes, and the same angles from the default camera.
        const Scene classicScene = classic(attitudes::attitudeAt(i % attitudes::attitudeCount));
        Scene scene = classicScene;
        if (i >= attitudes::attitudeCount) {
            scene = Scene{};
            scene.pitchDegrees = classicScene.pitchDegrees;
            scene.bankDegrees = classicScene.bankDegrees;
        }
        const pictures::Picture picture = pictures::renderPicture(scene, size);
        QCOMPARE(picture.image.size(), size);
        QCOMPARE(picture.parts.size(), size);
        int known = 0;
        for (int part = 0; part < pictures::partCount; ++part)
            known += count(picture.parts, Part(part));
        QCOMPARE(known, size.width() * size.height());
        const double horizon = pictures::cuesOf(scene, size).horizonY;
        if (horizon >= 1 && horizon <= size.height() - 1) {
            QCOMPARE(partAt(picture.parts, QPointF(0, 0)), Part::Sky);
            QCOMPARE(partAt(picture.parts, QPointF(0, size.height() - 1)), Part::Ground);
        }
    }
}

// The table's noise stays within its stated distance of the plain path, and a picture drawn
// with the shortcuts looks as one drawn without them.
void tst_Pictures::shortcutsFollowThePlainPaths()
{
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
        const double x = (i * 7919 % 100003) / 37.0 - 1300, y = (i * 104729 % 100019) / 41.0 - 1200;
        worst = std::max(worst,
                         std::abs(pictures::tabledNoise(x, y) - pictures::fractalNoise(x, y)));
    }
    QVERIFY2(worst < 0.03, qPrintable(QString::number(worst)));
    // Periodic, as the table needs.
    QCOMPARE(pictures::fractalNoise(3.3, 4.4),
             pictures::fractalNoise(3.3 + pictures::noisePeriod, 4.4));

    // Each shortcut against its plain path: the picture looks the same, and the halved
    // background keeps the horizon's rows exactly.
    const Scene scene = classic({ Pitch::Level, Bank::Right });
    constexpr QSize size(240, 225);
    const QImage quick = pictures::renderPicture(scene, size).image;
    const auto differs = [&](pictures::Shortcuts shortcuts) {
        const QImage plain = pictures::renderPicture(scene, size, shortcuts).image;
        double difference = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                difference += std::abs(qGray(quick.pixel(x, y)) - qGray(plain.pixel(x, y)));
        return difference / (size.width() * size.height());
    };
    const double noise = differs({ false, true }), background = differs({ true, false });
    QVERIFY2(noise < 1.5, qPrintable(QString::number(noise)));
    QVERIFY2(background < 2.5, qPrintable(QString::number(background)));
    const QImage whole = pictures::renderPicture(scene, size, { true, false }).image;
    const int horizon = int(pictures::cuesOf(scene, size).horizonY);
    for (int y = horizon - 1; y <= horizon + 1; ++y)
        QCOMPARE(quick.copy(0, y, 40, 1), whole.copy(0, y, 40, 1));
}

void tst_Pictures::programWritesTheNineBitmaps()
{
    QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("docs/sheet.png"));
    const QString levels = dir.filePath(QStringLiteral("levels"));
    QProcess program;
    program.start(QStringLiteral(QUORB_PICTURES_PROGRAM),
                  { QStringLiteral("--sheet"), sheet, QStringLiteral("--levels"), levels,
                    dir.path(), QStringLiteral("100x80") });
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        picture::TBitmap bitmap;
        bitmap.loadFromFile(dir.filePath(attitudes::pictureFileOf(attitudes::attitudeAt(i))));
        QCOMPARE(bitmap.image().size(), QSize(100, 80));
    }
    // Three by three compact pictures, each with its caption below.
    const QImage contact(sheet);
    QVERIFY(contact.width() > 3 * compact.width() && contact.width() < 4 * compact.width());
    QVERIFY(contact.height() > 3 * compact.height() && contact.height() < 4 * compact.height());
    for (int level = 1; level <= 5; ++level) {
        const QImage levelSheet(QDir(levels).filePath(QStringLiteral("level-%1.png").arg(level)));
        QVERIFY2(levelSheet.width() > 900, qPrintable(QString::number(level)));
    }
    QProcess wrong;
    wrong.start(QStringLiteral(QUORB_PICTURES_PROGRAM), { dir.path(), QStringLiteral("0x-1") });
    QVERIFY(wrong.waitForFinished(30000));
    QCOMPARE(wrong.exitCode(), 2);
}

void tst_Pictures::programRefusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("usageOn");
    QTest::newRow("--help") << QStringList{ QStringLiteral("--help") } << 0 << "out";
    QTest::newRow("-h") << QStringList{ QStringLiteral("-h") } << 0 << "out";
    QTest::newRow("unknown option") << QStringList{ QStringLiteral("--version") } << 2 << "err";
    QTest::newRow("option after the folder")
            << QStringList{ QStringLiteral("pictures"), QStringLiteral("--large") } << 2 << "err";
    QTest::newRow("nothing") << QStringList{} << 2 << "err";
}

// No option is ever taken for the folder the nine pictures go to.
void tst_Pictures::programRefusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, usageOn);
    QTemporaryDir dir;
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(QUORB_PICTURES_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray out = program.readAllStandardOutput(), err = program.readAllStandardError();
    QVERIFY((usageOn == u"out" ? out : err).contains("usage: quorb-pictures"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_pictures.moc"

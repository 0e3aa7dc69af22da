// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Draws the nine classic attitude pictures as Windows bitmaps; with --sheet a PNG of all nine,
// with --levels a PNG of nine generated scenes for each of the trainer's levels, outside
// and from the seat:
//   quorb-pictures [--sheet FILE] [--levels FOLDER] FOLDER [WIDTHxHEIGHT]
// or the program's icons in a hicolor tree: quorb-pictures --icons FOLDER NAME SMALL_ICON

#include "ContactSheet.h"
#include "IconArt.h"
#include "Renderer.h"
#include "Scenes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

using namespace pictures;

namespace {

// The pictures are drawn at twice the enlarged picture area: sharp in both windows, and on
// screens of twice the density too.
constexpr QSize drawnSize(2 * 529, 2 * 497);
// Each picture as the compact window squeezes it.
constexpr QSize compactPicture(289, 289);
// The level sheets show the trainer's pictures at two thirds of their size.
constexpr QSize levelCell(320, 300);
// One seed for the level sheets, so that the README's pictures are drawn again alike.
constexpr quint64 sheetSeed = 26;

using Pictures = std::array<QImage, attitudes::attitudeCount>;

// The nine pictures are independent: drawn side by side on the machine's cores.
Pictures drawNine(const std::function<Scene(attitudes::Attitude)> &sceneOf, QSize size)
{
    Pictures pictures;
    const int workers = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back([&, worker] {
            for (int i = worker; i < attitudes::attitudeCount; i += workers)
                pictures[size_t(i)] = render(sceneOf(attitudes::attitudeAt(i)), size);
        });
    for (std::thread &thread : threads)
        thread.join();
    return pictures;
}

bool writeSheet(const QImage &sheet, const QString &file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath()) && sheet.save(file, "PNG");
}

QString levelTitle(const scenes::Level &level)
{
    const auto range = [](scenes::Range r) {
        return r.low == r.high ? QStringLiteral("%1°").arg(r.low)
                               : QStringLiteral("%1-%2°").arg(r.low).arg(r.high);
    };
    return QStringLiteral("Level %1: pitch %2, bank %3, %4")
            .arg(level.number)
            .arg(range(level.pitch), range(level.bank),
                 level.varied ? QStringLiteral("camera, paint and world varied")
                              : QStringLiteral("the classic chase view"));
}

QString sceneCaption(const Scene &scene)
{
    const Camera &camera = scene.camera;
    return QStringLiteral("%1\npitch %2°, bank %3°\ncamera %4° %5, %6° %7")
            .arg(captionOf(scenes::categoryOf(scene)))
            .arg(scene.pitchDegrees, 0, 'f', 1)
            .arg(scene.bankDegrees, 0, 'f', 1)
            .arg(std::abs(camera.azimuthDegrees), 0, 'f', 0)
            .arg(camera.azimuthDegrees >= 0 ? QStringLiteral("right") : QStringLiteral("left"))
            .arg(std::abs(camera.elevationDegrees), 0, 'f', 0)
            .arg(camera.elevationDegrees >= 0 ? QStringLiteral("above") : QStringLiteral("below"));
}

bool writeLevelSheets(const QString &folder)
{
    for (int number = 1; number <= scenes::levelCount; ++number) {
        const auto sceneOf = [number](attitudes::Attitude attitude) {
            return scenes::drawScene(number, attitude, sheetSeed);
        };
        std::array<QString, attitudes::attitudeCount> captions;
        for (int i = 0; i < attitudes::attitudeCount; ++i)
            captions[size_t(i)] = sceneCaption(sceneOf(attitudes::attitudeAt(i)));
        const QImage sheet = contactSheet(drawNine(sceneOf, scenes::pictureSize), captions,
                                          levelCell, levelTitle(scenes::levelAt(number)));
        if (!writeSheet(sheet, QDir(folder).filePath(QStringLiteral("level-%1.png").arg(number))))
            return false;
    }
    return true;
}

QString seatTitle(const scenes::CockpitLevel &level)
{
    const auto range = [](scenes::Range r) {
        return r.low == r.high ? QStringLiteral("%1°").arg(r.low)
                               : QStringLiteral("%1-%2°").arg(r.low).arg(r.high);
    };
    return QStringLiteral("From the seat, level %1: pitch %2, bank %3, field of view %4%5")
            .arg(level.number)
            .arg(range(level.pitch), range(level.bank), range(level.fieldOfView),
                 level.varied ? QStringLiteral(", cabin and world varied") : QString());
}

QString seatCaption(const Scene &scene)
{
    return QStringLiteral("%1\npitch %2°, bank %3°\n%4 wing, %5° view")
            .arg(captionOf(scenes::categoryOf(scene)))
            .arg(scene.pitchDegrees, 0, 'f', 1)
            .arg(scene.bankDegrees, 0, 'f', 1)
            .arg(scene.airframe == Airframe::HighWing ? QStringLiteral("high")
                                                      : QStringLiteral("low"))
            .arg(scene.camera.fieldOfViewDegrees, 0, 'f', 0);
}

// The view from the seat, nine scenes a level, beside the outside view's sheets.
bool writeSeatSheets(const QString &folder)
{
    for (int number = 1; number <= scenes::levelCount; ++number) {
        const auto sceneOf = [number](attitudes::Attitude attitude) {
            return scenes::drawSeatScene(number, attitude, sheetSeed);
        };
        std::array<QString, attitudes::attitudeCount> captions;
        for (int i = 0; i < attitudes::attitudeCount; ++i)
            captions[size_t(i)] = seatCaption(sceneOf(attitudes::attitudeAt(i)));
        const QImage sheet = contactSheet(drawNine(sceneOf, scenes::pictureSize), captions,
                                          levelCell, seatTitle(scenes::cockpitLevelAt(number)));
        if (!writeSheet(sheet, QDir(folder).filePath(QStringLiteral("seat-%1.png").arg(number))))
            return false;
    }
    return true;
}

// The 32 x 32 icon as the program carries it, larger ones drawn.
int writeIcons(const QString &folder, const QString &name, const QString &smallIcon)
{
    QTextStream err(stderr);
    const QImage small(smallIcon);
    if (small.size() != QSize(32, 32)) {
        err << "quorb-pictures: " << smallIcon << " is no 32 x 32 icon\n";
        return 1;
    }
    for (int size : { 32, 48, 64, 128, 256 }) {
        const QDir sized(QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size));
        const QString file = sized.filePath(name + QStringLiteral(".png"));
        const QImage icon = size == 32 ? small : drawIcon(size);
        if (!sized.mkpath(QStringLiteral(".")) || !icon.save(file, "PNG")) {
            err << "quorb-pictures: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QStringLiteral("--icons"))
        return writeIcons(arguments[2], arguments[3], arguments[4]);
    QString sheetFile, levelsFolder;
    for (;;) {
        if (arguments.size() > 2 && arguments[1] == QStringLiteral("--sheet"))
            sheetFile = arguments[2];
        else if (arguments.size() > 2 && arguments[1] == QStringLiteral("--levels"))
            levelsFolder = arguments[2];
        else
            break;
        arguments.remove(1, 2);
    }
    const char *usage =
            "usage: quorb-pictures [--sheet FILE] [--levels FOLDER] FOLDER [WIDTHxHEIGHT]\n";
    if (arguments.size() == 2
        && (arguments[1] == QStringLiteral("--help") || arguments[1] == QStringLiteral("-h"))) {
        QTextStream(stdout) << usage;
        return 0;
    }
    // An option it does not know is never taken for the folder to write nine pictures into.
    const bool unknownOption = std::any_of(arguments.cbegin() + 1, arguments.cend(),
                                           [](const QString &a) { return a.startsWith(u'-'); });
    if (arguments.size() < 2 || arguments.size() > 3 || unknownOption) {
        err << usage;
        return 2;
    }
    QSize size = drawnSize;
    if (arguments.size() == 3) {
        const QStringList parts = arguments[2].split(u'x');
        bool okWidth = false, okHeight = false;
        if (parts.size() == 2)
            size = QSize(parts[0].toInt(&okWidth), parts[1].toInt(&okHeight));
        if (!okWidth || !okHeight || size.width() < 16 || size.height() < 16 || size.width() > 8192
            || size.height() > 8192) {
            err << "quorb-pictures: size must be WIDTHxHEIGHT, 16 to 8192 each\n";
            return 2;
        }
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "quorb-pictures: cannot create " << arguments[1] << '\n';
        return 1;
    }
    const Pictures pictures = drawNine(scenes::classicScene, size);
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        const QString file = folder.filePath(attitudes::pictureFileOf(attitudes::attitudeAt(i)));
        if (!pictures[size_t(i)].save(file, "BMP")) {
            err << "quorb-pictures: cannot write " << file << '\n';
            return 1;
        }
    }
    std::array<QString, attitudes::attitudeCount> captions;
    for (int i = 0; i < attitudes::attitudeCount; ++i)
        captions[size_t(i)] = captionOf(attitudes::attitudeAt(i));
    if (!sheetFile.isEmpty()
        && !writeSheet(contactSheet(pictures, captions, compactPicture), sheetFile)) {
        err << "quorb-pictures: cannot write " << sheetFile << '\n';
        return 1;
    }
    if (!levelsFolder.isEmpty()
        && !(writeLevelSheets(levelsFolder) && writeSeatSheets(levelsFolder))) {
        err << "quorb-pictures: cannot write the level sheets in " << levelsFolder << '\n';
        return 1;
    }
    return 0;
}

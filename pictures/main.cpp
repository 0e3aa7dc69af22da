// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Draws the nine attitude pictures as Windows bitmaps, and with --sheet a PNG of all nine:
//   quorb-pictures [--sheet FILE] FOLDER [WIDTHxHEIGHT]
// or the program's icons in a hicolor tree: quorb-pictures --icons FOLDER NAME SMALL_ICON

#include "Scene.h"
#include "IconArt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <thread>
#include <vector>

using namespace pictures;

namespace {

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
    QString sheetFile;
    if (arguments.size() > 2 && arguments[1] == QStringLiteral("--sheet")) {
        sheetFile = arguments[2];
        arguments.remove(1, 2);
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        err << "usage: quorb-pictures [--sheet FILE] FOLDER [WIDTHxHEIGHT]\n";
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
    const Scene scene(size);
    std::array<QImage, attitudes::attitudeCount> pictures;
    // The pictures are independent: drawn side by side on the machine's cores.
    const int workers = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> threads;
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back([&, worker] {
            for (int i = worker; i < attitudes::attitudeCount; i += workers)
                pictures[size_t(i)] = scene.draw(attitudes::attitudeAt(i));
        });
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < attitudes::attitudeCount; ++i) {
        const QString file = folder.filePath(attitudes::pictureFileOf(attitudes::attitudeAt(i)));
        if (!pictures[size_t(i)].save(file, "BMP")) {
            err << "quorb-pictures: cannot write " << file << '\n';
            return 1;
        }
    }
    // Each picture as the compact window squeezes it.
    constexpr QSize compactPicture(289, 289);
    if (!sheetFile.isEmpty()
        && (!QDir().mkpath(QFileInfo(sheetFile).absolutePath())
            || !contactSheet(pictures, compactPicture).save(sheetFile, "PNG"))) {
        err << "quorb-pictures: cannot write " << sheetFile << '\n';
        return 1;
    }
    return 0;
}

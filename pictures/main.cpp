// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Draws the nine attitude pictures as Windows bitmaps: quorb-pictures FOLDER [WIDTHxHEIGHT]
// or the program's icons in a hicolor tree: quorb-pictures --icons FOLDER NAME SMALL_ICON

#include "AttitudeScene.h"
#include "IconArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace attitude;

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
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == QStringLiteral("--icons"))
        return writeIcons(arguments[2], arguments[3], arguments[4]);
    if (arguments.size() < 2 || arguments.size() > 3) {
        err << "usage: quorb-pictures FOLDER [WIDTHxHEIGHT]\n";
        return 2;
    }
    // Twice the enlarged picture area: sharp in both windows, on screens of twice the density too.
    QSize size(2 * 529, 2 * 497);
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
    for (Pitch pitch : { Pitch::NoseUp, Pitch::Level, Pitch::NoseDown })
        for (Bank bank : { Bank::Left, Bank::WingsLevel, Bank::Right }) {
            const QString file = folder.filePath(codeOf(pitch, bank) + QStringLiteral(".bmp"));
            if (!draw(pitch, bank, size).save(file, "BMP")) {
                err << "quorb-pictures: cannot write " << file << '\n';
                return 1;
            }
        }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Draws the nine attitude pictures as Windows bitmaps: quorb-pictures FOLDER [WIDTHxHEIGHT]

#include "AttitudeScene.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace attitude;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        err << "usage: quorb-pictures FOLDER [WIDTHxHEIGHT]\n";
        return 2;
    }
    QSize size(529, 497);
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
    for (Pitch pitch : {Pitch::NoseUp, Pitch::Level, Pitch::NoseDown})
        for (Bank bank : {Bank::Left, Bank::WingsLevel, Bank::Right}) {
            const QString file = folder.filePath(codeOf(pitch, bank) + QStringLiteral(".bmp"));
            if (!draw(pitch, bank, size).save(file, "BMP")) {
                err << "quorb-pictures: cannot write " << file << '\n';
                return 1;
            }
        }
    return 0;
}

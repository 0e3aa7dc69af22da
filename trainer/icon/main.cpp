// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

// Draws the trainer's icons in a hicolor tree: quorb-trainer-icons FOLDER NAME
// The quiz's attitude indicator with a badge of a tick, so that the two stand apart in a menu.

#include "IconArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr QRgb badgeColour = 0xff1b7d2c;
constexpr QRgb tickColour = 0xffffffff;

QImage trainerIcon(int size)
{
    QImage icon = pictures::drawIcon(size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal badge = size * 0.46;
    const QRectF circle(size - badge - size * 0.02, size - badge - size * 0.02, badge, badge);
    painter.setPen(QPen(QColor(tickColour), std::max(1.0, size / 32.0)));
    painter.setBrush(QColor(badgeColour));
    painter.drawEllipse(circle);
    QPainterPath tick;
    tick.moveTo(circle.left() + badge * 0.25, circle.top() + badge * 0.52);
    tick.lineTo(circle.left() + badge * 0.43, circle.top() + badge * 0.70);
    tick.lineTo(circle.left() + badge * 0.76, circle.top() + badge * 0.32);
    painter.setPen(QPen(QColor(tickColour), std::max(1.5, badge * 0.13), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        err << "usage: quorb-trainer-icons FOLDER NAME\n";
        return 2;
    }
    for (int size : { 32, 48, 64, 128, 256 }) {
        const QDir sized(QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size));
        const QString file = sized.filePath(arguments[2] + QStringLiteral(".png"));
        if (!sized.mkpath(QStringLiteral(".")) || !trainerIcon(size).save(file, "PNG")) {
            err << "quorb-trainer-icons: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}

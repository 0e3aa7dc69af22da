// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <functional>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace platform {

// The last few looks of a control as pixels, so that coming back to one of them (a
// button enabled again, an answer cleared) is a copy, not a new drawing with its text
// laid out and its curves filled. A look is keyed by all the style draws it from: the
// option's state, size, palette and direction, the text, font, style, pixel ratio, and
// the flat ground beneath it. Where an earlier sibling lies beneath a part the look
// leaves untouched, the copy leaves that part out; over anything else (a picture beneath
// what it draws, a ground that is not one colour) it is drawn each time.
class LookCache
{
public:
    // `features`: what else of the option the style reads, such as a button's features.
    void paint(QWidget *control, const QStyleOption &option, const QString &text, int features,
               const std::function<void(QPainter &)> &draw);

private:
    // All a look is drawn from.
    struct Key
    {
        uint state = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QRect rect;
        qint64 palette = 0;
        QString text;
        int features = 0;
        QFont font;
        const QStyle *style = nullptr;
        qreal ratio = 0;
        QRgb ground = 0;
        bool operator==(const Key &) const = default;
    };
    struct Look
    {
        Key key;
        QImage pixels;
        QRect touched; // the part of the control the look draws on
    };
    std::array<Look, 4> m_looks;
    size_t m_next = 0;
};

} // namespace platform

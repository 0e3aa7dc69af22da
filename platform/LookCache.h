// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

#include <array>
#include <functional>

class QPainter;
class QStyleOption;
class QWidget;

namespace platform {

// The last few looks of a control as pixels, so that coming back to one of them (a
// button enabled again, an answer cleared) is a copy, not a new drawing with its text
// laid out and its curves filled. A look is keyed by all the style draws it from: the
// option's state, size, palette and direction, the text, font, style, pixel ratio, and
// the flat ground beneath it. Over anything else (a picture beneath, a ground that is not
// one colour) it is drawn each time.
class LookCache
{
public:
    // `features`: what else of the option the style reads, such as a button's features.
    void paint(QWidget *control, const QStyleOption &option, const QString &text, int features,
               const std::function<void(QPainter &)> &draw);

private:
    struct Look
    {
        QByteArray key;
        QImage pixels;
    };
    std::array<Look, 4> m_looks;
    size_t m_next = 0;
};

} // namespace platform

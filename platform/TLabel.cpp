// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

namespace platform {

TLabel::TLabel(Alignment alignment, QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignTop
                 | (alignment == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft));
    setFocusPolicy(Qt::NoFocus);
    // Otherwise they would take their parent's roles, the window's button-face ground.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
}

void TLabel::setColor(QColor background)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
    setAutoFillBackground(true);
}

void TLabel::setFontColor(QColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor TLabel::fontColor() const
{
    return palette().color(QPalette::WindowText);
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TPanel.h"

#include <QPaintEvent>

namespace platform {

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    // A panel draws nothing but its bevel: a repaint of what lies within it, such as its
    // radio buttons, leaves the bevel as it is.
    if (!contentsRect().contains(event->rect()))
        QFrame::paintEvent(event);
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include <QStyleOptionButton>

namespace platform {

TButton::TButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_looks.paint(this, option, option.text, int(option.features), [&](QPainter &painter) {
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    });
}

} // namespace platform

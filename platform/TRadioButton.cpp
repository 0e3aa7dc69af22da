// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "TRadioButton.h"

#include <QStyleOptionButton>

namespace platform {

TRadioButton::TRadioButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        if (on)
            Q_EMIT becameChecked();
    });
}

void TRadioButton::setChecked(bool checked)
{
    if (checked || !isChecked()) {
        QRadioButton::setChecked(checked);
        return;
    }
    // Qt refuses to turn off the checked button of an exclusive group.
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(true);
}

void TRadioButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    m_looks.paint(this, option, option.text, int(option.features), [&](QPainter &painter) {
        style()->drawControl(QStyle::CE_RadioButton, &option, &painter, this);
    });
}

} // namespace platform

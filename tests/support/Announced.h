// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// The notification beside a holder's controls: what screen readers were last told to
// speak at once (accessibility::announce), or nothing.
inline QAccessibleInterface *notification(QWidget *holder)
{
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(holder);
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->role() == QAccessible::Notification)
            return parent->child(i);
    return nullptr;
}

inline QString announced(QWidget *holder)
{
    QAccessibleInterface *node = notification(holder);
    return node ? node->text(QAccessible::Name) : QString();
}

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

// A read-only text without word wrap or scroll bars: it takes focus and lets the
// user select, and refuses every change.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent);

    void setLines(const QStringList &lines);
    QStringList lines() const;
};

} // namespace platform

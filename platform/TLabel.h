// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace platform {

// A one-line text drawn from the top of its area, in the window's font.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Alignment { Left, Center };

    TLabel(Alignment alignment, QWidget *parent);

    void setCaption(const QString &caption) { setText(caption); }
    QString caption() const { return text(); }

    // A background of its own instead of the parent's.
    void setColor(QColor background);
    void setFontColor(QColor colour);
    QColor fontColor() const;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QListWidget>

namespace trainer {

// Lines of words, each wrapped to the width, as tall as the first few; the rest scroll
// within. Only the lines in sight are laid out, so thousands show at once.
class LinesView : public QListWidget
{
    Q_OBJECT

public:
    explicit LinesView(int linesShown, QWidget *parent = nullptr);

    void addLine(const QString &shown, const QString &spoken, const QColor &ink = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_linesShown;
};

} // namespace trainer

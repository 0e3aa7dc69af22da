// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace platform {
class TImage;
}

namespace trainer {

// Holds a picture control at the pictures' proportions, as large as its space allows,
// centred: the window resizes freely and the aircraft is never squashed.
class PictureFrame : public QWidget
{
    Q_OBJECT
public:
    explicit PictureFrame(QWidget *parent);
    platform::TImage *image() const { return m_image; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::TImage *m_image;
};

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "CueMarks.h"

#include <QWidget>

namespace picture {
class TImage;
}

namespace trainer {

// Holds a picture control at the pictures' proportions, as large as its space allows,
// centred: the window resizes freely and the aircraft is never squashed. Over the picture
// it can mark the cues that tell its attitude.
class PictureFrame : public QWidget
{
    Q_OBJECT
public:
    explicit PictureFrame(QWidget *parent);
    picture::TImage *image() const { return m_image; }
    void setMarks(const CueMarks &marks);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The picture no larger than this, so that pictures side by side show at one size; an
    // empty size takes all the room.
    void setLargestPicture(QSize largest);
    // The picture's size its room alone would give it.
    QSize fittedPicture() const;
    // The least frame whose picture is at least `picture` on both sides.
    static QSize showing(QSizeF picture);
    // The size a picture is shown at in a frame of this size.
    static QSize fitted(QSize frame);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    picture::TImage *m_image;
    QSize m_largest;
    class Overlay;
    Overlay *m_overlay;
};

} // namespace trainer

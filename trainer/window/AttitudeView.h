// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "PictureFrame.h"

#include <QWidget>

namespace instruments {
class InstrumentView;
}

namespace trainer {

// An attitude as the student reads it: an outside picture, or the attitude indicator; after
// an answer, the other one as an inset in its corner, so that the two ways of reading it
// stand side by side. Either can mark the cues that tell the attitude.
class AttitudeView : public QWidget
{
    Q_OBJECT
public:
    enum class Main { Picture, Instrument };

    explicit AttitudeView(QWidget *parent = nullptr);

    void showPicture(const QImage &picture, const CueMarks &cues = {});
    void showInstrument(double pitchDegrees, double bankDegrees);
    // The same picture drawn again at another size: its marks and inset stay.
    void replacePicture(const QImage &picture);
    Main main() const { return m_main; }
    // The other way of reading the same attitude, small in the corner; none when hidden.
    void showInsetPicture(const QImage &picture, const CueMarks &cues = {});
    void showInsetInstrument(double pitchDegrees, double bankDegrees);
    void hideInset();
    // Marks the cues of the axes given on the view and on its inset.
    void markCues(bool pitch, bool bank);
    // A frame around it, for a choice: none, the one taken, the right one.
    enum class Frame { None, Taken, Right };
    void setFrame(Frame frame);
    Frame frame() const { return m_frame; }

    PictureFrame *picture() const { return m_picture; }
    instruments::InstrumentView *instrument() const { return m_instrument; }
    PictureFrame *insetPicture() const { return m_insetPicture; }
    instruments::InstrumentView *insetInstrument() const { return m_insetInstrument; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Never smaller than what shows a picture at least this large.
    void setLeastPicture(QSizeF picture);
    // The size of a view that shows a picture at least this large, and the size a picture is
    // shown at in a view of a size.
    static QSize showing(QSizeF picture);
    static QSize pictureShownIn(QSize view);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    Main m_main = Main::Picture;
    PictureFrame *m_picture;
    instruments::InstrumentView *m_instrument;
    PictureFrame *m_insetPicture;
    instruments::InstrumentView *m_insetInstrument;
    CueMarks m_cues, m_insetCues;
    Frame m_frame = Frame::None;
};

} // namespace trainer

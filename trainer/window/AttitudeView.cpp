// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AttitudeView.h"
#include "InstrumentView.h"
#include "TImage.h"
#include "Wording.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace trainer {

namespace {

// The inset takes this share of the view's shorter side, in the corner farthest from the
// cues. A picture beside the instrument takes more: its cues must read at that size too.
constexpr double insetShare = 0.34;
constexpr double pictureInsetShare = 0.5;
constexpr int frameWidth = 4;
constexpr QSize smallest(160, 150);

} // namespace

AttitudeView::AttitudeView(QWidget *parent)
    : QWidget(parent),
      m_picture(new PictureFrame(this)),
      m_instrument(new instruments::InstrumentView(
              instruments::InstrumentView::Instrument::Attitude, this)),
      m_insetPicture(new PictureFrame(this)),
      m_insetInstrument(new instruments::InstrumentView(
              instruments::InstrumentView::Instrument::Attitude, this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_instrument->hide();
    m_insetPicture->hide();
    m_insetInstrument->hide();
    // The inset picture is always the attitude seen from outside, beside another way of
    // reading it.
    m_insetPicture->image()->setAccessibleName(tr("The outside view"));
}

void AttitudeView::showPicture(const QImage &picture, const CueMarks &cues)
{
    m_main = Main::Picture;
    m_cues = cues;
    m_picture->image()->setPicture(picture);
    m_picture->setMarks({});
    m_instrument->hide();
    m_picture->show();
    hideInset();
    place();
}

void AttitudeView::replacePicture(const QImage &picture)
{
    m_picture->image()->setPicture(picture);
}

void AttitudeView::showInstrument(double pitchDegrees, double bankDegrees)
{
    m_main = Main::Instrument;
    m_instrument->setAttitude(pitchDegrees, bankDegrees);
    m_instrument->setMarks({});
    m_picture->hide();
    m_instrument->show();
    hideInset();
    place();
}

void AttitudeView::showInsetPicture(const QImage &picture, const CueMarks &cues)
{
    m_insetCues = cues;
    m_insetPicture->image()->setPicture(picture);
    m_insetPicture->setMarks({});
    m_insetInstrument->hide();
    m_insetPicture->setVisible(!picture.isNull());
    place();
}

void AttitudeView::showInsetInstrument(double pitchDegrees, double bankDegrees)
{
    m_insetInstrument->setAttitude(pitchDegrees, bankDegrees);
    m_insetInstrument->setMarks({});
    m_insetPicture->hide();
    m_insetInstrument->show();
    place();
}

void AttitudeView::hideInset()
{
    m_insetPicture->hide();
    m_insetInstrument->hide();
}

void AttitudeView::markCues(bool pitch, bool bank)
{
    const auto marked = [pitch, bank](CueMarks marks) {
        marks.pitch = pitch;
        marks.bank = bank;
        return marks;
    };
    m_picture->setMarks(marked(m_cues));
    m_insetPicture->setMarks(marked(m_insetCues));
    m_instrument->setMarks({ pitch, bank });
    m_insetInstrument->setMarks({ pitch, bank });
}

void AttitudeView::setFrame(Frame frame)
{
    m_frame = frame;
    update();
}

QSize AttitudeView::sizeHint() const
{
    return m_picture->sizeHint();
}

QSize AttitudeView::minimumSizeHint() const
{
    return smallest;
}

void AttitudeView::setLeastPicture(QSizeF picture)
{
    setMinimumSize(showing(picture));
}

QSize AttitudeView::showing(QSizeF picture)
{
    return PictureFrame::showing(picture) + QSize(2 * frameWidth, 2 * frameWidth);
}

QSize AttitudeView::pictureShownIn(QSize view)
{
    return PictureFrame::fitted(view - QSize(2 * frameWidth, 2 * frameWidth));
}

void AttitudeView::resizeEvent(QResizeEvent *)
{
    place();
}

void AttitudeView::place()
{
    const QRect inner = rect().adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    m_picture->setGeometry(inner);
    // The instrument is round: a square centred in the view.
    const int side = std::min(inner.width(), inner.height());
    m_instrument->setGeometry(
            QRect(inner.center() - QPoint(side / 2, side / 2), QSize(side, side)));
    // The inset sits in the corner of what the main view shows that lies farthest from the
    // cues, so that it hides none of them.
    const QRect shown = m_main == Main::Instrument
            ? m_instrument->geometry()
            : m_picture->image()->geometry().translated(m_picture->pos());
    const int inset = int(std::min(shown.width(), shown.height()) * insetShare);
    const int pictureInset = int(std::min(shown.width(), shown.height()) * pictureInsetShare);
    const QSize pictureShape = m_insetPicture->sizeHint().scaled(
            QSize(pictureInset * 3 / 2, pictureInset), Qt::KeepAspectRatio);
    const bool instrumentInset = !m_insetPicture->isVisible();
    const QSize insetSize = instrumentInset ? QSize(inset, inset) : pictureShape;
    QRect best;
    double farthest = -1;
    for (const QPoint corner :
         { shown.bottomRight(), shown.bottomLeft(), shown.topRight(), shown.topLeft() }) {
        const QPoint origin(
                corner.x() == shown.left() ? shown.left() : shown.right() + 1 - insetSize.width(),
                corner.y() == shown.top() ? shown.top() : shown.bottom() + 1 - insetSize.height());
        const QRect place(origin, insetSize);
        double nearest = std::numeric_limits<double>::max();
        if (m_main == Main::Picture)
            for (const QPointF cue : { m_cues.nose, m_cues.leftTip, m_cues.rightTip }) {
                const QPointF at(shown.left() + cue.x() * shown.width(),
                                 shown.top() + cue.y() * shown.height());
                const QPointF centre = QRectF(place).center();
                nearest = std::min(nearest, std::hypot(at.x() - centre.x(), at.y() - centre.y()));
            }
        if (nearest > farthest + 1) {
            farthest = nearest;
            best = place;
        }
    }
    m_insetInstrument->setGeometry(QRect(best.topLeft(), QSize(inset, inset)));
    m_insetPicture->setGeometry(QRect(best.topLeft(), pictureShape));
    m_insetPicture->raise();
    m_insetInstrument->raise();
}

void AttitudeView::paintEvent(QPaintEvent *)
{
    if (m_frame == Frame::None)
        return;
    QPainter painter(this);
    painter.setPen(
            QPen(QColor::fromRgb(m_frame == Frame::Right ? rightColour : wrongColour), frameWidth));
    painter.drawRect(QRectF(rect()).adjusted(frameWidth / 2.0, frameWidth / 2.0, -frameWidth / 2.0,
                                             -frameWidth / 2.0));
}

} // namespace trainer

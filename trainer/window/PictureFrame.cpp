// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "PictureFrame.h"

#include "TImage.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace trainer {

namespace {

// The pictures' shape, as the build draws them.
constexpr QSize pictureShape(529, 497);
constexpr QSize smallest(212, 199);
// The marks: bright on sky and ground alike, with a dark edge.
constexpr QRgb markColour = 0xffffd400;
constexpr QRgb markEdge = 0xc0202020;

} // namespace

// Draws the marks over the picture; the mouse passes through to what lies beneath.
class PictureFrame::Overlay : public QWidget
{
public:
    explicit Overlay(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    CueMarks marks;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!marks.pitch && !marks.bank)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto at = [this](QPointF fraction) {
            return QPointF(fraction.x() * width(), fraction.y() * height());
        };
        const double ring = std::max(8.0, height() / 22.0);
        QPainterPath path;
        if (marks.seat) {
            // From the seat: the horizon where the windscreen shows it, for both axes; the
            // reference it is read against for the pitch, a level line through the reference
            // for the bank, so that its tilt shows against it.
            path.moveTo(at(marks.horizonFrom));
            path.lineTo(at(marks.horizonTo));
            if (marks.pitch)
                path.addEllipse(at(marks.reference), ring * 0.6, ring * 0.6);
            if (marks.bank) {
                const QPointF centre = at(marks.reference);
                path.moveTo(centre - QPointF(width() / 4.0, 0));
                path.lineTo(centre + QPointF(width() / 4.0, 0));
            }
        } else if (marks.pitch) {
            const double y = marks.horizon * height();
            path.moveTo(0, y);
            path.lineTo(width(), y);
            path.addEllipse(at(marks.nose), ring, ring);
        }
        if (marks.bank && !marks.seat) {
            path.addEllipse(at(marks.leftTip), ring, ring);
            path.addEllipse(at(marks.rightTip), ring, ring);
            path.moveTo(at(marks.leftTip));
            path.lineTo(at(marks.rightTip));
        }
        const double line = std::max(2.0, height() / 180.0);
        painter.strokePath(path, QPen(QColor::fromRgba(markEdge), line * 2.2));
        QPen pen(QColor::fromRgb(markColour), line);
        pen.setDashPattern({ 3, 2 });
        painter.strokePath(path, pen);
    }
};

PictureFrame::PictureFrame(QWidget *parent)
    : QWidget(parent), m_image(new picture::TImage(this)), m_overlay(new Overlay(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureFrame::setMarks(const CueMarks &marks)
{
    m_overlay->marks = marks;
    m_overlay->update();
}

QSize PictureFrame::sizeHint() const
{
    return pictureShape * 0.7;
}

QSize PictureFrame::minimumSizeHint() const
{
    return smallest;
}

QSize PictureFrame::showing(QSizeF picture)
{
    const QSizeF shape(pictureShape);
    const double width =
            std::max(picture.width(), picture.height() * shape.width() / shape.height());
    return QSize(int(std::ceil(width)) + 1,
                 int(std::ceil(width * shape.height() / shape.width())) + 1);
}

void PictureFrame::resizeEvent(QResizeEvent *)
{
    place();
}

void PictureFrame::setLargestPicture(QSize largest)
{
    if (largest == m_largest)
        return;
    m_largest = largest;
    place();
}

QSize PictureFrame::fittedPicture() const
{
    return fitted(size());
}

QSize PictureFrame::fitted(QSize frame)
{
    return pictureShape.scaled(frame, Qt::KeepAspectRatio);
}

void PictureFrame::place()
{
    const QSize fitted =
            m_largest.isEmpty() ? fittedPicture() : fittedPicture().boundedTo(m_largest);
    const QRect place(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                      fitted);
    m_image->setGeometry(place);
    m_overlay->setGeometry(place);
}

} // namespace trainer

// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "InstrumentView.h"

#include "AirspeedIndicator.h"
#include "Altimeter.h"
#include "Face.h"
#include "HeadingIndicator.h"
#include "TurnCoordinator.h"
#include "VerticalSpeedIndicator.h"

#include <QCoreApplication>
#include <QPainter>

namespace instruments {

namespace {
// Large enough to read the ladder's numbers, small enough for four side by side.
constexpr int preferredSide = 240;
constexpr int smallestSide = 120;
} // namespace

QString accessibleNameOf(InstrumentView::Instrument instrument)
{
    switch (instrument) {
    case InstrumentView::Instrument::Attitude:
        return QCoreApplication::translate("Instruments", "Attitude indicator");
    case InstrumentView::Instrument::Heading:
        break;
    case InstrumentView::Instrument::Airspeed:
        return QCoreApplication::translate("Instruments", "Airspeed indicator");
    case InstrumentView::Instrument::Altimeter:
        return QCoreApplication::translate("Instruments", "Altimeter");
    case InstrumentView::Instrument::VerticalSpeed:
        return QCoreApplication::translate("Instruments", "Vertical speed indicator");
    case InstrumentView::Instrument::TurnCoordinator:
        return QCoreApplication::translate("Instruments", "Turn coordinator");
    }
    return QCoreApplication::translate("Instruments", "Heading indicator");
}

QString accessibleDescriptionOf(InstrumentView::Instrument instrument)
{
    switch (instrument) {
    case InstrumentView::Instrument::Attitude:
        return QCoreApplication::translate(
                "Instruments",
                "The horizon moves behind the fixed aircraft symbol; the pointer at the top "
                "reads the bank on the turning scale.");
    case InstrumentView::Instrument::Heading:
        break;
    case InstrumentView::Instrument::Airspeed:
        return QCoreApplication::translate(
                "Instruments",
                "A pointer reads the speed in knots against coloured arcs of the speeds "
                "the aircraft may fly.");
    case InstrumentView::Instrument::Altimeter:
        return QCoreApplication::translate(
                "Instruments",
                "Three pointers on one scale read the height: the long one in hundreds of "
                "feet, the short one in thousands, the thin one in tens of thousands.");
    case InstrumentView::Instrument::VerticalSpeed:
        return QCoreApplication::translate(
                "Instruments",
                "A pointer reads how fast the height changes, in hundreds of feet a minute; "
                "at rest it points to nine o'clock.");
    case InstrumentView::Instrument::TurnCoordinator:
        return QCoreApplication::translate(
                "Instruments",
                "A small aircraft symbol banks with the rate of turn against the marks "
                "beside it; the ball in the tube below shows whether the turn is balanced.");
    }
    return QCoreApplication::translate(
            "Instruments",
            "A compass card turns under the fixed line at the top, which marks "
            "the heading.");
}

InstrumentView::InstrumentView(Instrument instrument, QWidget *parent)
    : QWidget(parent), m_instrument(instrument)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(accessibleNameOf(instrument));
    setAccessibleDescription(accessibleDescriptionOf(instrument));
}

void InstrumentView::setAttitude(double pitchDegrees, double bankDegrees)
{
    if (pitchDegrees == m_pitch && bankDegrees == m_bank)
        return;
    m_pitch = pitchDegrees;
    m_bank = bankDegrees;
    m_state.pitchDegrees = pitchDegrees;
    m_state.bankDegrees = bankDegrees;
    update();
}

void InstrumentView::setMarks(const Marks &marks)
{
    if (marks == m_marks)
        return;
    m_marks = marks;
    update();
}

void InstrumentView::setHeading(double headingDegrees)
{
    if (headingDegrees == m_heading)
        return;
    m_heading = headingDegrees;
    m_state.headingDegrees = headingDegrees;
    update();
}

void InstrumentView::setFlightState(const FlightState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_pitch = state.pitchDegrees;
    m_bank = state.bankDegrees;
    m_heading = state.headingDegrees;
    update();
}

void InstrumentView::setReadingMarked(bool marked)
{
    if (marked == m_readingMarked)
        return;
    m_readingMarked = marked;
    update();
}

void InstrumentView::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    setAccessibleName(covered ? QCoreApplication::translate("Instruments", "%1 (covered)")
                                        .arg(accessibleNameOf(m_instrument))
                              : accessibleNameOf(m_instrument));
    update();
}

void paintCover(QPainter &painter, const QRectF &face)
{
    if (faceScale(face) <= 0)
        return;
    // A plain grey cap over the glass, as the rubber covers instructors use.
    constexpr QColor cover{ 0x55, 0x58, 0x5e };
    constexpr QColor rim{ 0x3a, 0x3c, 0x40 };
    painter.save();
    enterFace(painter, face);
    paintCase(painter);
    painter.setPen(QPen(rim, 4.0));
    painter.setBrush(cover);
    painter.drawEllipse(QPointF(), 94.0, 94.0);
    painter.setPen(QPen(rim, 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(), 20.0, 20.0);
    painter.restore();
}

QSize InstrumentView::sizeHint() const
{
    return { preferredSide, preferredSide };
}

QSize InstrumentView::minimumSizeHint() const
{
    return { smallestSide, smallestSide };
}

void InstrumentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF face = rect();
    if (m_covered) {
        paintCover(painter, face);
        return;
    }
    switch (m_instrument) {
    case Instrument::Attitude:
        paintAttitudeIndicator(painter, face, m_pitch, m_bank, m_marks);
        break;
    case Instrument::Heading:
        paintHeadingIndicator(painter, face, m_heading, m_readingMarked);
        break;
    case Instrument::Airspeed:
        paintAirspeedIndicator(painter, face, m_state.airspeedKnots, m_readingMarked);
        break;
    case Instrument::Altimeter:
        paintAltimeter(painter, face, m_state.altitudeFeet, m_readingMarked);
        break;
    case Instrument::VerticalSpeed:
        paintVerticalSpeedIndicator(painter, face, m_state.verticalSpeedFeetPerMinute,
                                    m_readingMarked);
        break;
    case Instrument::TurnCoordinator:
        paintTurnCoordinator(painter, face, m_state.turnRateDegreesPerSecond, m_state.slipBalls,
                             m_readingMarked);
        break;
    }
}

} // namespace instruments

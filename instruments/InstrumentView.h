// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#pragma once

#include "AttitudeIndicator.h"
#include "FlightState.h"

#include <QWidget>

// A widget that shows one instrument as large as its space allows, centred and square.
// Its accessible name says which instrument it is; its description says how to read it
// and never what it shows, so that a screen reader does not give the answer away.
namespace instruments {

class InstrumentView : public QWidget
{
    Q_OBJECT
public:
    enum class Instrument {
        Attitude,
        Heading,
        Airspeed,
        Altimeter,
        VerticalSpeed,
        TurnCoordinator,
    };

    explicit InstrumentView(Instrument instrument, QWidget *parent = nullptr);

    Instrument instrument() const { return m_instrument; }

    void setAttitude(double pitchDegrees, double bankDegrees);
    double pitchDegrees() const { return m_pitch; }
    double bankDegrees() const { return m_bank; }
    void setMarks(const Marks &marks);
    Marks marks() const { return m_marks; }
    void setHeading(double headingDegrees);
    double headingDegrees() const { return m_heading; }
    // All that any of the six shows; each draws its own part of it.
    void setFlightState(const FlightState &state);
    FlightState flightState() const { return m_state; }
    // The cue mark on the reading of the four dials and the heading indicator's lubber line (the
    // attitude indicator has Marks).
    void setReadingMarked(bool marked);
    bool readingMarked() const { return m_readingMarked; }
    // Covered, as an instructor covers an instrument: the case shows, the face does not, and
    // the name says so.
    void setCovered(bool covered);
    bool covered() const { return m_covered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Instrument m_instrument;
    double m_pitch = 0;
    double m_bank = 0;
    double m_heading = 0;
    Marks m_marks;
    FlightState m_state;
    bool m_readingMarked = false;
    bool m_covered = false;
};

// The words a screen reader says for an instrument (context "Instruments").
QString accessibleNameOf(InstrumentView::Instrument instrument);
QString accessibleDescriptionOf(InstrumentView::Instrument instrument);
// The cover over an instrument, drawn on the largest circle that fits face.
void paintCover(QPainter &painter, const QRectF &face);

} // namespace instruments

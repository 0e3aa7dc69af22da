// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "Cockpit.h"

#include "Aircraft.h"
#include "Colour.h"
#include "Projection.h"
#include "World.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace pictures {

CockpitProjection::CockpitProjection(const Scene &scene, QSize size)
{
    const Orientation orientation(scene);
    m_forward = orientation.toWorld({ 0, 0, 1 });
    m_right = orientation.toWorld({ 1, 0, 0 });
    m_up = orientation.toWorld({ 0, 1, 0 });
    m_focal = size.height() / (2 * std::tan(radians(scene.camera.fieldOfViewDegrees) / 2));
    m_reference = { size.width() / 2.0, cockpit::referenceHeight * size.height() };
    m_levelPerPixel = std::hypot(m_right.y, m_up.y) / m_focal;
}

double CockpitProjection::horizonYAt(double x) const
{
    if (std::abs(m_up.y) < 1e-9)
        return std::numeric_limits<double>::quiet_NaN();
    return m_reference.y()
            + m_focal * (m_forward.y + m_right.y * (x - m_reference.x()) / m_focal) / m_up.y;
}

double CockpitProjection::horizonTiltDegrees() const
{
    // Along the horizon the picture's y changes by right.y / up.y a pixel across; seen with
    // y upwards that is a slope of -right.y / up.y.
    return std::atan2(-m_right.y, m_up.y) * 180 / std::numbers::pi;
}

namespace cockpit {

namespace {
constexpr double cowlingHalfWidth = 0.3;
constexpr double cowlingTop = -0.07;
constexpr double postWidth = 0.07;
} // namespace

double glareshield(double u)
{
    // Beyond the windscreen's posts the side windows' sill drops, so that the wing shows.
    const double side = smoothstep(0.42, 0.56, std::abs(u));
    return -0.22 - 0.06 * (u / 0.6) * (u / 0.6) - 0.12 * side;
}

double cowling(double u)
{
    const double across = std::abs(u) / cowlingHalfWidth;
    return cowlingTop - 0.17 * across * across * across * across;
}

double windscreenBottom(double u)
{
    return std::abs(u) < cowlingHalfWidth ? std::max(cowling(u), glareshield(u)) : glareshield(u);
}

double windscreenTop(double u, Airframe airframe)
{
    const double across = (u / 0.5) * (u / 0.5);
    return airframe == Airframe::HighWing ? 0.25 + 0.05 * across : 0.29 + 0.04 * across;
}

double postInner(double v)
{
    return 0.40 + 0.14 * (std::max(v, -0.25) + 0.25);
}

bool throughWindscreen(double u, double v, Airframe airframe)
{
    return std::abs(u) < postInner(v) && v < windscreenTop(u, airframe) && v > windscreenBottom(u);
}

} // namespace cockpit

CockpitCues cockpitCuesOf(const Scene &scene, QSize size)
{
    const CockpitProjection projection(scene, size);
    CockpitCues cues;
    cues.reference = projection.reference();
    cues.horizonAtReference = projection.horizonYAt(cues.reference.x());
    cues.tiltDegrees = projection.horizonTiltDegrees();
    // The windscreen's width at the reference's height, sampled finely enough that a chord
    // is found to a pixel or two at any size shown.
    const double half = cockpit::postInner(0);
    constexpr int samples = 97;
    int seen = 0;
    std::optional<QPointF> first, last;
    for (int i = 0; i < samples; ++i) {
        const double u = -half + 2 * half * i / (samples - 1);
        const double x = projection.fromView(u, 0).x();
        const double y = projection.horizonYAt(x);
        if (!std::isfinite(y))
            continue;
        const QPointF view = projection.toView({ x, y });
        if (!cockpit::throughWindscreen(view.x(), view.y(), scene.airframe))
            continue;
        ++seen;
        if (!first)
            first = QPointF(x, y);
        last = QPointF(x, y);
    }
    cues.horizonSeenShare = double(seen) / samples;
    if (first)
        cues.horizon = QLineF(*first, *last);
    return cues;
}

namespace {

// The cabin's colours: the cowling and the wing take the aircraft's paint.
QColor upperOf(Paint paint)
{
    static constexpr std::array<QRgb, paintCount> upper{ 0xfff0eee8, 0xffc42228, 0xfff0c62c,
                                                         0xffc4cace };
    return QColor::fromRgb(upper[size_t(paint)]);
}

QColor bellyOf(Paint paint)
{
    static constexpr std::array<QRgb, paintCount> belly{ 0xff7084b2, 0xffdeded8, 0xff2c4a92,
                                                         0xff788088 };
    return QColor::fromRgb(belly[size_t(paint)]);
}

const QColor frameColour(38, 38, 42);
const QColor glareshieldColour(26, 26, 28);
const QColor panelColour(86, 88, 94);
const QColor bezelColour(22, 22, 24);

// The region between two edges across the picture, each an edge in the eye's measure.
template <typename Upper, typename Lower>
QPolygonF between(const CockpitProjection &projection, double left, double right, Upper upper,
                  Lower lower)
{
    constexpr int steps = 96;
    QPolygonF polygon;
    for (int i = 0; i <= steps; ++i) {
        const double u = left + (right - left) * i / steps;
        polygon << projection.fromView(u, upper(u));
    }
    for (int i = steps; i >= 0; --i) {
        const double u = left + (right - left) * i / steps;
        polygon << projection.fromView(u, lower(u));
    }
    return polygon;
}

// What the cabin's parts are drawn with: the projection, and the eye's measures of the
// picture's edges, far enough out to pass every picture's edge.
struct CabinFrame
{
    const Scene &scene;
    const CockpitProjection &projection;
    double f = 0;
    double edge = 0, top = 0, bottom = 0;
    QColor upper, belly;
};

// The wing on each side, behind the windscreen's side post, which is drawn over it.
void paintSides(QPainter &painter, const CabinFrame &cabin)
{
    const CockpitProjection &projection = cabin.projection;
    const double edge = cabin.edge, top = cabin.top, bottom = cabin.bottom;
    for (const double side : { -1.0, 1.0 }) {
        if (cabin.scene.airframe == Airframe::LowWing) {
            // The wing's sunlit top below the side window, its leading edge rising outwards.
            QPolygonF wing{ projection.fromView(side * 0.42, -0.3),
                            projection.fromView(side * edge, -0.3 + 0.16 * (edge - 0.42)),
                            projection.fromView(side * edge, bottom),
                            projection.fromView(side * 0.46, bottom) };
            QLinearGradient light(projection.fromView(0, -0.2), projection.fromView(0, -0.5));
            light.setColorAt(0, cabin.upper.lighter(108));
            light.setColorAt(1, cabin.upper.darker(125));
            painter.setBrush(light);
            painter.drawPolygon(wing);
        } else {
            // The wing's underside across the top of the side window, and its strut rising
            // from the cabin's floor to the wing.
            QPolygonF wing{ projection.fromView(side * 0.48, 0.2),
                            projection.fromView(side * edge, 0.2 + 0.08 * (edge - 0.48)),
                            projection.fromView(side * edge, top),
                            projection.fromView(side * 0.48, top) };
            painter.setBrush(cabin.belly.darker(115));
            painter.drawPolygon(wing);
            QPen strut(cabin.upper.darker(118), 0.035 * cabin.f, Qt::SolidLine, Qt::FlatCap);
            painter.setPen(strut);
            painter.drawLine(projection.fromView(side * 0.44, -0.5),
                             projection.fromView(side * 1.1, 0.24));
            painter.setPen(Qt::NoPen);
        }
        // The windscreen's side post, and the door frame's edge beside it.
        QPolygonF post;
        for (const double v : { -0.6, -0.25, top })
            post << projection.fromView(side * cockpit::postInner(v), v);
        for (const double v : { top, -0.25, -0.6 })
            post << projection.fromView(side * (cockpit::postInner(v) + cockpit::postWidth), v);
        painter.setBrush(frameColour);
        painter.drawPolygon(post);
    }
}

// The upper frame: the headliner under a high wing, the canopy's bow over a low one.
void paintUpperFrame(QPainter &painter, const CabinFrame &cabin)
{
    const Airframe airframe = cabin.scene.airframe;
    const double top = cabin.top;
    painter.setBrush(airframe == Airframe::HighWing ? QColor(148, 140, 126) : frameColour);
    painter.drawPolygon(between(
            cabin.projection, -cabin.edge, cabin.edge, [top](double) { return top; },
            [airframe](double u) { return cockpit::windscreenTop(u, airframe); }));
    painter.setBrush(frameColour);
    painter.drawPolygon(between(
            cabin.projection, -cabin.edge, cabin.edge,
            [airframe](double u) { return cockpit::windscreenTop(u, airframe) + 0.025; },
            [airframe](double u) { return cockpit::windscreenTop(u, airframe); }));
}

// The cowling ahead, lit from above, with a dark seam at its top so that it stands out
// against a pale sky.
void paintCowling(QPainter &painter, const CabinFrame &cabin)
{
    const CockpitProjection &projection = cabin.projection;
    QLinearGradient cowl(projection.fromView(0, -0.07), projection.fromView(0, -0.24));
    cowl.setColorAt(0, cabin.upper.lighter(104));
    cowl.setColorAt(1, cabin.upper.darker(135));
    painter.setBrush(cowl);
    painter.drawPolygon(between(
            projection, -0.3, 0.3, [](double u) { return cockpit::cowling(u); },
            [](double) { return -0.3; }));
    painter.setPen(QPen(cabin.upper.darker(170), std::max(1.0, 0.004 * cabin.f)));
    QPolygonF seam;
    for (int i = 0; i <= 48; ++i) {
        const double u = -0.29 + 0.58 * i / 48;
        seam << projection.fromView(u, cockpit::cowling(u));
    }
    painter.drawPolyline(seam);
    painter.setPen(Qt::NoPen);
}

// The glareshield and the top of the panel under it, with the instruments' bezels.
void paintGlareshield(QPainter &painter, const CabinFrame &cabin)
{
    const CockpitProjection &projection = cabin.projection;
    const double bottom = cabin.bottom;
    painter.setBrush(glareshieldColour);
    painter.drawPolygon(between(
            projection, -cabin.edge, cabin.edge, [](double u) { return cockpit::glareshield(u); },
            [bottom](double) { return bottom; }));
    painter.setBrush(panelColour);
    painter.drawPolygon(between(
            projection, -cabin.edge, cabin.edge,
            [](double u) { return cockpit::glareshield(u) - 0.07; },
            [bottom](double) { return bottom; }));
    painter.setBrush(bezelColour);
    for (const double u : { -0.36, -0.18, 0.0, 0.18, 0.36 }) {
        const QPointF centre = projection.fromView(u, cockpit::glareshield(u) - 0.17);
        painter.drawEllipse(centre, 0.075 * cabin.f, 0.075 * cabin.f);
    }
}

// The cabin over a transparent picture: what the eye sees of the aircraft from its seat.
QImage cabin(const Scene &scene, const CockpitProjection &projection, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double f = projection.focal();
    const double top = 1.2 * size.height() / f;
    const CabinFrame frame{ scene,
                            projection,
                            f,
                            std::max(2.0, 1.2 * size.width() / f),
                            top,
                            -top,
                            upperOf(scene.paint),
                            bellyOf(scene.paint) };
    paintSides(painter, frame);
    paintUpperFrame(painter, frame);
    paintCowling(painter, frame);
    paintGlareshield(painter, frame);
    return image;
}

// The sight reference the pitch is read against, as a pilot marks a point on the windscreen
// straight ahead: a small ring, dark with a light edge so that it shows on sky and ground
// alike, hollow so that the horizon is seen through it. It is drawn on the picture only: the
// parts stay those of the world behind it.
void paintSightMark(QPainter &painter, const CockpitProjection &projection)
{
    const QPointF centre = projection.reference();
    const double f = projection.focal();
    const double radius = std::max(3.0, 0.012 * f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), std::max(2.0, 0.007 * f)));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(20, 20, 24), std::max(1.0, 0.0035 * f)));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::NoPen);
}

} // namespace

Picture renderCockpit(const Scene &scene, QSize size, Shortcuts shortcuts)
{
    Picture picture{ QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_Grayscale8) };
    const CockpitProjection projection(scene, size);
    const WorldLook look(scene.world, shortcuts.noiseTable ? NoisePath::Table : NoisePath::Plain);
    const QImage frame = cabin(scene, projection, size);
    const Vec eye{};
    const double perPixel = projection.levelPerPixel();
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.image.scanLine(y));
        const auto *over = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        uchar *parts = picture.parts.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const Vec dir = projection.ray(px, py);
            // The share of the pixel on the sky's side of the horizon.
            const double skyShare = std::clamp(0.5 + dir.y / perPixel, 0.0, 1.0);
            parts[x] = uchar(skyShare >= 0.5 ? Part::Sky : Part::Ground);
            if (qAlpha(over[x]) == 255) {
                line[x] = over[x];
                parts[x] = uchar(Part::Fuselage);
                continue;
            }
            const Vec d = dir.normalized();
            Vec colour;
            if (skyShare >= 1)
                colour = look.sky(eye, d);
            else if (skyShare <= 0)
                colour = look.ground(eye, d, projection.focal());
            else
                colour = mix(look.horizonGround(),
                             look.sky(eye, Vec{ d.x, std::max(d.y, 0.0), d.z }.normalized()),
                             skyShare);
            line[x] = toRgb(colour);
        }
    }
    QPainter painter(&picture.image);
    painter.drawImage(0, 0, frame);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSightMark(painter, projection);
    return picture;
}

} // namespace pictures

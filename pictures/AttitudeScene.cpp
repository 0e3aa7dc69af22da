// SPDX-FileCopyrightText: 2026 Quorb developers
// SPDX-License-Identifier: MIT

#include "AttitudeScene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace attitude {

namespace {

// World and body axes: x to the right, y up, z forward (the nose's direction).
struct Vec
{
    double x = 0, y = 0, z = 0;
    Vec operator+(Vec o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec operator-(Vec o) const { return { x - o.x, y - o.y, z - o.z }; }
    Vec operator*(double s) const { return { x * s, y * s, z * s }; }
    double dot(Vec o) const { return x * o.x + y * o.y + z * o.z; }
    Vec cross(Vec o) const { return { y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x }; }
    Vec normalized() const { return *this * (1.0 / std::sqrt(dot(*this))); }
};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

struct Face
{
    std::vector<Vec> corners;
    QColor colour;
};

// The model in body axes, about 8 units long with a 10-unit wingspan.
constexpr double halfSpan = 5.0;
constexpr double noseZ = 3.6;
constexpr double tailZ = -4.4;

const QColor bodyColour(236, 236, 240);
const QColor trimColour(200, 36, 36);
const QColor glassColour(44, 66, 110);

// A convex solid lofted through cross-sections that share their corner count; each
// face's corners are ordered so that its normal points out of the solid.
void addLoft(std::vector<Face> &faces, const std::vector<std::vector<Vec>> &sections, QColor colour)
{
    Vec centre;
    int count = 0;
    for (const auto &section : sections)
        for (Vec v : section) {
            centre = centre + v;
            ++count;
        }
    centre = centre * (1.0 / count);

    const auto add = [&](std::vector<Vec> corners) {
        Vec mid;
        for (Vec v : corners)
            mid = mid + v;
        mid = mid * (1.0 / double(corners.size()));
        const Vec normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (normal.dot(mid - centre) < 0)
            std::reverse(corners.begin(), corners.end());
        faces.push_back({ std::move(corners), colour });
    };
    const size_t n = sections.front().size();
    for (size_t s = 0; s + 1 < sections.size(); ++s)
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            add({ sections[s][i], sections[s][j], sections[s + 1][j], sections[s + 1][i] });
        }
    add(sections.front());
    add(sections.back());
}

std::vector<Vec> rectangleSection(double z, double halfWidth, double bottom, double top)
{
    return { { -halfWidth, bottom, z },
             { halfWidth, bottom, z },
             { halfWidth, top, z },
             { -halfWidth, top, z } };
}

// A flat surface in the x-z plane at height y, given as its outline seen from above.
void addPlate(std::vector<Face> &faces, const std::vector<QPointF> &outlineXZ, double y,
              double thickness, QColor colour)
{
    std::vector<Vec> lower, upper;
    for (QPointF p : outlineXZ) {
        lower.push_back({ p.x(), y - thickness / 2, p.y() });
        upper.push_back({ p.x(), y + thickness / 2, p.y() });
    }
    addLoft(faces, { lower, upper }, colour);
}

std::vector<Face> aircraftModel()
{
    std::vector<Face> faces;
    // Fuselage, from the nose back to the tail.
    addLoft(faces,
            { rectangleSection(noseZ, 0.18, -0.15, 0.15), rectangleSection(2.6, 0.5, -0.5, 0.45),
              rectangleSection(0.0, 0.55, -0.55, 0.55), rectangleSection(tailZ, 0.18, -0.05, 0.3) },
            bodyColour);
    // Canopy on top, ahead of the wing's trailing edge.
    addLoft(faces,
            { rectangleSection(2.2, 0.35, 0.45, 0.5), rectangleSection(0.9, 0.42, 0.5, 1.05),
              rectangleSection(-0.4, 0.3, 0.5, 0.6) },
            glassColour);
    // Low wing, tapered towards the tips.
    addPlate(faces,
             { { -halfSpan, 0.5 },
               { -halfSpan, 1.5 },
               { 0, 1.9 },
               { halfSpan, 1.5 },
               { halfSpan, 0.5 },
               { 0, 0.1 } },
             -0.35, 0.16, bodyColour);
    // Tailplane and fin.
    addPlate(faces,
             { { -1.8, tailZ + 0.1 },
               { -1.8, tailZ + 0.8 },
               { 0, tailZ + 1.2 },
               { 1.8, tailZ + 0.8 },
               { 1.8, tailZ + 0.1 } },
             0.15, 0.1, bodyColour);
    addLoft(faces,
            { { { -0.06, 0.3, tailZ },
                { -0.06, 0.3, tailZ + 1.5 },
                { -0.06, 1.9, tailZ + 0.25 },
                { -0.06, 1.9, tailZ - 0.15 } },
              { { 0.06, 0.3, tailZ },
                { 0.06, 0.3, tailZ + 1.5 },
                { 0.06, 1.9, tailZ + 0.25 },
                { 0.06, 1.9, tailZ - 0.15 } } },
            trimColour);
    return faces;
}

// Turns body axes into world axes: bank about the fuselage, then pitch.
class Attitude
{
public:
    Attitude(Pitch pitch, Bank bank)
    {
        const double pitchSign = pitch == Pitch::NoseUp ? 1 : pitch == Pitch::NoseDown ? -1 : 0;
        const double bankSign = bank == Bank::Right ? 1 : bank == Bank::Left ? -1 : 0;
        m_pitch = radians(pitchDegrees * pitchSign);
        m_bank = radians(bankDegrees * bankSign);
    }

    Vec operator()(Vec v) const
    {
        // A positive bank lowers the right wing.
        const Vec banked{ v.x * std::cos(m_bank) + v.y * std::sin(m_bank),
                          -v.x * std::sin(m_bank) + v.y * std::cos(m_bank), v.z };
        // A positive pitch raises the nose.
        return { banked.x, banked.y * std::cos(m_pitch) + banked.z * std::sin(m_pitch),
                 -banked.y * std::sin(m_pitch) + banked.z * std::cos(m_pitch) };
    }

private:
    double m_pitch = 0;
    double m_bank = 0;
};

// A camera that never rolls, so the horizon always stands level on the picture.
class Camera
{
public:
    explicit Camera(QSize size) : m_centre(size.width() / 2.0, size.height() / 2.0)
    {
        const Vec target{ 0, 0, 0.3 };
        m_forward = (target - eye).normalized();
        m_right = Vec{ 0, 1, 0 }.cross(m_forward).normalized();
        m_up = m_forward.cross(m_right);
        // The wingspan takes about three quarters of the narrower side.
        m_focal = std::min(size.width(), size.height()) * 1.55;
    }

    QPointF project(Vec world) const
    {
        const Vec d = world - eye;
        const double depth = d.dot(m_forward);
        return { m_centre.x() + m_focal * d.dot(m_right) / depth,
                 m_centre.y() - m_focal * d.dot(m_up) / depth };
    }

    double horizonY() const
    {
        const Vec level = Vec{ m_forward.x, 0, m_forward.z }.normalized();
        return m_centre.y() - m_focal * level.dot(m_up) / level.dot(m_forward);
    }

    bool faces(const Face &face) const
    {
        const Vec normal =
                (face.corners[1] - face.corners[0]).cross(face.corners[2] - face.corners[0]);
        return normal.dot(eye - face.corners[0]) > 0;
    }

    double depthOf(const Face &face) const
    {
        double sum = 0;
        for (Vec v : face.corners)
            sum += (v - eye).dot(m_forward);
        return sum / double(face.corners.size());
    }

    static constexpr Vec eye{ 3.5, 1.1, -24.0 };

private:
    QPointF m_centre;
    Vec m_forward, m_right, m_up;
    double m_focal = 1;
};

const Vec lightDirection = Vec{ -0.45, 1.0, -0.6 }.normalized();

QColor shaded(QColor base, const Face &face)
{
    const Vec normal = (face.corners[1] - face.corners[0])
                               .cross(face.corners[2] - face.corners[0])
                               .normalized();
    const double light = 0.58 + 0.42 * std::max(0.0, normal.dot(lightDirection));
    return QColor::fromRgbF(float(base.redF() * light), float(base.greenF() * light),
                            float(base.blueF() * light));
}

void drawWorld(QPainter &painter, QSize size, double horizonY)
{
    QLinearGradient sky(0, 0, 0, horizonY);
    sky.setColorAt(0, QColor(52, 112, 200));
    sky.setColorAt(1, QColor(164, 200, 238));
    painter.fillRect(QRectF(0, 0, size.width(), horizonY), sky);
    QLinearGradient ground(0, horizonY, 0, size.height());
    ground.setColorAt(0, QColor(150, 128, 84));
    ground.setColorAt(1, QColor(84, 120, 58));
    painter.fillRect(QRectF(0, horizonY, size.width(), size.height() - horizonY), ground);
    painter.setPen(QPen(QColor(250, 250, 250), std::max(1.0, size.height() / 250.0)));
    painter.drawLine(QPointF(0, horizonY), QPointF(size.width(), horizonY));
}

} // namespace

View viewOf(Pitch pitch, Bank bank, QSize size)
{
    const Attitude attitude(pitch, bank);
    const Camera camera(size);
    return { camera.project(attitude({ 0, 0, noseZ })), camera.project(attitude({ 0, 0, tailZ })),
             camera.project(attitude({ -halfSpan, -0.35, 1.0 })),
             camera.project(attitude({ halfSpan, -0.35, 1.0 })), camera.horizonY() };
}

QImage draw(Pitch pitch, Bank bank, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Camera camera(size);
    drawWorld(painter, size, camera.horizonY());

    const Attitude attitude(pitch, bank);
    std::vector<Face> faces = aircraftModel();
    for (Face &face : faces)
        for (Vec &v : face.corners)
            v = attitude(v);
    std::erase_if(faces, [&](const Face &face) { return !camera.faces(face); });
    std::sort(faces.begin(), faces.end(),
              [&](const Face &a, const Face &b) { return camera.depthOf(a) > camera.depthOf(b); });

    const double outline = std::max(1.0, size.height() / 400.0);
    painter.setPen(QPen(QColor(40, 40, 48), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Face &face : faces) {
        QPolygonF polygon;
        for (Vec v : face.corners)
            polygon << camera.project(v);
        painter.setBrush(shaded(face.colour, face));
        painter.drawPolygon(polygon);
    }

    // Navigation lights: red on the left wingtip, green on the right.
    const View view = viewOf(pitch, bank, size);
    const double radius = std::max(2.0, size.height() / 90.0);
    painter.setPen(QPen(QColor(255, 255, 255), outline));
    painter.setBrush(QColor(230, 0, 0));
    painter.drawEllipse(view.leftWingtip, radius, radius);
    painter.setBrush(QColor(0, 200, 0));
    painter.drawEllipse(view.rightWingtip, radius, radius);
    return image;
}

QString codeOf(Pitch pitch, Bank bank)
{
    static const char *const pitches[] = { "NU", "NL", "ND" };
    static const char *const banks[] = { "TL", "WL", "TR" };
    return QString::fromLatin1(pitches[int(pitch)]) + QString::fromLatin1(banks[int(bank)]);
}

} // namespace attitude

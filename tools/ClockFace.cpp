#include "ClockFace.h"

#include "ClockFaceTable.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor barColour(133, 170, 211);
const QColor rimColour(30, 50, 90);
const QColor dialColour(250, 248, 240);
const QColor timeLeftColour(232, 112, 40);
const QColor tickColour(250, 248, 240);

// The centre sits on the quadrants' shared corner (the master cuts at 192 and
// 193), so the sector's straight edges through it never cross into a
// neighbouring quadrant.
constexpr double centreX = 192.0;
constexpr double centreY = 193.0;
constexpr double rimRadius = 170.0;
constexpr double dialRadius = 140.0;
// Below the 129 pixels from the centre to the nearest band, with room to
// spare, so no band ever changes.
constexpr double sectorRadius = 124.0;
constexpr double hubRadius = 16.0;

// Per-pixel coverage of the sector from a grid of samples. A painter's pie
// would flatten its arc differently for every start angle, moving edge pixels
// that must stay identical; these samples depend on the pixel alone, and none
// lies on a quadrant edge.
void paintTimeLeft(QImage& face, int frame) {
    constexpr int grid = 4;
    const double start = 360.0 * (clockface::lastFrame - frame) / clockface::lastFrame;  // degrees clockwise from 12
    const int lo = static_cast<int>(centreX - sectorRadius) - 1, hi = static_cast<int>(centreX + sectorRadius) + 1;
    const int top = static_cast<int>(centreY - sectorRadius) - 1, bottom = static_cast<int>(centreY + sectorRadius) + 1;
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = lo; x <= hi; ++x) {
            int inside = 0;
            for (int j = 0; j < grid; ++j) {
                for (int i = 0; i < grid; ++i) {
                    const double dx = x + (i + 0.5) / grid - centreX;
                    const double dy = y + (j + 0.5) / grid - centreY;
                    if (dx * dx + dy * dy > sectorRadius * sectorRadius) continue;
                    double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
                    if (angle < 0) angle += 360.0;
                    if (angle >= start) ++inside;
                }
            }
            if (inside == 0) continue;
            const double c = static_cast<double>(inside) / (grid * grid);
            const QColor under(line[x]);
            auto mix = [c](int a, int b) { return static_cast<int>(std::lround(a * (1.0 - c) + b * c)); };
            line[x] = qRgb(mix(under.red(), timeLeftColour.red()), mix(under.green(), timeLeftColour.green()),
                           mix(under.blue(), timeLeftColour.blue()));
        }
    }
}

void paintDisc(QPainter& p, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(centreX, centreY), radius, radius);
}

// Twelve ticks across the rim, the four at the quarters longer and wider.
void paintTicks(QPainter& p) {
    for (int hour = 0; hour < 12; ++hour) {
        const bool quarter = hour % 3 == 0;
        const double a = hour * std::numbers::pi / 6.0;
        const double dx = std::sin(a), dy = -std::cos(a);
        const double inner = quarter ? dialRadius + 2 : dialRadius + 8, outer = rimRadius - 8;
        p.setPen(QPen(tickColour, quarter ? 10.0 : 6.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(centreX + inner * dx, centreY + inner * dy),
                   QPointF(centreX + outer * dx, centreY + outer * dy));
    }
}

}  // namespace

QImage renderClockFace(int frame) {
    QImage face(clockface::masterSide, clockface::masterSide, QImage::Format_RGB32);
    face.fill(barColour);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        paintDisc(p, rimRadius, rimColour);
        paintDisc(p, dialRadius, dialColour);
    }
    paintTimeLeft(face, frame);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    paintTicks(p);
    paintDisc(p, hubRadius, rimColour);
    return face;
}

QImage clockTile(const QImage& face, int tile) {
    const clockface::TileRect r = clockface::tileRect(tile, clockface::masterSide);
    return face.copy(r.left, r.top, r.width(), r.height());
}

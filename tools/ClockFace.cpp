#include "ClockFace.h"

#include "ClockFaceTable.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor BarColour(133, 170, 211);
const QColor RimColour(30, 50, 90);
const QColor DialColour(250, 248, 240);
const QColor TimeLeftColour(232, 112, 40);
const QColor TickColour(250, 248, 240);

// The centre sits on the quadrants' shared corner (the master cuts at 192 and
// 193), so the sector's straight edges through it never cross into a
// neighbouring quadrant.
constexpr double CentreX = 192.0;
constexpr double CentreY = 193.0;
constexpr double RimRadius = 170.0;
constexpr double DialRadius = 140.0;
// Below the 129 pixels from the centre to the nearest band, with room to
// spare, so no band ever changes.
constexpr double SectorRadius = 124.0;
constexpr double HubRadius = 16.0;

// Per-pixel coverage of the sector from a grid of samples. A painter's pie
// would flatten its arc differently for every start angle, moving edge pixels
// that must stay identical; these samples depend on the pixel alone, and none
// lies on a quadrant edge.
void paintTimeLeft(QImage& face, int frame) {
    constexpr int Grid = 4;
    const double start = 360.0 * (clockface::LastFrame - frame) / clockface::LastFrame;  // degrees clockwise from 12
    const int lo = static_cast<int>(CentreX - SectorRadius) - 1, hi = static_cast<int>(CentreX + SectorRadius) + 1;
    const int top = static_cast<int>(CentreY - SectorRadius) - 1, bottom = static_cast<int>(CentreY + SectorRadius) + 1;
    for (int y = top; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = lo; x <= hi; ++x) {
            int inside = 0;
            for (int j = 0; j < Grid; ++j) {
                for (int i = 0; i < Grid; ++i) {
                    const double dx = x + (i + 0.5) / Grid - CentreX;
                    const double dy = y + (j + 0.5) / Grid - CentreY;
                    if (dx * dx + dy * dy > SectorRadius * SectorRadius) continue;
                    double angle = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
                    if (angle < 0) angle += 360.0;
                    if (angle >= start) ++inside;
                }
            }
            if (inside == 0) continue;
            const double c = static_cast<double>(inside) / (Grid * Grid);
            const QColor under(line[x]);
            auto mix = [c](int a, int b) { return static_cast<int>(std::lround(a * (1.0 - c) + b * c)); };
            line[x] = qRgb(mix(under.red(), TimeLeftColour.red()), mix(under.green(), TimeLeftColour.green()),
                           mix(under.blue(), TimeLeftColour.blue()));
        }
    }
}

void paintDisc(QPainter& p, double radius, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(CentreX, CentreY), radius, radius);
}

// Twelve ticks across the rim, the four at the quarters longer and wider.
void paintTicks(QPainter& p) {
    for (int hour = 0; hour < 12; ++hour) {
        const bool quarter = hour % 3 == 0;
        const double a = hour * std::numbers::pi / 6.0;
        const double dx = std::sin(a), dy = -std::cos(a);
        const double inner = quarter ? DialRadius + 2 : DialRadius + 8, outer = RimRadius - 8;
        p.setPen(QPen(TickColour, quarter ? 10.0 : 6.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(CentreX + inner * dx, CentreY + inner * dy),
                   QPointF(CentreX + outer * dx, CentreY + outer * dy));
    }
}

}  // namespace

QImage renderClockFace(int frame) {
    QImage face(clockface::MasterSide, clockface::MasterSide, QImage::Format_RGB32);
    face.fill(BarColour);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        paintDisc(p, RimRadius, RimColour);
        paintDisc(p, DialRadius, DialColour);
    }
    paintTimeLeft(face, frame);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    paintTicks(p);
    paintDisc(p, HubRadius, RimColour);
    return face;
}

QImage clockTile(const QImage& face, int tile) {
    const clockface::TileRect r = clockface::masterTileRect(tile);
    return face.copy(r.left, r.top, r.width(), r.height());
}

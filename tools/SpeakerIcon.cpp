#include "SpeakerIcon.h"

#include <QPainter>
#include <QPainterPath>

QImage renderSpeakerIcon() {
    const QColor bar(133, 170, 211);
    const QColor ink(25, 40, 72);
    QImage icon(SpeakerIconSide, SpeakerIconSide, QImage::Format_RGB32);
    icon.fill(bar);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);

    // The magnet box and the cone opening to the right.
    QPainterPath body;
    body.moveTo(8, 36);
    body.lineTo(24, 36);
    body.lineTo(44, 18);
    body.lineTo(44, 78);
    body.lineTo(24, 60);
    body.lineTo(8, 60);
    body.closeSubpath();
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(body);

    // Three waves, growing with the distance from the cone.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(40, 48);
    for (int k = 1; k <= 3; ++k) {
        const double r = 10.0 + 12.0 * k;
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return icon;
}

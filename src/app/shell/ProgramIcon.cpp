#include "shell/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

void PaintProgramIcon(QPainter& p, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // A slope in section with a borehole and a bent strain profile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF4, 0xF1, 0xE6));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.setBrush(QColor(0xA8, 0x7B, 0x4F));
    p.drawPolygon(QPolygonF({QPointF(2, 12), QPointF(30, 24), QPointF(30, 30), QPointF(2, 30)}));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
    p.drawLine(QPointF(13, 9), QPointF(13, 29));
    QPainterPath profile;
    profile.moveTo(13, 29);
    profile.cubicTo(13, 22, 21, 20, 22, 12);
    p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(profile);
    p.restore();
}

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintProgramIcon(p, size);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(ProgramPixmap(size));
    return icon;
}

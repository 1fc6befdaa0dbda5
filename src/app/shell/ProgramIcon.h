// The program icon, drawn rather than shipped so that every platform has it.
// The installed icon files are drawn by the same routine.
#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

// Draws the icon into the square (0, 0, size, size) of painter's device.
void PaintProgramIcon(QPainter& painter, qreal size);

QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

// The message of a read that left out data past the limits, as the entry
// windows show it after opening a file, for every window that reads one.
#pragma once

#include "common/ReadCut.h"

#include <QString>

class QWidget;

// Shows nothing when nothing was cut.
void ShowReadCut(QWidget* parent, const QString& path, const ReadCut& cut,
                 const DataLimits& limits);

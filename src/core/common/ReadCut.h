// What a read left out because the file held more than the limits allow. The
// readers stop at MaxFiles dates, MaxDepth depths and MaxWLdata records; the
// caller tells the user (a window's message, a warning line of the CLI) and
// must not save the cut data set over the file without asking.
#pragma once

#include "common/DataLimits.h"
#include "common/FileError.h"

#include <QString>

struct ReadCut {
    bool Dates = false;   // dates after MaxFiles were not read
    bool Depths = false;  // the readings of depths after MaxDepth were dropped
    bool Records = false; // records after MaxWLdata were not read

    bool Any() const { return Dates || Depths || Records; }
};

// The message naming each limit that cut the read and the setting of the
// settings file that raises it, e.g. "日付が最大回数 500 回を超えているため、
// 501 回目以降を読み込んでいません (STRSET.INI の MaxFiles で変えられます)".
// Empty when nothing was cut.
QString ReadCutMessage(const ReadCut& cut, const DataLimits& limits);

// The cut as a note of the file beside the faults of a drawing or a report:
// the path and ReadCutMessage; nothing when nothing was cut.
MaybeFileError ReadCutNote(const QString& path, const ReadCut& cut, const DataLimits& limits);

// Writing the open gauge data set: version 2 for .STE/.TLE paths, the text
// export for .TXT paths; then the stratum table when the user changed it.
#pragma once

#include "common/FileError.h"

#include <QString>

struct CommonState;

// The form follows the path's extension, not the job: "STE" writes "STR002"
// with StrCoefficent, "TLE" writes "TIL002" with TiltCoefficent, "TXT" the
// text export ("ICL" when JobKind is 1, else "DST"). Any other extension is
// refused. N and M are GaugeData's depth and date counts. The file is saved
// atomically; afterwards a stratum table the user changed in this run is
// saved to the .CLM file it belongs to (SaveStratumTableIfEdited), and no
// other file is written.
MaybeFileError WriteGaugeFile(CommonState& state, const QString& path);

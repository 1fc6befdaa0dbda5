// Writing a gauge data set: version 2 for .STE/.TLE paths, the text export
// for .TXT paths.
#pragma once

#include "common/FileError.h"
#include "common/Job.h"
#include "gauge/GaugeFileContent.h"

#include <QByteArray>
#include <QString>

// The form follows the path's extension, not the job: "STE" writes "STR002"
// with StrCoefficent, "TLE" writes "TIL002" with TiltCoefficent, "TXT" the
// text export ("ICL" for the inclinometer job, else "DST"). Any other
// extension is refused. N and M are the data set's depth and date counts. The
// file is saved atomically; no other file is written.
MaybeFileError WriteGauge(const QString& path, const GaugeFileView& content, Job job);
// The bytes WriteGauge would save under path, for a job that saves them
// together with other files (SaveBatch); refused as WriteGauge refuses.
MaybeFileError GaugeFileBytes(const QString& path, const GaugeFileView& content, Job job,
                              QByteArray& bytes);

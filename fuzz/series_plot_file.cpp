// Fuzzes the time-series plot file reader; a file read whole is written again.
#include "state/PlotSettingsFiles.h"
#include "series_fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzFile("plot.OGF", data, size);
    CommonState state;
    state.JobKind = size > 0 && data[0] & 1 ? Job::Sheet : Job::SeriesFigure;
    if (!ReadSeriesPlotFile(state, path)) WriteSeriesPlotFile(state, FuzzPath("out.OGF"));
    QFile::remove(path);
    QFile::remove(FuzzPath("out.OGF"));
    return 0;
}

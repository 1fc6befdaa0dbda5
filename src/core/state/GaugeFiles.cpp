#include "state/GaugeFiles.h"

#include "common/StoredPath.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/GaugeFileWriter.h"
#include "state/CommonState.h"
#include "state/GaugeParts.h"
#include "state/StratumSaving.h"

MaybeFileError ReadGaugeFile(CommonState& state, const QString& path, ReadCut* cut) {
    GaugeFileRead read = ReadGauge(path, state.Limits(), TakeGaugeFile(state));
    PutGaugeFile(state, std::move(read.Content));
    if (cut) *cut = read.Cut;
    if (read.Error) return read.Error;

    const QString& stratum = state.GaugePlot.StratumFile;
    if (!stratum.isEmpty() && stratum != u"0")
        return ReadStratumFile(state, ResolveStoredPath(path, stratum));
    return std::nullopt;
}

MaybeFileError ReadGaugeFile(CommonState& state, const QString& path) {
    return ReadGaugeFile(state, path, nullptr);
}

MaybeFileError WriteGaugeFile(CommonState& state, const QString& path) {
    if (MaybeFileError error = WriteGauge(path, GaugeFileOf(state), state.JobKind)) return error;
    // The stratum file named inside the gauge file never decides where the
    // table goes: only a table the user changed goes back to its own file.
    return SaveStratumTableIfEdited(state);
}

GaugeMergeResult MergeGaugeFile(CommonState& state, const QString& path) {
    return MergeGaugeFile(state.GaugeData, state.Limits(), path);
}

#include "state/GaugeFiles.h"

#include "common/StoredPath.h"
#include "gauge/GaugeFileReader.h"
#include "gauge/GaugeFileWriter.h"
#include "state/CommonState.h"
#include "state/GaugeParts.h"
#include "state/StratumSaving.h"

#include <QFileInfo>

MaybeFileError ReadGaugeFileAlone(CommonState& state, const QString& path, ReadCut* cut,
                                  ContentQuoting quoting) {
    GaugeFileRead read = ReadGauge(path, state.Limits(), TakeGaugeFile(state), quoting);
    PutGaugeFile(state, std::move(read.Content));
    if (cut) *cut = read.Cut;
    return read.Error;
}

MaybeFileError ReadGaugeFile(CommonState& state, const QString& path, ReadCut* cut) {
    if (MaybeFileError error = ReadGaugeFileAlone(state, path, cut)) return error;

    const QString& stored = state.GaugePlot.StratumFile;
    if (stored.isEmpty() || stored == u"0") return std::nullopt;
    const QString stratum = ResolveStoredPath(path, stored);
    // A gauge file naming itself names no stratum; its warning would read
    // as a fault of the gauge file (same path), which it is not.
    if (QFileInfo(stratum) == QFileInfo(path)) {
        state.Stratum.Clear();
        state.StratumOrigin = {};
        return std::nullopt;
    }
    return ReadNamedStratumFile(state, stratum);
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

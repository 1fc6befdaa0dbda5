#include "GaugeInput.h"
#include "WrongKindMessage.h"

#include "gauge/GaugeFileFormat.h"
#include "state/CommonState.h"
#include "state/GaugeFiles.h"
#include "state/NewGaugeData.h"

#include <QFileInfo>

namespace cli {

std::unique_ptr<CommonState> GaugeStateFor(const QString& path, const Limits& limits) {
    auto state = std::make_unique<CommonState>();
    ApplyLimits(*state, limits);
    const int instrument = GaugeInstrumentOfFile(path);
    state->JobKind = GaugeJob(instrument);
    state->DrawKind = instrument;
    state->GaugeExtension = instrument == 1 ? QStringLiteral("TLE") : QStringLiteral("STE");
    state->Styles.DirectionTexts[0] = state->Styles.DirectionTexts[std::size_t(2 + 2 * instrument)];
    state->Styles.DirectionTexts[1] = state->Styles.DirectionTexts[std::size_t(3 + 2 * instrument)];
    StartGaugeJob(*state);
    return state;
}

bool IsGaugeInput(const QString& path, const char* job) {
    static const QString gaugeFiles =
        QStringLiteral("パイプ歪計・孔内傾斜計のデータファイル (.STE/.TLE、"
                       "テキスト形式、旧形式) です");
    if (!QFileInfo(path).isFile()) return true; // the reader tells it is missing
    FileFamily family = FamilyByContent(path);
    if (family == FileFamily::Unknown) family = FamilyByExtension(path);
    if (family == FileFamily::Unknown || family == FileFamily::Gauge) return true;
    FileMessage(path, WrongKindMessage(family, job, gaugeFiles.chopped(2)));
    return false;
}

bool ReadGauge(CommonState& state, const QString& path, ReadCut& cut) {
    // None of these jobs draws the stratum, so the file the gauge file names
    // for it is never read: a damaged or foreign one cannot stop them.
    if (MaybeFileError error = ReadGaugeFileAlone(state, path, &cut)) {
        ReportFileError(*error);
        return false;
    }
    if (cut.Any()) Warning(path + QStringLiteral(": ") + ReadCutMessage(cut, state.Limits()));
    return true;
}

} // namespace cli

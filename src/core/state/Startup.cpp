#include "state/Startup.h"

#include "state/CommonState.h"
#include "state/MemoryLimits.h"
#include "state/Settings.h"

#include <array>
#include <cmath>

int NewPrinterHandlingFor(const std::optional<OsVersion>& os) {
    if (!os) return 1;
    return os->major >= 5 ? 1 : 0; // version major.minor at least 5.0
}

void SetBuiltInDefaults(CommonState& state) {
    state.MaxFiles = 500;
    state.MaxDepth = 200;
    state.MaxWLdata = 5000;
    state.StrCoefficent = 1.0f;
    state.TiltCoefficent = 0.02f;
    state.Scale = 200;
    const StyleTables tables = StyleTables::Defaults();
    state.Styles.DiagramCaptions = tables.DiagramCaptions;
    state.Styles.DirectionTexts = tables.DirectionTexts;
    state.Defaults = PlotDefaults{};
    const RowStyleTable rows = BuiltInRowStyles();
    state.RowStyles[WaterLevelRow] = rows[WaterLevelRow]; // the water-level line
    state.RowStyles[RainBarRow] = rows[RainBarRow]; // the rain bars
}

namespace {

// Fills the shared tables, keeping the captions and direction texts that the
// settings file may have replaced.
void FillStyleTables(CommonState& state) {
    StyleTables tables = StyleTables::Defaults();
    tables.DiagramCaptions = state.Styles.DiagramCaptions;
    tables.DirectionTexts = state.Styles.DirectionTexts;
    state.Styles = tables;

    for (std::size_t i = 0; i < GaugeRowColors.size(); ++i)
        state.RowStyles[i].ColorIndex = GaugeRowColors[i];
}

void ResetWorkingState(CommonState& state) {
    state.SeriesKind = 0;
    state.CurrentDirection = 0;
    state.RowsInUse = 14;
    state.DateColumnsShown = 6;
    state.CurrentDateIndex = 1;
    state.WaterLevelFile.clear();
    state.RainFileName.clear();
    state.SeriesPlotFileName.clear();
    state.CurrentGaugeFile.clear();
}

} // namespace

MaybeFileError RunStartup(CommonState& state, const StartupEnvironment& environment,
                          QString* limitsMessage) {
    // 1. System version.
    state.NewPrinterHandling = NewPrinterHandlingFor(environment.os);

    // 2. Program folder, always ending with a separator.
    state.ProgramFolder = environment.programFolder;
    if (!state.ProgramFolder.isEmpty() && !state.ProgramFolder.endsWith(QLatin1Char('/')) &&
        !state.ProgramFolder.endsWith(QLatin1Char('\\')))
        state.ProgramFolder += QLatin1Char('/');

    // 3. Printer defaults from the system's printer.
    if (environment.systemPrinter) state.Printer = *environment.systemPrinter;
    state.Printer.Copies = 1;
    state.ActivePrinter = state.Printer;

    // 4. and 5. Built-in defaults, then the settings file over them. Order
    // matters: the buffers below are sized from the limits that result.
    SetBuiltInDefaults(state);
    MaybeFileError settingsError = ReadSettings(state);
    const QString fitted = FitLimitsToMemory(state, environment.memoryBytes);
    if (limitsMessage) *limitsMessage = fitted;

    // 6. The remembered printer choice; the printer window's flag opens the
    // gate of ApplyPrinterChoice just for this call.
    if (state.NewPrinterHandling == 1 && environment.applyPrinterChoice) {
        state.PrinterWindowAnswered = 1;
        environment.applyPrinterChoice(state);
        state.PrinterWindowAnswered = 0;
    }

    // 7. Time-series buffers.
    SizeSeriesBuffers(state);

    // 8. For the logarithmic axes.
    state.LogTen = std::log(10.0);

    // 9. Shared tables and the colours of the gauge style rows.
    FillStyleTables(state);

    // 10. Working state.
    ResetWorkingState(state);
    return settingsError;
}

void ChooseJob(CommonState& state, int index) {
    state.JobKind = Job(index);
    state.DrawKind = index;
    auto& directions = state.Styles.DirectionTexts;
    switch (index) {
    case 0:
        state.GaugeExtension = QStringLiteral("STE");
        directions[0] = directions[2];
        directions[1] = directions[3];
        break;
    case 1:
        state.GaugeExtension = QStringLiteral("TLE");
        directions[0] = directions[4];
        directions[1] = directions[5];
        break;
    case 2:
        state.SeriesKind = 0;
        break;
    case 3:
    case 4:
        state.SeriesKind = 2;
        break;
    default:
        break;
    }
}

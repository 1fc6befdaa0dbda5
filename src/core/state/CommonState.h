// The program-wide state that every window reads and writes: current job,
// limits, open data sets, plot settings, printer choice, remembered paths.
// The application owns one instance; tests build their own.
#pragma once

#include "common/DataLimits.h"
#include "common/Job.h"
#include "common/PlotDefaults.h"
#include "common/StyleTables.h"
#include "gauge/EvaluationInput.h"
#include "gauge/GaugeSet.h"
#include "gauge/GaugePlotSettings.h"
#include "common/RowStyle.h"
#include "plotsettings/SeriesPlotSettings.h"
#include "plotsettings/StratumSource.h"
#include "plotsettings/StratumTable.h"
#include "common/PrinterChoice.h"
#include "printing/SheetLayout.h"
#include "reports/ReportState.h"
#include "series/SeriesSet.h"

#include <QString>
#include <cmath>

struct CommonState {
    // Current job (0 strain gauge, 1 inclinometer, 2 water level and rain,
    // 3 other series, 4 time-series figure, 6 sheet) and the kind being drawn.
    Job JobKind = Job::StrainGauge;
    int DrawKind = 0;

    QString ProgramFolder; // always ends with a separator
    int NewPrinterHandling = 1;

    int MaxFiles = 500;
    int MaxDepth = 200;
    int MaxWLdata = 5000;
    DataLimits Limits() const { return {MaxFiles, MaxDepth, MaxWLdata}; }
    // Every time-series buffer has indices 0 to MaxWLdata + SeriesBufferMargin.
    static constexpr int SeriesBufferMargin = 10;
    int SeriesBufferSize() const { return MaxWLdata + SeriesBufferMargin + 1; }

    float StrCoefficent = 1.0f;
    float TiltCoefficent = 0.02f;
    float Scale = 200; // depth scale denominator, kept in the settings file

    PlotDefaults Defaults;
    PrinterChoice Printer;
    // The printer all drawing and printing uses now, with its settings: the
    // system's printer at start-up, then what the printer window and
    // ApplyPrinterChoice make current. An empty name is the system default.
    PrinterChoice ActivePrinter;
    // 1 only while a choice made in the printer window (or the start-up's own
    // call) may be applied to the printer.
    int PrinterWindowAnswered = 0;
    StyleTables Styles = StyleTables::Defaults();

    QString GaugeExtension = QStringLiteral("STE"); // of the current gauge job
    int SeriesKind = 0; // 0 water level, 1 precipitation, 2 other series

    QString ErrorFileName;
    QString CurrentGaugeFile;
    QString WaterLevelFile;
    QString RainFileName;
    QString SeriesPlotFileName;

    // Working state of the entry windows, reset at start-up.
    int CurrentDirection = 0;
    int RowsInUse = 14;
    int DateColumnsShown = 6;
    int CurrentDateIndex = 1;

    double LogTen = std::log(10.0);

    // Drawing styles shared by the gauge figure, the time-series panel and the settings file.
    RowStyleTable RowStyles = BuiltInRowStyles();

    // --- gauge data (GaugeSet, GaugePlotSettings) ---
    // The open gauge data set and the settings of its figure. The direction
    // names of the open set are Styles.DirectionTexts[0..1].
    GaugeSet GaugeData;
    GaugePlotSettings GaugePlot;
    // The flag factor of the check values and the strain rate classes of the
    // evaluation, kept in the settings file.
    EvaluationSettings Evaluation;

    // --- time-series data (SeriesData, SeriesPlotSettings) ---
    // The open level and rain series and the buffers sized from MaxWLdata.
    SeriesData Series;
    // Per series kind (0 water level, 1 precipitation, 2 other series): value
    // name, unit, decimals and the number format that shows the values.
    std::array<QString, 3> SeriesValueName{QStringLiteral("水位"), QStringLiteral("降水量"),
                                           QStringLiteral("計測値")};
    std::array<QString, 3> SeriesUnit{QStringLiteral("ｍ"), QStringLiteral("mm"), QString()};
    std::array<int, 3> SeriesDecimals{3, 1, 2};
    std::array<QString, 3> SeriesFormat{QStringLiteral("0.000"), QStringLiteral("0.0"),
                                        QStringLiteral("0.00")};
    // The file of each series kind that the entry window opened or saved last
    // (empty for new data), and the file it hands to the print windows.
    std::array<QString, 3> CurrentSeriesFile;
    QString SeriesPrintFile;
    // Point names of the files of the time-series graph rows, filled by the readers.
    std::array<QString, 20> RowPointName;
    // The time-series figure; its file is SeriesPlotFileName.
    SeriesPlotSettings SeriesPlot;

    // --- stratum table and sheet layout ---
    // The stratum classification; its file is GaugePlot.StratumFile.
    StratumTable Stratum;
    // The file the table belongs to and whether the user changed it; the
    // table is written only there (see state/StratumSaving.h).
    StratumSource StratumOrigin;
    // The figures of the multi-figure sheet (STCVFILE.DAT keeps the last drawn).
    SheetLayout Sheet;

    // --- reports ---
    // The data sheet to show and what its opener handed over.
    ReportState Reports;
};

/*
 * Loads time-series plot files and sheet layouts into the common state, and draws a loaded sheet
 * on one page. Each loader sets the job kind in the state before reading its file. Each then
 * refuses a file that would draw nothing, returning a FileError on the file's path. DrawSheetPage
 * only fills in the surface and view that LoadedSheet::Draw takes, with OnPaper set for printed
 * output.
 */
#include "RenderSeriesAndSheet.h"

#include "state/CommonState.h"
#include "state/DrawSheet.h"
#include "state/PlotSettingsFiles.h"
#include "state/SheetLayoutFiles.h"
#include "plotsettings/SeriesPlotInput.h"

#include <algorithm>

namespace {

// The command line's words for the settings the settings window refuses
// (SeriesPlotInput::CheckDrawable decides which).
QString AxisFault(SeriesPlotInput::Field where) {
    using SeriesPlotInput::Field;
    // Each refusal field maps to one message. MmPerDay, and any value the switch does not list,
    // falls through to the time-axis scale message after it.
    switch (where) {
    case Field::YTop:
    case Field::YBottom:
        return QStringLiteral("対数軸の上端と下端は 0 より大きくしてください");
    case Field::YScale:
        return QStringLiteral("Y 軸の縮尺は 0 mm より大きくしてください");
    case Field::Tick0:
    case Field::Tick1:
    case Field::Tick2:
        return QStringLiteral("Y 軸の目盛り間隔は 1 以上にしてください");
    case Field::FrameEnd:
        return QStringLiteral("図の期間が空です");
    case Field::MmPerDay:
        break;
    }
    return QStringLiteral("時間軸の縮尺は 1 日 0 mm より大きくしてください");
}

} // namespace

MaybeFileError LoadSeriesFigureFile(CommonState& state, const QString& path) {
    // The job and draw kinds are set before reading, so a failed read returns its error with them
    // already changed.
    state.JobKind = Job::SeriesFigure;
    state.DrawKind = 4;
    if (MaybeFileError error = ReadSeriesPlotFile(state, path)) return error;
    // Rows 0 to 5 are switched off first, and the series panel row is switched on afterwards, so
    // it ends up on even if its index lies in that range.
    for (int r = 0; r <= 5; ++r)
        state.RowStyles[std::size_t(r)].Draw = 0;
    state.RowStyles[SeriesPanelRow].Draw = 1;

    // A plot with no row to draw is refused before the axes are checked. The refusal's field then
    // picks the message.
    if (!SeriesPlotInput::FirstRowToDraw(state.SeriesPlot))
        return FileError{path, QStringLiteral("描く時系列データファイルがありません")};
    if (const auto refusal = SeriesPlotInput::CheckDrawable(state.SeriesPlot))
        return FileError{path, AxisFault(refusal->Where)};
    return std::nullopt;
}

MaybeFileError LoadSheetFile(CommonState& state, const QString& path) {
    state.JobKind = Job::Sheet;
    if (MaybeFileError error = ReadLayoutFile(state, path)) return error;
    const auto& places = state.Sheet.Slots;
    // The file is refused only when every slot has an empty figure file, which includes a layout
    // with no slots at all.
    if (std::none_of(places.begin(), places.end(),
                     [](const SheetSlot& s) { return !s.FigureFile.isEmpty(); }))
        return FileError{path, QStringLiteral("用紙に図が置かれていません")};
    return std::nullopt;
}

std::vector<FileError> DrawSheetPage(const LoadedSheet& sheet, Canvas& canvas, double pageHeightMm,
                                     double zoomPercent, QPointF shiftMm) {
    DrawingSurface surface;
    surface.Target = &canvas;
    SheetView view;
    view.ZoomPercent = zoomPercent;
    view.PageHeightMm = pageHeightMm;
    // OnPaper draws the places as printed rather than as on the picture.
    view.OnPaper = true;
    view.ShiftMm = shiftMm;
    return sheet.Draw(surface, view);
}

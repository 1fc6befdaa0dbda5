#include "RenderSeriesAndSheet.h"

#include "state/CommonState.h"
#include "drawing/DrawSheet.h"
#include "state/PlotSettingsFiles.h"
#include "printing/LayoutFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// What the settings window would refuse before drawing: the graph divides by
// the scale and the tick steps and takes logarithms of the axis ends.
QString AxisFault(const SeriesPlotSettings& plot) {
    if (!(plot.YMmPerUnit > 0)) return QStringLiteral("Y 軸の縮尺は 0 mm より大きくしてください");
    for (float tick : plot.YTicks)
        if (!(tick >= 1)) return QStringLiteral("Y 軸の目盛り間隔は 1 以上にしてください");
    if (plot.LogAxis != 0 && !(plot.YTop > 0 && plot.YBottom > 0))
        return QStringLiteral("対数軸の上端と下端は 0 より大きくしてください");
    if (!(plot.MmPerDay > 0))
        return QStringLiteral("時間軸の縮尺は 1 日 0 mm より大きくしてください");
    if (!(plot.FrameEnd > plot.FrameStart)) return QStringLiteral("図の期間が空です");
    return {};
}

} // namespace

MaybeFileError LoadSeriesFigureFile(CommonState& state, const QString& path) {
    state.JobKind = Job::SeriesFigure;
    state.DrawKind = 4;
    if (MaybeFileError error = ReadSeriesPlotFile(state, path)) return error;
    for (int r = 0; r <= 5; ++r)
        state.RowStyles[std::size_t(r)].Draw = 0;
    state.RowStyles[SeriesPanelRow].Draw = 1;

    const auto& plot = state.SeriesPlot;
    const bool anyFile =
        std::any_of(plot.SeriesRow.begin(), plot.SeriesRow.end(), [](const auto& row) {
            return row.Draw == 1 && !row.DataFile.isEmpty() && QFileInfo(row.DataFile).isFile();
        });
    if (!anyFile) return FileError{path, QStringLiteral("描く時系列データファイルがありません")};
    if (const QString fault = AxisFault(plot); !fault.isEmpty()) return FileError{path, fault};
    return std::nullopt;
}

MaybeFileError LoadSheetFile(CommonState& state, const QString& path) {
    state.JobKind = Job::Sheet;
    if (MaybeFileError error = ReadLayoutFile(state.Sheet, path)) return error;
    const auto& places = state.Sheet.Slots;
    if (std::none_of(places.begin(), places.end(),
                     [](const SheetSlot& s) { return !s.FigureFile.isEmpty(); }))
        return FileError{path, QStringLiteral("用紙に図が置かれていません")};
    return std::nullopt;
}

std::vector<FileError> DrawSheetPage(const CommonState& state, Canvas& canvas, double pageHeightMm,
                                     double zoomPercent, QPointF shiftMm) {
    DrawingSurface surface;
    surface.Target = &canvas;
    SheetView view;
    view.ZoomPercent = zoomPercent;
    view.PageHeightMm = pageHeightMm;
    view.OnPaper = true;
    view.ShiftMm = shiftMm;
    return DrawSheet(state, surface, view);
}

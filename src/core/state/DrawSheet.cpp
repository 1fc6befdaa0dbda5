#include "state/DrawSheet.h"

#include "common/FileKinds.h"
#include "gauge/GaugeFileReader.h"
#include "common/StoredPath.h"
#include "drawing/DrawFigure.h"
#include "drawing/PagePlacement.h"
#include "drawing/SeriesLines.h"
#include "gauge/GaugeFileFormat.h"
#include "state/CommonState.h"
#include "state/DrawFigure.h"
#include "state/FigureInputOfState.h"
#include "state/FigureLoading.h"
#include "state/GaugeCalc.h"
#include "state/GaugeFiles.h"
#include "state/PlotSettingsFiles.h"

#include <QFileInfo>
#include <cmath>

SheetPlaceLoad LoadSheetPlace(CommonState& state, const SheetSlot& slot,
                              std::vector<FileError>& errors) {
    state.JobKind = Job::Sheet;
    state.DrawKind = 6;
    for (auto& row : state.RowStyles)
        row.Draw = 0;
    if (slot.FigureFile.isEmpty()) return SheetPlaceLoad::Skipped;

    const QString ext = FileExtension(slot.FigureFile);
    if (ext == QStringLiteral("OGF")) {
        // On the sheet a plot file is a time-series figure. One that cannot
        // be read leaves the place empty: drawing it would show the rain
        // panel and names an earlier place left in memory.
        state.RowStyles[SeriesPanelRow].Draw = 1;
        if (auto error = ReadNamedSeriesPlotFile(state, slot.FigureFile)) {
            errors.push_back(*error);
            state.RowStyles[SeriesPanelRow].Draw = 0;
            return SheetPlaceLoad::Unreadable;
        }
        return SheetPlaceLoad::Loaded;
    }
    if (ext != QStringLiteral("STE") && ext != QStringLiteral("TLE"))
        return SheetPlaceLoad::Skipped;

    const bool strain = ext == QStringLiteral("STE");
    state.DrawKind = strain ? 0 : 1;
    state.GaugeExtension = ext;
    state.CurrentGaugeFile = slot.FigureFile;
    // The sheet names the file: only a gauge file by its tag is read, and
    // quietly; its stratum file is read when the figure draws it.
    if (QFileInfo(slot.FigureFile).isFile() && !IsTaggedGaugeFile(slot.FigureFile)) {
        errors.push_back(FileError{slot.FigureFile, NotOfKindText(FamilyName(FileFamily::Gauge))});
        return SheetPlaceLoad::Unreadable;
    }
    ReadCut cut;
    if (auto error = ReadGaugeFileAlone(state, slot.FigureFile, &cut, ContentQuoting::Quiet)) {
        // A part of a data set, or the one of an earlier place, is not this figure.
        errors.push_back(*error);
        return SheetPlaceLoad::Unreadable;
    }
    if (auto note = ReadCutNote(slot.FigureFile, cut, state.Limits())) errors.push_back(*note);
    CountDates(state);
    // Files the gauge file names may be given relative to its folder.
    auto& named = state.GaugePlot;
    for (QString* file :
         {&state.WaterLevelFile, &named.RainFile, &named.StratumFile, &named.SeriesSettingsFile})
        if (!file->isEmpty() && *file != QStringLiteral("0"))
            *file = ResolveStoredPath(slot.FigureFile, *file);
    auto& directions = state.Styles.DirectionTexts;
    directions[0] = directions[strain ? 2 : 4];
    directions[1] = directions[strain ? 3 : 5];
    const auto& plot = state.GaugePlot;
    const bool plotFileNamed =
        !plot.SeriesSettingsFile.isEmpty() && plot.SeriesSettingsFile != QStringLiteral("0");
    // Without a plot file of its own the series panel would show the settings
    // an earlier place left in memory.
    if (!plotFileNamed) state.RowStyles[SeriesPanelRow].Draw = 0;
    if (plotFileNamed && state.RowStyles[SeriesPanelRow].Draw == 1) {
        if (auto error = ReadNamedSeriesPlotFile(state, plot.SeriesSettingsFile)) {
            errors.push_back(*error);
            state.RowStyles[SeriesPanelRow].Draw = 0;
        }
    }
    return SheetPlaceLoad::Loaded;
}

namespace {

// The thin note an empty place shows on the picture in place of its figure.
void NoteUnreadablePlace(const DrawingSurface& surface, const QString& file) {
    // A note for the user looking at the picture: readable at any zoom.
    FontSpec font;
    font.SizePt = 9;
    const QString text = QStringLiteral("図を読めません: ") + QFileInfo(file).fileName();
    constexpr int Grey = 8;
    surface.Target->DrawText(surface.ToTarget(0, 0) -
                                 QPointF(0, surface.Target->MeasureText(text, font).height()),
                             text, font, Grey);
}

} // namespace

struct LoadedSheet::Place {
    double LeftMm = 0, BottomMm = 0;
    QString FigureFile;
    SheetPlaceLoad Load = SheetPlaceLoad::Skipped;
    std::vector<FileError> Errors;      // of reading the place's files, in the order met
    std::unique_ptr<CommonState> State; // the state the figure was loaded into
    FigureData Data;
};

LoadedSheet::LoadedSheet(const CommonState& state) {
    // Every place replaces the open data set and settings; it does so on a copy.
    CommonState work = state;
    for (const SheetSlot& slot : state.Sheet.Slots) {
        auto place = std::make_unique<Place>();
        place->LeftMm = slot.LeftMm;
        place->BottomMm = slot.BottomMm;
        place->FigureFile = slot.FigureFile;
        place->Load = LoadSheetPlace(work, slot, place->Errors);
        if (place->Load == SheetPlaceLoad::Skipped) continue;
        if (place->Load == SheetPlaceLoad::Loaded) {
            work.LogTen = std::log(10.0);
            // What DrawFigure does before it draws, once.
            place->Data = LoadFigureData(work);
            auto& plot = work.GaugePlot;
            if (work.DrawKind == 0 || work.DrawKind == 1) CountDates(work);
            const bool endIsLatest = plot.EndIsLatest == 1;
            if (endIsLatest) plot.DateNo[2] = work.GaugeData.DateCount;
            if (DrawsGaugeBlock(FigureInputOf(work))) CalcGauge(work);
            place->State = std::make_unique<CommonState>(work);
            if (endIsLatest) plot.DateNo[2] = 0;
        }
        places_.push_back(std::move(place));
    }
}

LoadedSheet::~LoadedSheet() = default;

std::vector<FileError> LoadedSheet::Draw(DrawingSurface& surface, const SheetView& view) const {
    std::vector<FileError> errors;
    if (!surface.Target || !(view.ZoomPercent >= 1)) return errors;
    const double factor = view.ZoomPercent / 100;
    for (const auto& place : places_) {
        errors.insert(errors.end(), place->Errors.begin(), place->Errors.end());
        const DrawingSurface placed = PlaceOnPage(view.PageHeightMm, place->LeftMm, place->BottomMm,
                                                  view.ZoomPercent, view.PreviewFit, view.ShiftMm);
        surface.Zoom = placed.Zoom;
        surface.OriginTop = placed.OriginTop;
        // On paper the figures come out 4 mm further left than on the picture.
        surface.OriginLeft = view.OnPaper ? placed.OriginLeft - 4 * factor : placed.OriginLeft;
        if (place->Load == SheetPlaceLoad::Unreadable) {
            if (!view.OnPaper) NoteUnreadablePlace(surface, place->FigureFile);
            continue;
        }
        FigureLayout layout;
        DrawLoadedFigure(FigureInputOf(*place->State), place->Data, surface, layout);
        errors.insert(errors.end(), place->Data.Errors.begin(), place->Data.Errors.end());
    }
    return errors;
}

std::vector<FileError> DrawSheet(const CommonState& state, DrawingSurface& surface,
                                 const SheetView& view) {
    if (!surface.Target || !(view.ZoomPercent >= 1)) return {};
    return LoadedSheet(state).Draw(surface, view);
}

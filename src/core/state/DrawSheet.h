// The multi-figure sheet: up to eight figure files (.OGF, .STE, .TLE) loaded in
// turn and drawn side by side on one picture or printer page.
#pragma once

#include "common/FileError.h"
#include "drawing/DrawingSurface.h"

#include <memory>
#include <vector>

struct CommonState;
struct SheetSlot;

struct SheetView {
    double ZoomPercent = 100; // the sheet window's zoom box
    double PreviewFit = 1;    // target mm per page mm on a picture; 1 on paper
    double PageHeightMm = 297;
    bool OnPaper = false; // the printer page: figures sit 4 mm further left
    QPointF ShiftMm;      // the whole sheet moved right and up, page mm (fitted to the paper)
};

enum class SheetPlaceLoad {
    Skipped,    // empty, or a file of another kind: nothing read, nothing drawn
    Loaded,     // the figure is ready to draw
    Unreadable, // the figure file could not be read: the place stays empty
};

// Loads the figure of one place into the state as the sheet does: DrawKind 6 and
// every draw switch off, then the plot file (.OGF) or the gauge file with its
// plot settings, direction texts and attached plot file (.STE, .TLE). The
// reading faults are added to errors.
SheetPlaceLoad LoadSheetPlace(CommonState& state, const SheetSlot& slot,
                              std::vector<FileError>& errors);

// The figures of a sheet read once and drawn as often as wanted: fitting a
// sheet to its paper measures it several times, and reading and calculating
// eight figure files for each time would cost more than the drawing. The
// places are loaded in turn into a copy of the state, as DrawSheet does, and
// each loaded figure is kept with a copy of the state it was loaded into.
class LoadedSheet {
public:
    explicit LoadedSheet(const CommonState& state);
    ~LoadedSheet();
    LoadedSheet(const LoadedSheet&) = delete;
    LoadedSheet& operator=(const LoadedSheet&) = delete;

    // As DrawSheet, from the figures read when the sheet was loaded.
    std::vector<FileError> Draw(DrawingSurface& surface, const SheetView& view) const;

private:
    struct Place;
    std::vector<std::unique_ptr<Place>> places_;
};

// Draws every filled place of state.Sheet on the surface's target with its
// origin from the place's position. The places are loaded into a copy of the
// state, so the data the user has open stays as it was. A place whose file
// cannot be read stays empty; the picture notes its file's name there. Returns
// the reading faults met, in place order.
std::vector<FileError> DrawSheet(const CommonState& state, DrawingSurface& surface,
                                 const SheetView& view);

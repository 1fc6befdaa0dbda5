#include "state/DrawFigure.h"

#include "drawing/DrawFigure.h"
#include "state/CommonState.h"
#include "state/FigureLoading.h"

std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface,
                                  FigureLayout& layout) {
    if (!surface.Target) return {};
    FigureData data = LoadFigureData(state);
    DrawLoadedFigure(state, data, surface, layout);
    return std::move(data.Errors);
}

std::vector<FileError> DrawFigure(CommonState& state, DrawingSurface& surface) {
    FigureLayout layout;
    return DrawFigure(state, surface, layout);
}

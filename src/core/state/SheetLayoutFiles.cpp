/*
 * Moves layouts read by the printing layer into state.Sheet and returns the read's error
 * unchanged.
 */
#include "state/SheetLayoutFiles.h"

#include "printing/LayoutFile.h"
#include "state/CommonState.h"

MaybeFileError ReadLayoutFile(CommonState& state, const QString& path) {
    // Passing the current layout in lets places not read keep their values.
    SheetLayoutRead read = ReadLayout(path, std::move(state.Sheet));
    state.Sheet = std::move(read.layout);
    return read.error;
}

MaybeFileError ReadSheetMemory(CommonState& state) {
    SheetLayoutRead read = OpenSheetMemory(state.ProgramFolder);
    state.Sheet = std::move(read.layout);
    return read.error;
}

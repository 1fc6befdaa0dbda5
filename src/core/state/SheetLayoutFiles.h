// Reading the multi-figure layout on the common state: the printing room reads
// layouts as values; these store them into state.Sheet.
#pragma once

#include "common/FileError.h"

#include <QString>

struct CommonState;

// Reads the layout file into state.Sheet (ReadLayout); on an error the places
// read so far keep their new values and the rest stay as they were.
MaybeFileError ReadLayoutFile(CommonState& state, const QString& path);

// The layout window's opening: state.Sheet becomes the layout last drawn
// (STCVFILE.DAT in the program folder) or an empty one; a malformed file is
// returned so that the window can report it.
MaybeFileError ReadSheetMemory(CommonState& state);

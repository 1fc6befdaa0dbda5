// The multi-figure layout file (.ITG) and STCVFILE.DAT, which keeps the layout
// last drawn: eight lines "left, bottom, "figure file"", one per place.
#pragma once

#include "common/FileError.h"

#include <QString>

#include "printing/SheetLayout.h"

inline constexpr char SheetMemoryFileName[] = "STCVFILE.DAT";

// A layout as read, with the fault that stopped the reading.
struct SheetLayoutRead {
    SheetLayout layout;
    MaybeFileError error;
};

// Reads the eight places in order over the start layout; on an error the
// places read so far keep their new values and the rest stay as they were.
// Relative figure file names are taken relative to the folder of the layout
// file and remembered as relative, so that writing the layout keeps them so.
SheetLayoutRead ReadLayout(const QString& path, SheetLayout start = {});
// Writes the eight places atomically. Figure files are named as their Form
// says, relative to the folder of path where they are to be relative.
MaybeFileError WriteLayoutFile(const SheetLayout& layout, const QString& path);
// The name WriteLayoutFile stores for the place's figure file in layoutFile.
QString StoredNameOf(const SheetSlot& slot, const QString& layoutFile);

// The layout window's opening: STCVFILE.DAT from the program folder when it
// exists, else an empty layout. A malformed file gives an empty layout and its
// error, so that the window can report it.
SheetLayoutRead OpenSheetMemory(const QString& programFolder);
// Draw keeps the layout in STCVFILE.DAT.
MaybeFileError SaveSheetMemory(const SheetLayout& layout, const QString& programFolder);

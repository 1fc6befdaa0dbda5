// Up to eight finished figures placed on one sheet: per place the figure file
// and its origin in mm from the left and above the sheet's base line.
#pragma once

#include <QString>
#include <array>

// How a place's figure file is written into a layout file, so that a project
// folder can be moved or shared: a name that was relative in the file it was
// read from stays relative, one chosen with the browse button becomes relative
// when it lies under the layout file's folder, any other stays as it is.
enum class SlotPathForm { AsIs, Relative, RelativeUnder };

struct SheetSlot {
    float LeftMm = 0;   // figure origin from the left edge of the sheet
    float BottomMm = 0; // figure origin above the base line 5 mm over the bottom edge
    QString FigureFile; // .OGF, .STE or .TLE, usable as it is; empty = place not used
    SlotPathForm Form = SlotPathForm::AsIs;
};

struct SheetLayout {
    static constexpr int Places = 8;
    std::array<SheetSlot, Places> Slots;
};

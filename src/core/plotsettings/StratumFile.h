// Reading and writing the stratum classification: .CLM files (twenty lines of
// depth and quoted name) and, read only, the rock-column lines of .GAN files.
#pragma once

#include "common/FileError.h"
#include "plotsettings/StratumTable.h"

#include <QString>

// True for "" and "0", the two ways of naming no stratum file.
bool IsNoStratumFile(const QString& path);

// A stratum table as read, with the fault that stopped the reading.
struct StratumFileRead {
    StratumTable table;
    MaybeFileError error;
};

// A missing file gives the start table back and is no error; so does a file
// that cannot be read, with its error. Otherwise the table is emptied and
// filled from slot 0 up to the overflow slot; an extension beginning with
// "GAN" reads the rock-column form. On an error the slots filled before it
// keep their values.
StratumFileRead ReadStratum(const QString& path, StratumTable start = {});

// The stratum file another file names (a gauge file's stratum slot): read
// only when it begins as a stratum file does (a depth and a quoted name; a
// rock-column file: a layer line), and its faults quote none of its text.
// A file of another kind, or one that cannot be read whole, gives an empty
// table and the warning; a missing file gives the start table back.
StratumFileRead ReadNamedStratum(const QString& path, StratumTable start = {});

// Writes slots 0 to 19, one line each, atomically; nothing for "" or "0".
MaybeFileError WriteStratumFile(const QString& path, const StratumTable& table);

// How large each kind of input file may be before it is read. A file larger
// than any its form can hold at the largest limits is damaged or hostile;
// refusing it before reading keeps every job within its time and memory.
#pragma once

#include "common/FileError.h"

#include <QString>
#include <QtGlobal>

enum class InputKind {
    GaugeData,  // .STE, .TLE, the text export and the old layouts
    SeriesData, // .WLE, .RDF, .TDE and their other forms
    SeriesPlot, // .OGF
    Layout,     // .ITG, STCVFILE.DAT
    Stratum,    // .CLM, .GAN
    Settings,   // STRSET.INI
};

// The bound of a kind in bytes (see InputBounds.cpp for how each is found).
qint64 MaxInputBytes(InputKind kind);

// Refuses, with a message naming the sizes, a regular file larger than the
// bound of its kind; anything else (a missing file, a folder) is left to the
// reader to tell.
MaybeFileError CheckInputSize(const QString& path, InputKind kind);

// Reads and decodes a CP932 file as ReadCp932File does, after CheckInputSize;
// an old end-of-file mark at its end is dropped (DropEndOfFileMark).
MaybeFileError ReadBoundedCp932File(const QString& path, InputKind kind, QString& text);

// The first item of a file (the tag of its form) from its first 256 bytes,
// without reading the rest; empty when there is none.
QString FirstItemOfFile(const QString& path);

// Reading and saving the stratum table of the common state. Windows call these
// instead of ReadStratum / WriteStratumFile so that the table is written
// only when the user changed it, only as a .CLM file, and only to the file it
// was read from or the file the user chose in a dialog.
#pragma once

#include "common/FileError.h"

#include <QString>

struct CommonState;

// Reads the stratum file at path (already resolved against the file that names
// it) into state.Stratum. A missing file changes nothing and is no error. After
// a successful read the table belongs to that file and counts as unchanged;
// after a failed read it belongs to no file, so it is never written there.
MaybeFileError ReadStratumFile(CommonState& state, const QString& path);

// The same for the stratum file another file names (ReadNamedStratum): one
// of another kind or that cannot be read whole leaves an empty table, which
// belongs to no file, and the warning.
MaybeFileError ReadNamedStratumFile(CommonState& state, const QString& path);

// The user changed the table in a window (editor rows, plot settings).
void NoteStratumTableEdited(CommonState& state);

// The user chose this stratum file in an open or save dialog: the table now
// belongs to it and GaugePlot.StratumFile names it. Nothing is read or written.
void NoteStratumFileChosen(CommonState& state, const QString& path);

// True when the path names a stratum classification file (.CLM, any case),
// the only form the program writes; .GAN files of the other program are read only.
bool IsWritableStratumPath(const QString& path);

// The editor's Save: writes the table to the file it belongs to. Refused with a
// message when it belongs to no file or to a rock-column file (.GAN).
MaybeFileError SaveStratumTable(CommonState& state);

// The editor's Save As: the user chose path in a dialog.
MaybeFileError SaveStratumTableAs(CommonState& state, const QString& path);

// What saving a gauge file does with the stratum table: writes it only when
// the user changed it in this run and it belongs to a .CLM file; otherwise
// writes nothing (a .GAN stays as it was; its edits wait for Save As).
MaybeFileError SaveStratumTableIfEdited(CommonState& state);

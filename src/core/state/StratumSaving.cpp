/*
 * Keeps the shared stratum table tied to the file it came from and to whether it was edited. Both
 * reads go through ReadInto, which records the absolute path on success and clears it on error.
 * Edits set Edited, and only a successful .CLM write clears it again.
 */
#include "state/StratumSaving.h"

#include "state/CommonState.h"
#include "plotsettings/StratumFile.h"

#include <QFileInfo>

namespace {

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

namespace {

MaybeFileError ReadInto(CommonState& state, const QString& path, bool named) {
    // A NoStratumFile path, or one that is not an existing regular file, returns early and leaves
    // both table and origin untouched.
    if (IsNoStratumFile(path) || !QFileInfo(path).isFile()) return std::nullopt;
    StratumFileRead read = named ? ReadNamedStratum(path, std::move(state.Stratum))
                                 : ReadStratum(path, std::move(state.Stratum));
    state.Stratum = std::move(read.table);
    // Edited is cleared even after a failed read, since the table now holds what was read.
    state.StratumOrigin.File = read.error ? QString() : Absolute(path);
    state.StratumOrigin.Edited = false;
    return read.error;
}

} // namespace

MaybeFileError ReadStratumFile(CommonState& state, const QString& path) {
    return ReadInto(state, path, false);
}

MaybeFileError ReadNamedStratumFile(CommonState& state, const QString& path) {
    return ReadInto(state, path, true);
}

void NoteStratumTableEdited(CommonState& state) {
    state.StratumOrigin.Edited = true;
}

void NoteStratumFileChosen(CommonState& state, const QString& path) {
    state.StratumOrigin.File = Absolute(path);
    state.GaugePlot.StratumFile = path;
}

bool IsWritableStratumPath(const QString& path) {
    return QFileInfo(path).suffix().compare(u"CLM", Qt::CaseInsensitive) == 0;
}

MaybeFileError SaveStratumTable(CommonState& state) {
    const QString& file = state.StratumOrigin.File;
    if (file.isEmpty())
        return FileError{QString(), QStringLiteral("保存先の地層区分ファイルが選ばれていません")};
    if (!IsWritableStratumPath(file))
        return FileError{file, QStringLiteral("地層区分は .CLM ファイルにだけ保存できます")};
    if (MaybeFileError error = WriteStratumFile(file, state.Stratum)) return error;
    // Reached only after the write succeeds, so a failed save leaves Edited set for
    // SaveStratumTableIfEdited.
    state.StratumOrigin.Edited = false;
    return std::nullopt;
}

MaybeFileError SaveStratumTableAs(CommonState& state, const QString& path) {
    if (!IsWritableStratumPath(path))
        return FileError{path, QStringLiteral("地層区分は .CLM ファイルにだけ保存できます")};
    // The chosen path stays recorded even when the write below fails.
    NoteStratumFileChosen(state, path);
    return SaveStratumTable(state);
}

MaybeFileError SaveStratumTableIfEdited(CommonState& state) {
    if (!state.StratumOrigin.Edited || !IsWritableStratumPath(state.StratumOrigin.File))
        return std::nullopt;
    return SaveStratumTable(state);
}

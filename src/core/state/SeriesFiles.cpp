/*
 * Ties the state's series buffers to the readers and writers of each series kind. Every reader
 * goes through ReadIntoState, which picks the set by kind and hands it to the reader with the
 * other-series value texts as the starting read. It then copies back the set, the row's point
 * name, the other-series texts and the cut. ReadNamedSeriesFile first refuses a present file
 * without its kind's tag and empties the set. Every writer goes through WriteSeriesFileOfKind.
 */
#include "state/SeriesFiles.h"

#include "series/SeriesFileKind.h"
#include "state/CommonState.h"

#include <QFileInfo>

#include <utility>

// The state's buffer margin and the readers' slot margin must be equal, or the build stops here.
static_assert(CommonState::SeriesBufferMargin == SeriesSlotMargin,
              "the state's series buffers and the readers keep the same spare slots");

namespace {

SeriesSet& SetOfKind(CommonState& state, int kind) {
    // Only rain has its own set: water level and other series share LevelSet, so reading one kind
    // replaces the other's records.
    return kind == SeriesRain ? state.Series.RainSet : state.Series.LevelSet;
}

// Reads with the state's own fields as the start, so that what the file does
// not carry stays as it was, and stores the result back.
MaybeFileError ReadIntoState(CommonState& state, int kind, const QString& path, int r, ReadCut* cut,
                             ContentQuoting quoting = ContentQuoting::Quoted) {
    state.ErrorFileName = path;
    SeriesSet& set = SetOfKind(state, kind);
    SeriesFileRead start;
    start.Set = std::move(set);
    // The other-series value texts are the starting values for every kind, but only a SeriesOther
    // read stores them back.
    start.Value = {state.SeriesValueName[SeriesOther], state.SeriesUnit[SeriesOther],
                   state.SeriesDecimals[SeriesOther]};
    SeriesFileRead read = ReadSeriesOfKind(kind, path, state.Limits(), std::move(start), quoting);
    set = std::move(read.Set);
    // A point name is stored only when the file gave one and r indexes RowPointName; any other r
    // drops it.
    if (read.RowPointName && r >= 0 && r < static_cast<int>(state.RowPointName.size()))
        state.RowPointName[std::size_t(r)] = *read.RowPointName;
    if (kind == SeriesOther) {
        state.SeriesValueName[SeriesOther] = read.Value.Name;
        state.SeriesUnit[SeriesOther] = read.Value.Unit;
        state.SeriesDecimals[SeriesOther] = read.Value.Decimals;
        // Decimals indexes NumberFormats directly, and the format changes only when the file
        // carried its value text.
        if (read.ValueTextRead)
            state.SeriesFormat[SeriesOther] =
                state.Styles.NumberFormats[std::size_t(read.Value.Decimals)];
    }
    // The cut is passed on even with an error, so a cut reached before the failure is still
    // reported.
    if (cut) *cut = read.Cut;
    return read.Error;
}

} // namespace

MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r) {
    return ReadIntoState(state, SeriesWaterLevel, path, r, nullptr);
}

MaybeFileError ReadWaterLevelFile(CommonState& state, const QString& path, int r, ReadCut* cut) {
    return ReadIntoState(state, SeriesWaterLevel, path, r, cut);
}

MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r) {
    return ReadIntoState(state, SeriesOther, path, r, nullptr);
}

MaybeFileError ReadOtherSeriesFile(CommonState& state, const QString& path, int r, ReadCut* cut) {
    return ReadIntoState(state, SeriesOther, path, r, cut);
}

MaybeFileError ReadRainFile(CommonState& state, const QString& path) {
    // Rain files feed no graph row, so row 0 is passed.
    return ReadIntoState(state, SeriesRain, path, 0, nullptr);
}

MaybeFileError ReadRainFile(CommonState& state, const QString& path, ReadCut* cut) {
    return ReadIntoState(state, SeriesRain, path, 0, cut);
}

MaybeFileError ReadSeriesFileOfKind(CommonState& state, int kind, const QString& path,
                                    ReadCut* cut) {
    return ReadIntoState(state, kind, path, 0, cut);
}

MaybeFileError ReadNamedSeriesFile(CommonState& state, int kind, const QString& path, int r,
                                   ReadCut* cut) {
    // The cut is cleared first so that the refusal path below reports no cut from an earlier read.
    if (cut) *cut = ReadCut{};
    // A missing file is left to the reader to tell, as for any series file.
    if (QFileInfo(path).isFile() && !IsTaggedSeriesOfKind(kind, path)) {
        state.ErrorFileName = path;
        SeriesSet& set = SetOfKind(state, kind);
        // The refused kind's set is emptied in count, kind text and point name, so no records of
        // an earlier file remain in it.
        set.Count = 0;
        set.KindText.clear();
        set.PointName.clear();
        if (r >= 0 && r < static_cast<int>(state.RowPointName.size()))
            state.RowPointName[std::size_t(r)].clear();
        return FileError{path, NotOfKindText(FamilyName(SeriesFamilyOf(kind)))};
    }
    return ReadIntoState(state, kind, path, r, cut, ContentQuoting::Quiet);
}

MaybeFileError WriteSeriesFileOfKind(CommonState& state, int kind, const QString& path) {
    state.ErrorFileName = path;
    // The other-series value texts are passed to the writer whatever the kind.
    const SeriesValueText value{state.SeriesValueName[SeriesOther], state.SeriesUnit[SeriesOther],
                                state.SeriesDecimals[SeriesOther]};
    return ::WriteSeriesOfKind(kind, path, SetOfKind(state, kind), value);
}

MaybeFileError WriteWaterLevelFile(CommonState& state, const QString& path) {
    return WriteSeriesFileOfKind(state, SeriesWaterLevel, path);
}

MaybeFileError WriteOtherSeriesFile(CommonState& state, const QString& path) {
    return WriteSeriesFileOfKind(state, SeriesOther, path);
}

MaybeFileError WriteRainFile(CommonState& state, const QString& path) {
    return WriteSeriesFileOfKind(state, SeriesRain, path);
}

void ApplyConversion(CommonState& state) {
    // Only LevelSet is converted; the rain set stays as read.
    ApplyConversion(state.Series.LevelSet);
}

SeriesReading SeriesReadingOf(const CommonState& state) {
    // The value-text arrays of every kind are handed over whole, together with the record limit.
    return {state.Limits(), state.SeriesValueName, state.SeriesUnit, state.SeriesDecimals,
            state.SeriesFormat};
}

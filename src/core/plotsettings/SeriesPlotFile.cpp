/*
 * Reads and writes the time-series plot file as a fixed sequence of fields. ReadSeriesPlot
 * consumes fields in exactly the order WriteSeriesPlot emits them, so a field added to one must be
 * added to the other at the same place. Reading starts from the settings passed in and overwrites
 * them field by field. That is why a fault leaves the earlier fields read and the later ones as
 * given. Relative series and rain paths are resolved against the plot file on reading, but are
 * written exactly as the settings hold them.
 */
#include "plotsettings/SeriesPlotFile.h"

#include "common/InputBounds.h"
#include "common/RecordReader.h"
#include "common/RecordWriter.h"
#include "common/StoredPath.h"
#include "common/TextFile.h"

#include <exception>

SeriesPlotRead ReadSeriesPlot(const QString& path, SeriesPlotSettings over,
                              ContentQuoting quoting) {
    SeriesPlotRead read{std::move(over), std::nullopt};
    SeriesPlotSettings& s = read.Settings;
    QString text;
    MaybeFileError& error = read.Error;
    // The read is bounded by the SeriesPlot input kind. A file that cannot be read skips parsing,
    // and the settings come back as given together with the error.
    error = ReadBoundedCp932File(path, InputKind::SeriesPlot, text);
    if (!error) {
        try {
            RecordReader r(text);
            r.ReadText(); // "OBS001", not compared
            s.AreaName = r.ReadText();
            s.LogAxis = r.ReadInt();
            s.ZeroPresent = r.ReadInt();
            s.YName = r.ReadText();
            s.YUnit = r.ReadText();
            s.YTop = r.ReadSingle();
            s.YBottom = r.ReadSingle();
            s.YMmPerUnit = r.ReadSingle();
            // The three tick values are read in array order: major grid, minor grid, then tick
            // values.
            for (float& tick : s.YTicks)
                tick = r.ReadSingle();
            s.YFormat = r.ReadText();
            s.FrameStart = r.ReadDate();
            s.FrameEnd = r.ReadDate();
            s.MmPerDay = r.ReadSingle();
            s.LeftMargin = r.ReadInt();
            s.BottomMargin = r.ReadInt();
            s.LegendPos = r.ReadInt();
            s.LegendInRow = r.ReadInt();
            // ResolveStoredPath is given the plot file's own path, so a relative rain file name is
            // taken from the plot file's folder rather than the working folder.
            s.RainFile = ResolveStoredPath(path, r.ReadText());
            s.RainDraw = r.ReadInt();
            s.FigureName = r.ReadText();
            s.FigureNameAbove = r.ReadInt();
            s.FigureNameSize = r.ReadSingle();
            for (SeriesPlotRow& row : s.SeriesRow) {
                row.DataFile = ResolveStoredPath(path, r.ReadText());
                row.LineStyle = r.ReadInt();
                row.ColorIndex = r.ReadInt();
                row.Width = r.ReadInt();
                row.Draw = r.ReadInt();
                row.Mark = r.ReadText();
                row.MarkSize = r.ReadSingle();
            }
        } catch (const RecordFormatError& e) {
            // The quoting chosen by the caller decides whether the file's text appears in the
            // message.
            error = FileError{path, e.Text(quoting)};
        } catch (const std::exception& e) {
            // Any other exception also ends the read, with its own text as the message, and the
            // fields read so far are kept.
            error = FileError{path, QString::fromLocal8Bit(e.what())};
        }
    }
    return read;
}

MaybeFileError WriteSeriesPlot(const QString& path, const SeriesPlotSettings& s) {
    RecordWriter w;
    // The tag is always written as OBS001, whatever tag the file was read with.
    w.WriteText(u"OBS001");
    w.EndLine();
    w.WriteText(s.AreaName);
    w.EndLine();
    w.WriteInt(s.LogAxis);
    w.WriteInt(s.ZeroPresent);
    w.WriteText(s.YName);
    w.WriteText(s.YUnit);
    w.EndLine();
    w.WriteSingle(s.YTop);
    w.WriteSingle(s.YBottom);
    w.WriteSingle(s.YMmPerUnit);
    w.EndLine();
    // The three ticks share a line with the number format, because the reader expects them just
    // before YFormat.
    for (float tick : s.YTicks)
        w.WriteSingle(tick);
    w.WriteText(s.YFormat);
    w.EndLine();
    w.WriteDate(s.FrameStart);
    w.WriteDate(s.FrameEnd);
    w.EndLine();
    w.WriteSingle(s.MmPerDay);
    w.WriteInt(s.LeftMargin);
    w.WriteInt(s.BottomMargin);
    w.EndLine();
    w.WriteInt(s.LegendPos);
    w.WriteInt(s.LegendInRow);
    w.EndLine();
    w.WriteText(s.RainFile);
    w.WriteInt(s.RainDraw);
    w.EndLine();
    w.WriteText(s.FigureName);
    w.WriteInt(s.FigureNameAbove);
    w.WriteSingle(s.FigureNameSize);
    w.EndLine();
    // All twenty rows are written, unused ones with an empty file name, so the reader always finds
    // twenty row records.
    for (const SeriesPlotRow& row : s.SeriesRow) {
        w.WriteText(row.DataFile);
        w.WriteInt(row.LineStyle);
        w.WriteInt(row.ColorIndex);
        w.WriteInt(row.Width);
        w.WriteInt(row.Draw);
        w.WriteText(row.Mark);
        w.WriteSingle(row.MarkSize);
        w.EndLine();
    }
    return w.Save(path);
}

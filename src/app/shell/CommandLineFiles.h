// The files named on the program's command line (`pelvaro FILE…`, and what
// the desktop opens with the program): each opens the job it belongs to as
// if the user had pressed that launcher button and opened the file in the
// job's window. A file that cannot be read gets the usual file-error box over
// the launcher and opens no window.
#pragma once

#include <QString>
#include <QStringList>

struct CommonState;
class ProgIndex;

// The launcher job of a file, told by its first item (the form's tag) and,
// for the old untagged forms, by its extension.
struct FileJob {
    enum class Window { None, Gauge, Series, SeriesPlot, Sheet, Stratum };
    Window window = Window::None;
    int button = -1;     // the launcher button of the job; -1 when no job opens the file
    int seriesKind = -1; // the kind the series window reads it as (SeriesWaterLevel, ...)
};
FileJob JobOfFile(const QString& path);

// Opens one file in its job. Returns once the file is open, or, for the
// pipe strain gauge whose window is modal, once that window is closed.
void OpenFileInJob(ProgIndex& launcher, CommonState& state, const QString& path);

// Opens the files one after the other once the program's event loop runs.
void OpenFilesOnceStarted(ProgIndex& launcher, CommonState& state, const QStringList& paths);

// The conventions every job of pelvaro-cli follows, in one place:
// - "pelvaro-cli JOB --help" (or -h) prints the job's usage on stdout, status 0;
// - every message goes to stderr as one line beginning "pelvaro-cli: ", in Japanese;
// - status 0 success, 1 a failure of input or output (a file that cannot be
//   read or written, stdout that cannot be written), 2 a usage error (unknown
//   job or option, missing or bad argument, an output that is an input or
//   another output), whose message points to JOB --help;
// - before writing anything a job checks all its files at once (JobFiles): a
//   failed job leaves every file as it was;
// - standard output is checked on every write (a full disk is a failure).
#pragma once

#include "common/FileError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cli {

enum ExitStatus { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

// One job: its name, its usage lines ("render FILE -o OUT ...") and what its
// options mean; main() answers --help and -h for every job from this.
struct Job {
    const char* Name;
    const char* Synopsis; // the arguments after the job name
    const char* Summary;  // one line: what the job does
    const char* Options;  // the option lines of JOB --help (may be empty)
    int (*Run)(const QStringList& args);
};

// "pelvaro-cli: text" on stderr.
void Message(const QString& text);
// "pelvaro-cli: path: text".
void FileMessage(const QString& path, const QString& text);
// "pelvaro-cli: 警告: text": the job goes on.
void Warning(const QString& text);
// A read or write failure reported by core: the path and its fault.
void ReportFileError(const FileError& error);
// The same as a warning: the job goes on without what could not be read.
void WarnFileError(const FileError& error);

// A usage error of a job, one line naming the job and its --help. Returns ExitUsage.
int UsageError(const Job& job, const QString& text);
// An argument that no option took: the input file when none is named yet,
// otherwise a usage error (an unknown option or an extra argument) and false.
bool TakeInputArgument(const Job& job, const QString& argument, QString& input);
// The job's full help on stdout. Returns ExitOk (ExitFailure when stdout fails).
int PrintHelp(const Job& job);
// True when the arguments ask for help (--help or -h anywhere).
bool WantsHelp(const QStringList& args);

// True when path is a file to read; otherwise a message that says what it is
// (a folder, nothing at all, something that is no file) and false.
bool IsInputFile(const QString& path);

// The text as a message shows it: a byte of a file name that was no UTF-8
// (held as U+DC80 + byte) as "\xE9", so that the name stays readable.
QString ReadableText(const QString& text);

// Writes bytes to stdout and flushes; on failure reports it and returns false.
bool WriteStdout(const QByteArray& bytes);

// A number argument of an option; nullopt-like false when the text is not one.
bool ParseInt(const QString& text, int& value);

// The value after option args[k]; advances k. Empty optional when missing.
bool TakeValue(const QStringList& args, qsizetype& k, QString& value);
// The same; when the value is missing, a usage message naming the option.
bool TakeOptionValue(const Job& job, const QStringList& args, qsizetype& k, QString& value);
// A number from min to max after option args[k] (k moves past it); otherwise a
// usage message: that the value is missing, or `range`.
bool TakeNumberOption(const Job& job, const QStringList& args, qsizetype& k, double min, double max,
                      const QString& range, double& number);

} // namespace cli

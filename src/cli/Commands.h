// The jobs of pelvaro-cli. Each takes the arguments after its name and returns
// the exit status; main() answers JOB --help from the job's entry in its table
// (see CliSupport.h for the conventions every job follows).
#pragma once

#include "CliLimits.h"
#include "CliSupport.h"

#include <QStringList>
#include <span>

int RunCalc(const QStringList& args);    // calc FILE [-o OUT.xlsx] [--ref N] [--first N] [--last N]
int RunSeries(const QStringList& args);  // series FILE [--kind water|rain|other]
int RunConvert(const QStringList& args); // convert IN OUT [--truncate]
int RunRender(const QStringList& args);  // render FILE -o OUT [page options]
int RunMerge(const QStringList& args);   // merge BASE OTHER -o OUT [--truncate]
// table, records, annual, datalist: reports as PDF pages, CSV or a workbook.
int RunReport(const QString& job, const QStringList& args);
// The evaluation of a gauge file as CSV or PDF pages.
int RunChecks(const QStringList& args); // checks FILE -o OUT
int RunFaces(const QStringList& args);  // faces FILE [--date N] -o OUT
int RunBias(const QStringList& args);   // bias FILE [--stable-from M] [--stable-to M] [--apply F] -o OUT
int RunAssess(const QStringList& args); // assess FILE -o OUT
int RunPrint(const QStringList& args);    // print FILE [--printer NAME] [page options]
int RunPrinters(const QStringList& args); // printers

// Every job, in the order --help lists them (Jobs.cpp), and the entry of one
// by name, for its usage messages.
std::span<const cli::Job> AllJobs();
const cli::Job& JobNamed(const char* name);

// What convert and merge share: the limits, and whether a data set cut at a
// limit may be written.
struct DataJobOptions {
    cli::Limits Limits;
    bool Truncate = false;
};

struct ReadCut;
// True, after a message naming `out`, when data cut at a limit is to be written
// without --truncate. `limitOptions` names the options that raise those limits.
bool RefusedAsCut(const ReadCut& cut, const DataJobOptions& options, const QString& out,
                  const char* limitOptions);

// The halves of convert and merge, chosen by the input's family.
bool IsSeriesFile(const QString& path);
int ConvertSeries(const QString& in, const QString& out, const DataJobOptions& options);
int ConvertGauge(const QString& in, const QString& out, const DataJobOptions& options);
int MergeSeries(const QString& base, const QString& other, const QString& out,
                const DataJobOptions& options);
int MergeGauge(const QString& base, const QString& other, const QString& out,
               const DataJobOptions& options);

// The jobs of pelvaro-cli. Each takes the arguments after its name and returns
// the exit status; faults go to stderr as one line naming the file.
#pragma once

#include <QStringList>

int RunCalc(const QStringList& args);   // calc FILE [--ref N] [--first N] [--last N]
int RunSeries(const QStringList& args); // series FILE [--kind water|rain|other]
int RunRender(const QStringList& args); // render FILE -o OUT [page options]
// table, records, annual, datalist: reports as PDF pages or CSV.
bool IsReportJob(const QString& command);
int RunReport(const QString& job, const QStringList& args);

// convert IN OUT: the series job takes the files it recognises, the gauge job the rest.
bool IsSeriesFile(const QString& path);
int ConvertSeries(const QString& in, const QString& out);
int ConvertGauge(const QString& in, const QString& out);

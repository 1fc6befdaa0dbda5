// The files one run of a job reads and writes, checked together before the
// job writes anything: no output may be one of its inputs or another of its
// outputs, and every output must be one the save can write. A job that fails
// here has touched no file.
#pragma once

#include "CliSupport.h"

#include <QString>
#include <vector>

namespace cli {

class JobFiles {
public:
    explicit JobFiles(const Job& job) : job_(job) {}

    // A file the run reads; `what` names it in messages ("入力ファイル",
    // "図が読むファイル").
    void AddInput(const QString& path, const QString& what = QStringLiteral("入力ファイル"));
    void AddInputs(const QStringList& paths, const QString& what);
    // A file the run writes; `option` names it where two outputs clash ("-o", "--apply").
    void AddOutput(const QString& path, const QString& option = QStringLiteral("-o"));

    // ExitOk when every output may be written. Otherwise, after one message
    // naming the output and what it clashes with or why it cannot be saved:
    // ExitUsage when it is an input or another output of the run (the same
    // file through links and "..", or the same clean absolute path when it
    // does not exist yet), ExitFailure when the save would refuse it.
    int Check() const;

private:
    struct Named {
        QString Path;
        QString What;
    };
    const Job& job_;
    std::vector<Named> inputs_;
    std::vector<Named> outputs_;
};

} // namespace cli

// The limits of pelvaro-cli: MaxFiles, MaxDepth and MaxWLdata of the program's
// own settings file (so a user who raised them there gets them here too),
// overridden by --max-dates, --max-depths and --max-records.
#pragma once

#include "CliSupport.h"

#include "gauge/EvaluationInput.h"

#include <QStringList>

struct CommonState;

namespace cli {

struct Limits {
    int MaxFiles = 500;
    int MaxDepth = 200;
    int MaxWLdata = 5000;
};

// The limits of STRSET.INI in the program folder (the executable's folder,
// else the per-user data folder of the program), fitted to the memory as the
// program fits them; a fallback is told as a warning.
Limits SettingsLimits();

// The flag factor and strain rate classes of the evaluation jobs, from the
// same STRSET.INI (the built-in values without one).
EvaluationSettings SettingsEvaluation();

enum class OptionTaken { NotMine, Taken, Bad };
// Takes --max-dates N, --max-depths N or --max-records N at args[k] (k moves
// past the value). Bad: a usage message was printed.
OptionTaken TakeLimitOption(const Job& job, const QStringList& args, qsizetype& k, Limits& limits);

void ApplyLimits(CommonState& state, const Limits& limits);

} // namespace cli

namespace cli {
// False (after a usage message) when the limits given on the command line
// would take more than a quarter of the machine's memory.
bool LimitsFitMemory(const Job& job, const Limits& limits);
} // namespace cli

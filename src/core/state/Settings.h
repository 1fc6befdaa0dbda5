// The settings file STRSET.INI in the program folder: limits, calibration
// values, program-wide plot defaults and the printer choice kept between runs.
#pragma once

#include "common/DataLimits.h"
#include "common/FileError.h"

#include <QString>

struct CommonState;

// Reads STRSET.INI over the values already in the state. A missing file is the
// first run and no error; values that cannot be read keep what the state held.
// An error is returned only when an existing file cannot be read at all.
MaybeFileError ReadSettings(CommonState& state);

// Writes every setting in its fixed order, atomically, in CP932. The four
// printer keys are written only when NewPrinterHandling is 1.
MaybeFileError WriteSettings(CommonState& state);

// The text that WriteSettings saves (CR LF after every line).
QString SettingsText(const CommonState& state);

// Applies the lines of a settings text to the state, as ReadSettings does.
void ApplySettingsText(CommonState& state, const QString& text);

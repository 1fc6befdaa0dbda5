// The start-up of the program, run once by the launcher before it is shown,
// and the job choice of the launcher buttons. GUI-free: what only the platform
// knows comes in through StartupEnvironment.
#pragma once

#include "common/FileError.h"
#include "common/PrinterChoice.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

struct CommonState;

struct OsVersion {
    int major = 0;
    int minor = 0;
};

struct StartupEnvironment {
    // Empty where the system has no version number in the sense of Windows.
    std::optional<OsVersion> os;
    // The folder of the program files (see ProgramFolder.h); a separator is
    // appended when it is missing.
    QString programFolder;
    // The system's current printer (device name, paper size, bin, orientation);
    // empty when no printer is installed.
    std::optional<PrinterChoice> systemPrinter;
    // Makes the printer follow state.Printer (the printing layer's
    // ApplyPrinterChoice). Not set when there is no printer to apply it to.
    std::function<void(CommonState&)> applyPrinterChoice;
    // The machine's physical memory in bytes (PhysicalMemoryBytes); limits
    // whose arrays would not fit in a quarter of it fall back to the built-in
    // values. 0: unknown, the limits are taken as they are.
    std::uint64_t memoryBytes = 0;
};

// 1 when the program's own printer window and the remembered printer choice are
// used: on Windows from version 5.0 on, and on every system without such a version.
int NewPrinterHandlingFor(const std::optional<OsVersion>& os);

// The built-in values that the settings file may override.
void SetBuiltInDefaults(CommonState& state);

// Sizes the time-series buffers to indices 0 to MaxWLdata + 10 with every use
// flag set. Filled in by the time-series data set.
void SizeSeriesBuffers(CommonState& state);

// The whole start-up in its fixed order: system version, program folder,
// printer defaults, built-in defaults, settings file, remembered printer,
// series buffers, shared tables, working state. Returns the settings file's
// read error, which start-up does not show (the defaults stay in place).
// limitsMessage (when given) receives the message to show when limits of the
// settings file did not fit the memory and fell back (empty otherwise).
MaybeFileError RunStartup(CommonState& state, const StartupEnvironment& environment,
                          QString* limitsMessage = nullptr);

// A launcher button: sets JobKind and DrawKind to the index and prepares what
// the job's window expects (gauge file extension and direction pair, or the
// time-series kind).
void ChooseJob(CommonState& state, int index);

// How many dates, depths and time-series records a data set may hold. The
// settings file STRSET.INI keeps them; the readers stop at them.
#pragma once

inline constexpr char SettingsFileName[] = "STRSET.INI";

struct DataLimits {
    int MaxFiles = 500;   // dates of a gauge data set
    int MaxDepth = 200;   // depths of a gauge data set
    int MaxWLdata = 5000; // records of a time series
};

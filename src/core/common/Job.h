// The jobs of the launcher. Each value is the index of the launcher button
// that starts the job (there is no job 5).
#pragma once

enum class Job : int {
    StrainGauge = 0,
    Inclinometer = 1,
    LevelAndRain = 2, // water level and precipitation
    OtherSeries = 3,
    SeriesFigure = 4, // the time-series figure
    Sheet = 6,        // several figures on one sheet
};

// The gauge instrument of a job as an index into the per-instrument tables:
// 1 for the inclinometer, 0 for the strain gauge and every other job.
constexpr int InstrumentIndex(Job job) { return job == Job::Inclinometer ? 1 : 0; }

// The gauge job of an instrument index (1 inclinometer, anything else strain gauge).
constexpr Job GaugeJob(int instrument) { return instrument == 1 ? Job::Inclinometer : Job::StrainGauge; }

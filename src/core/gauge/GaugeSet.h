// The open borehole gauge data set (pipe strain gauge or inclinometer): header,
// depths D, dates T, readings R, draw flags F, results C and the extremes of the
// last calculation. Arrays are flat vectors sized from the limits by Resize.
#pragma once

#include "common/ZeroedArray.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <vector>

struct GaugeSet {
    // Header. The water-level file of the borehole and the calibration value
    // are kept beside the set (see GaugeFileContent).
    QString SurveyName;      // 調査名
    QString BoreholeNo;      // 番号
    float DrilledLength = 0; // 掘削長, m
    float GroundHeight = 0;  // 地盤高, m
    QString Memo;
    int DepthCount = 0; // N: depths 1..N in use
    int DateCount = 0;  // M: dates 1..M in use

    // Extremes met while the summed values were formed by the last CalcGauge.
    float Largest = 0;
    float Smallest = 0;

    static constexpr int ReadingSlots = 4; // A first, A second, B first, B second
    static constexpr int ResultSlots =
        6; // corrected A,B; change/shape A,B; cumulative/displacement A,B

    // Array bounds: dates 0..MaxFiles, depths 0..MaxDepth (both inclusive).
    int MaxFiles() const { return maxFiles_; }
    int MaxDepth() const { return maxDepth_; }

    // Sizes every array afresh for the limits and empties it; every draw flag becomes 1.
    void Resize(int maxFiles, int maxDepth) {
        maxFiles_ = maxFiles < 0 ? 0 : maxFiles;
        maxDepth_ = maxDepth < 0 ? 0 : maxDepth;
        const std::size_t dates = std::size_t(maxFiles_) + 1;
        const std::size_t depths = std::size_t(maxDepth_) + 1;
        D.assign(depths, 0.0f);
        T.assign(dates, 0.0);
        F.assign(dates, 1);
        R = ZeroedArray<float>(dates * depths * ReadingSlots);
        C = ZeroedArray<float>(dates * depths * ResultSlots);
    }
    // Empties depths, dates, readings and results and sets every draw flag to 1,
    // keeping the sizes.
    void ClearArrays() { Resize(maxFiles_, maxDepth_); }

    bool ValidDate(int j) const { return j >= 0 && j <= maxFiles_ && !T.empty(); }
    bool ValidDepth(int i) const { return i >= 0 && i <= maxDepth_ && !D.empty(); }

    // Element access. The mutable forms expect valid indices (check with
    // ValidDate / ValidDepth; asserted in debug builds); the const forms give 0
    // outside the arrays, so drawing and tables can read through a const set.
    float& Depth(int i) {
        Q_ASSERT(ValidDepth(i));
        return D[std::size_t(i)];
    }
    float Depth(int i) const { return ValidDepth(i) ? D[std::size_t(i)] : 0.0f; }
    double& Date(int j) {
        Q_ASSERT(ValidDate(j));
        return T[std::size_t(j)];
    }
    double Date(int j) const { return ValidDate(j) ? T[std::size_t(j)] : 0.0; }
    int& DrawFlag(int j) {
        Q_ASSERT(ValidDate(j));
        return F[std::size_t(j)];
    }
    int DrawFlag(int j) const { return ValidDate(j) ? F[std::size_t(j)] : 0; }
    float& Reading(int j, int i, int slot) {
        Q_ASSERT(ValidDate(j) && ValidDepth(i) && slot >= 0 && slot < ReadingSlots);
        return R[RIndex(j, i, slot)];
    }
    float Reading(int j, int i, int slot) const {
        return ValidDate(j) && ValidDepth(i) && slot >= 0 && slot < ReadingSlots
                   ? R[RIndex(j, i, slot)]
                   : 0.0f;
    }
    float& Result(int j, int i, int slot) {
        Q_ASSERT(ValidDate(j) && ValidDepth(i) && slot >= 0 && slot < ResultSlots);
        return C[CIndex(j, i, slot)];
    }
    float Result(int j, int i, int slot) const {
        return ValidDate(j) && ValidDepth(i) && slot >= 0 && slot < ResultSlots
                   ? C[CIndex(j, i, slot)]
                   : 0.0f;
    }
    // Correction value of direction d (0 A, 1 B) for date j: R(j, 0, 2d).
    float& Correction(int j, int d) { return Reading(j, 0, 2 * d); }
    float Correction(int j, int d) const { return Reading(j, 0, 2 * d); }

    std::size_t RIndex(int j, int i, int slot) const {
        return (std::size_t(j) * std::size_t(maxDepth_ + 1) + std::size_t(i)) * ReadingSlots +
               std::size_t(slot);
    }
    std::size_t CIndex(int j, int i, int slot) const {
        return (std::size_t(j) * std::size_t(maxDepth_ + 1) + std::size_t(i)) * ResultSlots +
               std::size_t(slot);
    }

    // The arrays themselves (see the accessors for the layout).
    std::vector<float> D;  // depth of point i, m; 0 empty; index 0 unused
    std::vector<double> T; // date of measurement j; below 1 empty; slot 0 scratch
    std::vector<int> F;    // draw flag of date j
    ZeroedArray<float> R;  // readings [date][depth][4]; depth 0 holds the corrections in 0 and 2
    ZeroedArray<float> C;  // results [date][depth][6]

private:
    int maxFiles_ = -1;
    int maxDepth_ = -1;
};

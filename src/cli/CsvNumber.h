// Numbers of the CSV output. Results of single-precision arithmetic carry
// rounding noise below the seventh digit of the values they were formed from
// (0.050000187 for 0.05, 1.8626451e-07 for 0); a column is therefore shown
// with seven significant digits of its largest value, and each number in the
// shortest form of what remains.
#pragma once

#include <QString>
#include <span>

// The magnitude that sets the digits of a column: its largest absolute value.
float ColumnScale(std::span<const float> values);

// value rounded to seven significant digits of scale (at most seven of its
// own), in plain or exponent form as std::to_chars gives it shortest; "0"
// for zero, noise and values that are not finite.
QString CsvNumber(float value, float scale);
inline QString CsvNumber(float value) {
    return CsvNumber(value, value);
}

// Numbers typed into the fields of the entry windows: what a text means as a
// value, and which texts are refused instead of becoming a silent zero.
#pragma once

#include <QString>
#include <optional>

// The value of a typed text: an empty (or blank) text is 0, a number is its
// value (full-width digits and signs as typed with a Japanese input method
// count as their plain forms); any other text, and a number beyond the range
// of a stored single, is nullopt.
std::optional<double> ParseTypedNumber(const QString& text);

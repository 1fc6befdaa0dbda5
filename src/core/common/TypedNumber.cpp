#include "common/TypedNumber.h"

#include "common/Numbers.h"

#include <cmath>
#include <limits>

std::optional<double> ParseTypedNumber(const QString& text) {
    const QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (plain.isEmpty()) return 0.0;
    const std::optional<double> value = ParseNumber(plain);
    if (!value || std::fabs(*value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return value;
}

#include "drawing/PageFit.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Figures stand on a base line this far above the bottom edge; zooms scale
// about its left end.
constexpr double BaseLineMm = 5;

// The move that brings what lies left of the left edge or below the bottom
// edge onto the paper (right and up).
QPointF ShiftOnto(const QRectF& box, QSizeF page) {
    return {std::max(0.0, -box.left()), std::max(0.0, box.bottom() - page.height())};
}

// A first zoom from the box drawn at 100 %: scaled about the base line's left
// end, the part above the base line must fit under the top edge, and the
// whole width and height must fit the paper (the shift takes care of the
// left and bottom sides).
double EstimatePercent(const QRectF& box, QSizeF page) {
    const double baseY = page.height() - BaseLineMm;
    double scale = 1;
    auto limit = [&scale](double reach, double room) {
        if (reach > room && reach > 0) scale = std::min(scale, room / reach);
    };
    limit(box.right() - std::min(0.0, box.left()), page.width());
    limit(baseY - box.top(), baseY);
    limit(std::max(box.bottom(), baseY) - std::min(box.top(), baseY), page.height());
    return std::clamp(std::floor(100 * scale), 1.0, 100.0);
}

} // namespace

PageFit FitToPage(const PageMeasure& measure, QSizeF pageMm) {
    QRectF box = measure(100, {});
    if (!OverflowOf(box, pageMm).Any()) return {100, {}, box};
    double percent = EstimatePercent(box, pageMm);
    // Texts are measured at their zoomed sizes and line widths do not zoom,
    // so the drawing does not scale exactly: measure again and step down.
    for (;;) {
        box = measure(percent, {});
        const QPointF shift = ShiftOnto(box, pageMm);
        const QRectF shifted = box.translated(shift.x(), -shift.y());
        if (!OverflowOf(shifted, pageMm).Any() || percent <= 1) return {percent, shift, shifted};
        percent = std::max(1.0, std::floor(percent * 0.98));
    }
}

QString OverflowSides(const PageOverflow& o) {
    QStringList sides;
    const std::pair<double, const char*> parts[] = {
        {o.Left, "左"}, {o.Top, "上"}, {o.Right, "右"}, {o.Bottom, "下"}};
    for (const auto& [mm, side] : parts)
        if (mm > 0) sides << QString::fromUtf8(side) + QStringLiteral(" %1 mm").arg(mm, 0, 'f', 1);
    return sides.join(QStringLiteral("、"));
}

QString OverflowSentence(const PageOverflow& overflow) {
    return QStringLiteral("図が用紙からはみ出しています (%1)。はみ出した部分は切れます。")
        .arg(OverflowSides(overflow));
}

#include "plotsettings/StratumEditing.h"

#include <algorithm>

namespace {

bool IsSlot(int k) {
    return k >= 0 && k < StratumTable::Layers;
}

} // namespace

void InsertStratumLayer(StratumTable& table, int k) {
    if (!IsSlot(k)) return;
    for (int s = StratumTable::OverflowSlot; s > k; --s) {
        table.StratumDepth[std::size_t(s)] = table.StratumDepth[std::size_t(s - 1)];
        table.StratumName[std::size_t(s)] = table.StratumName[std::size_t(s - 1)];
    }
}

void DeleteStratumLayer(StratumTable& table, int k) {
    if (!IsSlot(k)) return;
    for (int s = k; s < StratumTable::OverflowSlot; ++s) {
        table.StratumDepth[std::size_t(s)] = table.StratumDepth[std::size_t(s + 1)];
        table.StratumName[std::size_t(s)] = table.StratumName[std::size_t(s + 1)];
    }
    table.StratumDepth[StratumTable::OverflowSlot] = 0;
    table.StratumName[StratumTable::OverflowSlot].clear();
}

QString StratumSavePath(const QString& chosen) {
    const qsizetype nameStart = std::max(chosen.lastIndexOf(u'/'), chosen.lastIndexOf(u'\\')) + 1;
    const qsizetype point = chosen.lastIndexOf(u'.');
    if (point < nameStart) return chosen + QStringLiteral(".CLM");
    if (chosen.mid(point + 1) == u"CLM") return chosen;
    return chosen.left(point) + QStringLiteral(".CLM");
}

#include "drawing/LabelPlacement.h"

#include <algorithm>
#include <numeric>

namespace {

// Consecutive labels (top first) that end up packed tight against each other.
struct Block {
    std::size_t First = 0;
    std::size_t Count = 0;
    double Sum = 0;
    double Mean() const { return Sum / double(Count); }
};

} // namespace

std::vector<double> PlaceLabels(std::span<const LabelSpan> labels, double bottom, double top) {
    const std::size_t n = labels.size();
    std::vector<double> placed(n);
    if (n == 0) return placed;

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return labels[a].Wanted > labels[b].Wanted;
    });

    // offset[k]: how far the k-th label from the top lies below the first when
    // the stack is packed tight. With z = y + offset the no-overlap condition
    // becomes "z does not grow down the stack", and the least-squares
    // placement is the antitonic regression of wanted + offset: pool adjacent
    // violators.
    std::vector<double> offset(n, 0.0);
    for (std::size_t k = 1; k < n; ++k)
        offset[k] = offset[k - 1] + (labels[order[k - 1]].Height + labels[order[k]].Height) / 2;

    std::vector<Block> blocks;
    blocks.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        blocks.push_back({k, 1, labels[order[k]].Wanted + offset[k]});
        while (blocks.size() >= 2 && blocks[blocks.size() - 2].Mean() < blocks.back().Mean()) {
            const Block last = blocks.back();
            blocks.pop_back();
            blocks.back().Count += last.Count;
            blocks.back().Sum += last.Sum;
        }
    }

    // The range bounds every z alike (the top label's top, the bottom label's
    // bottom), so the bounded solution is the free one clamped. When the stack
    // is taller than the range it hangs from the top.
    const double upper = top - labels[order[0]].Height / 2;
    const double lower = bottom + labels[order[n - 1]].Height / 2 + offset[n - 1];
    for (const Block& block : blocks) {
        const double free = block.Mean();
        const double z = std::min(std::max(free, lower), upper);
        for (std::size_t k = block.First; k < block.First + block.Count; ++k) {
            const std::size_t i = order[k];
            placed[i] = block.Count == 1 && z == free ? labels[i].Wanted : z - offset[k];
        }
    }
    return placed;
}

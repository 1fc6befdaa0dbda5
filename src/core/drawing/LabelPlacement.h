// Spreading labels apart along one axis: labels that would overlap are moved
// apart in their order with the smallest total movement, inside a range.
#pragma once

#include <span>
#include <vector>

// One label on a vertical line: the centre it wants and its height, in mm
// with y upward.
struct LabelSpan {
    double Wanted = 0;
    double Height = 0;
};

// Centres for the labels (in the order given) such that no two overlap, the
// labels keep their order from top to bottom (equal wanted centres in the
// order given, the first on top), every label lies within bottom..top where
// the range holds them all (otherwise the stack hangs from the top), and the
// sum of the squared movements is the smallest possible. A label that does not
// need to move keeps its wanted centre exactly.
std::vector<double> PlaceLabels(std::span<const LabelSpan> labels, double bottom, double top);

// Whether a label placed at `placed` is so far from its point at `wanted`
// that its point lies outside the label's height: it then needs a leader.
inline bool NeedsLeader(double wanted, double placed, double height) {
    const double moved = placed > wanted ? placed - wanted : wanted - placed;
    return moved > height / 2 + 1e-9;
}

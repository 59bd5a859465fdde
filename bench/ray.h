#pragma once

#include "toolkit/core/colour.h"
#include "bench/state.h"

#include <vector>

namespace bench {

// One straight line of the ray, in window units, in its colour.
struct Segment {
    float x1, y1, x2, y2;
    toolkit::ColourValue colour;
    bool operator==(const Segment &) const = default;
};

inline constexpr int kRayWidth = 3; // pixels

// The lines of the ray for the current state, in drawing order: decodes the
// light mask into the working intensities, then carries them through the
// three slots (and, sent down, the reflection at the paper), writing each
// stage back into the state as it goes.
std::vector<Segment> raig(BenchState &estat);

} // namespace bench

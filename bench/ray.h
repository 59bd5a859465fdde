// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/state.h"
#include "toolkit/core/colour.h"

#include <vector>

namespace bench {

// One straight line of the ray, in window units, in its colour.
struct Segment {
    float x1, y1, x2, y2;
    toolkit::ColourValue colour;
    bool operator==(const Segment &) const = default;
};

inline constexpr int kRayWidth = 3; // pixels

// The working intensities of the ray: red, green and blue, 0 or 255 from the
// lamp, then as the slots and the paper leave them.
struct Intensities {
    std::int32_t red, green, blue;
    bool operator==(const Intensities &) const = default;
};

// The ray drawn for a state: its lines in drawing order, and the working
// intensities they end with, at the eye.
struct Ray {
    std::vector<Segment> segments;
    Intensities light;
};

// Decodes the light mask into the working intensities, then carries them
// through the three slots (and, sent down, the reflection at the paper).
Ray raig(const BenchState &estat);

} // namespace bench

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace bench {

// Everything the bench holds, in one record owned by the window. Filter
// arrays are indexed by slot, 0 to 2 in the order the ray crosses them;
// entry 3 is never used.
struct BenchState {
    std::int16_t nfiltres;                    // filters in place; the next one's slot
    std::array<std::int16_t, 4> tipusfiltre;  // button index of the filter in each slot
    std::array<std::int16_t, 4> passavermell; // 1: the slot lets red through
    std::array<std::int16_t, 4> passaverd;
    std::array<std::int16_t, 4> passablau;
    std::int32_t llumvermell; // working intensities of the ray being drawn
    std::int32_t llumverd;
    std::int32_t llumblau;
    std::int16_t llums;   // light mask: red 4, green 2, blue 1
    std::int16_t analisi; // 0 normal, -1 analysis
    std::int16_t papervermell;
    std::int16_t paperverd;
    std::int16_t paperblau;
    std::int16_t direccio; // 0 straight to the eye, 1 down to the paper
    float nivellpot;       // 0 to 1000, 100 a portion
    std::int16_t mesclavermell;
    std::int16_t mesclaverd;
    std::int16_t mesclablau;
    float tintavermell; // the pigment being poured
    float tintaverd;
    float tintablau;

    bool operator==(const BenchState &) const = default;
};

constexpr int kSlots = 3;
constexpr std::int16_t kWhiteComponent = 255;

// The start values: no light, three empty slots, normal mode, a white paper.
void startValues(BenchState &estat);

// The empty pot: level 0, holding white.
void emptyPot(BenchState &estat);

} // namespace bench

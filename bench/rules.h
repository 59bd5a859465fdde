// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/kinds.h"
#include "bench/state.h"
#include "toolkit/core/colour.h"

#include <array>
#include <cstdint>

namespace bench {

// A light's value in the light mask.
constexpr std::int16_t lightValue(Light light)
{
    switch (light) {
    case Light::Red: return 4;
    case Light::Green: return 2;
    case Light::Blue: return 1;
    }
    return 0;
}
inline constexpr std::int16_t kWhiteLight = lightValue(Light::Red) + lightValue(Light::Green) + lightValue(Light::Blue);

// Turns a light on: its value joins the mask. The caller makes sure it is off.
void lightOn(BenchState &estat, Light light);
// Turns a light off: its value leaves the mask. The caller makes sure it is on.
void lightOff(BenchState &estat, Light light);
// All three lights on at once, whichever were on before.
void whiteLightOn(BenchState &estat);
// Every light off.
void lightsOff(BenchState &estat);

// A filter: the colour its bar shows and the primaries it blocks.
struct FilterKind {
    Filter filter;
    toolkit::ColourValue colour;
    bool blocksRed, blocksGreen, blocksBlue;
};
inline constexpr std::array<FilterKind, 6> kFilters{{
    {Filter::Red, toolkit::kRed, false, true, true},
    {Filter::Green, toolkit::kGreen, true, false, true},
    {Filter::Blue, toolkit::kBlue, true, true, false},
    {Filter::Cyan, toolkit::kCyan, true, false, false},
    {Filter::Magenta, toolkit::kMagenta, false, true, false},
    {Filter::Yellow, toolkit::kYellow, false, false, true},
}};
constexpr const FilterKind &filterKind(Filter filter) { return kFilters[indexOf(filter)]; }

// Lets everything through slot k again.
void openSlot(BenchState &estat, int k);
// Empties all three slots.
void removeFilters(BenchState &estat);
// Puts the filter into slot `nfiltres`: records its index and clears the
// flags of what it blocks (it never sets a flag).
void placeFilter(BenchState &estat, Filter filter);

// A pigment as (red, green, blue).
struct PigmentKind {
    Pigment pigment;
    float red, green, blue;
};
inline constexpr std::array<PigmentKind, 8> kPigments{{
    {Pigment::Red, 255, 0, 0},
    {Pigment::White, 255, 255, 255},
    {Pigment::Black, 0, 0, 0},
    {Pigment::Cyan, 0, 255, 255},
    {Pigment::Magenta, 255, 0, 255},
    {Pigment::Yellow, 255, 255, 0},
    {Pigment::Green, 0, 255, 0},
    {Pigment::Blue, 0, 0, 255},
}};
constexpr const PigmentKind &pigmentKind(Pigment pigment) { return kPigments[indexOf(pigment)]; }

// Each table lists its colours in the order of their controls.
static_assert([] {
    for (std::size_t k = 0; k < kFilters.size(); ++k)
        if (indexOf(kFilters[k].filter) != std::int16_t(k))
            return false;
    for (std::size_t k = 0; k < kPigments.size(); ++k)
        if (indexOf(kPigments[k].pigment) != std::int16_t(k))
            return false;
    return true;
}());
inline constexpr float kPortion = 100;
inline constexpr float kFullPot = 1000;

bool potFull(const BenchState &estat);
// Pours one portion of a pigment: the mixture becomes the weighted average of
// what the pot held and the portion, made whole (halves to even) after each
// component. The caller makes sure the pot is not full.
void pour(BenchState &estat, Pigment pigment);

toolkit::ColourValue mixtureColour(const BenchState &estat);
// The paper takes the mixture's colour.
void paint(BenchState &estat);
// A new white sheet.
void newSheet(BenchState &estat);

} // namespace bench

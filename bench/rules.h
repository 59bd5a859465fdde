#pragma once

#include "toolkit/core/colour.h"
#include "bench/state.h"

#include <array>
#include <cstdint>

namespace bench {

// Light index k: 0 red, 1 green, 2 blue; its value in the mask.
inline constexpr std::array<std::int16_t, 3> kLightValue{4, 2, 1};
inline constexpr std::int16_t kWhiteLight = 7;

// A filter by its button index: the colour its bar shows and the primaries it blocks.
struct FilterKind {
    toolkit::ColourValue colour;
    bool blocksRed, blocksGreen, blocksBlue;
};
inline constexpr std::array<FilterKind, 6> kFilters{{
    {toolkit::kRed, false, true, true},     // vermell
    {toolkit::kGreen, true, false, true},   // verd
    {toolkit::kBlue, true, true, false},    // blau
    {toolkit::kCyan, true, false, false},   // cian
    {toolkit::kMagenta, false, true, false}, // magenta
    {toolkit::kYellow, false, false, true}, // groc
}};

// Lets everything through slot k again.
void openSlot(BenchState &estat, int k);
// Empties all three slots.
void removeFilters(BenchState &estat);
// Puts filter `kind` into slot `nfiltres`: records its kind and clears the
// flags of what it blocks (it never sets a flag).
void placeFilter(BenchState &estat, std::int16_t kind);

// A pigment by its button index, as (red, green, blue).
struct Pigment {
    float red, green, blue;
};
inline constexpr std::array<Pigment, 8> kPigments{{
    {255, 0, 0},     // vermell
    {255, 255, 255}, // blanc
    {0, 0, 0},       // negre
    {0, 255, 255},   // cian
    {255, 0, 255},   // magenta
    {255, 255, 0},   // groc
    {0, 255, 0},     // verd
    {0, 0, 255},     // blau
}};
inline constexpr float kPortion = 100;
inline constexpr float kFullPot = 1000;

bool potFull(const BenchState &estat);
// Pours one portion of a pigment: the mixture becomes the weighted average of
// what the pot held and the portion, made whole (halves to even) after each
// component. The caller makes sure the pot is not full.
void pour(BenchState &estat, std::int16_t pigment);

toolkit::ColourValue mixtureColour(const BenchState &estat);
// The paper takes the mixture's colour.
void paint(BenchState &estat);
// A new white sheet.
void newSheet(BenchState &estat);

} // namespace bench

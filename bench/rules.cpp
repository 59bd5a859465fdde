// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"

#include "toolkit/core/numbers.h"

namespace bench {
namespace {

// Weighs the held component by the pot's level and the new portion by kPortion, then rounds with
// CInt. On an empty pot the level is 0, so the held white drops out: pouring red gives (255 * 0 +
// 0 * 100) / 100 = 0 for green.
std::int16_t mix(std::int16_t component, float level, float pigment)
{
    return toolkit::CInt((float(component) * level + pigment * kPortion) / (level + kPortion));
}

} // namespace

// Plain addition rather than a bitwise OR: red then green gives 4 + 2 = 6, which is a valid mask
// only while each light is added once.
void lightOn(BenchState &estat, Light light) { estat.llums = std::int16_t(estat.llums + lightValue(light)); }

void lightOff(BenchState &estat, Light light) { estat.llums = std::int16_t(estat.llums - lightValue(light)); }

void whiteLightOn(BenchState &estat) { estat.llums = kWhiteLight; }

void lightsOff(BenchState &estat) { estat.llums = 0; }

void openSlot(BenchState &estat, int k)
{
    estat.passavermell[k] = 1;
    estat.passaverd[k] = 1;
    estat.passablau[k] = 1;
}

void removeFilters(BenchState &estat)
{
    for (int k = 0; k < kSlots; ++k)
        openSlot(estat, k);
    estat.nfiltres = 0;
}

// Reads nfiltres as the slot and leaves it unchanged. Since flags are only cleared, a slot that
// already held a filter keeps that filter's blocks too; cyan, for one, clears just passavermell.
void placeFilter(BenchState &estat, Filter placed)
{
    const std::int16_t slot = estat.nfiltres;
    const FilterKind &filter = filterKind(placed);
    estat.tipusfiltre[slot] = indexOf(placed);
    if (filter.blocksRed)
        estat.passavermell[slot] = 0;
    if (filter.blocksGreen)
        estat.passaverd[slot] = 0;
    if (filter.blocksBlue)
        estat.passablau[slot] = 0;
}

// Full after ten portions, since each pour adds 100 to a level that starts at 0.
bool potFull(const BenchState &estat) { return estat.nivellpot >= kFullPot; }

void pour(BenchState &estat, Pigment pigment)
{
    const PigmentKind &poured = pigmentKind(pigment);
    // The tinta fields are set first because the mix calls read them, and the level rises only
    // after mixing, so the weights use what the pot held before this portion.
    estat.tintavermell = poured.red;
    estat.tintaverd = poured.green;
    estat.tintablau = poured.blue;
    estat.mesclavermell = mix(estat.mesclavermell, estat.nivellpot, estat.tintavermell);
    estat.mesclaverd = mix(estat.mesclaverd, estat.nivellpot, estat.tintaverd);
    estat.mesclablau = mix(estat.mesclablau, estat.nivellpot, estat.tintablau);
    estat.nivellpot += kPortion;
}

toolkit::ColourValue mixtureColour(const BenchState &estat)
{
    return toolkit::RGB(estat.mesclavermell, estat.mesclaverd, estat.mesclablau);
}

void paint(BenchState &estat)
{
    estat.papervermell = estat.mesclavermell;
    estat.paperverd = estat.mesclaverd;
    estat.paperblau = estat.mesclablau;
}

void newSheet(BenchState &estat)
{
    estat.papervermell = kWhiteComponent;
    estat.paperverd = kWhiteComponent;
    estat.paperblau = kWhiteComponent;
}

} // namespace bench

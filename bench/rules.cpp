#include "bench/rules.h"

#include "toolkit/core/numbers.h"

namespace bench {
namespace {

std::int16_t mix(std::int16_t component, float level, float pigment)
{
    return toolkit::CInt((float(component) * level + pigment * kPortion) / (level + kPortion));
}

} // namespace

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

void placeFilter(BenchState &estat, std::int16_t kind)
{
    const std::int16_t slot = estat.nfiltres;
    const FilterKind &filter = kFilters[kind];
    estat.tipusfiltre[slot] = kind;
    if (filter.blocksRed)
        estat.passavermell[slot] = 0;
    if (filter.blocksGreen)
        estat.passaverd[slot] = 0;
    if (filter.blocksBlue)
        estat.passablau[slot] = 0;
}

bool potFull(const BenchState &estat) { return estat.nivellpot >= kFullPot; }

void pour(BenchState &estat, std::int16_t pigment)
{
    estat.tintavermell = kPigments[pigment].red;
    estat.tintaverd = kPigments[pigment].green;
    estat.tintablau = kPigments[pigment].blue;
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

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/state.h"

namespace bench {

// Leaves the pot, direccio and tipusfiltre as they were; the pot is reset apart, by emptyPot.
void startValues(BenchState &estat)
{
    estat.analisi = 0;
    estat.llums = 0;
    estat.nfiltres = 0;
    for (int k = 0; k < kSlots; ++k) {
        estat.passavermell[k] = 1;
        estat.passaverd[k] = 1;
        estat.passablau[k] = 1;
    }
    estat.papervermell = kWhiteComponent;
    estat.paperverd = kWhiteComponent;
    estat.paperblau = kWhiteComponent;
}

// The tinta fields keep the last pour's pigment, and the white held here carries no weight in the
// next pour, since the level is 0.
void emptyPot(BenchState &estat)
{
    estat.nivellpot = 0;
    estat.mesclavermell = kWhiteComponent;
    estat.mesclaverd = kWhiteComponent;
    estat.mesclablau = kWhiteComponent;
}

} // namespace bench

#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"

namespace bench {

void Form1::cmdfiltre_Click(std::int16_t Index)
{
    cmdForaFiltres->show();
    if (estat.nfiltres == kSlots) {
        // The new filter replaces the third one outright, so that the slot
        // blocks just what the bar's colour shows.
        avisa(QStringLiteral("només podem posar fins a 3 filtres alhora"), [this, Index] {
            estat.nfiltres = kSlots - 1;
            openSlot(estat, estat.nfiltres);
            posafiltre(Index);
        });
        return;
    }
    posafiltre(Index);
}

void Form1::posafiltre(std::int16_t Index)
{
    const std::int16_t slot = estat.nfiltres;
    placeFilter(estat, Index);
    shpFiltre[slot]->setBackColor(kFilters[Index].colour);
    shpFiltre[slot]->show();
    estat.nfiltres = std::int16_t(estat.nfiltres + 1);
    if (estat.llums > 0)
        dibuixaraig();
    explica(Ull);
}

void Form1::cmdForaFiltres_Click()
{
    for (int k = 0; k < kSlots; ++k)
        shpFiltre[k]->hide();
    removeFilters(estat);
    dibuixaraig();
    cmdForaFiltres->hide();
    explica(Ull);
}

} // namespace bench

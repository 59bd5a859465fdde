// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"

namespace bench {

void BenchWindow::wireFilters()
{
    using toolkit::Button;
    wireArray(ui_.cmdfiltre, kFilterColours, &BenchWindow::cmdfiltre_Click, Ull);
    connect(ui_.cmdForaFiltres, &Button::clicked, this, announcing(Ull, &BenchWindow::cmdForaFiltres_Click));
}

void BenchWindow::cmdfiltre_Click(std::int16_t Index)
{
    // The button is shown before the check, so it is already up while the full-slots notice waits.
    ui_.cmdForaFiltres->show();
    const Filter filter{Index};
    // With three slots taken, the new filter goes in only when the notice's callback runs. There
    // nfiltres drops from 3 to 2, openSlot clears that slot in the state, and posafiltre fills it
    // again, so only the third bar changes colour.
    if (estat.nfiltres == kSlots) {
        // The new filter replaces the third one outright, so that the slot
        // blocks just what the bar's colour shows.
        notify(tr("només podem posar fins a 3 filtres alhora"), [this, filter] {
            estat.nfiltres = kSlots - 1;
            openSlot(estat, estat.nfiltres);
            posafiltre(filter);
        });
        return;
    }
    posafiltre(filter);
}

// The slot is read before placeFilter and the increment, so the bar at that index takes the
// filter's colour. The ray is redrawn only while a light is on.
void BenchWindow::posafiltre(Filter filter)
{
    const std::int16_t slot = estat.nfiltres;
    placeFilter(estat, filter);
    auto *bar = ui_.shpFiltre[slot];
    bar->setBackColour(filterKind(filter).colour);
    bar->show();
    estat.nfiltres = std::int16_t(estat.nfiltres + 1);
    if (estat.llums > 0)
        dibuixaraig();
}

void BenchWindow::cmdForaFiltres_Click()
{
    for (int k = 0; k < kSlots; ++k)
        ui_.shpFiltre[k]->hide();
    removeFilters(estat);
    dibuixaraig();
    ui_.cmdForaFiltres->hide();
}

} // namespace bench

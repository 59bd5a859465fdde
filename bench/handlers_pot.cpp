// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {

// The tins and the empty-pot button announce the pot, while painting and a new sheet announce the
// paper.
void BenchWindow::wirePot()
{
    using toolkit::Button;
    wireArray(ui_.cmdTinta, kPigmentColours, &BenchWindow::cmdTinta_Click, Pot);
    connect(ui_.cmdBuidaPot, &Button::clicked, this, announcing(Pot, &BenchWindow::cmdBuidaPot_Click));
    connect(ui_.cmdPinta, &Button::clicked, this, announcing(Paper, &BenchWindow::cmdPinta_Click));
    connect(ui_.cmdFull, &Button::clicked, this, announcing(Paper, &BenchWindow::cmdFull_Click));
}

void BenchWindow::cmdTinta_Click(std::int16_t Index)
{
    if (potFull(estat)) {
        notify(tr("el pot de mescla ja està ple"));
        return;
    }
    pour(estat, Pigment{Index});
    // The column grows upwards from its fixed bottom edge.
    auto *column = ui_.shpMescla;
    // shpMescla starts at top 1864 with height 248. One pour gives top 1864 − kPortion and height
    // 248 + kPortion, so the bottom stays at 2112.
    column->setHeightInUnits(column->heightInUnits() + kPortion);
    column->setTopInUnits(column->topInUnits() - kPortion);
    column->setFillColour(mixtureColour(estat));
}

void BenchWindow::cmdBuidaPot_Click() { buidamescla(); }

// The sheet takes mixtureColour before paint(estat) changes the state.
void BenchWindow::cmdPinta_Click()
{
    ui_.shpPaper->setBackColour(mixtureColour(estat));
    paint(estat);
    if (estat.llums > 0)
        dibuixaraig();
}

// Unlike cmdPinta_Click, this redraws the ray whether or not a light is on. The sheet's state is
// reset first, then its shape turns white.
void BenchWindow::cmdFull_Click()
{
    newSheet(estat);
    ui_.shpPaper->setBackColour(toolkit::kWhite);
    drawing->Cls();
    dibuixaraig();
}

} // namespace bench

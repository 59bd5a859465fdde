// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {

void Form1::wirePot()
{
    using toolkit::Button;
    wireArray(ui_.cmdTinta, kPigmentColours, &Form1::cmdTinta_Click, Pot);
    connect(ui_.cmdBuidaPot, &Button::clicked, this, announcing(Pot, &Form1::cmdBuidaPot_Click));
    connect(ui_.cmdPinta, &Button::clicked, this, announcing(Paper, &Form1::cmdPinta_Click));
    connect(ui_.cmdFull, &Button::clicked, this, announcing(Paper, &Form1::cmdFull_Click));
}

void Form1::cmdTinta_Click(std::int16_t Index)
{
    if (potFull(estat)) {
        avisa(tr("el pot de mescla ja està ple"));
        return;
    }
    pour(estat, Pigment{Index});
    // The column grows upwards from its fixed bottom edge.
    auto *column = ui_.shpMescla;
    column->setHeightInUnits(column->heightInUnits() + kPortion);
    column->setTopInUnits(column->topInUnits() - kPortion);
    column->setFillColour(mixtureColour(estat));
}

void Form1::cmdBuidaPot_Click() { buidamescla(); }

void Form1::cmdPinta_Click()
{
    ui_.shpPaper->setBackColour(mixtureColour(estat));
    paint(estat);
    if (estat.llums > 0)
        dibuixaraig();
}

void Form1::cmdFull_Click()
{
    newSheet(estat);
    ui_.shpPaper->setBackColour(toolkit::kWhite);
    drawing->Cls();
    dibuixaraig();
}

} // namespace bench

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
    wireArray("cmdTinta", kPigmentColours, &Form1::cmdTinta_Click);
    connect(control("cmdBuidaPot"), &Button::clicked, this, &Form1::cmdBuidaPot_Click);
    connect(control("cmdPinta"), &Button::clicked, this, &Form1::cmdPinta_Click);
    connect(control("cmdFull"), &Button::clicked, this, &Form1::cmdFull_Click);
}

void Form1::cmdTinta_Click(std::int16_t Index)
{
    if (potFull(estat)) {
        avisa(QStringLiteral("el pot de mescla ja està ple"));
        return;
    }
    pour(estat, Pigment{Index});
    // The column grows upwards from its fixed bottom edge.
    auto *column = control<toolkit::Shape>("shpMescla");
    column->setHeight(column->Height() + kPortion);
    column->setTop(column->Top() - kPortion);
    column->setFillColor(mixtureColour(estat));
    explica(Pot);
}

void Form1::cmdBuidaPot_Click()
{
    buidamescla();
    explica(Pot);
}

void Form1::cmdPinta_Click()
{
    control<toolkit::Shape>("shpPaper")->setBackColor(mixtureColour(estat));
    paint(estat);
    if (estat.llums > 0)
        dibuixaraig();
    explica(Paper);
}

void Form1::cmdFull_Click()
{
    newSheet(estat);
    control<toolkit::Shape>("shpPaper")->setBackColor(toolkit::kWhite);
    drawing->Cls();
    dibuixaraig();
    explica(Paper);
}

} // namespace bench

#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {

void Form1::cmdTinta_Click(std::int16_t Index)
{
    if (potFull(estat)) {
        avisa(QStringLiteral("el pot de mescla ja està ple"));
        return;
    }
    pour(estat, Index);
    // The column grows upwards from its fixed bottom edge.
    shpMescla->setHeight(shpMescla->Height() + kPortion);
    shpMescla->setTop(shpMescla->Top() - kPortion);
    shpMescla->setFillColor(mixtureColour(estat));
    explica(Pot);
}

void Form1::cmdBuidaPot_Click()
{
    buidamescla();
    explica(Pot);
}

void Form1::cmdPinta_Click()
{
    shpPaper->setBackColor(mixtureColour(estat));
    paint(estat);
    if (estat.llums > 0)
        dibuixaraig();
    explica(Paper);
}

void Form1::cmdFull_Click()
{
    newSheet(estat);
    shpPaper->setBackColor(toolkit::kWhite);
    drawing->Cls();
    dibuixaraig();
    explica(Paper);
}

} // namespace bench

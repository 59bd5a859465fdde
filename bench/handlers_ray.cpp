// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ray.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {

void BenchWindow::dibuixaraig()
{
    {
        // One painter and one repaint for the clear and the whole ray.
        const toolkit::KeptSurface::Batch batch(*drawing);
        drawing->Cls();
        const Ray ray = raig(estat);
        estat.llumvermell = ray.light.red;
        estat.llumverd = ray.light.green;
        estat.llumblau = ray.light.blue;
        drawing->setDrawWidth(kRayWidth);
        for (const Segment &line : ray.segments)
            drawing->Line(line.x1, line.y1, line.x2, line.y2, line.colour);
    }
    drawing->setDrawWidth(1);
    repintafiltres();
}

// The filters lie over the ray's lines, so they repaint with the window's
// next paint; repainting at once would flush everything else pending too.
void BenchWindow::repintafiltres()
{
    for (int k = 0; k < estat.nfiltres; ++k)
        ui_.shpFiltre[k]->update();
}

void BenchWindow::wireRay()
{
    connect(ui_.cmdAnalisi, &toolkit::Button::clicked, this, announcing(Ull, &BenchWindow::cmdAnalisi_Click));
    connect(ui_.VSllum, &toolkit::ScrollBar::valueCommitted, this, announcing(Ull, &BenchWindow::VSllum_Change));
}

void BenchWindow::cmdAnalisi_Click()
{
    drawing->Cls();
    estat.analisi = std::int16_t(~estat.analisi);
    if (estat.analisi == -1)
        ui_.cmdAnalisi->setText(tr("normal"));
    if (estat.analisi == 0)
        ui_.cmdAnalisi->setText(tr("Anàlisi de la llum"));
    dibuixaraig();
}

void BenchWindow::VSllum_Change()
{
    drawing->Cls();
    estat.direccio = ui_.VSllum->value();
    if (estat.direccio == 0) {
        ui_.Picture2->show();
        ui_.PicAvall->hide();
    }
    if (estat.direccio == 1) {
        ui_.Picture2->hide();
        ui_.PicAvall->show();
    }
    dibuixaraig();
}

} // namespace bench

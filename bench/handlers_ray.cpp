// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ray.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {

void Form1::dibuixaraig()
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

void Form1::repintafiltres()
{
    for (int k = 0; k < estat.nfiltres; ++k)
        control<toolkit::Shape>("shpFiltre", k)->Refresh();
}

void Form1::wireRay()
{
    connect(control("cmdAnalisi"), &toolkit::Button::clicked, this, announcing(Ull, &Form1::cmdAnalisi_Click));
    connect(control<toolkit::ScrollBar>("VSllum"), &toolkit::ScrollBar::Change, this,
            announcing(Ull, &Form1::VSllum_Change));
}

void Form1::cmdAnalisi_Click()
{
    drawing->Cls();
    estat.analisi = std::int16_t(~estat.analisi);
    if (estat.analisi == -1)
        control("cmdAnalisi")->setCaption(tr("normal"));
    if (estat.analisi == 0)
        control("cmdAnalisi")->setCaption(tr("Anàlisi de la llum"));
    dibuixaraig();
}

void Form1::VSllum_Change()
{
    using toolkit::PictureBox;
    drawing->Cls();
    estat.direccio = control<toolkit::ScrollBar>("VSllum")->Value();
    if (estat.direccio == 0) {
        control<PictureBox>("Picture2")->show();
        control<PictureBox>("PicAvall")->hide();
    }
    if (estat.direccio == 1) {
        control<PictureBox>("Picture2")->hide();
        control<PictureBox>("PicAvall")->show();
    }
    dibuixaraig();
}

} // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {
namespace {

// The captions of the white light's button, in the language in use.
QString whiteOff() { return Form1::tr("Llum Blanca"); } // while the white light is off
QString whiteOn() { return Form1::tr("Apaga Llum"); }

} // namespace

void Form1::wireLights()
{
    using toolkit::Button;
    wireArray("cmdLlum", kLights, &Form1::cmdLlum_Click, Ull);
    wireArray("cmdLlumOff", kLights, &Form1::cmdLlumOff_Click, Ull);
    connect(control("cmdBlanca"), &Button::clicked, this, announcing(Ull, &Form1::cmdBlanca_Click));
    connect(control("cmdTorna"), &Button::clicked, this, announcing(Ull, &Form1::cmdTorna_Click));
}

void Form1::cmdLlum_Click(std::int16_t Index)
{
    lightOn(estat, Light{Index});
    control("cmdLlum", Index)->setEnabled(false);
    control("cmdLlumOff", Index)->show();
    control("cmdLlumOff", Index)->setEnabled(true);
    dibuixaraig();
}

void Form1::cmdLlumOff_Click(std::int16_t Index)
{
    lightOff(estat, Light{Index});
    control("cmdLlumOff", Index)->hide();
    control("cmdLlumOff", Index)->setEnabled(false);
    control("cmdLlum", Index)->setEnabled(true);
    dibuixaraig();
}

// The caption is the white light's state: "Llum Blanca" while it is off.
void Form1::cmdBlanca_Click()
{
    auto *white = control("cmdBlanca");
    if (white->Caption() == whiteOff()) {
        for (const Light light : kLights) {
            control("cmdLlum", indexOf(light))->setEnabled(false);
            control("cmdLlumOff", indexOf(light))->setEnabled(false);
            control("cmdLlumOff", indexOf(light))->hide();
        }
        white->setCaption(whiteOn());
        whiteLightOn(estat);
        dibuixaraig();
        return;
    }
    drawing->Cls();
    lightsOff(estat);
    for (const Light light : kLights)
        control("cmdLlum", indexOf(light))->setEnabled(true);
    white->setCaption(whiteOff());
}

void Form1::cmdTorna_Click()
{
    drawing->Cls();
    for (int k = 0; k < kSlots; ++k)
        control<toolkit::Shape>("shpFiltre", k)->hide();
    removeFilters(estat);
    for (const Light light : kLights) {
        control("cmdLlumOff", indexOf(light))->hide();
        control("cmdLlum", indexOf(light))->setEnabled(true);
    }
    lightsOff(estat);
    control("cmdBlanca")->setCaption(whiteOff());
    control("cmdForaFiltres")->hide();
}

} // namespace bench

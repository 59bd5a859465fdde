// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {
namespace {

// The captions of the white light's button, in the language in use.
QString whiteOff() { return BenchWindow::tr("Llum Blanca"); } // while the white light is off
// cmdBlanca_Click tells whether white light is on by comparing the button's caption with
// whiteOff(). That text must therefore stay the same as the layout's "Llum Blanca" caption, or the
// first press would be read as turning white off.
QString whiteOn() { return BenchWindow::tr("Apaga Llum"); }

} // namespace

void BenchWindow::wireLights()
{
    using toolkit::Button;
    wireArray(ui_.cmdLlum, kLights, &BenchWindow::cmdLlum_Click, Ull);
    wireArray(ui_.cmdLlumOff, kLights, &BenchWindow::cmdLlumOff_Click, Ull);
    connect(ui_.cmdBlanca, &Button::clicked, this, announcing(Ull, &BenchWindow::cmdBlanca_Click));
    connect(ui_.cmdTorna, &Button::clicked, this, announcing(Ull, &BenchWindow::cmdTorna_Click));
}

// Disables the light's own button so it cannot be turned on twice, then shows and enables its Off
// button at the same index.
void BenchWindow::cmdLlum_Click(std::int16_t Index)
{
    lightOn(estat, Light{Index});
    ui_.cmdLlum[Index]->setEnabled(false);
    ui_.cmdLlumOff[Index]->show();
    ui_.cmdLlumOff[Index]->setEnabled(true);
    dibuixaraig();
}

void BenchWindow::cmdLlumOff_Click(std::int16_t Index)
{
    lightOff(estat, Light{Index});
    ui_.cmdLlumOff[Index]->hide();
    ui_.cmdLlumOff[Index]->setEnabled(false);
    ui_.cmdLlum[Index]->setEnabled(true);
    dibuixaraig();
}

// The caption is the white light's state: "Llum Blanca" while it is off.
void BenchWindow::cmdBlanca_Click()
{
    auto *white = ui_.cmdBlanca;
    // Turning white on disables every coloured on and Off button and hides the Off ones, so no
    // single light can change while white is on.
    if (white->text() == whiteOff()) {
        for (const Light light : kLights) {
            ui_.cmdLlum[indexOf(light)]->setEnabled(false);
            ui_.cmdLlumOff[indexOf(light)]->setEnabled(false);
            ui_.cmdLlumOff[indexOf(light)]->hide();
        }
        white->setText(whiteOn());
        whiteLightOn(estat);
        dibuixaraig();
        return;
    }
    // Turning white off only clears the drawing, since no light is left to draw a ray. The on
    // buttons come back, but the Off buttons stay hidden.
    drawing->Cls();
    lightsOff(estat);
    for (const Light light : kLights)
        ui_.cmdLlum[indexOf(light)]->setEnabled(true);
    white->setText(whiteOff());
}

// Returns the lights, the filter bars and the white button's caption to their start. It leaves the
// pot, the paper, the analysis mode and the ray's direction as they are.
void BenchWindow::cmdTorna_Click()
{
    drawing->Cls();
    for (int k = 0; k < kSlots; ++k)
        ui_.shpFiltre[k]->hide();
    removeFilters(estat);
    for (const Light light : kLights) {
        ui_.cmdLlumOff[indexOf(light)]->hide();
        ui_.cmdLlum[indexOf(light)]->setEnabled(true);
    }
    lightsOff(estat);
    ui_.cmdBlanca->setText(whiteOff());
    ui_.cmdForaFiltres->hide();
}

} // namespace bench

#include "bench/rules.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/surface.h"

namespace bench {
namespace {

const QString kWhiteOff = QStringLiteral("Llum Blanca"); // the caption while the white light is off
const QString kWhiteOn = QStringLiteral("Apaga Llum");

} // namespace

void Form1::cmdLlum_Click(std::int16_t Index)
{
    estat.llums = std::int16_t(estat.llums + kLightValue[Index]);
    cmdLlum[Index]->setEnabled(false);
    cmdLlumOff[Index]->show();
    cmdLlumOff[Index]->setEnabled(true);
    dibuixaraig();
    explica(Ull);
}

void Form1::cmdLlumOff_Click(std::int16_t Index)
{
    estat.llums = std::int16_t(estat.llums - kLightValue[Index]);
    cmdLlumOff[Index]->hide();
    cmdLlumOff[Index]->setEnabled(false);
    cmdLlum[Index]->setEnabled(true);
    dibuixaraig();
    explica(Ull);
}

// The caption is the white light's state: "Llum Blanca" while it is off.
void Form1::cmdBlanca_Click()
{
    if (cmdBlanca->Caption() == kWhiteOff) {
        for (int k = 0; k < 3; ++k) {
            cmdLlum[k]->setEnabled(false);
            cmdLlumOff[k]->setEnabled(false);
            cmdLlumOff[k]->hide();
        }
        cmdBlanca->setCaption(kWhiteOn);
        estat.llums = kWhiteLight;
        dibuixaraig();
        explica(Ull);
        return;
    }
    drawing->Cls();
    estat.llums = 0;
    for (int k = 0; k < 3; ++k)
        cmdLlum[k]->setEnabled(true);
    cmdBlanca->setCaption(kWhiteOff);
    explica(Ull);
}

void Form1::cmdTorna_Click()
{
    drawing->Cls();
    for (int k = 0; k < kSlots; ++k) {
        shpFiltre[k]->hide();
        openSlot(estat, k);
        cmdLlumOff[k]->hide();
        cmdLlum[k]->setEnabled(true);
    }
    estat.llums = 0;
    estat.nfiltres = 0;
    cmdBlanca->setCaption(kWhiteOff);
    cmdForaFiltres->hide();
    explica(Ull);
}

} // namespace bench

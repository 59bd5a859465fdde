// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bench's controls as a person finds them on screen: by the names the
// window gives them. Shared by the tests, the walk and the benchmarks.

#include "bench/kinds.h"
#include "bench/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"

#include <QAction>
#include <QMenu>

#include <array>

struct BenchControls {
    explicit BenchControls(const bench::Form1 &window)
        : cmdTinta(window.controls().array<toolkit::Button, bench::kPigmentColours.size()>("cmdTinta")),
          cmdLlum(window.controls().array<toolkit::Button, bench::kLights.size()>("cmdLlum")),
          cmdLlumOff(window.controls().array<toolkit::Button, bench::kLights.size()>("cmdLlumOff")),
          cmdfiltre(window.controls().array<toolkit::Button, bench::kFilterColours.size()>("cmdfiltre")),
          shpFiltre(window.controls().array<toolkit::Shape, bench::kSlots>("shpFiltre")),
          cmdForaFiltres(button(window, "cmdForaFiltres")), cmdBuidaPot(button(window, "cmdBuidaPot")),
          cmdPinta(button(window, "cmdPinta")), cmdTorna(button(window, "cmdTorna")),
          cmdBlanca(button(window, "cmdBlanca")), cmdAnalisi(button(window, "cmdAnalisi")),
          cmdFull(button(window, "cmdFull")), VSllum(window.controls().at<toolkit::ScrollBar>("VSllum")),
          PicAvall(window.controls().at<toolkit::PictureBox>("PicAvall")),
          Picture2(window.controls().at<toolkit::PictureBox>("Picture2")),
          Picture1(window.controls().at<toolkit::PictureBox>("Picture1")),
          frmFiltres(window.controls().at<toolkit::Frame>("frmFiltres")),
          shpMescla(window.controls().at<toolkit::Shape>("shpMescla")),
          shpPotMescla(window.controls().at<toolkit::Shape>("shpPotMescla")),
          shpPaper(window.controls().at<toolkit::Shape>("shpPaper")),
          Label2(window.controls().at<toolkit::Label>("Label2")),
          mnuSortir(window.findChild<QAction *>(QStringLiteral("mnuSortir"))),
          mnuInfo(window.findChild<QMenu *>(QStringLiteral("mnuInfo"))),
          mnusobre(window.findChild<QAction *>(QStringLiteral("mnusobre"))),
          mnuComFunciona(window.findChild<QAction *>(QStringLiteral("mnuComFunciona")))
    {
    }

    // A colour's button.
    toolkit::Button *button(bench::Light light) const { return cmdLlum[bench::indexOf(light)]; }
    toolkit::Button *offButton(bench::Light light) const { return cmdLlumOff[bench::indexOf(light)]; }
    toolkit::Button *button(bench::Filter filter) const { return cmdfiltre[bench::indexOf(filter)]; }
    toolkit::Button *button(bench::Pigment pigment) const { return cmdTinta[bench::indexOf(pigment)]; }

    std::array<toolkit::Button *, bench::kPigmentColours.size()> cmdTinta;
    std::array<toolkit::Button *, bench::kLights.size()> cmdLlum;
    std::array<toolkit::Button *, bench::kLights.size()> cmdLlumOff;
    std::array<toolkit::Button *, bench::kFilterColours.size()> cmdfiltre;
    std::array<toolkit::Shape *, bench::kSlots> shpFiltre;
    toolkit::Button *cmdForaFiltres;
    toolkit::Button *cmdBuidaPot;
    toolkit::Button *cmdPinta;
    toolkit::Button *cmdTorna;
    toolkit::Button *cmdBlanca;
    toolkit::Button *cmdAnalisi;
    toolkit::Button *cmdFull;
    toolkit::ScrollBar *VSllum;
    toolkit::PictureBox *PicAvall;
    toolkit::PictureBox *Picture2;
    toolkit::PictureBox *Picture1;
    toolkit::Frame *frmFiltres;
    toolkit::Shape *shpMescla;
    toolkit::Shape *shpPotMescla;
    toolkit::Shape *shpPaper;
    toolkit::Label *Label2;
    QAction *mnuSortir;
    QMenu *mnuInfo;
    QAction *mnusobre;
    QAction *mnuComFunciona;

private:
    static toolkit::Button *button(const bench::Form1 &window, const char *name)
    {
        return window.controls().at<toolkit::Button>(name);
    }
};

// The controls of a bench window, found afresh.
inline BenchControls ui(const bench::Form1 &window) { return BenchControls(window); }

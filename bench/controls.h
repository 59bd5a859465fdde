// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bench's controls, typed and found once by the names the window's
// table gives them: the handlers, the tests and the tools reach them here,
// so a misspelt name fails to compile.

#include "bench/kinds.h"
#include "bench/state.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"

#include <QAction>
#include <QMenu>

#include <array>

// Holds one typed pointer for each of the bench window's controls, plus the four menu entries, and
// the constructor fills them in once. A default-constructed BenchControls has every pointer and
// every array entry null, so it must be assigned from the two-argument constructor before a
// handler uses it.
struct BenchControls {
    BenchControls() = default;
    // Each control array is fetched whole with controls.array<T, N>(name), where N is the size of
    // a list in kinds.h: 8 tins, 3 light buttons, 3 Off buttons and 6 filter buttons, plus kSlots
    // filter bars. These match the rows that layout.cpp gives those names. Single controls go
    // through at<T>(name). The menu entries are not in the control table, so QObject::findChild
    // finds them among the window's children by object name, and it yields nullptr when no child
    // of that type has the name.
    BenchControls(const toolkit::Controls &controls, const QWidget &window)
        : cmdTinta(controls.array<toolkit::Button, bench::kPigmentColours.size()>("cmdTinta")),
          cmdLlum(controls.array<toolkit::Button, bench::kLights.size()>("cmdLlum")),
          cmdLlumOff(controls.array<toolkit::Button, bench::kLights.size()>("cmdLlumOff")),
          cmdfiltre(controls.array<toolkit::Button, bench::kFilterColours.size()>("cmdfiltre")),
          shpFiltre(controls.array<toolkit::Shape, bench::kSlots>("shpFiltre")),
          cmdForaFiltres(button(controls, "cmdForaFiltres")), cmdBuidaPot(button(controls, "cmdBuidaPot")),
          cmdPinta(button(controls, "cmdPinta")), cmdTorna(button(controls, "cmdTorna")),
          cmdBlanca(button(controls, "cmdBlanca")), cmdAnalisi(button(controls, "cmdAnalisi")),
          cmdFull(button(controls, "cmdFull")), VSllum(controls.at<toolkit::ScrollBar>("VSllum")),
          PicAvall(controls.at<toolkit::PictureBox>("PicAvall")),
          Picture2(controls.at<toolkit::PictureBox>("Picture2")),
          Picture1(controls.at<toolkit::PictureBox>("Picture1")), frmFiltres(controls.at<toolkit::Frame>("frmFiltres")),
          shpMescla(controls.at<toolkit::Shape>("shpMescla")),
          shpPotMescla(controls.at<toolkit::Shape>("shpPotMescla")), shpPaper(controls.at<toolkit::Shape>("shpPaper")),
          Label2(controls.at<toolkit::Label>("Label2")),
          mnuSortir(window.findChild<QAction *>(QStringLiteral("mnuSortir"))),
          mnuInfo(window.findChild<QMenu *>(QStringLiteral("mnuInfo"))),
          mnusobre(window.findChild<QAction *>(QStringLiteral("mnusobre"))),
          mnuComFunciona(window.findChild<QAction *>(QStringLiteral("mnuComFunciona")))
    {
    }

    // A colour's button.
    toolkit::Button *button(bench::Light light) const { return cmdLlum[bench::indexOf(light)]; }
    // A light's Off button sits at the same index as its on-button, so button(Light::Green) and
    // offButton(Light::Green) are cmdLlum[1] and cmdLlumOff[1].
    toolkit::Button *offButton(bench::Light light) const { return cmdLlumOff[bench::indexOf(light)]; }
    toolkit::Button *button(bench::Filter filter) const { return cmdfiltre[bench::indexOf(filter)]; }
    toolkit::Button *button(bench::Pigment pigment) const { return cmdTinta[bench::indexOf(pigment)]; }

    // Entries follow enum order, not screen order: cmdTinta[1] is the white tin, although on
    // screen the tins run cyan, magenta, yellow, white, black, red, green, blue from left to
    // right.
    std::array<toolkit::Button *, bench::kPigmentColours.size()> cmdTinta{};
    std::array<toolkit::Button *, bench::kLights.size()> cmdLlum{};
    std::array<toolkit::Button *, bench::kLights.size()> cmdLlumOff{};
    std::array<toolkit::Button *, bench::kFilterColours.size()> cmdfiltre{};
    std::array<toolkit::Shape *, bench::kSlots> shpFiltre{};
    toolkit::Button *cmdForaFiltres{};
    toolkit::Button *cmdBuidaPot{};
    toolkit::Button *cmdPinta{};
    toolkit::Button *cmdTorna{};
    toolkit::Button *cmdBlanca{};
    toolkit::Button *cmdAnalisi{};
    toolkit::Button *cmdFull{};
    toolkit::ScrollBar *VSllum{};
    toolkit::PictureBox *PicAvall{};
    toolkit::PictureBox *Picture2{};
    toolkit::PictureBox *Picture1{};
    toolkit::Frame *frmFiltres{};
    toolkit::Shape *shpMescla{};
    toolkit::Shape *shpPotMescla{};
    toolkit::Shape *shpPaper{};
    toolkit::Label *Label2{};
    QAction *mnuSortir{};
    QMenu *mnuInfo{};
    QAction *mnusobre{};
    QAction *mnuComFunciona{};

private:
    // Shorthand for the constructor's single buttons. Overload resolution tells it apart from the
    // public colour overloads by its two arguments, and being private and static it serves only
    // the initializer list.
    static toolkit::Button *button(const toolkit::Controls &controls, const char *name)
    {
        return controls.at<toolkit::Button>(name);
    }
};

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/actions.h"
#include "bench/window.h"

#include "perf/harness.h"

#include "exercises/window.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QTest>

namespace colourbench {
namespace {

void clickPart(QScrollBar &bar, QStyle::SubControl part) { click(bar, partCentre(bar, part)); }

// Every part of a scroll bar a click can change it with.
void addBarActions(std::vector<RandomUse::Action> &actions, QScrollBar *bar)
{
    for (QStyle::SubControl part : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                    QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage})
        actions.push_back([bar, part] { clickPart(*bar, part); });
}

template <typename Control, std::size_t N>
void addClicks(std::vector<RandomUse::Action> &actions, const std::array<Control *, N> &controls)
{
    for (Control *control : controls)
        actions.push_back([control] { click(*control); });
}

} // namespace

RandomUse::RandomUse(std::vector<Action> actions, std::uint32_t seed)
    : actions_(std::move(actions)), engine_(seed), pick_(0, actions_.size() - 1)
{
}

void RandomUse::run(int steps)
{
    const BoxCloser closer;
    for (int step = 0; step < steps; ++step) {
        actions_[pick_(engine_)]();
        settle();
    }
}

// Every button, hidden ones included (a click there lands on what lies
// beneath), the pictures, the selector by mouse and by key, and the two
// notices of the menu; leaving the program is left out.
RandomUse benchUse(bench::BenchWindow &w, std::uint32_t seed)
{
    std::vector<RandomUse::Action> actions;
    addClicks(actions, ui(w).cmdTinta);
    addClicks(actions, ui(w).cmdLlum);
    addClicks(actions, ui(w).cmdLlumOff);
    addClicks(actions, ui(w).cmdfiltre);
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui(w).cmdForaFiltres, ui(w).cmdBuidaPot, ui(w).cmdPinta, ui(w).cmdTorna, ui(w).cmdBlanca, ui(w).cmdAnalisi,
             ui(w).cmdFull, ui(w).PicAvall, ui(w).Picture1, ui(w).Picture2, ui(w).frmFiltres})
        actions.push_back([control] { click(*control); });
    addBarActions(actions, ui(w).VSllum);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        actions.push_back([&w, key] {
            ui(w).VSllum->setFocus();
            QTest::keyClick(ui(w).VSllum, key);
        });
    for (QAction *item : {ui(w).mnusobre, ui(w).mnuComFunciona})
        actions.push_back([item] { item->trigger(); });
    return RandomUse(std::move(actions), seed);
}

// The three bars, the sample and the frame, every level and setting, and
// the level timer's tick.
RandomUse exerciseUse(exercises::QuizWindow &w, std::uint32_t seed)
{
    std::vector<RandomUse::Action> actions;
    for (toolkit::ScrollBar *bar : {ui(w).vermell, ui(w).Verd, ui(w).Blau})
        addBarActions(actions, bar);
    for (QWidget *control : std::initializer_list<QWidget *>{ui(w).mostra, ui(w).Finestra, ui(w).marc1, ui(w).marc2})
        actions.push_back([control] { click(*control); });
    for (QAction *item : {ui(w).mnuNivell1, ui(w).mnuNivell2, ui(w).mnuNivell3, ui(w).mnuNivell4, ui(w).mnuBasic,
                          ui(w).mnuIniciacio, ui(w).mnuFacil, ui(w).mnuMig, ui(w).mnuDificil})
        actions.push_back([item] { item->trigger(); });
    actions.push_back([&w] { QMetaObject::invokeMethod(&ui(w).Timer1->clock(), "timeout"); });
    return RandomUse(std::move(actions), seed);
}

} // namespace colourbench

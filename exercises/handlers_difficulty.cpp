// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/core/numbers.h"
#include "toolkit/widgets/scrollbar.h"

#include <QAction>

namespace exercises {

// One row of the difficulty table: the menu item, its handler, and what
// the setting sets.
struct QuizWindow::Difficulty {
    QAction *QuizControls::*item;
    void (QuizWindow::*handler)();
    std::int16_t passos;
    bool resetsBars; // sets the arrow step and puts the bars back to 0
};

const QuizWindow::Difficulty QuizWindow::kDifficulties[] = {
    {.item = &QuizControls::mnuBasic, .handler = &QuizWindow::mnuBasic_Click, .passos = 2, .resetsBars = true},
    {.item = &QuizControls::mnuIniciacio, .handler = &QuizWindow::mnuIniciacio_Click, .passos = 3, .resetsBars = true},
    {.item = &QuizControls::mnuFacil, .handler = &QuizWindow::mnuFacil_Click, .passos = 4, .resetsBars = true},
    {.item = &QuizControls::mnuMig, .handler = &QuizWindow::mnuMig_Click, .passos = 6, .resetsBars = true},
    {.item = &QuizControls::mnuDificil, .handler = &QuizWindow::mnuDificil_Click, .passos = 256, .resetsBars = false},
};

void QuizWindow::wireDifficulty()
{
    for (const Difficulty &difficulty : kDifficulties)
        connect(ui_.*difficulty.item, &QAction::triggered, this, difficulty.handler);
}

// Checks the chosen item only (a check mark each, as menus of settings show
// them, rather than an exclusive group's radio marks); the other settings
// also set the arrow step to the distance between neighbouring target
// values and put the bars to 0.
void QuizWindow::triadificultat(const Difficulty &difficulty)
{
    for (const Difficulty &item : kDifficulties)
        (ui_.*item.item)->setChecked(&item == &difficulty);
    if (difficulty.resetsBars) {
        const std::int16_t step = toolkit::CInt(255.0 / (difficulty.passos - 1));
        for (toolkit::ScrollBar *bar : ui_.bars())
            bar->setSingleStep(step);
        for (toolkit::ScrollBar *bar : ui_.bars())
            bar->setValue(0);
    }
    estat.passos = difficulty.passos;
}

void QuizWindow::mnuBasic_Click() { triadificultat(kDifficulties[0]); }
void QuizWindow::mnuIniciacio_Click() { triadificultat(kDifficulties[1]); }
void QuizWindow::mnuFacil_Click() { triadificultat(kDifficulties[2]); }
void QuizWindow::mnuMig_Click() { triadificultat(kDifficulties[3]); }
void QuizWindow::mnuDificil_Click() { triadificultat(kDifficulties[4]); }

} // namespace exercises

// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/core/numbers.h"
#include "toolkit/widgets/scrollbar.h"

#include <QAction>

namespace exercises {

struct Form1::Difficulty {
    std::int16_t passos;
    bool resetsBars; // sets the arrow step and puts the bars back to 0
};

void Form1::wireDifficulty()
{
    connect(menuItem("mnuBasic"), &QAction::triggered, this, &Form1::mnuBasic_Click);
    connect(menuItem("mnuIniciacio"), &QAction::triggered, this, &Form1::mnuIniciacio_Click);
    connect(menuItem("mnuFacil"), &QAction::triggered, this, &Form1::mnuFacil_Click);
    connect(menuItem("mnuMig"), &QAction::triggered, this, &Form1::mnuMig_Click);
    connect(menuItem("mnuDificil"), &QAction::triggered, this, &Form1::mnuDificil_Click);
}

// Checks the chosen item only; the other settings also set the arrow step to
// the distance between neighbouring target values and put the bars to 0.
void Form1::triadificultat(const char *chosen, const Difficulty &difficulty)
{
    for (const char *item : {"mnuBasic", "mnuIniciacio", "mnuFacil", "mnuMig", "mnuDificil"})
        menuItem(item)->setChecked(qstrcmp(item, chosen) == 0);
    if (difficulty.resetsBars) {
        const std::int16_t step = toolkit::CInt(255.0 / (difficulty.passos - 1));
        for (const char *name : {"Blau", "Verd", "vermell"})
            bar(name)->setSmallChange(step);
        for (const char *name : {"Blau", "Verd", "vermell"})
            bar(name)->setValue(0);
    }
    estat.passos = difficulty.passos;
}

void Form1::mnuBasic_Click() { triadificultat("mnuBasic", {2, true}); }
void Form1::mnuIniciacio_Click() { triadificultat("mnuIniciacio", {3, true}); }
void Form1::mnuFacil_Click() { triadificultat("mnuFacil", {4, true}); }
void Form1::mnuMig_Click() { triadificultat("mnuMig", {6, true}); }
void Form1::mnuDificil_Click() { triadificultat("mnuDificil", {256, false}); }

} // namespace exercises

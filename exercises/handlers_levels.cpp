// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/window.h"
#include "toolkit/core/numbers.h"
#include "toolkit/core/text.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/timer.h"

#include <QAction>

namespace exercises {
namespace {

constexpr int kMemoryMilliseconds = 5000; // how long level 3 shows its sample

// The complement of a target component, rounded for painting.
std::int16_t complementOf(float component) { return toolkit::CInt(255.0f - component); }

} // namespace

// One row of the level table: the menu item that starts the level, its
// handler, and what the level sets.
struct QuizWindow::Level {
    QAction *QuizControls::*item;
    void (QuizWindow::*handler)();
    bool frames; // the sample stands on its two surrounding frames
    bool clicmostra;
    bool clicfinestra;
    std::int16_t complementari;
    bool memory; // the sample disappears after a while
    const char *message;
};

const QuizWindow::Level QuizWindow::kLevels[] = {
    {.item = &QuizControls::mnuNivell1,
     .handler = &QuizWindow::mnuNivell1_Click,
     .frames = false,
     .clicmostra = true,
     .clicfinestra = false,
     .complementari = 0,
     .memory = false,
     .message = QT_TRANSLATE_NOOP("exercises::QuizWindow",
                                  "Combina els colors del quadre gran per a obtenir els colors del quadre de "
                                  "mostra.Clica el quadre de mostra quan ja ho tinguis")},
    {.item = &QuizControls::mnuNivell2,
     .handler = &QuizWindow::mnuNivell2_Click,
     .frames = true,
     .clicmostra = true,
     .clicfinestra = false,
     .complementari = 0,
     .memory = false,
     .message = QT_TRANSLATE_NOOP("exercises::QuizWindow",
                                  "Combina els colors del quadre extern per a obtenir els colors del quadre "
                                  "intern. Clica el quadre de mostra quan ja ho tinguis")},
    {.item = &QuizControls::mnuNivell3,
     .handler = &QuizWindow::mnuNivell3_Click,
     .frames = false,
     .clicmostra = false,
     .clicfinestra = true,
     .complementari = 0,
     .memory = true,
     .message = QT_TRANSLATE_NOOP("exercises::QuizWindow",
                                  "Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs "
                                  "d'utlitzar la memòria")},
    {.item = &QuizControls::mnuNivell4,
     .handler = &QuizWindow::mnuNivell4_Click,
     .frames = false,
     .clicmostra = false,
     .clicfinestra = false,
     .complementari = -1,
     .memory = false,
     .message = QT_TRANSLATE_NOOP("exercises::QuizWindow",
                                  "Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI "
                                  "del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis")},
};

void QuizWindow::wireLevels()
{
    for (const Level &level : kLevels)
        connect(ui_.*level.item, &QAction::triggered, this, level.handler);
    connect(ui_.Timer1, &toolkit::Timer::timeout, this, &QuizWindow::Timer1_Timer);
}

// The level's table row is a constant that outlives its message box.
void QuizWindow::comencanivell(const Level &level)
{
    // Every level stops a running timer first, so that the sample of a new
    // level 3 stays for its full time after its message.
    ui_.Timer1->setInterval(0);
    random_->randomize(toolkit::secondsSinceMidnight());
    auto *sample = ui_.mostra;
    auto *outer = ui_.marc1;
    auto *inner = ui_.marc2;
    sample->show();
    drawTarget(estat, *random_);
    const float red = *estat.mostravermell, green = *estat.mostraverd, blue = *estat.mostrablau;
    sample->setBackColour(toolkit::RGB(toolkit::CInt(red), toolkit::CInt(green), toolkit::CInt(blue)));
    if (level.frames) {
        outer->show();
        inner->show();
        outer->setBackColour(toolkit::RGB(complementOf(red), complementOf(green), complementOf(blue)));
        // The target's components moved one place: green, blue, red.
        inner->setBackColour(toolkit::RGB(toolkit::CInt(green), toolkit::CInt(blue), toolkit::CInt(red)));
    } else {
        outer->hide();
        inner->hide();
    }
    wordsChanged();
    notify(toolkit::translated(staticMetaObject.className(), level.message), [this, &level] {
        estat.intents = 0;
        if (level.memory)
            ui_.Timer1->setInterval(kMemoryMilliseconds);
        estat.clicmostra = level.clicmostra;
        estat.clicfinestra = level.clicfinestra;
        estat.complementari = level.complementari;
    });
}

void QuizWindow::mnuNivell1_Click() { comencanivell(kLevels[0]); }
void QuizWindow::mnuNivell2_Click() { comencanivell(kLevels[1]); }
void QuizWindow::mnuNivell3_Click() { comencanivell(kLevels[2]); }
void QuizWindow::mnuNivell4_Click() { comencanivell(kLevels[3]); }

void QuizWindow::Timer1_Timer()
{
    ui_.mostra->hide();
    wordsChanged();
}

} // namespace exercises

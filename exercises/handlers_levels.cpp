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

struct Form1::Level {
    bool frames; // the sample stands on its two surrounding frames
    bool clicmostra;
    bool clicfinestra;
    std::int16_t complementari;
    bool memory; // the sample disappears after a while
    const char *message;
};

void Form1::wireLevels()
{
    connect(menuItem("mnuNivell1"), &QAction::triggered, this, &Form1::mnuNivell1_Click);
    connect(menuItem("mnuNivell2"), &QAction::triggered, this, &Form1::mnuNivell2_Click);
    connect(menuItem("mnuNivell3"), &QAction::triggered, this, &Form1::mnuNivell3_Click);
    connect(menuItem("mnuNivell4"), &QAction::triggered, this, &Form1::mnuNivell4_Click);
    connect(Timer1, &toolkit::Timer::Tick, this, &Form1::Timer1_Timer);
}

// The level's table row is a constant that outlives its message box.
void Form1::comencanivell(const Level &level)
{
    // Every level stops a running timer first, so that the sample of a new
    // level 3 stays for its full time after its message.
    Timer1->setInterval(0);
    random_->randomize(toolkit::secondsSinceMidnight());
    using toolkit::PictureBox;
    auto *sample = control<PictureBox>("mostra");
    auto *outer = control<PictureBox>("marc1");
    auto *inner = control<PictureBox>("marc2");
    sample->show();
    drawTarget(estat, *random_);
    const float red = *estat.mostravermell, green = *estat.mostraverd, blue = *estat.mostrablau;
    sample->setBackColor(toolkit::RGB(toolkit::CInt(red), toolkit::CInt(green), toolkit::CInt(blue)));
    if (level.frames) {
        outer->show();
        inner->show();
        outer->setBackColor(toolkit::RGB(complementOf(red), complementOf(green), complementOf(blue)));
        // The target's components moved one place: green, blue, red.
        inner->setBackColor(toolkit::RGB(toolkit::CInt(green), toolkit::CInt(blue), toolkit::CInt(red)));
    } else {
        outer->hide();
        inner->hide();
    }
    wordsChanged();
    avisa(toolkit::translated(staticMetaObject.className(), level.message), [this, &level] {
        estat.intents = 0;
        if (level.memory)
            Timer1->setInterval(kMemoryMilliseconds);
        estat.clicmostra = level.clicmostra;
        estat.clicfinestra = level.clicfinestra;
        estat.complementari = level.complementari;
    });
}

void Form1::mnuNivell1_Click()
{
    static constexpr Level kLevel{
        false,
        true,
        false,
        0,
        false,
        QT_TRANSLATE_NOOP("exercises::Form1",
                          "Combina els colors del quadre gran per a obtenir els colors del quadre de "
                          "mostra.Clica el quadre de mostra quan ja ho tinguis")};
    comencanivell(kLevel);
}

void Form1::mnuNivell2_Click()
{
    static constexpr Level kLevel{
        true,
        true,
        false,
        0,
        false,
        QT_TRANSLATE_NOOP("exercises::Form1",
                          "Combina els colors del quadre extern per a obtenir els colors del quadre "
                          "intern. Clica el quadre de mostra quan ja ho tinguis")};
    comencanivell(kLevel);
}

void Form1::mnuNivell3_Click()
{
    static constexpr Level kLevel{
        false,
        false,
        true,
        0,
        true,
        QT_TRANSLATE_NOOP("exercises::Form1",
                          "Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs "
                          "d'utlitzar la memòria")};
    comencanivell(kLevel);
}

void Form1::mnuNivell4_Click()
{
    static constexpr Level kLevel{
        false,
        false,
        false,
        -1,
        false,
        QT_TRANSLATE_NOOP("exercises::Form1",
                          "Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI "
                          "del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis")};
    comencanivell(kLevel);
}

void Form1::Timer1_Timer()
{
    control<toolkit::PictureBox>("mostra")->hide();
    wordsChanged();
}

} // namespace exercises

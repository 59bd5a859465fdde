// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises' controls, typed and found once by the names the window's
// table and menus give them: the handlers, the tests and the tools reach
// them here, so a misspelt name fails to compile.

#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <array>

// Holds pointers into a window's child widgets; it owns none of them, so it is valid only while
// that window lives. A default-constructed one leaves every pointer null.
struct QuizControls {
    QuizControls() = default;
    // Controls in the window's table come from controls.at with their expected type. The timer,
    // the menus and the actions are found among the window's children by object name instead, and
    // findChild yields null when no child has that name and type.
    QuizControls(const toolkit::Controls &controls, const QWidget &window)
        : txtpunts(controls.at<QLineEdit>("txtpunts")), Finestra(controls.at<toolkit::Frame>("Finestra")),
          mostra(controls.at<toolkit::PictureBox>("mostra")), marc1(controls.at<toolkit::PictureBox>("marc1")),
          marc2(controls.at<toolkit::PictureBox>("marc2")), Verd(controls.at<toolkit::ScrollBar>("Verd")),
          Blau(controls.at<toolkit::ScrollBar>("Blau")), vermell(controls.at<toolkit::ScrollBar>("vermell")),
          Label3(controls.at<toolkit::Label>("Label3")), Label2(controls.at<toolkit::Label>("Label2")),
          Label1(controls.at<toolkit::Label>("Label1")),
          Timer1(window.findChild<toolkit::Timer *>(QStringLiteral("Timer1"))),
          mnuExercicis(menu(window, "mnuExercicis")), mnuNivell1(item(window, "mnuNivell1")),
          mnuNivell2(item(window, "mnuNivell2")), mnuNivell3(item(window, "mnuNivell3")),
          mnuNivell4(item(window, "mnuNivell4")), mnuDificultat(menu(window, "mnuDificultat")),
          mnuBasic(item(window, "mnuBasic")), mnuIniciacio(item(window, "mnuIniciacio")),
          mnuFacil(item(window, "mnuFacil")), mnuMig(item(window, "mnuMig")), mnuDificil(item(window, "mnuDificil"))
    {
    }

    // The three bars, blue first, as the difficulty settings reset them.
    std::array<toolkit::ScrollBar *, 3> bars() const { return {Blau, Verd, vermell}; }

    // The score box that puntua shows and fills with the points.
    QLineEdit *txtpunts{};
    toolkit::Frame *Finestra{};
    toolkit::PictureBox *mostra{};
    toolkit::PictureBox *marc1{};
    toolkit::PictureBox *marc2{};
    toolkit::ScrollBar *Verd{};
    toolkit::ScrollBar *Blau{};
    toolkit::ScrollBar *vermell{};
    toolkit::Label *Label3{};
    toolkit::Label *Label2{};
    toolkit::Label *Label1{};
    // The level handlers set its interval: 0 before every level to stop it, and 5000 ms for level
    // 3.
    toolkit::Timer *Timer1{};
    QMenu *mnuExercicis{};
    QAction *mnuNivell1{};
    QAction *mnuNivell2{};
    QAction *mnuNivell3{};
    QAction *mnuNivell4{};
    QMenu *mnuDificultat{};
    QAction *mnuBasic{};
    QAction *mnuIniciacio{};
    QAction *mnuFacil{};
    QAction *mnuMig{};
    QAction *mnuDificil{};

private:
    // findChild searches all descendants of the window, not only its direct children.
    static QMenu *menu(const QWidget &window, const char *name)
    {
        return window.findChild<QMenu *>(QString::fromUtf8(name));
    }
    static QAction *item(const QWidget &window, const char *name)
    {
        return window.findChild<QAction *>(QString::fromUtf8(name));
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exercises' controls as a person finds them on screen: by the names the
// window gives them. Shared by the tests, the walk and the benchmarks.

#include "exercises/window.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/timer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

struct QuizControls {
    explicit QuizControls(const exercises::Form1 &window)
        : txtpunts(window.controls().at<QLineEdit>("txtpunts")),
          Finestra(window.controls().at<toolkit::Frame>("Finestra")),
          mostra(window.controls().at<toolkit::PictureBox>("mostra")),
          marc1(window.controls().at<toolkit::PictureBox>("marc1")),
          marc2(window.controls().at<toolkit::PictureBox>("marc2")),
          Verd(window.controls().at<toolkit::ScrollBar>("Verd")),
          Blau(window.controls().at<toolkit::ScrollBar>("Blau")),
          vermell(window.controls().at<toolkit::ScrollBar>("vermell")),
          Label3(window.controls().at<toolkit::Label>("Label3")),
          Label2(window.controls().at<toolkit::Label>("Label2")),
          Label1(window.controls().at<toolkit::Label>("Label1")),
          Timer1(window.findChild<toolkit::Timer *>(QStringLiteral("Timer1"))),
          mnuExercicis(menu(window, "mnuExercicis")), mnuNivell1(item(window, "mnuNivell1")),
          mnuNivell2(item(window, "mnuNivell2")), mnuNivell3(item(window, "mnuNivell3")),
          mnuNivell4(item(window, "mnuNivell4")), mnuDificultat(menu(window, "mnuDificultat")),
          mnuBasic(item(window, "mnuBasic")), mnuIniciacio(item(window, "mnuIniciacio")),
          mnuFacil(item(window, "mnuFacil")), mnuMig(item(window, "mnuMig")), mnuDificil(item(window, "mnuDificil"))
    {
    }

    QLineEdit *txtpunts;
    toolkit::Frame *Finestra;
    toolkit::PictureBox *mostra;
    toolkit::PictureBox *marc1;
    toolkit::PictureBox *marc2;
    toolkit::ScrollBar *Verd;
    toolkit::ScrollBar *Blau;
    toolkit::ScrollBar *vermell;
    toolkit::Label *Label3;
    toolkit::Label *Label2;
    toolkit::Label *Label1;
    toolkit::Timer *Timer1;
    QMenu *mnuExercicis;
    QAction *mnuNivell1;
    QAction *mnuNivell2;
    QAction *mnuNivell3;
    QAction *mnuNivell4;
    QMenu *mnuDificultat;
    QAction *mnuBasic;
    QAction *mnuIniciacio;
    QAction *mnuFacil;
    QAction *mnuMig;
    QAction *mnuDificil;

private:
    static QMenu *menu(const exercises::Form1 &window, const char *name)
    {
        return window.findChild<QMenu *>(QString::fromUtf8(name));
    }
    static QAction *item(const exercises::Form1 &window, const char *name)
    {
        return window.findChild<QAction *>(QString::fromUtf8(name));
    }
};

// The controls of an exercise window, found afresh.
inline QuizControls ui(const exercises::Form1 &window) { return QuizControls(window); }

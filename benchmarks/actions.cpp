#include "benchmarks/actions.h"

#include "benchmarks/harness.h"

#include "bench/window.h"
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
    for (QStyle::SubControl part :
         {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage,
          QStyle::SC_ScrollBarSubPage})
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
RandomUse benchUse(bench::Form1 &w, std::uint32_t seed)
{
    std::vector<RandomUse::Action> actions;
    addClicks(actions, w.cmdTinta);
    addClicks(actions, w.cmdLlum);
    addClicks(actions, w.cmdLlumOff);
    addClicks(actions, w.cmdfiltre);
    for (QWidget *control : std::initializer_list<QWidget *>{w.cmdForaFiltres, w.cmdBuidaPot, w.cmdPinta, w.cmdTorna,
                                                             w.cmdBlanca, w.cmdAnalisi, w.cmdFull, w.PicAvall,
                                                             w.Picture1, w.Picture2, w.frmFiltres})
        actions.push_back([control] { click(*control); });
    addBarActions(actions, w.VSllum);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        actions.push_back([&w, key] {
            w.VSllum->setFocus();
            QTest::keyClick(w.VSllum, key);
        });
    for (QAction *item : {w.mnusobre, w.mnuComFunciona})
        actions.push_back([item] { item->trigger(); });
    return RandomUse(std::move(actions), seed);
}

// The three bars, the sample and the frame, every level and setting, and
// the level timer's tick.
RandomUse exerciseUse(exercises::Form1 &w, std::uint32_t seed)
{
    std::vector<RandomUse::Action> actions;
    for (toolkit::ScrollBar *bar : {w.vermell, w.Verd, w.Blau})
        addBarActions(actions, bar);
    for (QWidget *control : std::initializer_list<QWidget *>{w.mostra, w.Finestra, w.marc1, w.marc2})
        actions.push_back([control] { click(*control); });
    for (QAction *item : {w.mnuNivell1, w.mnuNivell2, w.mnuNivell3, w.mnuNivell4, w.mnuBasic, w.mnuIniciacio,
                          w.mnuFacil, w.mnuMig, w.mnuDificil})
        actions.push_back([item] { item->trigger(); });
    actions.push_back([&w] { QMetaObject::invokeMethod(&w.Timer1->clock(), "timeout"); });
    return RandomUse(std::move(actions), seed);
}

} // namespace colourbench

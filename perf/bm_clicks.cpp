// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Click to screen: a real click on a control, through the window, until the
// window has repainted what changed, against a click on a plain push button
// that does nothing. Whatever puts the window back for the next click is
// done outside the timed part, and a first click, untimed, loads what only
// the first click in a process loads (glyphs, style caches).

#include "bench/window.h"
#include "perf/bare.h"
#include "perf/harness.h"
#include "perf/ratios.h"
#include "perf/registry.h"

#include "exercises/window.h"
#include "toolkit/core/zoomsteps.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/zoom.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace colourbench {
namespace {

constexpr double kClickBudget = 2.0;
constexpr int kClickZoom = 200;
// Level 1's message, for the plain notice to lay out the same text.
constexpr char kLevelOneText[] = "Combina els colors del quadre gran per a obtenir els colors del quadre de "
                                 "mostra.Clica el quadre de mostra quan ja ho tinguis";

using BenchStep = std::function<void(bench::BenchWindow &)>;

struct BenchClick {
    const char *name;
    std::function<QWidget *(bench::BenchWindow &)> control;
    BenchStep prepare; // once, before the first click
    BenchStep reset;   // after each click
};

void nothing(bench::BenchWindow &) {}

const std::array<BenchClick, 5> &benchClicks()
{
    static const std::array<BenchClick, 5> clicks{{
        {"R", [](bench::BenchWindow &w) { return ui(w).button(bench::Light::Red); }, nothing,
         [](bench::BenchWindow &w) { click(*ui(w).offButton(bench::Light::Red)); }},
        {"Llum Blanca", [](bench::BenchWindow &w) { return ui(w).cmdBlanca; }, nothing,
         [](bench::BenchWindow &w) { click(*ui(w).cmdBlanca); }},
        {"filtre groc", [](bench::BenchWindow &w) { return ui(w).button(bench::Filter::Yellow); },
         [](bench::BenchWindow &w) { click(*ui(w).cmdBlanca); },
         [](bench::BenchWindow &w) { click(*ui(w).cmdForaFiltres); }},
        {"pigment vermell", [](bench::BenchWindow &w) { return ui(w).button(bench::Pigment::Red); }, nothing,
         [](bench::BenchWindow &w) { click(*ui(w).cmdBuidaPot); }},
        {"PINTA", [](bench::BenchWindow &w) { return ui(w).cmdPinta; },
         [](bench::BenchWindow &w) {
             click(*ui(w).cmdBlanca);
             click(*ui(w).button(bench::Pigment::Red));
         },
         nothing},
    }};
    return clicks;
}

// At a zoom, the window zoomed before it is shown.
void benchClick(benchmark::State &state, const BenchClick &which, int percent = toolkit::kNormalZoom)
{
    bench::BenchWindow window;
    window.zoom().setPercent(percent);
    showPainted(window);
    which.prepare(window);
    settle();
    QWidget &control = *which.control(window);
    // Putting the window back includes the keyboard focus, which the reset
    // clicks move about, so that every click starts from the same window.
    QWidget *const focused = QApplication::focusWidget();
    const auto putBack = [&] {
        which.reset(window);
        if (focused)
            focused->setFocus();
        settle();
    };
    click(control);
    putBack();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            click(control);
            settle();
        }));
        putBack();
    }
}

// The red bar's arrow: the frame takes the new mixture.
void arrowClick(benchmark::State &state)
{
    exercises::QuizWindow window;
    showPainted(window);
    toolkit::ScrollBar &bar = *ui(window).vermell;
    const QPoint arrow = partCentre(bar, QStyle::SC_ScrollBarAddLine);
    click(bar, arrow);
    for (auto _ : state) {
        bar.setValue(0);
        settle();
        state.SetIterationTime(secondsOf([&] {
            click(bar, arrow);
            settle();
        }));
    }
}

// The same visible change in bare Qt: a plain scroll bar where the red bar
// stands, whose arrow refills a plain widget where the frame stands in a
// new colour.
void plainArrowRefill(benchmark::State &state)
{
    QRect barPlace, framePlace;
    {
        exercises::QuizWindow window;
        barPlace = ui(window).vermell->geometry();
        framePlace = ui(window).Finestra->geometry();
    }
    const Program &program = exerciseProgram();
    BareWindow window(program.client, program.menuTitles);
    QScrollBar *bar = window.addScrollBar(barPlace, Qt::Horizontal);
    bar->setRange(0, exercises::kStartStep * 3);
    bar->setSingleStep(exercises::kStartStep);
    QWidget *panel = window.addPanel(framePlace);
    QObject::connect(bar, &QScrollBar::valueChanged, panel, [panel](int value) {
        QPalette mixed = panel->palette();
        mixed.setColor(QPalette::Window, QColor(value, 0, 0));
        panel->setPalette(mixed);
    });
    showPainted(window);
    const QPoint arrow = partCentre(*bar, QStyle::SC_ScrollBarAddLine);
    click(*bar, arrow);
    for (auto _ : state) {
        bar->setValue(0);
        settle();
        state.SetIterationTime(secondsOf([&] {
            click(*bar, arrow);
            settle();
        }));
    }
}

// Level 1 from its menu item, its message closed as soon as it shows.
void levelStart(benchmark::State &state)
{
    exercises::QuizWindow window;
    showPainted(window);
    const BoxCloser closer;
    ui(window).mnuNivell1->trigger();
    settle();
    for (auto _ : state)
        state.SetIterationTime(secondsOf([&] {
            ui(window).mnuNivell1->trigger();
            settle();
        }));
    if (closer.closed() != int(state.iterations()) + 1)
        state.SkipWithError("a message box was not closed");
}

// Where the plain button stands, with its caption: where "R" stands on the bench.
QRect plainButtonPlace()
{
    static const QRect place = [] {
        bench::BenchWindow window;
        return ui(window).button(bench::Light::Red)->geometry();
    }();
    return place;
}

void plainClick(benchmark::State &state, const Program &program, int percent = toolkit::kNormalZoom)
{
    BareWindow window(program.client, program.menuTitles);
    QPushButton *button = window.addButton(plainButtonPlace(), QStringLiteral("R"));
    // Zoomed, by the same means as the programs, in the same scroll area.
    std::unique_ptr<toolkit::WindowZoom> zoom;
    if (percent != toolkit::kNormalZoom) {
        zoom = std::make_unique<toolkit::WindowZoom>(window, window.centralWidget(), program.client,
                                                     toolkit::WindowZoom::Sizing::Resizable);
        zoom->setPercent(percent);
    }
    showPainted(window);
    click(*button);
    settle();
    for (auto _ : state)
        state.SetIterationTime(secondsOf([&] {
            click(*button);
            settle();
        }));
}

// A plain notice with level 1's text from a menu item, closed the same way.
void plainNotice(benchmark::State &state, const Program &program, const QString &text)
{
    BareWindow window(program.client, program.menuTitles);
    QAction *item = window.addNoticeItem(QString::fromUtf8(exercises::kProgramTitle), text);
    showPainted(window);
    const BoxCloser closer;
    item->trigger();
    settle();
    for (auto _ : state)
        state.SetIterationTime(secondsOf([&] {
            item->trigger();
            settle();
        }));
}

benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *registered)
{
    return registered->UseManualTime()->Unit(benchmark::kMicrosecond);
}

std::string floorOf(const Program &program) { return std::string("click/floor:plain-button:") + program.name; }

} // namespace

void registerClicks()
{
    for (const Program *program : {&benchProgram(), &exerciseProgram()}) {
        timed(benchmark::RegisterBenchmark(floorOf(*program).c_str(),
                                           [program](benchmark::State &state) { plainClick(state, *program); }));
    }
    const std::string benchFloor = floorOf(benchProgram());
    for (const BenchClick &which : benchClicks()) {
        const std::string name = std::string("click/prismaria2:") + which.name;
        timed(benchmark::RegisterBenchmark(name.c_str(),
                                           [&which](benchmark::State &state) { benchClick(state, which); }));
        compare({std::string("click to screen: ") + which.name, {name, {}}, {benchFloor, {}}, kClickBudget});
    }
    // R at 200 %: four times the pixels of the button and the ray, against
    // the plain button at 200 %.
    const std::string zoomedFloor = floorOf(benchProgram()) + "-at-200";
    timed(benchmark::RegisterBenchmark(zoomedFloor.c_str(),
                                       [](benchmark::State &state) { plainClick(state, benchProgram(), kClickZoom); }));
    const std::string zoomed = "click/prismaria2:R-at-200";
    timed(benchmark::RegisterBenchmark(
        zoomed.c_str(), [](benchmark::State &state) { benchClick(state, benchClicks().front(), kClickZoom); }));
    compare({"click to screen at 200 %: R", {zoomed, {}}, {zoomedFloor, {}}, kClickBudget});

    const std::string quizFloor = floorOf(exerciseProgram());
    const std::string arrow = "click/tintquiz2:arrow";
    timed(benchmark::RegisterBenchmark(arrow.c_str(), arrowClick));
    compare({"click to screen: scroll-bar arrow", {arrow, {}}, {quizFloor, {}}, kClickBudget});
    const std::string refill = "click/floor:plain-arrow-refill:tintquiz2";
    timed(benchmark::RegisterBenchmark(refill.c_str(), plainArrowRefill));
    compare({"scroll-bar arrow / plain arrow refilling a plain panel", {arrow, {}}, {refill, {}}, kClickBudget});

    const std::string level = "click/tintquiz2:level-1";
    const std::string notice = "click/floor:plain-notice:tintquiz2";
    timed(benchmark::RegisterBenchmark(level.c_str(), levelStart));
    timed(benchmark::RegisterBenchmark(notice.c_str(), [](benchmark::State &state) {
        plainNotice(state, exerciseProgram(), QString::fromUtf8(kLevelOneText));
    }));
    compare({"level start, box closed at once", {level, {}}, {quizFloor, {}}, kClickBudget});
    compare({"level start / plain notice", {level, {}}, {notice, {}}, kClickBudget});
}

} // namespace colourbench

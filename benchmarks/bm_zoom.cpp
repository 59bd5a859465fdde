// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom: from a zoom key (Ctrl and +, from 250 to 300 %) until the
// window has been drawn anew at the new size, against the same zoom of the
// bare window with as many controls; and a click to the screen at 200 %,
// against a click on a plain push button at 200 %.

#include "bench/tests/benchcontrols.h"
#include "benchmarks/bare.h"
#include "benchmarks/harness.h"
#include "benchmarks/ratios.h"
#include "benchmarks/registry.h"

#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/widgets/zoom.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace colourbench {
namespace {

constexpr int kBefore = 250; // the step below the largest
constexpr int kZoomed = 300;
constexpr int kClickZoom = 200;
constexpr double kZoomBudget = 2.0;
constexpr double kZoomedClickBudget = 2.0;

using WindowFactory = std::function<std::unique_ptr<QMainWindow>()>;

// Ctrl and + through the window, as a person zooms in, until all is drawn.
void zoomKey(benchmark::State &state, const WindowFactory &make)
{
    const std::unique_ptr<QMainWindow> window = make();
    toolkit::WindowZoom &zoom = *window->findChild<toolkit::WindowZoom *>();
    showPainted(*window);
    const auto zoomIn = [&] {
        zoom.setPercent(kBefore);
        settle();
        return secondsOf([&] {
            QTest::keyClick(window->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
            settle();
        });
    };
    zoomIn(); // the first in the process loads the larger glyphs and pictures
    for (auto _ : state)
        state.SetIterationTime(zoomIn());
    if (zoom.percent() != kZoomed)
        state.SkipWithError("the key did not zoom");
}

// The floor: the bare window with Qt's own controls where the program's
// stand, zoomed by the same means, its zoom item on the same key.
std::unique_ptr<QMainWindow> bareZoomed(const Program &program, const std::vector<ControlPlace> &places)
{
    auto window = std::make_unique<BareWindow>(program.client, program.menuTitles);
    window->addPlainControls(places);
    auto *zoom = new toolkit::WindowZoom(*window, window->centralWidget(), program.client,
                                         toolkit::WindowZoom::Sizing::Resizable);
    auto *zoomIn = new QAction(window.get());
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    window->addAction(zoomIn);
    QObject::connect(zoomIn, &QAction::triggered, zoom, &toolkit::WindowZoom::zoomIn);
    return window;
}

template <class Window>
std::vector<ControlPlace> placesOf()
{
    Window window;
    return controlPlaces(window);
}

// A click on R at 200 %, until the window has repainted.
void zoomedClick(benchmark::State &state)
{
    bench::Form1 window;
    window.zoom().setPercent(kClickZoom);
    showPainted(window);
    QWidget &red = *ui(window).button(bench::Light::Red);
    QWidget &off = *ui(window).offButton(bench::Light::Red);
    QWidget *const focused = QApplication::focusWidget();
    const auto putBack = [&] {
        click(off);
        if (focused)
            focused->setFocus();
        settle();
    };
    click(red);
    putBack();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] {
            click(red);
            settle();
        }));
        putBack();
    }
}

void plainZoomedClick(benchmark::State &state, const Program &program)
{
    BareWindow window(program.client, program.menuTitles);
    QRect place;
    {
        bench::Form1 bench;
        place = ui(bench).button(bench::Light::Red)->geometry();
    }
    QPushButton *button = window.addButton(place, QStringLiteral("R"));
    toolkit::WindowZoom zoom(window, window.centralWidget(), program.client, toolkit::WindowZoom::Sizing::Resizable);
    zoom.setPercent(kClickZoom);
    showPainted(window);
    click(*button);
    settle();
    for (auto _ : state)
        state.SetIterationTime(secondsOf([&] {
            click(*button);
            settle();
        }));
}

benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *registered)
{
    return registered->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

void registerZoom()
{
    struct Zoomed {
        const Program &program;
        WindowFactory ours;
        std::function<std::vector<ControlPlace>()> places;
    };
    static const Zoomed zoomed[] = {
        {benchProgram(), [] { return std::unique_ptr<QMainWindow>(new bench::Form1); }, placesOf<bench::Form1>},
        {exerciseProgram(), [] { return std::unique_ptr<QMainWindow>(new exercises::Form1); },
         placesOf<exercises::Form1>},
    };
    for (const Zoomed &which : zoomed) {
        const std::string ours = std::string("zoom/") + which.program.name + ":to-300";
        const std::string floor = std::string("zoom/floor:bare-with-controls:") + which.program.name;
        timed(benchmark::RegisterBenchmark(ours.c_str(),
                                           [&which](benchmark::State &state) { zoomKey(state, which.ours); }));
        timed(benchmark::RegisterBenchmark(floor.c_str(), [&which](benchmark::State &state) {
            const std::vector<ControlPlace> places = which.places();
            zoomKey(state, [&] { return bareZoomed(which.program, places); });
        }));
        compare({std::string("zoom key to 300 %, drawn: ") + which.program.name, {ours, {}}, {floor, {}}, kZoomBudget});
    }

    const std::string click = "zoom/prismaria2:click-R-at-200";
    const std::string plain = "zoom/floor:plain-button-at-200:prismaria2";
    timed(benchmark::RegisterBenchmark(click.c_str(), zoomedClick))->Unit(benchmark::kMicrosecond);
    timed(benchmark::RegisterBenchmark(plain.c_str(), [](benchmark::State &state) {
        plainZoomedClick(state, benchProgram());
    }))->Unit(benchmark::kMicrosecond);
    compare({"click to screen at 200 %: R", {click, {}}, {plain, {}}, kZoomedClickBudget});
}

} // namespace colourbench

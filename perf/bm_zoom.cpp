// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom: from a zoom key (Ctrl and +, from 250 to 300 %) until the
// window has been drawn anew at the new size, against the same zoom of the
// bare window with as many controls. (A click at 200 %: bm_clicks.cpp.)

#include "perf/bare.h"
#include "perf/harness.h"
#include "perf/ratios.h"
#include "perf/registry.h"

#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/widgets/zoom.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace colourbench {
namespace {

constexpr int kBefore = 250; // the step below the largest
constexpr int kZoomed = 300;
constexpr double kZoomBudget = 2.0;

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
        {benchProgram(), [] { return std::unique_ptr<QMainWindow>(new bench::BenchWindow); },
         placesOf<bench::BenchWindow>},
        {exerciseProgram(), [] { return std::unique_ptr<QMainWindow>(new exercises::QuizWindow); },
         placesOf<exercises::QuizWindow>},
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
}

} // namespace colourbench

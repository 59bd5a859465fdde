// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: a program window constructed (its constructor runs Form_Load),
// shown and painted once, against a bare window of the same size with a
// menu bar and an empty central widget.

#include "perf/bare.h"
#include "perf/harness.h"
#include "perf/ratios.h"
#include "perf/registry.h"

#include "bench/layout.h"
#include "bench/window.h"
#include "exercises/layout.h"
#include "exercises/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace colourbench {
namespace {

// The window is destroyed outside the timed part, and what its destruction
// posts is delivered before the next one. A first window, untimed, leaves
// the font database loaded and the pictures rendered, as in a running
// program; a fresh process is measured on its own (see bm_memory.cpp).
template <typename Make>
void startUp(benchmark::State &state, Make make)
{
    {
        const std::unique_ptr<QWidget> first = make();
        showPainted(*first);
    }
    settle();
    for (auto _ : state) {
        std::unique_ptr<QWidget> window;
        state.SetIterationTime(secondsOf([&] {
            window = make();
            showPainted(*window);
        }));
        window.reset();
        settle();
    }
}

constexpr double kStartUpBudget = 1.3;

// Where a program's controls stand, read from one window of it.
template <typename Window>
std::vector<ControlPlace> placesOf()
{
    Window window;
    return controlPlaces(window);
}

void compareStartUp(const Program &program, const std::string &ours, const std::string &floor)
{
    compare({std::string("start-up: ") + program.name, {ours, {}}, {floor, {}}, kStartUpBudget});
}

} // namespace

const Program &benchProgram()
{
    static const Program program{"prismaria2",
                                 {bench::kDesignedWidth, bench::kDesignedHeight},
                                 {QStringLiteral("&Sortir"), QStringLiteral("&Informació")}};
    return program;
}

const Program &exerciseProgram()
{
    static const Program program{"tintquiz2",
                                 {exercises::kClientWidth, exercises::kClientHeight},
                                 {QStringLiteral("&Exercicis"), QStringLiteral("&Dificultat")}};
    return program;
}

void registerStartUp()
{
    for (const Program *program : {&benchProgram(), &exerciseProgram()}) {
        const std::string ours = std::string("startup/") + program->name;
        const std::string floor = std::string("startup/floor:") + program->name;
        const bool isBench = program == &benchProgram();
        benchmark::RegisterBenchmark(ours.c_str(),
                                     [isBench](benchmark::State &state) {
                                         if (isBench)
                                             startUp(state, [] { return std::make_unique<bench::BenchWindow>(); });
                                         else
                                             startUp(state, [] { return std::make_unique<exercises::QuizWindow>(); });
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(floor.c_str(),
                                     [program](benchmark::State &state) {
                                         startUp(state, [program] {
                                             return std::make_unique<BareWindow>(program->client, program->menuTitles);
                                         });
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        compareStartUp(*program, ours, floor);

        // What Qt alone costs for as many controls: Qt's own where the
        // program uses Qt's own, plain widgets filling their background
        // where it paints its own.
        const std::string controls = std::string("startup/floor+controls:") + program->name;
        benchmark::RegisterBenchmark(
            controls.c_str(),
            [program, isBench](benchmark::State &state) {
                const std::vector<ControlPlace> places =
                    isBench ? placesOf<bench::BenchWindow>() : placesOf<exercises::QuizWindow>();
                startUp(state, [program, &places] {
                    auto window = std::make_unique<BareWindow>(program->client, program->menuTitles);
                    window->addPlainControls(places);
                    return window;
                });
            })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        compare({std::string("start-up: ") + program->name + " / bare window with as many controls",
                 {ours, {}},
                 {controls, {}},
                 kStartUpBudget});
        compare({std::string("start-up: bare window with ") + program->name + "'s controls / bare window",
                 {controls, {}},
                 {floor, {}},
                 kStartUpBudget});
    }
}

} // namespace colourbench

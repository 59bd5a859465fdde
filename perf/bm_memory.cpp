// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory: each program's peak resident memory at rest after start-up against
// the bare window of its size, and after many random actions against after
// few. Every reading is taken in a fresh process (see memory.h), which also
// times the first window there: the start-up a pupil waits for.

#include "perf/memory.h"
#include "perf/ratios.h"
#include "perf/registry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace colourbench {
namespace {

constexpr double kAtRestBudget = 1.2;
constexpr double kGrowthBudget = 1.01;
constexpr char kPeak[] = "peak_kib";
constexpr char kFirstWindow[] = "first_window_us";
constexpr double kStartUpBudget = 1.3;
constexpr char kPeakShort[] = "peak_short_kib";
constexpr char kPeakLong[] = "peak_long_kib";

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The medians over several fresh processes of the readings at rest.
void atRest(benchmark::State &state, const QString &memoryCase, int processes)
{
    for (auto _ : state) {
        std::vector<double> peaks, firstWindows;
        for (int run = 0; run < processes; ++run) {
            const auto readings = measureInChild(memoryCase);
            if (!readings || !readings->count(kPeak) || !readings->count(kFirstWindow)) {
                state.SkipWithError("the measuring process failed");
                return;
            }
            peaks.push_back(readings->at(kPeak));
            firstWindows.push_back(readings->at(kFirstWindow));
        }
        state.counters[kPeak] = median(peaks);
        state.counters[kFirstWindow] = median(firstWindows);
    }
}

void inUse(benchmark::State &state, const QString &memoryCase)
{
    for (auto _ : state) {
        const auto readings = measureInChild(memoryCase);
        if (!readings || !readings->count(kPeakShort) || !readings->count(kPeakLong)) {
            state.SkipWithError("the measuring process failed");
            return;
        }
        state.counters[kPeakShort] = readings->at(kPeakShort);
        state.counters[kPeakLong] = readings->at(kPeakLong);
    }
}

// Once each: the processes repeat inside, and a run of actions is long.
void once(benchmark::internal::Benchmark *registered)
{
    registered->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
}

} // namespace

void registerMemory(const UseLengths &lengths, int processes)
{
    for (const Program *program : {&benchProgram(), &exerciseProgram()}) {
        const QString name = QString::fromUtf8(program->name);
        const std::string ours = std::string("memory/rest/") + program->name;
        const std::string floor = std::string("memory/rest/floor:") + program->name;
        once(benchmark::RegisterBenchmark(ours.c_str(), [name, processes](benchmark::State &state) {
            atRest(state, QStringLiteral("rest:") + name, processes);
        }));
        once(benchmark::RegisterBenchmark(floor.c_str(), [name, processes](benchmark::State &state) {
            atRest(state, QStringLiteral("rest:floor:") + name, processes);
        }));
        compare({std::string("memory at rest: ") + program->name, {ours, kPeak}, {floor, kPeak}, kAtRestBudget});
        compare({std::string("start-up in a fresh process: ") + program->name,
                 {ours, kFirstWindow},
                 {floor, kFirstWindow},
                 kStartUpBudget});

        const std::string use = std::string("memory/use/") + program->name +
                                "/actions:" + std::to_string(lengths.shorter) + "_vs_" + std::to_string(lengths.longer);
        const QString useCase = QStringLiteral("use:%1:%2:%3").arg(name).arg(lengths.shorter).arg(lengths.longer);
        once(benchmark::RegisterBenchmark(use.c_str(), [useCase](benchmark::State &state) { inUse(state, useCase); }));
        compare({std::string("memory growth: ") + program->name + ", " + std::to_string(lengths.longer) + " / " +
                     std::to_string(lengths.shorter) + " actions",
                 {use, kPeakLong},
                 {use, kPeakShort},
                 kGrowthBudget});
    }
}

} // namespace colourbench

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/ratios.h"

#include <cstdio>
#include <ostream>

namespace colourbench {
namespace {

constexpr double kMicrosecondsPerSecond = 1e6;

std::vector<Comparison> &table()
{
    // The table is a function-local static, so comparisons registered before the run share one
    // table, which Finalize reads after it. Lines print in the order they were registered.
    static std::vector<Comparison> comparisons;
    return comparisons;
}

bool endsWith(const std::string &text, const std::string &end)
{
    // A text shorter than its ending never matches, which keeps the offset passed to compare from
    // wrapping.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Times in microseconds; counters in the unit their name ends with.
std::string shown(const Measured &measured, double value)
{
    char text[64];
    // Times arrive in seconds and are shown in microseconds: 0.0000123 s prints as "12.3 us".
    // Counters are already in their own unit and are shown whole.
    if (measured.counter.empty())
        std::snprintf(text, sizeof text, "%.1f us", value * kMicrosecondsPerSecond);
    else if (endsWith(measured.counter, "_kib"))
        std::snprintf(text, sizeof text, "%.0f KiB", value);
    else if (endsWith(measured.counter, "_us"))
        std::snprintf(text, sizeof text, "%.0f us", value);
    else
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

} // namespace

void compare(const Comparison &comparison) { table().push_back(comparison); }

// Keeps each benchmark's time per iteration and counters; a median of
// repetitions replaces the single runs.
void RatioReporter::ReportRuns(const std::vector<Run> &reports)
{
    // The usual console lines are printed first; the reporter only keeps the values on the side.
    ConsoleReporter::ReportRuns(reports);
    for (const Run &run : reports) {
        // A failed benchmark stores nothing, so its lines in the table are skipped.
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate;
        // Of the aggregates only the median is kept. Once a median is stored, later single runs
        // under the same name are ignored, while a median arriving after single runs replaces
        // them.
        if (median && run.aggregate_name != "median")
            continue;
        // Single runs and their aggregates share the function name, so they fall on the same
        // entry.
        Value &value = values_[run.run_name.function_name];
        if (value.median && !median)
            continue;
        value.median = median;
        // Wall-clock time per iteration: 2.0 s accumulated over 400 iterations gives 0.005 s.
        value.seconds = run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : 0;
        for (const auto &[name, counter] : run.counters)
            value.counters[name] = counter.value;
    }
}

// The pointer only tells found from absent, and the number goes out through result. It is null
// when the benchmark, or the named counter, was not in this run.
const RatioReporter::Value *RatioReporter::find(const Measured &measured, double &result) const
{
    const auto found = values_.find(measured.run);
    if (found == values_.end())
        return nullptr;
    if (measured.counter.empty()) {
        result = found->second.seconds;
        return &found->second;
    }
    const auto counter = found->second.counters.find(measured.counter);
    if (counter == found->second.counters.end())
        return nullptr;
    result = counter->second;
    return &found->second;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\nRatios to the floor (medians where repeated)\n";
    char line[256];
    std::snprintf(line, sizeof line, "%-58s %16s %16s %7s %7s\n", "", "ours", "floor", "ratio", "budget");
    out << line;
    for (const Comparison &comparison : table()) {
        double ours = 0, floor = 0;
        // A zero floor would make the ratio infinite, so such a line is skipped like one that was
        // filtered out.
        if (!find(comparison.ours, ours) || !find(comparison.floor, floor) || floor <= 0)
            continue; // filtered out of this run
        const double ratio = ours / floor;
        // The budget is an inclusive bound: a ratio of 1.500 on a budget of 1.50 passes, while
        // 1.501 is marked OVER.
        const bool over = ratio > comparison.budget;
        // Counts over-budget lines; main reads this count after the run for its exit code when
        // budgets are enforced.
        overBudget_ += over ? 1 : 0;
        std::snprintf(line, sizeof line, "%-58s %16s %16s %7.3f %7.2f%s\n", comparison.label.c_str(),
                      shown(comparison.ours, ours).c_str(), shown(comparison.floor, floor).c_str(), ratio,
                      comparison.budget, over ? "  OVER" : "");
        out << line;
    }
    out.flush();
}

} // namespace colourbench

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace colourbench {

// One measured value: the time per iteration of a benchmark, or one of its
// counters when a counter is named.
struct Measured {
    std::string run;
    std::string counter;
};

// Ours against its floor, and the largest ratio allowed.
struct Comparison {
    std::string label;
    Measured ours;
    Measured floor;
    double budget;
};

// Adds a line to the ratio table printed after the run.
void compare(const Comparison &comparison);

// The console output, and then the table of ratios: each of ours over its
// floor from the same run, medians when the run has repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run> &reports) override;
    void Finalize() override;
    // Lines whose ratio is over budget, after Finalize.
    int overBudget() const { return overBudget_; }

private:
    struct Value {
        double seconds = 0;
        std::map<std::string, double> counters;
        bool median = false;
    };
    const Value *find(const Measured &measured, double &value) const;

    std::map<std::string, Value> values_;
    int overBudget_ = 0;
};

} // namespace colourbench

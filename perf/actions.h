// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace bench {
class BenchWindow;
}
namespace exercises {
class QuizWindow;
}

namespace colourbench {

// Random use of a program window: each step is one thing a pupil might do
// (a click on a control, a scroll-bar arrow, a key, a menu item), chosen at
// random, delivered and repainted before the next. Message boxes are
// closed as soon as they show.
class RandomUse {
public:
    using Action = std::function<void()>;
    RandomUse(std::vector<Action> actions, std::uint32_t seed);
    void run(int steps);

private:
    std::vector<Action> actions_;
    std::mt19937 engine_;
    std::uniform_int_distribution<std::size_t> pick_;
};

RandomUse benchUse(bench::BenchWindow &window, std::uint32_t seed);
RandomUse exerciseUse(exercises::QuizWindow &window, std::uint32_t seed);

} // namespace colourbench

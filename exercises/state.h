// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace exercises {

// Everything the exercises hold. The target and the score are unset until a
// level draws a target and a click is scored.
struct ExerciseState {
    std::optional<float> mostravermell; // the target colour, 0 to 255
    std::optional<float> mostraverd;
    std::optional<float> mostrablau;
    std::optional<std::int16_t> punts; // the last score, 100 - diferencia
    std::int16_t diferencia = 0;       // the rounded sum of the channel differences
    bool clicmostra = false;           // a click on the sample is scored
    bool clicfinestra = false;         // a click on the frame is scored
    std::int16_t complementari = 0;    // -1: the sample click scores the complement
    std::int16_t intents = 0;          // clicks since the level started
    std::int16_t passos = 0;           // values a target component can take

    bool operator==(const ExerciseState &) const = default;
};

inline constexpr std::int16_t kStartSteps = 4;
inline constexpr std::int16_t kStartStep = 85; // arrow and trough step of the bars
inline constexpr std::int16_t kWarnAt = 4;
inline constexpr std::int16_t kAttempts = 5;

// The start values that are set rather than zero: no click armed, four
// values a component.
void startValues(ExerciseState &estat);

} // namespace exercises

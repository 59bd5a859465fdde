// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/state.h"
#include "toolkit/core/random.h"

#include <QString>

#include <cstdint>

namespace exercises {

// One target component: k = floor(passos * r), a whole number from 0 to
// passos - 1, then k * 255 / (passos - 1) as a 32-bit float.
float targetComponent(std::int16_t passos, float r);
// Draws red, then green, then blue.
void drawTarget(ExerciseState &estat, toolkit::RandomSource &random);

// Counts a click; the count stops at the largest 16-bit value.
void countAttempt(ExerciseState &estat);

// Scores the bars (whole numbers 0 to 255) against the target, or against its
// complement: writes diferencia and punts.
void score(ExerciseState &estat, int red, int green, int blue, bool complement);

// The score as shown: a blank or minus sign, the digits, " punts", in the
// language in use.
QString scoreText(std::int16_t punts);

} // namespace exercises

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/state.h"
#include "toolkit/core/colour.h"

#include <QString>

namespace exercises {

// What the exercises show, in words and numbers, for a screen reader and
// for the colours in words on screen: the sample as it is painted, "mostra
// morada (170, 0, 85)", and the large frame's mixture, "mescla negra (0, 0,
// 0)".
QString sampleDescription(const ExerciseState &estat);
QString mixtureDescription(const toolkit::Rgb &mixture);

} // namespace exercises

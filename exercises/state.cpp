// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/state.h"

namespace exercises {

void startValues(ExerciseState &estat)
{
    estat.clicmostra = false;
    estat.clicfinestra = false;
    estat.complementari = 0;
    estat.passos = kStartSteps;
}

} // namespace exercises

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/state.h"
#include "toolkit/core/colour.h"

#include <QString>

namespace bench {

using toolkit::Rgb;

// The light that the ray brings to the eye: the three lines of the analysis
// together, after the filters and, sent down, after the paper. None while no
// light is on, as then no ray is drawn.
Rgb lightAtEye(const BenchState &estat);

// What the bench shows, in words and numbers, for a screen reader:
// "hi arriba llum groga (255, 255, 0)" or "no hi arriba llum (0, 0, 0)";
QString eyeDescription(const BenchState &estat);
// "paper blanc (255, 255, 255)";
QString paperDescription(const BenchState &estat);
// "mescla rosa (255, 128, 128), 2 porcions de 10" or "el pot és buit".
QString potDescription(const BenchState &estat);

} // namespace bench

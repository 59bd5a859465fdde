// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/units.h"
#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/menus.h"
#include "toolkit/widgets/words.h"

#include <span>

namespace bench {

// The bench measures 13000 x 9000 window units over its designed client area
// of 867 x 618 pixels. Controls and the ray both use this one scale.
inline constexpr toolkit::UnitScale kBenchUnits{13000, 9000, 867, 618};
inline constexpr int kDesignedWidth = 867;
inline constexpr int kDesignedHeight = 618;

std::span<const toolkit::ControlRow> benchControls();
std::span<const toolkit::TabStop> benchTabOrder();
std::span<const toolkit::MenuRow> benchMenus();
// Where the eye's, the paper's and the pot's colours stand in words, when shown.
std::span<const toolkit::WordsRow> benchWords();
// The words written in the bench's pictures, in Catalan.
std::span<const char *const> benchPictureWords();

} // namespace bench

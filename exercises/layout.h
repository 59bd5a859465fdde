// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/widgets/controltable.h"
#include "toolkit/widgets/menus.h"
#include "toolkit/widgets/words.h"

#include <span>

namespace exercises {

// The exercise window is laid out in twips; its client area starts at
// 11880 x 8310 twips (792 x 554 pixels).
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 554;

std::span<const toolkit::ControlRow> exerciseControls();
std::span<const toolkit::TabStop> exerciseTabOrder();
std::span<const toolkit::MenuRow> exerciseMenus();
// Where the sample's and the mixture's colours stand in words, when shown.
std::span<const toolkit::WordsRow> exerciseWords();

} // namespace exercises

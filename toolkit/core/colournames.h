// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// The plain colour words that name what the programs show: black,
// white and three greys, and the colours whose components are each none,
// half or full (the primaries, the secondaries and what lies between them),
// with brown.
// clang-format off
enum class ColourName {
    Black, White, Grey, DarkGrey, LightGrey,
    Red, Green, Blue, Yellow, Cyan, Magenta,
    Maroon, DarkGreen, Navy, Olive, Teal, Purple,
    Orange, Fuchsia, Lime, Emerald, SkyBlue, Violet,
    Pink, LightGreen, LightBlue, LightYellow, Lilac, LightCyan,
    Brown,
};
// clang-format on

// The word whose colour lies nearest (straight-line distance between the
// components) to the given one; on a tie the earlier word in the list above.
ColourName nearestColourName(int red, int green, int blue);

// The word as it agrees with a masculine noun ("paper groc") or a feminine
// one ("llum groga"), in the language in use.
enum class Gender { Masculine, Feminine };
QString colourWord(ColourName name, Gender gender);

// The components as a pupil reads them: "(255, 128, 0)".
QString componentsText(int red, int green, int blue);

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/colour.h"

#include "toolkit/core/numbers.h"

namespace toolkit {
namespace {

bool isComponent(int value) { return value >= 0 && value <= 255; }

} // namespace

ColourValue RGB(int red, int green, int blue)
{
    // A component outside 0..255, such as 256 or -1, raises the invalid-call error instead of
    // returning a value.
    if (!isComponent(red) || !isComponent(green) || !isComponent(blue))
        raiseRunError(RunError::InvalidCall);
    // Red takes the low byte and blue the third: RGB(0, 85, 170) gives 85*256 + 170*65536 =
    // 0xAA5500.
    return static_cast<ColourValue>(red) + 256u * static_cast<ColourValue>(green) +
           65536u * static_cast<ColourValue>(blue);
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace toolkit {

// A colour value: red + 256 * green + 65536 * blue (&H00BBGGRR&), or, with
// the high bit set, &H800000nn&: entry nn of the user's colour scheme.
using ColourValue = std::uint32_t;

constexpr ColourValue kSystemColourFlag = 0x80000000u;

enum class SystemColour : std::uint8_t {
    WindowBackground = 0x05,
    WindowText = 0x08,
    HighlightText = 0x0E,
    ButtonFace = 0x0F,
    ButtonText = 0x12,
};

constexpr ColourValue systemColour(SystemColour entry) { return kSystemColourFlag | static_cast<ColourValue>(entry); }

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kWhite = 0xFFFFFF;
constexpr ColourValue kRed = 0x0000FF;
constexpr ColourValue kGreen = 0x00FF00;
constexpr ColourValue kBlue = 0xFF0000;
constexpr ColourValue kYellow = 0x00FFFF;
constexpr ColourValue kMagenta = 0xFF00FF;
constexpr ColourValue kCyan = 0xFFFF00;

// Components outside 0..255 are an invalid call (run-time error 5).
ColourValue RGB(int red, int green, int blue);

// A colour as its three components, 0 to 255 each.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb &) const = default;
};

constexpr ColourValue colourValue(const Rgb &c)
{
    return ColourValue(c.red) | ColourValue(c.green) << 8 | ColourValue(c.blue) << 16;
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace bench {

// The colours of the bench's control arrays. Each value is the index of its
// control in the array: the lights in cmdLlum and cmdLlumOff, the filters in
// cmdfiltre, the pigments in cmdTinta.
enum class Light : std::int16_t { Red, Green, Blue };
enum class Filter : std::int16_t { Red, Green, Blue, Cyan, Magenta, Yellow };
enum class Pigment : std::int16_t { Red, White, Black, Cyan, Magenta, Yellow, Green, Blue };

// A colour's index in its control array.
template <typename Colour>
constexpr std::int16_t indexOf(Colour colour)
{
    return static_cast<std::int16_t>(colour);
}

inline constexpr std::array kLights{Light::Red, Light::Green, Light::Blue};
inline constexpr std::array kFilterColours{Filter::Red,  Filter::Green,   Filter::Blue,
                                           Filter::Cyan, Filter::Magenta, Filter::Yellow};
inline constexpr std::array kPigmentColours{Pigment::Red,     Pigment::White,  Pigment::Black, Pigment::Cyan,
                                            Pigment::Magenta, Pigment::Yellow, Pigment::Green, Pigment::Blue};

} // namespace bench

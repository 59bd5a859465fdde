// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <type_traits>

namespace toolkit {

// The bits of a value read as another type of the same size, as
// std::bit_cast does; by copy, because the browser build's C++ library
// has no std::bit_cast.
template <typename To, typename From>
To sameBits(const From &from)
{
    static_assert(sizeof(To) == sizeof(From), "both types must have the same size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

} // namespace toolkit

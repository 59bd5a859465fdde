// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

namespace toolkit {

// Run-time errors of the toolkit. The programs keep their values in range,
// so none of these is raised by ordinary use.
enum class RunError : int {
    InvalidCall = 5,
    Overflow = 6,
};

// Called with the error; the default reports it on standard error and ends
// the program. Tests install a handler that throws instead.
using RunErrorHandler = void (*)(RunError);
RunErrorHandler setRunErrorHandler(RunErrorHandler handler);
[[noreturn]] void raiseRunError(RunError error);

// Nearest whole number, a value exactly halfway going to the even neighbour
// (127.5 -> 128, 42.5 -> 42, -2.5 -> -2).
std::int16_t CInt(double value);
std::int32_t CLng(double value);

// Whole part: the next whole number down (-0.5 -> -1).
inline double Int(double value) { return std::floor(value); }
inline float Int(float value) { return std::floor(value); }

} // namespace toolkit

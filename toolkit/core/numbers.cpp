// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/numbers.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace toolkit {
namespace {

void reportAndEnd(RunError error)
{
    std::fprintf(stderr, "Run-time error %d\n", static_cast<int>(error));
    std::abort();
}

RunErrorHandler currentHandler = reportAndEnd;

template <typename Int>
Int roundHalfEven(double value)
{
    // nearbyint rounds under the default mode, round-to-nearest-even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        raiseRunError(RunError::Overflow);
    return static_cast<Int>(rounded);
}

} // namespace

RunErrorHandler setRunErrorHandler(RunErrorHandler handler)
{
    const RunErrorHandler previous = currentHandler;
    currentHandler = handler ? handler : reportAndEnd;
    return previous;
}

void raiseRunError(RunError error)
{
    currentHandler(error);
    std::abort(); // a handler that returns cannot resume the failed operation
}

std::int16_t CInt(double value) { return roundHalfEven<std::int16_t>(value); }
std::int32_t CLng(double value) { return roundHalfEven<std::int32_t>(value); }

} // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// A number as text: its digits after a blank, or after "-" when negative.
inline QString Str(long long number)
{
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(number < 0 ? -number : number);
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace toolkit {

// A number as text: its digits after a blank, or after "-" when negative.
inline QString Str(long long number)
{
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(number < 0 ? -number : number);
}

// A text kept in a table or a constant, marked there with
// QT_TRANSLATE_NOOP(context, text), in the language in use; without a
// context, as it stands. No text is an empty one.
inline QString translated(const char *context, const char *text)
{
    if (!text || !*text)
        return {};
    return context ? QCoreApplication::translate(context, text) : QString::fromUtf8(text);
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours in words on screen against what a screen reader hears: the
// same words, beside each described control while it shows, and nothing
// while the words are off.

#include "toolkit/tests/support/checks.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/words.h"

#include <initializer_list>

namespace testsupport {

inline void checkShownWords(Checks &c, const toolkit::ColourWords &words, bool shown, QWidget *client,
                            std::initializer_list<QWidget *> described)
{
    c.same("words", "whether the colours show in words", words.shown(), shown);
    for (QWidget *control : described) {
        const toolkit::Label *label = words.wordsOf(control);
        const QString name = control->objectName();
        if (!shown) {
            c.that("words", !label, [&] { return QStringLiteral("words beside %1 while they are off").arg(name); });
            continue;
        }
        c.that("words", label != nullptr, [&] { return QStringLiteral("no words beside %1").arg(name); });
        if (!label)
            continue;
        c.same(
            "words", [&] { return QStringLiteral("the words beside %1").arg(name); }, label->text(),
            toolkit::describedText(control));
        c.same(
            "words", [&] { return QStringLiteral("whether the words beside %1 show").arg(name); },
            label->isVisibleTo(client), control->isVisibleTo(client));
    }
}

} // namespace testsupport

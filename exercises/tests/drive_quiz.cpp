// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises from start, walked for a few hundred actions and checked
// against their model, then ended through the window's close box: run under
// valgrind by scripts/leakcheck.sh. Options: see driveMain in walk.h.
#include "exercises/tests/quizwalk.h"
#include "exercises/window.h"

#include <QWindow>

int main(int argc, char **argv)
{
    return testsupport::driveMain(
        argc, argv, QStringLiteral("tintquiz2"), [](std::uint64_t seed) { return newQuizWalk(seed); },
        [](testsupport::WalkedProgram &walk) {
            static_cast<QuizWalk &>(walk).window().windowHandle()->close(); // the close box
        });
}

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the exercises at random from a seed, checking them against their
// model after every action; see toolkit/tests/support/walk.h for the options.
#include "exercises/tests/quizwalk.h"

int main(int argc, char **argv)
{
    return testsupport::walkMain(argc, argv, QStringLiteral("tintquiz2"),
                                 [](std::uint64_t seed) { return newQuizWalk(seed); });
}

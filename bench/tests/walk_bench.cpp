// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the bench at random from a seed, checking it against its model
// after every action; see toolkit/tests/support/walk.h for the options.
#include "bench/tests/benchwalk.h"

int main(int argc, char **argv)
{
    return testsupport::walkMain(argc, argv, QStringLiteral("prismaria2"),
                                 [](std::uint64_t) { return newBenchWalk(); });
}

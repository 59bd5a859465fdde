// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The bench from start, walked for a few hundred actions and checked against
// its model, then ended through "&Sortir": run under valgrind by
// scripts/leakcheck.sh. Options: see driveMain in walk.h.
#include "bench/tests/benchwalk.h"
#include "bench/window.h"
#include "toolkit/tests/support/person.h"

int main(int argc, char **argv)
{
    return testsupport::driveMain(
        argc, argv, QStringLiteral("prismaria2"), [](std::uint64_t) { return newBenchWalk(); },
        [](testsupport::WalkedProgram &walk) {
            testsupport::altKey(static_cast<BenchWalk &>(walk).window(), 'S'); // "&Sortir"
        });
}

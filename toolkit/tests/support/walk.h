// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace testsupport {

// One thing a person does to a program. What the fields mean belongs to the
// program's walker; the runner only stores, replays and prints them.
struct Action {
    int kind = 0;
    int target = 0;
    int value = 0;
};

using WalkRandom = std::mt19937_64;

// A program on screen, its walker and the model it is checked against.
class WalkedProgram {
public:
    virtual ~WalkedProgram() = default;

    // Picks one action a person could take in the present state.
    virtual Action choose(WalkRandom &random) = 0;
    // Whether the action can be taken now (a replayed list may hold actions
    // that a shorter history no longer allows).
    virtual bool applicable(const Action &action) = 0;
    // Takes the action through the real widgets, then checks the program
    // against the model: returns "check: what differs", or nothing.
    virtual QString take(const Action &action) = 0;
    virtual QString describe(const Action &action) const = 0;
    // What the walk went through so far (the message boxes seen, say), to
    // show that it reached the corners it should.
    virtual QString summary() const { return {}; }
};

// A new program on screen for a walk from the seed (which also seeds
// whatever the program draws at random, so that a replay draws the same).
using ProgramFactory = std::function<std::unique_ptr<WalkedProgram>(std::uint64_t seed)>;

struct WalkFailure {
    std::uint64_t seed = 0;
    int failedAt = 0; // the number of the action after which a check failed
    QString fault;
    std::vector<Action> shortest; // the shortest list found that still fails so
    QString shortestFault;
};

// Walks `actions` actions from the seed; returns the failure, if any, with
// the shortest action list that reproduces it (shrinking stops after
// `shrinkSeconds`, keeping the shortest list found by then).
std::unique_ptr<WalkFailure> walk(const ProgramFactory &program, std::uint64_t seed, int actions, int shrinkSeconds,
                                  QString *summary = nullptr);

// The failure as a person reads it: seed, fault, and the numbered actions.
QString report(const QString &programName, const WalkedProgram &describer, const WalkFailure &failure);

// The command line of a walk test:
//   --seeds 1,2,3    fixed seeds
//   --lang es        the program in another language than Catalan
//   --new-seed       one seed never used before (printed, so it can be replayed)
//   --replay         the seed in WALK_SEED (skipped, exit code 77, without it)
//   --actions N      actions per seed (WALK_ACTIONS overrides it for a replay)
//   --zoom N         the program zoomed to N % (its view scrolled as it needs)
//   --words          the colours shown in words, checked after every action
// Prints each seed, the failure report if any, and the actions walked.
int walkMain(int argc, char **argv, const QString &programName, const ProgramFactory &program);

// The command line of a drive for the leak check: one walk without
// shrinking, from --seed S (7) for --actions N (300), checked as it goes;
// then `end` ends the program as a person does. Returns 1 when a check
// failed, else the application's exit code.
int driveMain(int argc, char **argv, const QString &programName, const ProgramFactory &program,
              const std::function<void(WalkedProgram &)> &end);

// How the walked program is seen: the zoom and the colours in words that
// the command line asked for; each walked program starts so.
struct WalkView {
    int zoom = 100;
    bool words = false;
};
const WalkView &walkView();

inline constexpr int kSkipped = 77; // ctest's SKIP_RETURN_CODE for a replay without a seed

} // namespace testsupport

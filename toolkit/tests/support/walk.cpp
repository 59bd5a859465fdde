// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/walk.h"

#include "toolkit/tests/support/person.h"

#include "toolkit/core/language.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <random>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Actions per seed, unless --actions, or WALK_ACTIONS on replay, says otherwise.
constexpr int kDefaultActions = 10000;
// Time allowed for shrinking a failure, unless WALK_SHRINK_SECONDS is set.
constexpr int kDefaultShrinkSeconds = 120;
// driveMain's defaults when --actions or --seed is not given.
constexpr int kDriveActions = 300;
constexpr std::uint64_t kDriveSeed = 7;

// Set by walkMain from the command line before any walk, and read through walkView.
WalkView view;

// The word after an option on the command line, or nothing.
QString optionAfter(const QStringList &args, const char *name)
{
    const int at = int(args.indexOf(QString::fromUtf8(name)));
    // An option given last, with no word after it, also gives an empty string.
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

// Walks the program in place, without shrinking: returns the first fault.
QString walkInPlace(WalkedProgram &program, std::uint64_t seed, int actions)
{
    // Seeded in the same way as the program that driveMain made, as walk() does.
    WalkRandom random(seed);
    for (int step = 0; step < actions; ++step) {
        const Action action = program.choose(random);
        const QString fault = program.take(action);
        if (!fault.isEmpty())
            return QStringLiteral("after action %1 (%2): %3").arg(step + 1).arg(program.describe(action), fault);
    }
    return {};
}

// Where a replayed list first failed a check, if it did.
struct Outcome {
    QString fault;
    // Index in the replayed list of the action that failed, skipped actions included.
    std::size_t at = 0;
};

// Replays a list on a fresh program, skipping what the state does not allow.
Outcome replay(const ProgramFactory &make, std::uint64_t seed, const std::vector<Action> &actions)
{
    // A fresh program for each replay, so nothing carries over from an earlier candidate.
    const auto program = make(seed);
    for (std::size_t at = 0; at < actions.size(); ++at) {
        // Dropping actions can leave some that the state no longer allows; these are skipped
        // rather than counted as faults.
        if (!program->applicable(actions[at]))
            continue;
        const QString fault = program->take(actions[at]);
        if (!fault.isEmpty())
            return {fault, at};
    }
    return {};
}

// A fault reads "check: details"; shrinking keeps lists that fail the same check.
QString checkOf(const QString &fault) { return fault.section(QLatin1Char(':'), 0, 0); }

// Drops ever smaller runs of actions while the same check still fails, and
// cuts each failing list after the action that failed.
void shrink(const ProgramFactory &make, WalkFailure &failure, int seconds)
{
    // The deadline is checked only between replays; a replay under way is not cut short, so
    // shrinking can run somewhat past it.
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    const QString check = checkOf(failure.fault);
    // On success it also keeps the candidate cut after the failing action: a 40-action candidate
    // that fails at index 12 leaves 13 actions in shortest.
    const auto stillFails = [&](const std::vector<Action> &candidate) {
        const Outcome outcome = replay(make, failure.seed, candidate);
        if (outcome.fault.isEmpty() || checkOf(outcome.fault) != check)
            return false;
        failure.shortest.assign(candidate.begin(), candidate.begin() + std::ptrdiff_t(outcome.at + 1));
        failure.shortestFault = outcome.fault;
        return true;
    };
    // The full list is replayed first; if it no longer fails the same check, shortest stays the
    // whole list and shrinking stops.
    if (!stillFails(failure.shortest)) {
        failure.shortestFault = QStringLiteral("(did not fail again when replayed)");
        return;
    }
    // Chunks halve each round, so 100 actions give runs of 50, 25, 12, 6, 3 and 1; a list of one
    // action is not shrunk.
    for (std::size_t chunk = failure.shortest.size() / 2; chunk >= 1; chunk /= 2) {
        bool dropped = true;
        while (dropped && Clock::now() < deadline) {
            dropped = false;
            // start moves on only when removing the run did not keep the failure; after a success
            // the same place is tried again on the shorter list.
            for (std::size_t start = 0; start < failure.shortest.size() && Clock::now() < deadline;) {
                std::vector<Action> candidate = failure.shortest;
                const auto from = candidate.begin() + std::ptrdiff_t(start);
                // min clips the last run at the end of the list.
                candidate.erase(from, from + std::ptrdiff_t(std::min(chunk, candidate.size() - start)));
                if (stillFails(candidate))
                    dropped = true;
                else
                    start += chunk;
            }
            // Larger chunks get one pass each; chunk 1 repeats its passes until one drops nothing
            // or time runs out.
            if (chunk > 1)
                break; // only single actions are retried until nothing more can go
        }
    }
}

void print(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    // Flushed at once so that each line shows as soon as it is printed, even during a long walk.
    std::fflush(stdout);
}

std::vector<std::uint64_t> parseSeeds(const QString &list)
{
    std::vector<std::uint64_t> seeds;
    for (const QString &seed : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        seeds.push_back(seed.trimmed().toULongLong());
    return seeds;
}

std::uint64_t freshSeed()
{
    std::random_device device;
    const auto now = std::uint64_t(Clock::now().time_since_epoch().count());
    // Two 32-bit random values and the clock are mixed, then kept below 10^12, so a seed has at
    // most twelve digits to copy into WALK_SEED.
    return (std::uint64_t(device()) << 32 ^ device() ^ now) % 1'000'000'000'000ull;
}

} // namespace

std::unique_ptr<WalkFailure> walk(const ProgramFactory &make, std::uint64_t seed, int actions, int shrinkSeconds,
                                  QString *summary)
{
    WalkRandom random(seed);
    std::vector<Action> taken;
    taken.reserve(std::size_t(actions));
    // The program and the choices come from one seed, which together with the action count is what
    // replay and WALK_SEED work from.
    const auto program = make(seed);
    for (int step = 0; step < actions; ++step) {
        taken.push_back(program->choose(random));
        const QString fault = program->take(taken.back());
        if (fault.isEmpty())
            continue;
        auto failure = std::make_unique<WalkFailure>();
        failure->seed = seed;
        failure->failedAt = step + 1;
        failure->fault = fault;
        // shortest starts as every action up to and including the failing one; shrink then cuts it
        // down.
        failure->shortest = taken;
        shrink(make, *failure, shrinkSeconds);
        return failure;
    }
    // A summary comes back only from a walk with no fault.
    if (summary)
        *summary = program->summary();
    return nullptr;
}

// describer serves only to turn actions into words.
QString report(const QString &programName, const WalkedProgram &describer, const WalkFailure &failure)
{
    QString text;
    QTextStream out(&text);
    out << "FAIL: " << programName << " walk, seed " << failure.seed << ", after action " << failure.failedAt << "\n  "
        << failure.fault << "\n"
        << "Shortest action list found that fails the same way (" << failure.shortest.size() << " actions):\n";
    for (std::size_t at = 0; at < failure.shortest.size(); ++at)
        out << QStringLiteral("  %1. ").arg(at + 1, 4) << describer.describe(failure.shortest[at]) << "\n";
    out << "  then: " << failure.shortestFault << "\n"
        << "Replay, in the build directory: WALK_SEED=" << failure.seed << " ctest -R " << programName
        << "_walk_replay --output-on-failure";
    return text;
}

const WalkView &walkView() { return view; }

int walkMain(int argc, char **argv, const QString &programName, const ProgramFactory &make)
{
    // Made before anything else, since widgets and QApplication::arguments need it.
    QApplication app(argc, argv);
    withoutMenuEffects();
    withOnePaintHelper();
    const QStringList args = QApplication::arguments();
    const auto option = [&args](const char *name) { return optionAfter(args, name); };
    // The arithmetic is the same in every language: a walk may run in any.
    if (!option("--lang").isEmpty() && !toolkit::useLanguage(app, option("--lang"))) {
        print(QStringLiteral("no language %1 among %2").arg(option("--lang"), toolkit::languageList()));
        return 1;
    }
    if (!option("--zoom").isEmpty())
        view.zoom = option("--zoom").toInt();
    view.words = args.contains(QStringLiteral("--words"));
    int actions = option("--actions").isEmpty() ? kDefaultActions : option("--actions").toInt();
    // With no --seeds and no --new-seed the list is empty: nothing is walked and the run passes.
    std::vector<std::uint64_t> seeds = parseSeeds(option("--seeds"));
    if (args.contains(QStringLiteral("--new-seed"))) {
        seeds.push_back(freshSeed());
        print(QStringLiteral("%1 walk: new seed %2").arg(programName).arg(seeds.back()));
    }
    if (args.contains(QStringLiteral("--replay"))) {
        if (qEnvironmentVariableIsEmpty("WALK_SEED")) {
            print(QStringLiteral("set WALK_SEED (and WALK_ACTIONS) to replay a walk"));
            return kSkipped;
        }
        // --replay replaces any seeds from the command line with those in WALK_SEED.
        seeds = parseSeeds(qEnvironmentVariable("WALK_SEED"));
        if (!qEnvironmentVariableIsEmpty("WALK_ACTIONS"))
            actions = qEnvironmentVariableIntValue("WALK_ACTIONS");
    }
    const int shrinkSeconds = qEnvironmentVariableIsEmpty("WALK_SHRINK_SECONDS")
                                  ? kDefaultShrinkSeconds
                                  : qEnvironmentVariableIntValue("WALK_SHRINK_SECONDS");

    QElapsedTimer clock;
    clock.start();
    long long walked = 0;
    int failures = 0;
    for (const std::uint64_t seed : seeds) {
        QString summary;
        const auto failure = walk(make, seed, actions, shrinkSeconds, &summary);
        // A failed walk counts only the actions up to its failure.
        walked += failure ? failure->failedAt : actions;
        if (failure) {
            ++failures;
            // A fresh program is made from the seed just to describe the actions.
            print(report(programName, *make(seed), *failure));
        } else {
            print(QStringLiteral("%1 walk, seed %2: %3 actions, every check held; %4")
                      .arg(programName)
                      .arg(seed)
                      .arg(actions)
                      .arg(summary));
        }
    }
    print(QStringLiteral("%1 walk: %2 actions walked over %3 seeds in %4 s, %5 failed")
              .arg(programName)
              .arg(walked)
              .arg(seeds.size())
              .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
              .arg(failures));
    // Returns 1 as soon as any one seed failed.
    return failures == 0 ? 0 : 1;
}

int driveMain(int argc, char **argv, const QString &programName, const ProgramFactory &make,
              const std::function<void(WalkedProgram &)> &end)
{
    QApplication app(argc, argv);
    withoutMenuEffects();
    withOnePaintHelper();
    const QStringList args = QApplication::arguments();
    const QString seedText = optionAfter(args, "--seed");
    const QString actionsText = optionAfter(args, "--actions");
    const std::uint64_t seed = seedText.isEmpty() ? kDriveSeed : seedText.toULongLong();
    const int actions = actionsText.isEmpty() ? kDriveActions : actionsText.toInt();
    const std::unique_ptr<WalkedProgram> program = make(seed);
    int status = 0;
    // The walk runs from inside QApplication::exec, where nested loops such as those of message
    // boxes work; end is called after the walk, fault or not, and exec returns only once something
    // quits the loop.
    QTimer::singleShot(0, [&] {
        const QString fault = walkInPlace(*program, seed, actions);
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "%s drive: %s\n", qPrintable(programName), qPrintable(fault));
            status = 1;
        }
        end(*program);
    });
    const int code = QApplication::exec();
    // A walk fault takes precedence over the event loop's exit code.
    return status != 0 ? status : code;
}

} // namespace testsupport

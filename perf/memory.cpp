// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/memory.h"

#include "perf/actions.h"
#include "perf/bare.h"
#include "perf/harness.h"
#include "perf/registry.h"

#include "bench/window.h"
#include "exercises/window.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace colourbench {
namespace {

// The child is started with this prefix followed by the case, and memoryCaseArgument finds the
// case again by the same prefix.
constexpr char kCaseFlag[] = "--memory_case=";
constexpr int kChildTimeoutMs = 30 * 60 * 1000; // the longest use run on a slow machine
constexpr std::uint32_t kUseSeed = 20240611;    // the same random use every run
constexpr double kMicrosecondsPerSecond = 1e6;

// Matches the name against the two registered programs. Any other name yields null, which both
// atRest and inUse turn into exit code 2.
std::unique_ptr<QWidget> makeWindow(const QString &program)
{
    if (program == QLatin1String(benchProgram().name))
        return std::make_unique<bench::BenchWindow>();
    if (program == QLatin1String(exerciseProgram().name))
        return std::make_unique<exercises::QuizWindow>();
    return nullptr;
}

// The bare window takes the same Program record's client size and menu titles, so each floor has
// the size and menu bar of its program. An unknown name yields null.
std::unique_ptr<QWidget> makeFloor(const QString &program)
{
    for (const Program *known : {&benchProgram(), &exerciseProgram()})
        if (program == QLatin1String(known->name))
            return std::make_unique<BareWindow>(known->client, known->menuTitles);
    return nullptr;
}

// Each reading is one line, a name and a value rounded to a whole number. measureInChild parses
// exactly these two-field lines.
void report(const char *name, double kib) { std::printf("%s %.0f\n", name, kib); }

// The first window of a fresh process, timed from its construction to its
// first paint (fonts, style and pictures loaded on the way), then at rest.
int atRest(const std::function<std::unique_ptr<QWidget>()> &make)
{
    std::unique_ptr<QWidget> window;
    // Only construction and the first paint are timed. Settling and the memory readings come
    // after, outside the timed work.
    const double seconds = secondsOf([&] {
        window = make();
        if (window)
            showPainted(*window);
    });
    // A null window has still gone through the timer, so the failure can only be checked
    // afterwards.
    if (!window)
        return 2;
    // Whatever is still pending after the first paint is delivered before the peak is read, so the
    // reading is of the window at rest.
    settle();
    report("peak_kib", peakResidentKib());
    // Seconds are turned into microseconds: 0.25 s prints as 250000.
    report("first_window_us", seconds * kMicrosecondsPerSecond);
    return 0;
}

int inUse(const QString &program, int shorter, int longer)
{
    std::unique_ptr<QWidget> window = makeWindow(program);
    // Rejects an unknown program and lengths such as use:P:0:10 or use:P:100:50. Text that is not
    // a number reads as 0 through toInt, so it also fails here.
    if (!window || shorter <= 0 || longer < shorter)
        return 2;
    showPainted(*window);
    // makeWindow yields only these two types, so when this cast fails the window is a quiz window
    // and the static cast below holds. The fixed seed replays the same actions on every run.
    auto *benchWindow = dynamic_cast<bench::BenchWindow *>(window.get());
    RandomUse use = benchWindow ? benchUse(*benchWindow, kUseSeed)
                                : exerciseUse(*static_cast<exercises::QuizWindow *>(window.get()), kUseSeed);
    use.run(shorter);
    report("peak_short_kib", peakResidentKib());
    // Only the difference is run, so the second reading follows longer actions in all. VmHWM is a
    // high-water mark, so the long reading is never below the short one.
    use.run(longer - shorter);
    report("peak_long_kib", peakResidentKib());
    return 0;
}

} // namespace

const char *memoryCaseArgument(int argc, char **argv)
{
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], kCaseFlag, std::strlen(kCaseFlag)) == 0)
            return argv[at] + std::strlen(kCaseFlag);
    return nullptr;
}

int runMemoryCase(const QString &memoryCase)
{
    // The case splits at colons: rest:P gives two parts, rest:floor:P three, and use:P:N1:N2 four.
    const QStringList parts = memoryCase.split(QLatin1Char(':'));
    if (parts.size() == 2 && parts[0] == QLatin1String("rest"))
        return atRest([&] { return makeWindow(parts[1]); });
    if (parts.size() == 3 && parts[0] == QLatin1String("rest") && parts[1] == QLatin1String("floor"))
        return atRest([&] { return makeFloor(parts[2]); });
    if (parts.size() == 4 && parts[0] == QLatin1String("use"))
        return inUse(parts[1], parts[2].toInt(), parts[3].toInt());
    // An unknown case fails with the same code 2 as a bad program, so the parent sees a non-zero
    // exit either way.
    std::fprintf(stderr, "unknown memory case: %s\n", qPrintable(memoryCase));
    return 2;
}

std::optional<std::map<std::string, double>> measureInChild(const QString &memoryCase)
{
    QProcess child;
    // The child's stderr passes straight through to ours, while its stdout is kept for the
    // readings.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kCaseFlag) + memoryCase});
    // A timeout, a crash or any non-zero exit gives no readings at all rather than a partial map.
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    std::map<std::string, double> readings;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        // simplified trims the line and collapses runs of blanks, so "peak_kib 51234" splits into
        // two fields. Lines with any other number of fields are skipped, and a repeated name keeps
        // its last value.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 2)
            readings[fields[0].toStdString()] = fields[1].toDouble();
    }
    return readings;
}

double peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Where the status file cannot be opened, the reading is 0.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(int(std::strlen("VmHWM:"))).trimmed().split(' ').first().toDouble();
    return 0;
}

} // namespace colourbench

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks of both programs, each next to the floor of what bare Qt
// costs for the same work, measured in the same run; a table of ratios and
// budgets follows the usual output. Run on Qt's offscreen platform.

#include "perf/memory.h"
#include "perf/ratios.h"
#include "perf/registry.h"
#include "toolkit/core/language.h"

#include <QApplication>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One screen as large as a classroom projector's, so that a maximised window
// measures 3840 x 2160 pixels, without window frames.
constexpr char kScreenConfig[] = R"({
    "windowFrameMargins": false,
    "screens": [{"name": "projector", "x": 0, "y": 0, "width": 3840, "height": 2160,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]
})";

constexpr int kMemoryProcesses = 5; // fresh processes per reading at rest; the median counts
constexpr colourbench::UseLengths kUse{1000, 100000};
constexpr colourbench::UseLengths kQuickUse{100, 1000};
constexpr double kQuickMinTime = 0.1;                // seconds; a shorter run is a smoke run
constexpr char kEnforceFlag[] = "--enforce_budgets"; // exit 1 when a ratio is over budget
// --lang=es: the programs measured in another language than Catalan, every
// text looked up in its translation.
constexpr char kLanguageFlag[] = "--lang=";

// Offscreen, or no platform chosen: the offscreen platform with the large
// screen. Children of this run inherit the choice as it is.
void chooseScreen(QTemporaryFile &config)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    if (!config.open() || config.write(kScreenConfig) < 0 || !config.flush())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

bool hasFlag(int argc, char **argv, const char *flag)
{
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], flag, std::strlen(flag)) == 0)
            return true;
    return false;
}

// --benchmark_min_time below a tenth of a second asks for a smoke run: the
// use benchmark then drives fewer actions, and says so in its name.
bool isQuick(int argc, char **argv)
{
    constexpr const char kMinTime[] = "--benchmark_min_time=";
    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], kMinTime, std::strlen(kMinTime)) == 0)
            return std::atof(argv[at] + std::strlen(kMinTime)) < kQuickMinTime;
    return false;
}

// Medians of repetitions, interleaved at random so that a noisy spell
// spreads over ours and the floors alike, unless asked otherwise.
std::vector<char *> withDefaults(int argc, char **argv)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> args(argv, argv + argc);
    if (!hasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!hasFlag(argc, argv, "--benchmark_report_aggregates_only") &&
        !hasFlag(argc, argv, "--benchmark_display_aggregates_only"))
        args.push_back(aggregates);
    if (!hasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    args.push_back(nullptr);
    return args;
}

QtMessageHandler passOn = nullptr;

// The offscreen platform warns at every fixed-size window; the rest passes.
void quieterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (passOn)
        passOn(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    passOn = qInstallMessageHandler(quieterMessages);
    QTemporaryFile screenConfig;
    chooseScreen(screenConfig);
    QApplication app(argc, argv);

    // A child measures one memory case in a fresh process and ends.
    if (const char *memoryCase = colourbench::memoryCaseArgument(argc, argv))
        return colourbench::runMemoryCase(memoryCase);

    for (int at = 1; at < argc; ++at)
        if (std::strncmp(argv[at], kLanguageFlag, std::strlen(kLanguageFlag)) == 0 &&
            !toolkit::useLanguage(app, QString::fromUtf8(argv[at] + std::strlen(kLanguageFlag)))) {
            std::fprintf(stderr, "No language %s among %s\n", argv[at], qPrintable(toolkit::languageList()));
            return 1;
        }

    const bool quick = isQuick(argc, argv);
    const bool enforce = hasFlag(argc, argv, kEnforceFlag);
    std::vector<char *> args = withDefaults(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    // Our own flags are the only others allowed.
    std::vector<char *> unknown{args[0]};
    for (int at = 1; at < count; ++at)
        if (std::strcmp(args[at], kEnforceFlag) != 0 &&
            std::strncmp(args[at], kLanguageFlag, std::strlen(kLanguageFlag)) != 0)
            unknown.push_back(args[at]);
    if (benchmark::ReportUnrecognizedArguments(int(unknown.size()), unknown.data()))
        return 1;

    colourbench::registerStartUp();
    colourbench::registerRay();
    colourbench::registerClicks();
    colourbench::registerZoom();
    colourbench::registerMemory(quick ? kQuickUse : kUse, quick ? 1 : kMemoryProcesses);

    colourbench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return enforce && reporter.overBudget() > 0 ? 1 : 0;
}

// The exercises from start, walked for a few hundred actions and checked
// against their model, then ended through the window's close box: run under
// valgrind by scripts/leakcheck.sh. Options: --seed S, --actions N.
#include "person.h"
#include "quizwalk.h"
#include "window.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

constexpr int kActions = 300;
constexpr std::uint64_t kSeed = 7;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testsupport::withoutMenuEffects();
    testsupport::withOnePaintHelper();
    const QStringList args = QApplication::arguments();
    const auto option = [&args](const char *name, long long fallback) {
        const int at = int(args.indexOf(QString::fromUtf8(name)));
        return at >= 0 && at + 1 < args.size() ? args[at + 1].toLongLong() : fallback;
    };
    const auto seed = std::uint64_t(option("--seed", kSeed));
    QuizWalk walk(seed);
    int status = 0;
    QTimer::singleShot(0, [&] {
        const QString fault = testsupport::walkInPlace(walk, seed, int(option("--actions", kActions)));
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "tintquiz2 drive: %s\n", qPrintable(fault));
            status = 1;
        }
        walk.window().windowHandle()->close(); // the close box
    });
    const int code = QApplication::exec();
    return status != 0 ? status : code;
}

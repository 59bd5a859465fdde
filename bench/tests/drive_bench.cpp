// The bench from start, walked for a few hundred actions and checked against
// its model, then ended through "&Sortir": run under valgrind by
// scripts/leakcheck.sh. Options: --seed S, --actions N.
#include "benchwalk.h"
#include "person.h"
#include "window.h"

#include <QApplication>
#include <QTimer>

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
    BenchWalk walk;
    int status = 0;
    QTimer::singleShot(0, [&] {
        const QString fault = testsupport::walkInPlace(walk, std::uint64_t(option("--seed", kSeed)),
                                                       int(option("--actions", kActions)));
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "prismaria2 drive: %s\n", qPrintable(fault));
            status = 1;
        }
        testsupport::altKey(walk.window(), 'S'); // "&Sortir"
    });
    const int code = QApplication::exec();
    return status != 0 ? status : code;
}

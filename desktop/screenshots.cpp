// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of both windows from the real programs, in a
// typical moment of use, and writes them into the folder given.
#include "bench/tests/benchcontrols.h"
#include "bench/window.h"
#include "exercises/tests/quizcontrols.h"
#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/catalan.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

bool shootBench(const QDir &folder)
{
    bench::Form1 window;
    window.show();
    QTest::qWaitForWindowExposed(&window);
    for (auto *light : ui(window).cmdLlum)
        click(light);
    const BenchControls controls(window);
    click(controls.button(bench::Filter::Yellow));
    click(controls.button(bench::Filter::Cyan));
    for (const auto pigment : {bench::Pigment::Cyan, bench::Pigment::Magenta, bench::Pigment::Yellow})
        click(controls.button(pigment));
    click(controls.cmdPinta);
    ui(window).VSllum->setValue(0);
    ui(window).VSllum->setValue(1); // down onto the paper
    click(ui(window).cmdAnalisi);
    return window.grab().save(folder.filePath(QStringLiteral("prismaria2.png")));
}

bool shootExercises(const QDir &folder)
{
    // A known draw with four values a component: (0, 85, 0).
    exercises::Form1 window(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.1f, 0.3f, 0.1f}));
    window.show();
    QTest::qWaitForWindowExposed(&window);
    testsupport::closingBoxes([&] { ui(window).mnuNivell2->trigger(); });
    ui(window).Verd->setValue(85);
    ui(window).Blau->setValue(20); // close: 80 points
    click(ui(window).mostra);
    return window.grab().save(folder.filePath(QStringLiteral("tintquiz2.png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::useCatalan(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    return shootBench(folder) && shootExercises(folder) ? 0 : 1;
}

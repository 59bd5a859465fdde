// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of both windows from the real programs, in a
// typical moment of use, and writes them into the folder given.
#include "bench/tests/benchcontrols.h"
#include "bench/window.h"
#include "exercises/tests/quizcontrols.h"
#include "exercises/window.h"
#include "toolkit/core/language.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"

#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

bool shootBench(const QString &file)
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
    return window.grab().save(file);
}

bool shootExercises(const QString &file)
{
    // A known draw with four values a component: (0, 85, 0).
    exercises::Form1 window(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.1f, 0.3f, 0.1f}));
    window.show();
    QTest::qWaitForWindowExposed(&window);
    testsupport::closingBoxes([&] { ui(window).mnuNivell2->trigger(); });
    ui(window).Verd->setValue(85);
    ui(window).Blau->setValue(20); // close: 80 points
    click(ui(window).mostra);
    return window.grab().save(file);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Catalan's pictures are prismaria2.png and tintquiz2.png; each other
    // language's carry its code: prismaria2_es.png.
    bool saved = true;
    for (const QString &code : toolkit::availableLanguages()) {
        toolkit::useLanguage(app, code);
        const QString suffix = code == QLatin1String(toolkit::kSourceLanguage) ? QString() : QLatin1Char('_') + code;
        saved = shootBench(folder.filePath(QStringLiteral("prismaria2%1.png").arg(suffix))) && saved;
        saved = shootExercises(folder.filePath(QStringLiteral("tintquiz2%1.png").arg(suffix))) && saved;
    }
    return saved ? 0 : 1;
}

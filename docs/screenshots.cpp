// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of both windows from the real programs, in a
// typical moment of use, and writes them into the folder given.
#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/core/language.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTest>

namespace {

void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

bool shootBench(const QString &file)
{
    bench::BenchWindow window;
    window.show();
    QTest::qWaitForWindowExposed(&window);
    for (auto *light : ui(window).cmdLlum)
        click(light);
    const BenchControls &controls = ui(window);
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
    exercises::QuizWindow window(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.1f, 0.3f, 0.1f}));
    window.show();
    QTest::qWaitForWindowExposed(&window);
    testsupport::closingBoxes([&] { ui(window).mnuNivell2->trigger(); });
    ui(window).Verd->setValue(85);
    ui(window).Blau->setValue(20); // close: 80 points
    click(ui(window).mostra);
    return window.grab().save(file);
}

// The colours in words, and the focus ring where Tab left it: the bench with
// a magenta filter before the light, the exercises in level 1 with the
// sample nearly matched.
bool shootWords(const QString &benchFile, const QString &quizFile)
{
    bench::BenchWindow bench;
    bench.show();
    if (!QTest::qWaitForWindowExposed(&bench))
        return false;
    QApplication::setActiveWindow(&bench);
    bench.menuBar()->findChild<QAction *>(QStringLiteral("mnuWords"))->setChecked(true);
    click(ui(bench).cmdBlanca);
    const BenchControls &controls = ui(bench);
    click(controls.button(bench::Filter::Magenta));
    QTest::keyClick(bench.focusWidget(), Qt::Key_Tab);
    const bool benchSaved = bench.grab().save(benchFile);

    exercises::QuizWindow quiz(std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.6f, 0.3f, 0.9f}));
    quiz.show();
    if (!QTest::qWaitForWindowExposed(&quiz))
        return false;
    QApplication::setActiveWindow(&quiz);
    quiz.menuBar()->findChild<QAction *>(QStringLiteral("mnuWords"))->setChecked(true);
    testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); });
    QApplication::setActiveWindow(&quiz);
    if (!QTest::qWaitForWindowActive(&quiz))
        return false;
    ui(quiz).vermell->setValue(170);
    ui(quiz).Verd->setValue(85);
    QTest::keyClick(quiz.focusWidget(), Qt::Key_Tab);
    return quiz.grab().save(quizFile) && benchSaved;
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
    toolkit::useLanguage(app, QLatin1String(toolkit::kSourceLanguage));
    saved = shootWords(folder.filePath(QStringLiteral("prismaria2_words.png")),
                       folder.filePath(QStringLiteral("tintquiz2_words.png"))) &&
            saved;
    return saved ? 0 : 1;
}

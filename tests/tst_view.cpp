// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What every pupil sees: both windows zoomed for a projector or low vision,
// the colours in words on screen, and a focus ring a keyboard user finds.
#include "bench/layout.h"
#include "bench/window.h"
#include "exercises/window.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/focusring.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/surface.h"
#include "toolkit/widgets/words.h"
#include "toolkit/widgets/zoom.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

// The reference run: the same scenes on a screen at the system's scale of
// 200 %, saved into this folder (see main).
constexpr char kReferenceFolder[] = "VIEW_REFERENCE_FOLDER";
constexpr int kSystemScale = 2;
constexpr double kLeastContrast = 3.0; // WCAG's non-text contrast

QAction *viewItem(QMainWindow &window, const char *name)
{
    return window.menuBar()->findChild<QAction *>(QString::fromUtf8(name));
}

[[nodiscard]] bool showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    const auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whole in the view, or, along a side longer than the view, filling it.
bool wellInView(const QRect &place, const QRect &view)
{
    const auto along = [](int from, int to, int viewFrom, int viewTo) {
        return (from >= viewFrom && to <= viewTo) || (from <= viewFrom && to >= viewTo);
    };
    return along(place.left(), place.right(), view.left(), view.right()) &&
           along(place.top(), place.bottom(), view.top(), view.bottom());
}

// The scenes both runs draw: each program in a moment of use, its colours
// in words and its focus ring after a Tab.
void benchScene(bench::BenchWindow &window)
{
    const BenchControls &c = ui(window);
    for (toolkit::Button *control : {c.button(bench::Light::Red), c.button(bench::Light::Green),
                                     c.button(bench::Filter::Yellow), c.button(bench::Pigment::Magenta), c.cmdPinta})
        QTest::mouseClick(control, Qt::LeftButton);
    viewItem(window, "mnuWords")->setChecked(true);
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
}

void quizScene(exercises::QuizWindow &window)
{
    testsupport::closingBoxes([&] { ui(window).mnuNivell2->trigger(); });
    ui(window).Verd->setValue(85);
    viewItem(window, "mnuWords")->setChecked(true);
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
}

// A draw for each component: (0, 85, 170) at four values a component.
std::unique_ptr<toolkit::RandomSource> knownDraws()
{
    return std::make_unique<toolkit::SequenceRandom>(std::vector<float>{0.1f, 0.3f, 0.6f});
}

QImage benchPicture(int percent)
{
    bench::BenchWindow window;
    window.zoom().setPercent(percent);
    if (!showActive(window))
        return {};
    benchScene(window);
    return window.client()->grab().toImage();
}

QImage quizPicture(int percent)
{
    exercises::QuizWindow window(knownDraws());
    window.zoom().setPercent(percent);
    if (!showActive(window))
        return {};
    quizScene(window);
    return window.client()->grab().toImage();
}

// Where the ring lies across one side of the focused control, in device
// pixels from its outer edge inwards: what lies outside, the outer halo,
// the core, the inner halo, and the control's own edge.
struct Across {
    QColor outside, outerHalo, core, innerHalo, inside;
    int coreWidth = 0; // device pixels of the core's colour in a row
};

// Reads the ring from a picture of the client across the middle of the
// control's left side, or of its top where the left lies at the edge.
std::optional<Across> readRing(const QImage &picture, QRect control, qreal ratio)
{
    const int unit = int(std::lround(ratio));
    const int ring = toolkit::FocusRing::kWidth * unit;
    const QRect device(QPoint(int(control.left() * ratio), int(control.top() * ratio)), control.size() * ratio);
    QPoint outer, step;
    if (device.left() - ring - unit >= 0) {
        outer = QPoint(device.left() - ring, device.center().y());
        step = QPoint(1, 0);
    } else if (device.top() - ring - unit >= 0) {
        outer = QPoint(device.center().x(), device.top() - ring);
        step = QPoint(0, 1);
    } else {
        return std::nullopt;
    }
    const auto at = [&](int pixels) { return picture.pixelColor(outer + step * pixels); };
    Across across{at(-1), at(0), at(unit * toolkit::FocusRing::kHalo),
                  at(unit * (toolkit::FocusRing::kHalo + toolkit::FocusRing::kCore)), at(ring)};
    for (int pixels = unit * toolkit::FocusRing::kHalo; at(pixels) == across.core && pixels < ring; ++pixels)
        ++across.coreWidth;
    return across;
}

// Tabs through the whole chain from the first control, reading the ring at
// every stop; returns what fails, if anything.
QStringList ringsAlongTheChain(QMainWindow &window, QWidget *client, int percent)
{
    QStringList faults;
    QStringList visited;
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    for (QWidget *at = window.focusWidget(); at && !visited.contains(at->objectName()); at = window.focusWidget()) {
        visited << at->objectName();
        const auto *ring = client->findChild<toolkit::FocusRing *>();
        if (ring->around() != at) {
            faults << at->objectName() + QStringLiteral(": no ring around it");
        } else {
            const QRect place(at->mapTo(client, QPoint(0, 0)), at->size());
            const qreal ratio = window.devicePixelRatioF();
            const auto across = readRing(client->grab().toImage(), place, ratio);
            if (!across) {
                faults << at->objectName() + QStringLiteral(": the ring is cut by the window's edges");
            } else {
                const double outward = contrast(across->core, across->outerHalo);
                const double inward = contrast(across->core, across->innerHalo);
                if (outward < kLeastContrast || inward < kLeastContrast)
                    faults << QStringLiteral("%1: contrast %2 outwards, %3 inwards")
                                  .arg(at->objectName())
                                  .arg(outward)
                                  .arg(inward);
                if (across->coreWidth < toolkit::FocusRing::kCore * percent / 100)
                    faults << QStringLiteral("%1: a core %2 device pixels wide")
                                  .arg(at->objectName())
                                  .arg(across->coreWidth);
            }
        }
        QTest::keyClick(at, Qt::Key_Tab);
    }
    if (visited.size() < 5)
        faults << QStringLiteral("only %1 stops along the chain").arg(visited.size());
    return faults;
}

} // namespace

class TestView : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        if (const auto box = testsupport::closeUnexpectedBox())
            QFAIL(qPrintable(QStringLiteral("a box was left open: ") + box->text));
    }

    // The menu each window adds after its own, with the desktop's keys.
    void viewMenu()
    {
        bench::BenchWindow bench;
        exercises::QuizWindow quiz;
        for (QMainWindow *window : {static_cast<QMainWindow *>(&bench), static_cast<QMainWindow *>(&quiz)}) {
            const QList<QAction *> bar = window->menuBar()->actions();
            QCOMPARE(bar.size(), 3);
            QCOMPARE(bar[2]->text(), QStringLiteral("&Visualitza"));
            QStringList items;
            for (QAction *item : bar[2]->menu()->actions())
                items << (item->isSeparator() ? QStringLiteral("-") : item->text());
            QCOMPARE(items, QStringList({"&Amplia", "&Redueix", "&Mida original", "-", "Colors amb &paraules"}));
            QCOMPARE(viewItem(*window, "mnuZoomIn")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
            QCOMPARE(viewItem(*window, "mnuZoomOut")->shortcut(), QKeySequence(QKeySequence::ZoomOut));
            QCOMPARE(viewItem(*window, "mnuActualSize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
            QVERIFY(viewItem(*window, "mnuWords")->isCheckable());
            QVERIFY(!viewItem(*window, "mnuWords")->isChecked());
        }
    }

    // Ctrl with +, = (+ without Shift), - and 0, the wheel with Ctrl, and
    // the menu, a step at a time, stopping at either end; the window's
    // pixel ratio follows.
    void zoomSteps_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("after");
        using Steps = QList<std::pair<const char *, int>>;
        const Steps steps{{"Ctrl++", 125}, {"Ctrl+=", 150},   {"wheel up", 200}, {"menu in", 250},    {"Ctrl++", 300},
                          {"Ctrl++", 300}, {"wheel up", 300}, {"Ctrl+-", 250},   {"wheel down", 200}, {"menu out", 150},
                          {"Ctrl+0", 100}, {"Ctrl+-", 100},   {"menu in", 125},  {"menu 100", 100}};
        int row = 0;
        for (const auto &[way, after] : steps)
            QTest::addRow("%d: %s", ++row, way) << QString::fromUtf8(way) << after;
    }

    void zoomSteps()
    {
        static exercises::QuizWindow *quiz = nullptr; // one window walks the whole table
        if (!quiz) {
            quiz = new exercises::QuizWindow;
            QVERIFY(showActive(*quiz));
            connect(qApp, &QCoreApplication::aboutToQuit, [] { delete quiz; });
        }
        QFETCH(QString, way);
        QFETCH(int, after);
        QWindow *handle = quiz->windowHandle();
        const auto wheel = [&](int delta) {
            // Over whatever the middle of the view shows.
            QWidget *view = quiz->zoom().scrollArea()->viewport();
            const QPoint middle = view->rect().center();
            QWidget *under = view->childAt(middle);
            QWheelEvent turn(under->mapFrom(view, middle), view->mapToGlobal(middle), {}, QPoint(0, delta),
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(under, &turn);
        };
        if (way == QLatin1String("Ctrl++"))
            QTest::keyClick(handle, Qt::Key_Plus, Qt::ControlModifier);
        else if (way == QLatin1String("Ctrl+="))
            QTest::keyClick(handle, Qt::Key_Equal, Qt::ControlModifier);
        else if (way == QLatin1String("Ctrl+-"))
            QTest::keyClick(handle, Qt::Key_Minus, Qt::ControlModifier);
        else if (way == QLatin1String("Ctrl+0"))
            QTest::keyClick(handle, Qt::Key_0, Qt::ControlModifier);
        else if (way == QLatin1String("wheel up"))
            wheel(120);
        else if (way == QLatin1String("wheel down"))
            wheel(-120);
        else if (way == QLatin1String("menu in"))
            viewItem(*quiz, "mnuZoomIn")->trigger();
        else if (way == QLatin1String("menu out"))
            viewItem(*quiz, "mnuZoomOut")->trigger();
        else
            viewItem(*quiz, "mnuActualSize")->trigger();
        QCOMPARE(quiz->zoom().percent(), after);
        QCOMPARE(quiz->devicePixelRatioF(), after / 100.0);
        QCOMPARE(quiz->menuBar()->devicePixelRatioF(), after / 100.0);
        QCOMPARE(viewItem(*quiz, "mnuZoomIn")->isEnabled(), after < 300);
        QCOMPARE(viewItem(*quiz, "mnuZoomOut")->isEnabled(), after > 100);
        // Nothing moved in the window's own pixels.
        QCOMPARE(ui(*quiz).Finestra->geometry(), QRect(64, 32, 361, 385));
    }

    // At 200 % each window is the one at 100 % twice as large, drawn as the
    // system draws it at a scale of 200 %: the very same pixels.
    void sameAsTheSystemsScale()
    {
        QTemporaryDir folder;
        QProcess reference;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(kSystemScale));
        environment.insert(QLatin1String(kReferenceFolder), folder.path());
        reference.setProcessEnvironment(environment);
        reference.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(reference.waitForFinished(60000));
        QCOMPARE(reference.exitCode(), 0);

        const QImage bench100 = benchPicture(100), quiz100 = quizPicture(100);
        const QImage bench200 = benchPicture(200), quiz200 = quizPicture(200);
        QCOMPARE(bench200.size(), bench100.size() * 2);
        QCOMPARE(quiz200.size(), quiz100.size() * 2);
        const auto saved = [&folder](const char *name) {
            QImage picture = QImage(folder.filePath(QString::fromUtf8(name))).convertToFormat(QImage::Format_RGB32);
            picture.setDevicePixelRatio(kSystemScale);
            return picture;
        };
        QCOMPARE(bench200.convertToFormat(QImage::Format_RGB32), saved("bench.png"));
        QCOMPARE(quiz200.convertToFormat(QImage::Format_RGB32), saved("quiz.png"));
    }

    // The menus and message boxes a zoomed window opens are zoomed with it.
    void menusAndBoxesZoomToo()
    {
        exercises::QuizWindow quiz(knownDraws());
        quiz.zoom().setPercent(250);
        QVERIFY(showActive(quiz));
        QMenu *levels = ui(quiz).mnuExercicis;
        levels->popup(quiz.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(levels));
        QCOMPARE(levels->devicePixelRatioF(), 2.5);
        levels->hide();
        qreal boxRatio = 0;
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); },
                                  {.whileOpen = [&](const testsupport::SeenBox &) {
                                      boxRatio = QApplication::activeModalWidget()->devicePixelRatioF();
                                  }});
        QCOMPARE(boxRatio, 2.5);
    }

    // A level in progress, its attempts and its timer, the lights, filters,
    // pot and paper stay as they were through any zoom; no handler runs.
    void nothingIsLost()
    {
        exercises::QuizWindow quiz(knownDraws());
        QVERIFY(showActive(quiz));
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell3->trigger(); });
        QTest::mouseClick(ui(quiz).Finestra, Qt::LeftButton, {}, QPoint(5, 5));
        const exercises::ExerciseState before = quiz.state();
        const QString score = ui(quiz).txtpunts->text();
        QVERIFY(ui(quiz).Timer1->clock().isActive());
        const int remaining = ui(quiz).Timer1->clock().remainingTime();
        for (const int percent : {300, 125, 100}) {
            quiz.zoom().setPercent(percent);
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(quiz.state().intents, before.intents);
            QCOMPARE(quiz.state().punts, before.punts);
            QCOMPARE(quiz.state().mostraverd, before.mostraverd);
            QCOMPARE(ui(quiz).txtpunts->text(), score);
            QVERIFY(ui(quiz).Timer1->clock().isActive());
            QVERIFY(ui(quiz).Timer1->clock().remainingTime() <= remaining);
            QVERIFY(ui(quiz).mostra->isVisible());
        }

        // The ray, sent down to the paper and up to the eye (slanting lines),
        // is drawn anew at the new size, not stretched: the very pixels of a
        // window zoomed before it was drawn.
        QImage rays[2];
        for (const bool zoomedFirst : {false, true}) {
            bench::BenchWindow bench;
            if (zoomedFirst)
                bench.zoom().setPercent(200);
            QVERIFY(showActive(bench));
            benchScene(bench);
            const BenchControls &c = ui(bench);
            c.VSllum->setValue(0);
            c.VSllum->setValue(1);
            const bench::BenchState was = bench.state();
            bench.zoom().setPercent(200);
            QVERIFY(bench.state() == was);
            rays[zoomedFirst] = bench.surface().image();
        }
        QCOMPARE(rays[0].devicePixelRatio(), 2.0);
        QCOMPARE(rays[0], rays[1]);
    }

    // Zoomed beyond the screen, the window scrolls, and a keyboard user
    // never works out of sight: every stop of the Tab chain shows whole.
    void viewFollowsTheFocus()
    {
        bench::BenchWindow bench;
        exercises::QuizWindow quiz;
        for (QMainWindow *window : {static_cast<QMainWindow *>(&bench), static_cast<QMainWindow *>(&quiz)}) {
            auto *zoom = window->findChild<toolkit::WindowZoom *>();
            zoom->setPercent(300);
            QVERIFY(showActive(*window));
            QScrollArea *view = zoom->scrollArea();
            QVERIFY(view->horizontalScrollBar()->isVisible() && view->verticalScrollBar()->isVisible());
            QVERIFY(window->frameGeometry().width() <= window->screen()->availableGeometry().width());
            QStringList visited;
            for (QWidget *at = QApplication::focusWidget(); at && !visited.contains(at->objectName());
                 at = QApplication::focusWidget()) {
                visited << at->objectName();
                // What of it lies on the client (the eye stands a little past its edge).
                const QRect client(view->widget()->mapTo(view->viewport(), QPoint(0, 0)), view->widget()->size());
                const QRect place = QRect(at->mapTo(view->viewport(), QPoint(0, 0)), at->size()) & client;
                QVERIFY2(wellInView(place, view->viewport()->rect()), qPrintable(at->objectName()));
                QTest::keyClick(at, Qt::Key_Tab);
            }
            QVERIFY(visited.size() >= 4); // the exercises before a level: three bars and the frame
        }
    }

    // The words beside each coloured thing are what a screen reader hears,
    // and follow the state at once; off, nothing of them exists.
    void colourWords()
    {
        exercises::QuizWindow quiz(std::make_unique<toolkit::SequenceRandom>(
            std::vector<float>{0.1f, 0.3f, 0.6f, 0.9f, 0.9f, 0.1f, 0.6f, 0.1f, 0.3f}));
        QVERIFY(showActive(quiz));
        const toolkit::ColourWords &words = quiz.words();
        const auto shown = [&](QWidget *control) {
            const toolkit::Label *label = words.wordsOf(control);
            return label && label->isVisible() ? label->text() : QString();
        };
        QVERIFY(quiz.findChildren<toolkit::Label *>(QRegularExpression(QStringLiteral("^words:"))).isEmpty());
        viewItem(quiz, "mnuWords")->setChecked(true);
        QCOMPARE(shown(ui(quiz).Finestra), QStringLiteral("mescla negra (0, 0, 0)"));
        QCOMPARE(shown(ui(quiz).mostra), QString()); // no level yet: no sample

        testsupport::closingBoxes([&] { ui(quiz).mnuNivell1->trigger(); });
        QCOMPARE(shown(ui(quiz).mostra), QStringLiteral("mostra verda blavosa (0, 85, 170)"));
        QCOMPARE(toolkit::describedText(ui(quiz).mostra), shown(ui(quiz).mostra));
        ui(quiz).vermell->setValue(170);
        QCOMPARE(shown(ui(quiz).Finestra), QStringLiteral("mescla granat (170, 0, 0)"));

        // Level 3: the words go with the sample.
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell3->trigger(); });
        QCOMPARE(shown(ui(quiz).mostra), QStringLiteral("mostra groga (255, 255, 0)"));
        QMetaObject::invokeMethod(&ui(quiz).Timer1->clock(), "timeout");
        QCOMPARE(shown(ui(quiz).mostra), QString());

        // Level 4 names the sample; the pupil mixes its complement.
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell4->trigger(); });
        QCOMPARE(shown(ui(quiz).mostra), QStringLiteral("mostra morada (170, 0, 85)"));

        // Off: gone, and a screen reader is no longer told the target.
        viewItem(quiz, "mnuWords")->setChecked(false);
        QVERIFY(quiz.findChildren<toolkit::Label *>(QRegularExpression(QStringLiteral("^words:"))).isEmpty());
        QCOMPARE(toolkit::describedText(ui(quiz).mostra), QString());

        bench::BenchWindow bench;
        QVERIFY(showActive(bench));
        viewItem(bench, "mnuWords")->setChecked(true);
        const BenchControls &c = ui(bench);
        QCOMPARE(shown(c.Picture1), QString());
        QTest::mouseClick(c.button(bench::Light::Red), Qt::LeftButton);
        QCOMPARE(bench.words().wordsOf(c.Picture1)->text(), QStringLiteral("hi arriba llum vermella (255, 0, 0)"));
        QCOMPARE(bench.words().wordsOf(c.shpPaper)->text(), QStringLiteral("paper blanc (255, 255, 255)"));
        QCOMPARE(bench.words().wordsOf(c.shpMescla)->text(), QStringLiteral("el pot és buit"));
        QTest::mouseClick(c.button(bench::Pigment::Cyan), Qt::LeftButton);
        QCOMPARE(bench.words().wordsOf(c.shpMescla)->text(), toolkit::describedText(c.shpMescla));
        QVERIFY(bench.words().wordsOf(c.shpMescla)->text().startsWith(QStringLiteral("mescla cian")));
    }

    // A keyboard user sees where the focus is at every stop of the Tab
    // chain: a ring of a core at least 2 pixels wide (scaled with the zoom)
    // whose contrast with the colours on both sides of it is at least 3:1,
    // read back from the window's pixels. A click needs none.
    void focusRing_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("200 %") << 200;
    }

    void focusRing()
    {
        QFETCH(int, percent);
        bench::BenchWindow bench;
        bench.zoom().setPercent(percent);
        QVERIFY(showActive(bench));
        const BenchControls &c = ui(bench);
        // Every control of the chain shows, the Off buttons and the lamp
        // pointing down among them.
        auto *benchRing = bench.client()->findChild<toolkit::FocusRing *>();
        QTest::mouseClick(c.button(bench::Light::Red), Qt::LeftButton);
        // "R" clicked is disabled, and hands its focus on as Tab would: no ring.
        QVERIFY(QApplication::focusWidget() != c.button(bench::Light::Red));
        QVERIFY(!benchRing->around());
        QTest::mouseClick(c.button(bench::Filter::Cyan), Qt::LeftButton);
        c.VSllum->setValue(0);
        c.VSllum->setValue(1);
        QStringList faults = ringsAlongTheChain(bench, bench.client(), percent);

        exercises::QuizWindow quiz(knownDraws());
        quiz.zoom().setPercent(percent);
        QVERIFY(showActive(quiz));
        testsupport::closingBoxes([&] { ui(quiz).mnuNivell2->trigger(); });
        QVERIFY(showActive(quiz));
        QTest::mouseClick(ui(quiz).mostra, Qt::LeftButton);
        faults << ringsAlongTheChain(quiz, quiz.client(), percent);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));

        // A click hides the ring, as a browser's :focus-visible does.
        QTest::mouseClick(ui(quiz).mostra, Qt::LeftButton);
        QVERIFY(!quiz.client()->findChild<toolkit::FocusRing *>()->around());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kReferenceFolder)) {
        const QDir folder(qEnvironmentVariable(kReferenceFolder));
        return benchPicture(100).save(folder.filePath(QStringLiteral("bench.png"))) &&
                       quizPicture(100).save(folder.filePath(QStringLiteral("quiz.png")))
                   ? 0
                   : 1;
    }
    TestView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_view.moc"

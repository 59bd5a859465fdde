// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// What a random walk does not reach: the window covered, minimised and
// brought back, and the window closed while a message box is open.
#include "bench/tests/benchfixture.h"
#include "bench/window.h"
#include "toolkit/tests/support/person.h"
#include "toolkit/widgets/button.h"

#include <QApplication>
#include <QMenu>

#include <functional>
#include <vector>

using bench::Filter;
using bench::Pigment;

namespace {

constexpr int kPortions = 10;
constexpr int kEndsWithin = 5000; // milliseconds

const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kBlue(0, 0, 255);

// A point halfway along a stretch of the ray, where no control lies over it,
// and the colour it must show.
struct Probe {
    double x1, y1, x2, y2;
    QColor colour;
};

// Straight, from slot 2 to the eye; down, onto the paper and back up to the
// eye: their middles lie clear of every control.
const Probe kStraight{3400, 3000, 12900, 3000, kWhite};
const Probe kOntoPaper{3400, 4169, 6700, 5500, kWhite};
const Probe kReflected{6700, 5500, 12900, 3000, kBlue};

struct Scene {
    const char *name;
    std::function<void(Bench &)> setUp;
    std::vector<Probe> probes;
};

const std::vector<Scene> &scenes()
{
    static const std::vector<Scene> all = {
        {"white light, straight", [](Bench &b) { b.white(); }, {kStraight}},
        {"white light, down onto a blue paper",
         [](Bench &b) {
             b.pigment(Pigment::Blue);
             b.click(ui(b.window).cmdPinta);
             b.white();
             b.down();
         },
         {kOntoPaper, kReflected}},
        {"then \"BORRA TOT \"",
         [](Bench &b) {
             b.white();
             b.filter(Filter::Yellow);
             b.click(ui(b.window).cmdTorna);
         },
         {{kStraight.x1, kStraight.y1, kStraight.x2, kStraight.y2, kBlack}}},
        {"then the white light off",
         [](Bench &b) {
             b.white();
             b.down();
             b.white();
         },
         {{kOntoPaper.x1, kOntoPaper.y1, kOntoPaper.x2, kOntoPaper.y2, kBlack},
          {kReflected.x1, kReflected.y1, kReflected.x2, kReflected.y2, kBlack}}},
    };
    return all;
}

// The ray as kept and as painted on screen: the same colour at every probe.
void checkShown(Bench &b, const Scene &scene, const char *after)
{
    const QImage screen = b.window.client()->grab().toImage();
    for (const Probe &p : scene.probes) {
        const QPoint at((bench::kBenchUnits.xPixels(p.x1) + bench::kBenchUnits.xPixels(p.x2)) / 2,
                        (bench::kBenchUnits.yPixels(p.y1) + bench::kBenchUnits.yPixels(p.y2)) / 2);
        QVERIFY2(b.window.surface().pixel(at) == p.colour, qPrintable(QStringLiteral("kept, %1").arg(after)));
        QVERIFY2(screen.pixelColor(at) == p.colour, qPrintable(QStringLiteral("on screen, %1").arg(after)));
    }
    if (scene.probes.front().colour == kBlack)
        QVERIFY2(b.keptIsBlack(), after);
}

struct OpenBox {
    const char *name;
    std::function<void(Bench &)> setUp;  // brings the bench to the brink
    std::function<void(Bench &)> opener; // then opens the box
    QString text;
};

const std::vector<OpenBox> &openBoxes()
{
    static const std::vector<OpenBox> all = {
        {"help", [](Bench &) {},
         [](Bench &b) {
             testsupport::chooseFromMenu(b.window, ui(b.window).mnuInfo, ui(b.window).mnuComFunciona,
                                         testsupport::MenuWay::Keyboard);
         },
         QStringLiteral("amb llum blanca")},
        {"about", [](Bench &) {},
         [](Bench &b) {
             testsupport::chooseFromMenu(b.window, ui(b.window).mnuInfo, ui(b.window).mnusobre,
                                         testsupport::MenuWay::Mouse);
         },
         QStringLiteral("Prismaria 2")},
        {"a fourth filter",
         [](Bench &b) {
             b.white();
             for (Filter filter : {Filter::Red, Filter::Green, Filter::Blue})
                 b.filter(filter);
         },
         [](Bench &b) { b.clickOpeningBox(ui(b.window).button(Filter::Yellow)); },
         QStringLiteral("només podem posar fins a 3 filtres alhora")},
        {"an eleventh portion",
         [](Bench &b) {
             for (int portion = 0; portion < kPortions; ++portion)
                 b.pigment(bench::kPigmentColours[portion % bench::kPigmentColours.size()]);
         },
         [](Bench &b) { b.clickOpeningBox(ui(b.window).button(Pigment::Red)); },
         QStringLiteral("el pot de mescla ja està ple")},
    };
    return all;
}

} // namespace

class TestBoundaries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::withoutMenuEffects();
        testsupport::withOnePaintHelper();
    }

    void rayOutlivesCoverAndMinimise_data()
    {
        QTest::addColumn<int>("scene");
        for (std::size_t at = 0; at < scenes().size(); ++at)
            QTest::newRow(scenes()[at].name) << int(at);
    }
    void rayOutlivesCoverAndMinimise()
    {
        QFETCH(int, scene);
        const Scene &s = scenes()[std::size_t(scene)];
        Bench b;
        s.setUp(b);
        checkShown(b, s, "as drawn");

        QWidget cover;
        cover.setGeometry(b.window.geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        checkShown(b, s, "covered and uncovered");

        b.window.showMinimized();
        QTRY_VERIFY(b.window.isMinimized());
        b.window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QVERIFY(!b.window.isMinimized());
        checkShown(b, s, "minimised and restored");
    }

    // The selector's thumb fills its groove and cannot travel; dropped
    // beyond an end, it goes to that end.
    void selectorThumbDroppedBeyondAnEnd()
    {
        Bench b;
        constexpr int kBeyondTop = -200, kBeyondBottom = 1200; // thousandths of its height
        testsupport::dragThumb(b.window, ui(b.window).VSllum, kBeyondTop, [] {});
        QCOMPARE(ui(b.window).VSllum->value(), 0);
        QVERIFY(ui(b.window).Picture2->isVisible());
        testsupport::dragThumb(b.window, ui(b.window).VSllum, kBeyondBottom, [] {});
        QCOMPARE(ui(b.window).VSllum->value(), 1);
        QCOMPARE(b.window.state().direccio, 1);
        QVERIFY(ui(b.window).PicAvall->isVisible());
    }

    // The close box while a message box waits: the program still ends at
    // once and cleanly.
    void closingWithABoxOpenEnds_data()
    {
        QTest::addColumn<int>("box");
        for (std::size_t at = 0; at < openBoxes().size(); ++at)
            QTest::newRow(openBoxes()[at].name) << int(at);
    }
    void closingWithABoxOpenEnds()
    {
        QFETCH(int, box);
        const OpenBox &open = openBoxes()[std::size_t(box)];
        auto *b = new Bench;
        open.setUp(*b);
        const std::optional<QString> seen = testsupport::closeWindowWhileBoxIsOpen(
            b->window, [&] { open.opener(*b); }, kEndsWithin);
        QVERIFY(seen);
        QVERIFY2(seen->startsWith(open.text), qPrintable(*seen));
        QVERIFY(!b->window.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        delete b;
    }
};

QTEST_MAIN(TestBoundaries)
#include "tst_boundaries.moc"

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ray.h"
#include "bench/tests/benchfixture.h"
#include "bench/window.h"

#include <functional>
#include <vector>

using bench::Filter;
using bench::Light;
using bench::Pigment;

namespace {

// Full-intensity colours the probes expect on the kept image.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255),
    kYellow(255, 255, 0);

// A stretch of the ray, in window units, and the colour it must show.
struct Probe {
    // The two ends are passed to Bench::middle. A probe whose ends are equal samples a single
    // point.
    double x1, y1, x2, y2;
    QColor colour;
};

// The name is used as the row tag, actions run on a new bench, and every probe must match
// afterwards.
struct Situation {
    const char *name;
    std::function<void(Bench &)> actions;
    std::vector<Probe> probes;
};

// One portion in a fresh pot makes the mixture equal the pigment, so the paper gets exactly that
// pigment.
void paintPaper(Bench &b, Pigment pigment)
{
    b.pigment(pigment);
    b.click(ui(b.window).cmdPinta);
}

// Built once and returned by reference, so the data function and the test index the same vector.
// The straight ray runs at y 3000 from x 500 to 12900, with filter slots at 3000–3200 and
// 3200–3400. Analysis splits it into red at 2900, green at 3000 and blue at 3100. Downward paths
// meet the paper at y 5500 and reflect to x 12900, where red ends at 3100 and blue at 2900.
const std::vector<Situation> &situations()
{
    // clang-format off
    static const std::vector<Situation> all = {
        {"white light, straight",
         [](Bench &b) { b.white(); },
         {{500, 3000, 3000, 3000, kWhite}, {3000, 3000, 3200, 3000, kWhite},
          {3200, 3000, 3400, 3000, kWhite}, {3400, 3000, 12900, 3000, kWhite}}},
        {"groc then cian",
         [](Bench &b) { b.white(); b.filter(Filter::Yellow); b.filter(Filter::Cyan); },
         {{500, 3000, 3000, 3000, kWhite}, {3000, 3000, 3200, 3000, kYellow},
          {3200, 3000, 3400, 3000, kGreen}, {3400, 3000, 12900, 3000, kGreen}}},
        {"groc then cian, analysed",
         [](Bench &b) { b.white(); b.filter(Filter::Yellow); b.filter(Filter::Cyan); b.analysis(); },
         {{500, 2900, 3000, 2900, kRed}, {3000, 2900, 3200, 2900, kRed},
          {3200, 2900, 3400, 2900, kBlack}, {3400, 2900, 12900, 2900, kBlack},
          {500, 3000, 3000, 3000, kGreen}, {3400, 3000, 12900, 3000, kGreen},
          {500, 3100, 3000, 3100, kBlue}, {3000, 3100, 3200, 3100, kBlack},
          {3400, 3100, 12900, 3100, kBlack}}},
        {"analysed: three lines apart",
         [](Bench &b) { b.white(); b.analysis(); },
         {{500, 2900, 12900, 2900, kRed}, {500, 3000, 12900, 3000, kGreen},
          {500, 3100, 12900, 3100, kBlue}, {500, 2950, 12900, 2950, kBlack},
          {500, 3050, 12900, 3050, kBlack}}},
        {"down onto a blue paper",
         [](Bench &b) { paintPaper(b, Pigment::Blue); b.white(); b.down(); },
         {{500, 3000, 3000, 4008, kWhite}, {3000, 4008, 3200, 4089, kWhite},
          {3200, 4089, 3400, 4169, kWhite}, {3400, 4169, 6700, 5500, kWhite},
          {6700, 5500, 12900, 3000, kBlue}, {500, 3000, 12900, 3000, kBlack}}},
        {"down onto a blue paper, analysed",
         [](Bench &b) { paintPaper(b, Pigment::Blue); b.white(); b.down(); b.analysis(); },
         {{3400, 4069, 6948, 5500, kRed}, {3400, 4169, 6700, 5500, kGreen},
          {3400, 4269, 6452, 5500, kBlue}, {6948, 5500, 12900, 3100, kBlack},
          {6700, 5500, 12900, 3000, kBlack}, {6452, 5500, 12900, 2900, kBlue}}},
        {"red onto a green paper: nothing reflected",
         [](Bench &b) { paintPaper(b, Pigment::Green); b.light(Light::Red); b.down(); },
         {{500, 3000, 3000, 4008, kRed}, {3400, 4169, 6700, 5500, kRed},
          {6700, 5500, 12900, 3000, kBlack}}},
        {"red through a verd filter, down",
         [](Bench &b) { b.light(Light::Red); b.filter(Filter::Green); b.down(); },
         {{500, 3000, 3000, 4008, kRed}, {3000, 4008, 3200, 4089, kBlack},
          {3200, 4089, 3400, 4169, kBlack}, {3400, 4169, 6700, 5500, kBlack},
          {6700, 5500, 12900, 3000, kBlack}}},
        {"three lights, down, analysed: fifteen lines",
         [](Bench &b) { b.light(Light::Red); b.light(Light::Green); b.light(Light::Blue); b.down(); b.analysis(); },
         {{500, 2900, 3000, 3908, kRed}, {3000, 3908, 3200, 3989, kRed},
          {3200, 3989, 3400, 4069, kRed}, {3400, 4069, 6948, 5500, kRed},
          {6948, 5500, 12900, 3100, kRed}, {500, 3000, 3000, 4008, kGreen},
          {3000, 4008, 3200, 4089, kGreen}, {3200, 4089, 3400, 4169, kGreen},
          {3400, 4169, 6700, 5500, kGreen}, {6700, 5500, 12900, 3000, kGreen},
          {500, 3100, 3000, 4108, kBlue}, {3000, 4108, 3200, 4189, kBlue},
          {3200, 4189, 3400, 4269, kBlue}, {3400, 4269, 6452, 5500, kBlue},
          {6452, 5500, 12900, 2900, kBlue},
          // The ends at the paper and at the eye.
          {6948, 5500, 6948, 5500, kRed}, {6452, 5500, 6452, 5500, kBlue},
          {12900, 3100, 12900, 3100, kRed}, {12900, 2900, 12900, 2900, kBlue}}},
    };
    // clang-format on
    return all;
}

} // namespace

class TestRay : public QObject {
    Q_OBJECT
private slots:
    // One row per situation, identified by its index in situations().
    void keptImageAlongTheRay_data()
    {
        QTest::addColumn<int>("situation");
        for (std::size_t at = 0; at < situations().size(); ++at)
            QTest::newRow(situations()[at].name) << int(at);
    }
    // On a failure, the message shows the probe's ends and the colour actually found there.
    void keptImageAlongTheRay()
    {
        QFETCH(int, situation);
        Bench bench;
        situations()[situation].actions(bench);
        for (const Probe &p : situations()[situation].probes)
            QVERIFY2(bench.middle(p.x1, p.y1, p.x2, p.y2) == p.colour,
                     qPrintable(QStringLiteral("(%1, %2)-(%3, %4): %5")
                                    .arg(p.x1)
                                    .arg(p.y1)
                                    .arg(p.x2)
                                    .arg(p.y2)
                                    .arg(bench.middle(p.x1, p.y1, p.x2, p.y2).name())));
    }

    // Analysis and the downward direction draw nothing while no light is on.
    void noLightDrawsOnlyBlack()
    {
        Bench bench;
        bench.analysis();
        QVERIFY(bench.keptIsBlack());
        bench.down();
        bench.analysis();
        QVERIFY(bench.keptIsBlack());
    }

    // At x 8000 the ray covers the row of y 3000 and one pixel above and below it, and the pixels
    // two away stay black.
    void rayIsThreePixelsWide()
    {
        Bench bench;
        bench.white();
        const int row = bench::kBenchUnits.yPixels(3000);
        const int column = bench::kBenchUnits.xPixels(8000);
        for (int y = row - 1; y <= row + 1; ++y)
            QCOMPARE(bench.window.surface().pixel({column, y}), kWhite);
        QCOMPARE(bench.window.surface().pixel({column, row - 2}), kBlack);
        QCOMPARE(bench.window.surface().pixel({column, row + 2}), kBlack);
        QCOMPARE(bench.window.surface().drawWidth(), 1); // set back after drawing
    }

    // The filter bar is drawn on screen over the ray. Inside the bar the screen shows the bar's
    // magenta, while the kept image at the same point holds the ray itself.
    void barsStandOverTheRay()
    {
        Bench bench;
        bench.white();
        bench.filter(Filter::Magenta);
        const QImage screen = bench.window.client()->grab().toImage();
        const QPoint onBar = bench::kBenchUnits.toPixels(3067, 3000);
        QCOMPARE(screen.pixelColor(onBar), QColor(255, 0, 255));
        QCOMPARE(screen.pixelColor(bench::kBenchUnits.toPixels(3000, 3000)), kRed); // its border
        QCOMPARE(bench.kept(3067, 3000), QColor(255, 0, 255)); // the ray beneath, magenta after the slot
    }

    // Going down erases the straight ray instead of adding to it, and swaps which lamp picture
    // shows.
    void eachClickRedrawsFromScratch()
    {
        Bench bench;
        bench.white();
        bench.down();
        QCOMPARE(bench.kept(8000, 3000), kBlack); // the straight ray is gone
        QVERIFY(ui(bench.window).PicAvall->isVisible());
        QVERIFY(!ui(bench.window).Picture2->isVisible());
    }

    // The record keeps the working intensities the last ray ended with.
    void recordKeepsTheLightAtTheEye()
    {
        Bench bench;
        paintPaper(bench, Pigment::Yellow);
        bench.white();
        bench.down();
        const bench::BenchState &s = bench.window.state();
        QCOMPARE((bench::Intensities{s.llumvermell, s.llumverd, s.llumblau}), (bench::Intensities{255, 255, 0}));
        bench.filter(Filter::Green);
        QCOMPARE((bench::Intensities{s.llumvermell, s.llumverd, s.llumblau}), (bench::Intensities{0, 255, 0}));
    }

    // Each press toggles analisi between -1 and 0, and the caption names the mode the next press
    // switches to.
    void analysisCaptionNamesTheOtherMode()
    {
        Bench bench;
        bench.analysis();
        QCOMPARE(ui(bench.window).cmdAnalisi->text(), QStringLiteral("normal"));
        QCOMPARE(bench.window.state().analisi, -1);
        bench.analysis();
        QCOMPARE(ui(bench.window).cmdAnalisi->text(), QStringLiteral("Anàlisi de la llum"));
        QCOMPARE(bench.window.state().analisi, 0);
    }

    // Only the arrow areas change direccio: the sub-line arrow sets 0 and shows Picture2, and the
    // add-line arrow sets 1 and shows PicAvall.
    void selectorArrowsSwitchTheLamp()
    {
        Bench bench;
        bench.click(ui(bench.window).VSllum); // the thumb's own place does nothing
        QTest::mouseClick(ui(bench.window).VSllum, Qt::LeftButton, {},
                          testsupport::centreOf(ui(bench.window).VSllum, QStyle::SC_ScrollBarSubLine));
        QCOMPARE(bench.window.state().direccio, 0);
        QVERIFY(ui(bench.window).Picture2->isVisible());
        QTest::mouseClick(ui(bench.window).VSllum, Qt::LeftButton, {},
                          testsupport::centreOf(ui(bench.window).VSllum, QStyle::SC_ScrollBarAddLine));
        QCOMPARE(bench.window.state().direccio, 1);
        QVERIFY(ui(bench.window).PicAvall->isVisible());
        QVERIFY(!ui(bench.window).Picture2->isVisible());
    }
};

QTEST_MAIN(TestRay)
#include "tst_ray.moc"

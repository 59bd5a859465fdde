// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Ray drawing: the bench's dibuixaraig in its four variants, with white light
// and three filters, on the designed client area and maximised on a
// 3840 x 2160 screen, against bare QPainter drawing the same segments into an
// image already cleared.
//
// dibuixaraig is driven through the PINTA button, whose handler paints the
// paper in the colour it already has and, with the light on, draws the ray
// again. The button's clicked signal is emitted (QAbstractButton::click), so
// neither the mouse nor the button's own press and release are timed; the
// time holds the handler, with everything dibuixaraig does (the clear, the
// segments, the lines, the repaint it asks for), and not the repaint that
// follows, which is delivered untimed before the next iteration and measured
// with the clicks (bm_clicks.cpp).

#include "bench/window.h"
#include "perf/harness.h"
#include "perf/ratios.h"
#include "perf/registry.h"

#include "bench/layout.h"
#include "bench/ray.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/qcolour.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/surface.h"

#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace colourbench {
namespace {

// White light turns yellow, then red, and red passes the magenta filter.
constexpr std::array kRayFilters{bench::Filter::Yellow, bench::Filter::Red, bench::Filter::Magenta};

struct Variant {
    const char *name;
    bool down;
    bool analysis;
};
constexpr std::array kVariants{
    Variant{"straight", false, false},
    Variant{"straight+analysis", false, true},
    Variant{"down", true, false},
    Variant{"down+analysis", true, true},
};

struct Area {
    const char *name;
    bool maximised;
};
constexpr std::array kAreas{Area{"designed", false}, Area{"3840x2160", true}};

// Where the surface draws a point: the centre of its pixel.
constexpr QPointF kPixelCentre(0.5, 0.5);

// The bench on screen with white light, three filters and the variant set.
void prepare(bench::BenchWindow &window, const Variant &variant, const Area &area)
{
    showPainted(window, area.maximised);
    click(*ui(window).cmdBlanca);
    for (const bench::Filter filter : kRayFilters)
        click(*ui(window).button(filter));
    if (variant.down) {
        // The selector starts at its lower end with the ray straight.
        ui(window).VSllum->setFocus();
        QTest::keyClick(ui(window).VSllum, Qt::Key_Up);
        QTest::keyClick(ui(window).VSllum, Qt::Key_Down);
    }
    if (variant.analysis)
        click(*ui(window).cmdAnalisi);
    settle();
}

void ours(benchmark::State &state, const Variant &variant, const Area &area)
{
    bench::BenchWindow window;
    prepare(window, variant, area);
    ui(window).cmdPinta->click();
    settle();
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] { ui(window).cmdPinta->click(); }));
        settle();
    }
    state.counters["segments"] = double(bench::raig(window.state()).segments.size());
    state.counters["width"] = window.surface().width(); // the client area drawn on
    state.counters["height"] = window.surface().height();
}

// The same segments, at the same pixels and width, with one painter.
void painterFloor(benchmark::State &state, const Variant &variant, const Area &area)
{
    std::vector<bench::Segment> segments;
    QImage image;
    {
        bench::BenchWindow window;
        prepare(window, variant, area);
        segments = bench::raig(window.state()).segments;
        image = QImage(window.surface().image().size(), QImage::Format_RGB32);
    }
    settle();
    image.fill(Qt::black);
    // Opaque lines without antialiasing write the same pixels whatever lies
    // beneath, so drawing over the last iteration costs what drawing on a
    // cleared image does.
    for (auto _ : state)
        state.SetIterationTime(secondsOf([&] {
            QPainter painter(&image);
            for (const bench::Segment &line : segments) {
                painter.setPen(
                    QPen(toolkit::toQColor(line.colour), bench::kRayWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawLine(QPointF(bench::kBenchUnits.toPixels(line.x1, line.y1)) + kPixelCentre,
                                 QPointF(bench::kBenchUnits.toPixels(line.x2, line.y2)) + kPixelCentre);
            }
        }));
    state.counters["segments"] = double(segments.size());
}

constexpr double kLargeOverDesignedBudget = 1.2;
constexpr double kOverFloorBudget = 3.0;

} // namespace

void registerRay()
{
    for (const Variant &variant : kVariants) {
        std::array<std::string, kAreas.size()> names;
        for (std::size_t at = 0; at < kAreas.size(); ++at) {
            const Area &area = kAreas[at];
            const std::string stem = std::string("ray/") + variant.name + "/" + area.name;
            names[at] = stem + "/prismaria2";
            const std::string floorName = stem + "/floor:qpainter";
            benchmark::RegisterBenchmark(names[at].c_str(),
                                         [&variant, &area](benchmark::State &state) { ours(state, variant, area); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(
                floorName.c_str(), [&variant, &area](benchmark::State &state) { painterFloor(state, variant, area); })
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
            compare({std::string("ray ") + variant.name + ", " + area.name + " / QPainter",
                     {names[at], {}},
                     {floorName, {}},
                     kOverFloorBudget});
        }
        compare({std::string("ray ") + variant.name + ", 3840x2160 / designed",
                 {names[1], {}},
                 {names[0], {}},
                 kLargeOverDesignedBudget});
    }
}

} // namespace colourbench

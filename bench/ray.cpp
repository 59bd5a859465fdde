// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ray.h"

#include "toolkit/core/numbers.h"

#include <array>
#include <span>

namespace bench {
namespace {

using toolkit::ColourValue;

constexpr std::int32_t kFull = 255;

struct Point {
    float x, y;
};

// The points a line of the ray passes: the lamp, slots 0 to 2, then the eye
// (straight) or the paper and the eye (down).
using Track = std::array<Point, 6>;

enum class Primary { All, Red, Green, Blue };

struct Line {
    Primary primary;
    Track track;
};

constexpr int kStages = 4; // source, after slot 0, after slot 1, after slot 2
constexpr int kPaperPoint = 4;
constexpr int kEyePoint = 5;

// Straight tracks end at the eye after the fourth point; the last entry is unused.
constexpr std::array kStraightNormal{
    Line{Primary::All, {{{500, 3000}, {3000, 3000}, {3200, 3000}, {3400, 3000}, {12900, 3000}, {}}}},
};
constexpr std::array kStraightAnalysis{
    Line{Primary::Red, {{{500, 2900}, {3000, 2900}, {3200, 2900}, {3400, 2900}, {12900, 2900}, {}}}},
    Line{Primary::Green, {{{500, 3000}, {3000, 3000}, {3200, 3000}, {3400, 3000}, {12900, 3000}, {}}}},
    Line{Primary::Blue, {{{500, 3100}, {3000, 3100}, {3200, 3100}, {3400, 3100}, {12900, 3100}, {}}}},
};
constexpr std::array kDownNormal{
    Line{Primary::All, {{{500, 3000}, {3000, 4008}, {3200, 4089}, {3400, 4169}, {6700, 5500}, {12900, 3000}}}},
};
// The red line meets the paper furthest right and reaches the eye lowest.
constexpr std::array kDownAnalysis{
    Line{Primary::Red, {{{500, 2900}, {3000, 3908}, {3200, 3989}, {3400, 4069}, {6948, 5500}, {12900, 3100}}}},
    Line{Primary::Green, {{{500, 3000}, {3000, 4008}, {3200, 4089}, {3400, 4169}, {6700, 5500}, {12900, 3000}}}},
    Line{Primary::Blue, {{{500, 3100}, {3000, 4108}, {3200, 4189}, {3400, 4269}, {6452, 5500}, {12900, 2900}}}},
};

// The light mask decoded into the three intensities.
Intensities decode(std::int16_t llums)
{
    Intensities light{};
    if (llums > 3)
        light.red = kFull;
    if (double(llums) - double(light.red) * 4.0 / 255.0 > 1.0)
        light.green = kFull;
    if (llums % 2 == 1)
        light.blue = kFull;
    return light;
}

void passSlot(Intensities &light, const BenchState &estat, int k)
{
    light.red *= estat.passavermell[k];
    light.green *= estat.passaverd[k];
    light.blue *= estat.passablau[k];
}

std::int32_t reflect(std::int16_t paper, std::int32_t intensity)
{
    return toolkit::CLng(double(std::int32_t(paper) * intensity) / 255.0);
}

void reflectAtPaper(Intensities &light, const BenchState &estat)
{
    light.red = reflect(estat.papervermell, light.red);
    light.green = reflect(estat.paperverd, light.green);
    light.blue = reflect(estat.paperblau, light.blue);
}

std::int16_t narrow(std::int32_t intensity) { return std::int16_t(intensity); }

ColourValue colourOf(const Intensities &light, Primary primary)
{
    const std::int16_t red = narrow(light.red);
    const std::int16_t green = narrow(light.green);
    const std::int16_t blue = narrow(light.blue);
    switch (primary) {
    case Primary::Red: return toolkit::RGB(red, 0, 0);
    case Primary::Green: return toolkit::RGB(0, green, 0);
    case Primary::Blue: return toolkit::RGB(0, 0, blue);
    case Primary::All: break;
    }
    return toolkit::RGB(red, green, blue);
}

// Whether a line of the down ray carries any light: in normal mode the sum of
// all three intensities, in analysis mode the line's own.
bool carriesLight(const Intensities &light, Primary primary)
{
    switch (primary) {
    case Primary::Red: return light.red > 0;
    case Primary::Green: return light.green > 0;
    case Primary::Blue: return light.blue > 0;
    case Primary::All: break;
    }
    return light.red + light.green + light.blue > 0;
}

void add(std::vector<Segment> &out, const Point &from, const Point &to, ColourValue colour)
{
    out.push_back({from.x, from.y, to.x, to.y, colour});
}

void trace(const BenchState &estat, std::span<const Line> lines, bool down, Ray &ray)
{
    Intensities &light = ray.light;
    const int lastStage = kStages - 1;
    for (int stage = 0; stage < kStages; ++stage) {
        if (stage > 0)
            passSlot(light, estat, stage - 1);
        for (const Line &line : lines) {
            // Sent down, the stretch onto the paper shows only light that is there.
            if (down && stage == lastStage && !carriesLight(light, line.primary))
                continue;
            add(ray.segments, line.track[stage], line.track[stage + 1], colourOf(light, line.primary));
        }
    }
    if (!down)
        return;
    reflectAtPaper(light, estat);
    for (const Line &line : lines)
        if (carriesLight(light, line.primary))
            add(ray.segments, line.track[kPaperPoint], line.track[kEyePoint], colourOf(light, line.primary));
}

} // namespace

Ray raig(const BenchState &estat)
{
    Ray ray{{}, decode(estat.llums)};
    const bool analysis = estat.analisi == -1;
    if (estat.direccio == 0)
        trace(estat, analysis ? std::span<const Line>(kStraightAnalysis) : std::span<const Line>(kStraightNormal),
              false, ray);
    if (estat.direccio == 1)
        trace(estat, analysis ? std::span<const Line>(kDownAnalysis) : std::span<const Line>(kDownNormal), true, ray);
    return ray;
}

} // namespace bench

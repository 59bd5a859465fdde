// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchmodel.h"

namespace benchmodel {
namespace {

struct Point {
    double x, y;
};

// A track of the ray: the lamp, the entries of slots 0 to 2, then the eye
// (straight: four lines) or the paper and the eye (down: five lines).
using Track = std::vector<Point>;

// Stage s draws the line leaving point s in the colour afterSlot(s - 1), so stage 0 shows the
// lamp's own light.
constexpr int kStages = 4;    // as it leaves the lamp, then after each slot
constexpr int kOntoPaper = 3; // the line from slot 2 onto the paper
constexpr int kOffPaper = 4;  // the reflected line
using bench::kLights;

// Straight, the analysed ray splits into red above, green on, blue below
// the line of the normal ray.
const Track &straightTrack(Light light)
{
    static const Track red{{500, 2900}, {3000, 2900}, {3200, 2900}, {3400, 2900}, {12900, 2900}};
    static const Track green{{500, 3000}, {3000, 3000}, {3200, 3000}, {3400, 3000}, {12900, 3000}};
    static const Track blue{{500, 3100}, {3000, 3100}, {3200, 3100}, {3400, 3100}, {12900, 3100}};
    return light == Light::Red ? red : light == Light::Green ? green : blue;
}

// Sent down, each primary of the analysed ray meets the paper at its own
// place; the normal ray follows the green track.
const Track &downTrack(Light light)
{
    static const Track red{{500, 2900}, {3000, 3908}, {3200, 3989}, {3400, 4069}, {6948, 5500}, {12900, 3100}};
    static const Track green{{500, 3000}, {3000, 4008}, {3200, 4089}, {3400, 4169}, {6700, 5500}, {12900, 3000}};
    static const Track blue{{500, 3100}, {3000, 4108}, {3200, 4189}, {3400, 4269}, {6452, 5500}, {12900, 2900}};
    return light == Light::Red ? red : light == Light::Green ? green : blue;
}

int component(const Rgb &colour, Light light)
{
    return light == Light::Red ? colour.red : light == Light::Green ? colour.green : colour.blue;
}

Rgb only(const Rgb &colour, Light light)
{
    Rgb one;
    (light == Light::Red ? one.red : light == Light::Green ? one.green : one.blue) = component(colour, light);
    return one;
}

RayLine between(const Track &track, int line, const Rgb &colour)
{
    return {track[line].x, track[line].y, track[line + 1].x, track[line + 1].y, colour};
}

// afterSlot only ever gives 0 or 255, so this yields either 0 or the paper's own component: 128 *
// 255 / 255 = 128.
int reflect(int paper, int light) { return divideHalfEven(static_cast<long long>(paper) * light, 255); }

// The pot's weighted average in exact integers. Held 0 at level 100 with pigment 255 gives 25500 /
// 200 = 127.5, which rounds to the even 128.
int mix(int held, int level, int pigment)
{
    return divideHalfEven(static_cast<long long>(held) * level + static_cast<long long>(pigment) * kPortionLevel,
                          level + kPortionLevel);
}

} // namespace

const FilterSeen &seen(Filter filter)
{
    for (const FilterSeen &row : kFilterTable)
        if (row.filter == filter)
            return row;
    return kFilterTable.front();
}

const Rgb &colourOf(Pigment pigment)
{
    for (const PigmentSeen &row : kPigmentTable)
        if (row.pigment == pigment)
            return row.colour;
    return kPigmentTable.front().colour;
}

QString tooManyFilters() { return inLanguage("només podem posar fins a 3 filtres alhora"); }
QString potFull() { return inLanguage("el pot de mescla ja està ple"); }

QString helpText()
{
    return inLanguage(
        "amb llum blanca o amb els colors podeu enviar un raig de llum. Podeu interposar filtres de colors per "
        "veure quina llum arriba a l'ull. Podeu analitzar la llum i veure cada una de les tres components de colors "
        "bàsics. A prismaria 2 en mesclar pigments al pot es pordueix un color intermig, semblant al que esproduiria "
        "en mesclar pintures al tremp ");
}

QString aboutText()
{
    return inLanguage(
        "Prismaria 2\n\nUn banc de llum i color per a l'aula: barregeu llums vermella, verda i blava, poseu filtres "
        "al raig, feu-lo reflectir en un full pintat i mescleu pigments per veure com es formen els colors.\n\n"
        "Fet per l'equip de Prismaria.");
}

// Truncating division gives the whole part, and twice the rest is compared with b: 7 / 2 gives 3
// with twiceRest 2 equal to b, and 3 is odd, so 4; 5 / 2 stays at 2.
int divideHalfEven(long long a, long long b)
{
    const long long whole = a / b;
    const long long twiceRest = 2 * (a % b);
    if (twiceRest > b || (twiceRest == b && whole % 2 != 0))
        return int(whole + 1);
    return int(whole);
}

QStringList BenchModel::lightOn(Light light)
{
    // The light's own button is disabled while its off button is shown and enabled; the mask grows
    // by plain addition, so red then green gives 6.
    const int k = indexOf(light);
    mask_ += lightBit(light);
    lightEnabled_[k] = false;
    offShown_[k] = true;
    offEnabled_[k] = true;
    draw();
    return {};
}

QStringList BenchModel::lightOff(Light light)
{
    const int k = indexOf(light);
    mask_ -= lightBit(light);
    offShown_[k] = false;
    offEnabled_[k] = false;
    lightEnabled_[k] = true;
    draw();
    return {};
}

// White light on takes over whatever single lights were on; off, it leaves
// every light off and the window empty.
QStringList BenchModel::whiteLight()
{
    if (!whiteOn_) {
        lightEnabled_ = {false, false, false};
        offShown_ = {false, false, false};
        offEnabled_ = {false, false, false};
        whiteOn_ = true;
        mask_ = kAllLights;
        draw();
        return {};
    }
    // Turning white off clears without drawing, so the picture stays empty until the next event
    // draws; the off buttons stay hidden and disabled from the on branch.
    clear();
    mask_ = 0;
    lightEnabled_ = {true, true, true};
    whiteOn_ = false;
    return {};
}

QStringList BenchModel::clearAll()
{
    // Leaves analysing_, direction_, the paper, the pot and the bar kinds untouched.
    clear();
    slots_.clear();
    offShown_ = {false, false, false}; // hidden; whether enabled is left as it was
    lightEnabled_ = {true, true, true};
    mask_ = 0;
    whiteOn_ = false;
    removeShown_ = false;
    return {};
}

// A fourth filter takes the third slot outright: the slot then acts as the
// new filter alone.
QStringList BenchModel::filter(Filter kind)
{
    QStringList boxes;
    removeShown_ = true;
    // With all three slots taken the message is returned and the last filter dropped, so the new
    // one lands in slot 2: red, green, blue then cyan leaves red, green, cyan.
    if (int(slots_.size()) == kSlots) {
        boxes << tooManyFilters();
        slots_.pop_back();
    }
    barKind_[slots_.size()] = kind;
    slots_.push_back(kind);
    // With no light on, the picture is left as it was.
    if (mask_ > 0)
        draw();
    return boxes;
}

QStringList BenchModel::removeFilters()
{
    slots_.clear();
    // Unlike filter and paint, this draws even with every light off, which fills the picture with
    // the black lines of the current track.
    draw();
    removeShown_ = false;
    return {};
}

QStringList BenchModel::pigment(Pigment poured)
{
    // A full pot returns its message and changes nothing, not even the column.
    if (potLevel_ >= kFullLevel)
        return {potFull()};
    const Rgb &pigment = colourOf(poured);
    // mix takes the level from before this portion; the level rises only afterwards.
    mixture_ = {mix(mixture_.red, potLevel_, pigment.red), mix(mixture_.green, potLevel_, pigment.green),
                mix(mixture_.blue, potLevel_, pigment.blue)};
    potLevel_ += kPortionLevel;
    // Only a pour recolours the column; emptyPot leaves it showing the last mixture.
    column_ = mixture_;
    return {};
}

QStringList BenchModel::emptyPot()
{
    potLevel_ = 0;
    mixture_ = kWhite;
    return {};
}

QStringList BenchModel::paint()
{
    paper_ = mixture_;
    if (mask_ > 0)
        draw();
    return {};
}

QStringList BenchModel::newSheet()
{
    paper_ = kWhite;
    draw();
    return {};
}

QStringList BenchModel::analyse()
{
    analysing_ = !analysing_;
    draw();
    return {};
}

QStringList BenchModel::selectorChanged(int value)
{
    selector_ = value;
    // direction_ follows the selector's value, and draw treats any value but 1 as straight.
    direction_ = value;
    draw();
    return {};
}

bool BenchModel::passes(int slot, Light light) const
{
    if (slot >= int(slots_.size()))
        return true; // an empty slot lets everything through
    const FilterSeen &filter = seen(slots_[slot]);
    return light == Light::Red ? filter.letsRed : light == Light::Green ? filter.letsGreen : filter.letsBlue;
}

Rgb BenchModel::afterSlot(int k) const
{
    // A primary is on only if the mask holds its bit and every slot from 0 to k passes it; k = -1
    // runs no slot. Mask 6 with yellow then cyan gives (0, 255, 0) after slot 1.
    Rgb colour;
    for (Light light : kLights) {
        bool on = (mask_ & lightBit(light)) != 0;
        for (int slot = 0; slot <= k; ++slot)
            on = on && passes(slot, light);
        (light == Light::Red ? colour.red : light == Light::Green ? colour.green : colour.blue) = on ? 255 : 0;
    }
    return colour;
}

Rgb BenchModel::reflected() const
{
    // The paper is lit by what leaves the last slot, whether or not filters fill it.
    const Rgb onto = afterSlot(kSlots - 1);
    return {reflect(paper_.red, onto.red), reflect(paper_.green, onto.green), reflect(paper_.blue, onto.blue)};
}

void BenchModel::draw()
{
    picture_.clear();
    const bool down = direction_ == 1;
    const Rgb off = reflected();
    for (Light light : kLights) {
        if (!analysing_ && light != Light::Green)
            continue; // the normal ray is one line, on the green track
        const Track &track = down ? downTrack(light) : straightTrack(light);
        // In analysis each track shows and tests its own component; in normal mode the single line
        // shows the whole colour and carries light unless it is black.
        const auto shown = [&](const Rgb &colour) { return analysing_ ? only(colour, light) : colour; };
        const auto carries = [&](const Rgb &colour) {
            return analysing_ ? component(colour, light) > 0 : colour != kBlackRgb;
        };
        for (int stage = 0; stage < kStages; ++stage) {
            const Rgb colour = afterSlot(stage - 1);
            // Sent down, the line onto the paper is left out when it carries nothing; straight
            // lines are drawn even in black.
            if (down && stage == kOntoPaper && !carries(colour))
                continue;
            picture_.push_back(between(track, stage, shown(colour)));
        }
        // The reflected line is added only if the paper sends some light back.
        if (down && carries(off))
            picture_.push_back(between(track, kOffPaper, shown(off)));
    }
}

const std::vector<RayLine> &BenchModel::everyLine()
{
    // Built once on first use: nine lines per light, four straight and five down, so 27 in all,
    // each with a default colour.
    static const std::vector<RayLine> all = [] {
        std::vector<RayLine> lines;
        for (Light light : kLights) {
            for (int line = 0; line < kStages; ++line)
                lines.push_back(between(straightTrack(light), line, {}));
            for (int line = 0; line <= kOffPaper; ++line)
                lines.push_back(between(downTrack(light), line, {}));
        }
        return lines;
    }();
    return all;
}

} // namespace benchmodel

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the bench promises, written down on its own: a small model that the
// walk keeps beside the real window and compares after every action. It
// knows nothing of the program's code, only of what a person is told.

#include "bench/kinds.h"
#include "toolkit/core/colour.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace benchmodel {

using bench::Filter;
using bench::indexOf;
using bench::Light;
using bench::Pigment;

using toolkit::Rgb;

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlackRgb{0, 0, 0};

// A line of the ray in window units, in the colour it is drawn.
struct RayLine {
    double x1, y1, x2, y2;
    Rgb colour;
};

// A light's bit in the light mask.
constexpr int lightBit(Light light) { return light == Light::Red ? 4 : light == Light::Green ? 2 : 1; }
inline constexpr int kAllLights = lightBit(Light::Red) | lightBit(Light::Green) | lightBit(Light::Blue);
inline constexpr int kSlots = 3;

// The six filters, and what each lets through.
struct FilterSeen {
    Filter filter;
    const char *caption;
    bool letsRed, letsGreen, letsBlue;
    Rgb colour; // the bar shows it
};
inline constexpr std::array<FilterSeen, 6> kFilterTable{{
    {Filter::Red, "vermell", true, false, false, {255, 0, 0}},
    {Filter::Green, "verd", false, true, false, {0, 255, 0}},
    {Filter::Blue, "blau", false, false, true, {0, 0, 255}},
    {Filter::Cyan, "cian", false, true, true, {0, 255, 255}},
    {Filter::Magenta, "magenta", true, false, true, {255, 0, 255}},
    {Filter::Yellow, "groc", true, true, false, {255, 255, 0}},
}};
const FilterSeen &seen(Filter filter);

// The eight pigments.
struct PigmentSeen {
    Pigment pigment;
    Rgb colour;
};
inline constexpr std::array<PigmentSeen, 8> kPigmentTable{{
    {Pigment::Red, {255, 0, 0}},
    {Pigment::White, {255, 255, 255}},
    {Pigment::Black, {0, 0, 0}},
    {Pigment::Cyan, {0, 255, 255}},
    {Pigment::Magenta, {255, 0, 255}},
    {Pigment::Yellow, {255, 255, 0}},
    {Pigment::Green, {0, 255, 0}},
    {Pigment::Blue, {0, 0, 255}},
}};
const Rgb &colourOf(Pigment pigment);

inline constexpr int kPortionLevel = 100;
inline constexpr int kFullLevel = 1000;
inline constexpr double kPotBottom = 2100; // window units; the column grows up from it
inline constexpr Rgb kColumnAtStart{128, 255, 128};

// The model's own Catalan texts, in the language in use: the walk also runs
// in another language, where the bench must show the same texts' translations.
inline QString inLanguage(const char *text) { return QCoreApplication::translate("bench::BenchWindow", text); }

inline constexpr char kWhiteOffCaption[] = "Llum Blanca";
inline constexpr char kWhiteOnCaption[] = "Apaga Llum";
inline constexpr char kAnalyseCaption[] = "Anàlisi de la llum";
inline constexpr char kNormalCaption[] = "normal";

// The bench's messages.
QString tooManyFilters();
QString potFull();
QString helpText();
QString aboutText();

// Nearest whole number, a half going to the even neighbour, of a / b for
// whole a and positive whole b, worked out exactly.
int divideHalfEven(long long a, long long b);

class BenchModel {
public:
    // The events a person causes. Each returns the texts of the message boxes
    // it brings up, in order.
    QStringList lightOn(Light light);
    QStringList lightOff(Light light);
    QStringList whiteLight();
    QStringList clearAll(); // "BORRA TOT "
    QStringList filter(Filter filter);
    QStringList removeFilters();
    QStringList pigment(Pigment pigment);
    QStringList emptyPot();
    QStringList paint();
    QStringList newSheet();
    QStringList analyse();
    // The selector's value changed to `value` (0 straight, 1 down).
    QStringList selectorChanged(int value);
    QStringList help() { return {helpText()}; }
    QStringList about() { return {aboutText()}; }

    // What the bench shows.
    int mask() const { return mask_; }
    bool whiteOn() const { return whiteOn_; }
    bool lightEnabled(Light light) const { return lightEnabled_[indexOf(light)]; }
    bool offShown(Light light) const { return offShown_[indexOf(light)]; }
    bool offEnabled(Light light) const { return offEnabled_[indexOf(light)]; }
    int filters() const { return int(slots_.size()); }
    Filter slotKind(int k) const { return *barKind_[k]; }
    bool removeShown() const { return removeShown_; }
    bool analysing() const { return analysing_; }
    int direction() const { return direction_; }
    int selector() const { return selector_; }
    const Rgb &paper() const { return paper_; }
    int potLevel() const { return potLevel_; }
    const Rgb &mixture() const { return mixture_; }
    const Rgb &column() const { return column_; }
    // The lines the window shows now; none after a clear.
    const std::vector<RayLine> &picture() const { return picture_; }

    // The colour of the ray after slot k (-1: as it leaves the lamp).
    Rgb afterSlot(int k) const;
    // The light mask with what the slots block taken out, times the paper.
    Rgb reflected() const;
    // Every line that any state can draw, for checking that what is not
    // drawn stays black.
    static const std::vector<RayLine> &everyLine();

private:
    void draw();
    void clear() { picture_.clear(); }
    bool passes(int slot, Light light) const;

    int mask_ = 0;
    bool whiteOn_ = false;
    std::array<bool, 3> lightEnabled_{true, true, true};
    std::array<bool, 3> offShown_{};
    std::array<bool, 3> offEnabled_{true, true, true}; // hidden at start, not disabled
    std::vector<Filter> slots_;                        // the filter in each slot in use
    std::array<std::optional<Filter>, 3> barKind_{};   // what each bar shows, kept when it is hidden
    bool removeShown_ = false;
    bool analysing_ = false;
    int direction_ = 0;
    int selector_ = 1;
    Rgb paper_ = kWhite;
    int potLevel_ = 0;
    Rgb mixture_ = kWhite;
    Rgb column_ = kColumnAtStart;
    std::vector<RayLine> picture_;
};

} // namespace benchmodel

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tests/benchwalk.h"
#include "bench/window.h"

#include "toolkit/tests/support/checks.h"
#include "toolkit/tests/support/modal.h"
#include "toolkit/tests/support/person.h"
#include "toolkit/tests/support/shownwords.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"
#include "toolkit/widgets/startup.h"
#include "toolkit/widgets/surface.h"

#include <QKeySequence>
#include <QTest>

#include <string_view>

#include <cmath>

using namespace benchmodel;
using testsupport::Action;
using testsupport::Checks;

namespace {

// The kind of an Action, which picks its branch in applicable, describe, act and selectorMoved.
// For Click, target indexes kClickables; for SelectorPart, value is a QStyle::SubControl; for
// SelectorDrag, value is thousandths of the bar's height; for SelectorKey, value is a Qt key; for
// Menu, target is a MenuItem and value is 0 for keyboard or 1 for mouse.
enum Kind { Click, SelectorPart, SelectorDrag, SelectorKey, Menu };
// choose draws the target from 0 to 1. describe and act test only for About, so any other target
// means the help entry.
enum MenuItem { About, Help };

// Everything on the bench a person can click, and how often a person does
// (someone who meets a full pot or a full set of slots soon empties them).
struct Clickable {
    // The object name looked up, with index, through the window's controls. clicked also compares
    // it as a string to pick the model call.
    const char *name;
    // -1 for a control that stands alone. Otherwise it is the element of a control array, and
    // clicked also turns it into a Pigment, Light or Filter.
    std::int16_t index;
    // Used only in the text that describe builds.
    const char *what;
    // How many copies of this entry choose puts in its pool. If only cmdBuidaPot (5) and cmdPinta
    // (3) can be clicked, the pool holds 8 entries and emptying the pot comes up 5 times in 8.
    int weight = 1;
};
using bench::Filter;
using bench::Light;
using bench::Pigment;
// clang-format off
constexpr std::array<Clickable, 36> kClickables{{
    {"cmdTinta", indexOf(Pigment::Red), "red pigment"}, {"cmdTinta", indexOf(Pigment::White), "white pigment"},
    {"cmdTinta", indexOf(Pigment::Black), "black pigment"}, {"cmdTinta", indexOf(Pigment::Cyan), "cyan pigment"},
    {"cmdTinta", indexOf(Pigment::Magenta), "magenta pigment"},
    {"cmdTinta", indexOf(Pigment::Yellow), "yellow pigment"}, {"cmdTinta", indexOf(Pigment::Green), "green pigment"},
    {"cmdTinta", indexOf(Pigment::Blue), "blue pigment"},
    {"cmdLlum", indexOf(Light::Red), "light \"R\"", 2}, {"cmdLlum", indexOf(Light::Green), "light \"V\"", 2},
    {"cmdLlum", indexOf(Light::Blue), "light \"B\"", 2},
    {"cmdLlumOff", indexOf(Light::Red), "red \"Off\"", 2}, {"cmdLlumOff", indexOf(Light::Green), "green \"Off\"", 2},
    {"cmdLlumOff", indexOf(Light::Blue), "blue \"Off\"", 2},
    {"cmdfiltre", indexOf(Filter::Red), "filter \"vermell\""}, {"cmdfiltre", indexOf(Filter::Green), "filter \"verd\""},
    {"cmdfiltre", indexOf(Filter::Blue), "filter \"blau\""}, {"cmdfiltre", indexOf(Filter::Cyan), "filter \"cian\""},
    {"cmdfiltre", indexOf(Filter::Magenta), "filter \"magenta\""},
    {"cmdfiltre", indexOf(Filter::Yellow), "filter \"groc\""},
    {"cmdForaFiltres", -1, "\"Retira Filtres\"", 3}, {"cmdBuidaPot", -1, "empty the pot", 5},
    {"cmdPinta", -1, "paint the paper", 3}, {"cmdTorna", -1, "\"BORRA TOT \"", 2}, {"cmdBlanca", -1, "white light", 3},
    {"cmdAnalisi", -1, "analysis", 3}, {"cmdFull", -1, "\"FULL NOU\"", 2}, {"PicAvall", -1, "the lamp aimed down"},
    {"Picture2", -1, "the lamp aimed straight"}, {"Picture1", -1, "the eye"}, {"frmFiltres", -1, "the frame FILTRES"},
    {"shpPaper", -1, "the paper (a shape: the click reaches the window)"},
    {"shpFiltre", 0, "filter bar 0 (a shape)"}, {"shpFiltre", 1, "filter bar 1 (a shape)"},
    {"shpFiltre", 2, "filter bar 2 (a shape)"}, {"Label2", -1, "the label PIGMENTS"},
}};
// clang-format on

constexpr std::array kSelectorKeys{Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
// choose keeps a part only when hasPart finds it on VSllum; otherwise that choice falls through to
// a drag.
constexpr std::array kSelectorParts{QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                    QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
// A drag's value is drawn uniformly from -200 to 1200 inclusive, which is 1401 values. Values
// below 0 or above 1000 drop the thumb past an end, and selectorMoved then expects the value at
// that end.
constexpr int kDragFrom = -200, kDragTo = 1200; // thousandths of the bar, beyond both ends

// Weights of what a person does next: mostly clicks.
constexpr int kClickWeight = 84, kSelectorWeight = 13, kMenuWeight = 3;

// The window's scale, from its design: 13000 x 9000 units over 867 x 618 pixels.
constexpr double kPixelsPerUnitX = 867.0 / 13000.0;
// For example, y = 3000 units gives 3000 * 618 / 9000 = 206 pixels, and x = 12900 gives 860.3,
// rounded to 860 by pixelOf.
constexpr double kPixelsPerUnitY = 618.0 / 9000.0;
constexpr double kShortLine = 16; // pixels: shorter lines are read only halfway
constexpr double kNearALine = 4;  // pixels: closer to a drawn line than this, a point may be covered
// The column stands on this line: checkPot expects its top at kPotBottom minus the level, so a
// level of 400 gives a top of 1700.
constexpr int kPotBottom = 2100;
// 0 is straight and 1 is down. selectorMoved clamps every step to this range.
constexpr int kSelectorMin = 0, kSelectorMax = 1;
// Upper bound of each colour component in inRange.
constexpr int kFullComponent = 255;

// Rounds to whole pixels, so that probesOf and distance work on the same pixel grid as the kept
// image.
QPointF pixelOf(double x, double y)
{
    return {std::nearbyint(x * kPixelsPerUnitX), std::nearbyint(y * kPixelsPerUnitY)};
}

// A line shorter than kShortLine pixels gets one probe at its middle; a longer one gets probes at
// a quarter, a half and three quarters. For (3400, 3000)-(12900, 3000), the ends are pixels (227,
// 206) and (860, 206), the length is 633, and the probes fall at x = 385, 544 and 702.
std::vector<QPoint> probesOf(const RayLine &line)
{
    const QPointF from = pixelOf(line.x1, line.y1), to = pixelOf(line.x2, line.y2);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    std::vector<QPoint> probes;
    for (double t : length < kShortLine ? std::vector<double>{0.5} : std::vector<double>{0.25, 0.5, 0.75})
        probes.push_back((from + (to - from) * t).toPoint());
    return probes;
}

// Projects p onto the segment and measures to the nearest point on it. Clamping t to [0, 1] makes
// a point beyond either end measure to that endpoint.
double distance(QPointF p, const RayLine &line)
{
    const QPointF a = pixelOf(line.x1, line.y1), b = pixelOf(line.x2, line.y2);
    const QPointF ab = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF nearest = a + ab * t;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Drops the alpha byte of a QRgb, so only red, green and blue are compared.
constexpr QRgb kRgbMask = 0xFFFFFF;
// A pixel of the image (0xRRGGBB) as a colour value (&H00BBGGRR&).
toolkit::ColourValue qRgbValue(QRgb pixel)
{
    // The kept pixel and the model's colour both go through colourValue, so checkRay compares them
    // in the same form.
    return toolkit::colourValue(Rgb{qRed(pixel), qGreen(pixel), qBlue(pixel)});
}
// Used only in failure messages.
QString nameOf(const Rgb &c) { return QStringLiteral("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue); }

// True when each component lies from 0 to kFullComponent. It is applied to the mixture, the paper
// and each line of the ray, all reported under "colour range".
bool inRange(const Rgb &c)
{
    const auto ok = [](int v) { return v >= 0 && v <= kFullComponent; };
    return ok(c.red) && ok(c.green) && ok(c.blue);
}

// First compares the light mask, the white-light caption and each light's two buttons with the
// model. Then, per light, it checks a table read from the window alone. If cmdBlanca shows the
// white-on caption, the mask must be kAllLights, with each light button disabled and its "Off"
// button hidden and disabled. Otherwise a light's button is enabled exactly when its bit is clear,
// and its "Off" button is shown and enabled when the bit is set.
void checkLights(Checks &c, bench::BenchWindow &w, const BenchModel &m)
{
    const auto &s = w.state();
    c.same("lights", "the light mask", int(s.llums), m.mask());
    c.same("lights", "the white-light caption", ui(w).cmdBlanca->text(),
           inLanguage(m.whiteOn() ? kWhiteOnCaption : kWhiteOffCaption));
    const BenchControls &controls = ui(w);
    for (const Light light : bench::kLights) {
        const int k = indexOf(light);
        const auto which = [k](const char *what) {
            return QStringLiteral("light %1 %2").arg(k).arg(QString::fromUtf8(what));
        };
        c.same(
            "lights", [&] { return which("button enabled"); }, controls.cmdLlum[k]->isEnabled(), m.lightEnabled(light));
        c.same(
            "lights", [&] { return which("\"Off\" shown"); }, controls.cmdLlumOff[k]->isVisible(), m.offShown(light));
        c.same(
            "lights", [&] { return which("\"Off\" enabled"); }, controls.cmdLlumOff[k]->isEnabled(),
            m.offEnabled(light));
        // The table of the light sources, read off the real window alone.
        const bool on = (s.llums & lightBit(light)) != 0;
        // This branch needs no model at all, so the window is also held to its own rules whenever
        // the model and the window agree on something wrong.
        if (ui(w).cmdBlanca->text() == inLanguage(kWhiteOnCaption))
            c.that(
                "light table",
                s.llums == kAllLights && !ui(w).cmdLlum[k]->isEnabled() && !ui(w).cmdLlumOff[k]->isVisible() &&
                    !ui(w).cmdLlumOff[k]->isEnabled(),
                [&] { return which(": white light on, yet not mask 7, light disabled, \"Off\" hidden and disabled"); });
        else
            c.that("light table",
                   ui(w).cmdLlum[k]->isEnabled() == !on && ui(w).cmdLlumOff[k]->isVisible() == on &&
                       (!on || ui(w).cmdLlumOff[k]->isEnabled()),
                   [&] {
                       return which(": its button and \"Off\" button disagree with the mask ") +
                              QString::number(s.llums);
                   });
    }
}

// Slots below m.filters() take their bar colour and pass flags from seen(slotKind). Every other
// slot must have its bar hidden and let all three colours through. For example, with 2 filters,
// slot 2 is expected hidden with pass flags 1, 1, 1.
void checkFilters(Checks &c, bench::BenchWindow &w, const BenchModel &m)
{
    const auto &s = w.state();
    c.same("filters", "nfiltres", int(s.nfiltres), m.filters());
    c.same("filters", "\"Retira Filtres\" shown", ui(w).cmdForaFiltres->isVisible(), m.filters() > 0);
    for (int k = 0; k < kSlots; ++k) {
        const auto slot = [k](const char *what) {
            return QStringLiteral("slot %1: %2").arg(k).arg(QString::fromUtf8(what));
        };
        c.same(
            "filters", [&] { return slot("its bar shown"); }, ui(w).shpFiltre[k]->isVisible(), k < m.filters());
        // Null for an empty slot, which selects the pass-everything expectations below.
        const FilterSeen *f = k < m.filters() ? &seen(m.slotKind(k)) : nullptr;
        if (f)
            c.same(
                "filters", [&] { return slot("its bar's colour"); }, ui(w).shpFiltre[k]->backColour(),
                toolkit::colourValue(f->colour));
        c.same(
            "filters", [&] { return slot("lets red through"); }, int(s.passavermell[k]), f ? int(f->letsRed) : 1);
        c.same(
            "filters", [&] { return slot("lets green through"); }, int(s.passaverd[k]), f ? int(f->letsGreen) : 1);
        c.same(
            "filters", [&] { return slot("lets blue through"); }, int(s.passablau[k]), f ? int(f->letsBlue) : 1);
    }
}

// Checks the pot level, the column shape, the mixture and the paper against the model. The paper's
// colour must match both in the window's state and in shpPaper's back colour.
void checkPot(Checks &c, bench::BenchWindow &w, const BenchModel &m)
{
    const auto &s = w.state();
    const int level = int(s.nivellpot);
    // Comparing float(level) with the stored value rejects a fractional level that the int
    // conversion would otherwise hide.
    c.that("pot", float(level) == s.nivellpot && level % kPortionLevel == 0 && level >= 0 && level <= kFullLevel,
           [&] { return QStringLiteral("level %1 is not a multiple of 100 from 0 to 1000").arg(double(s.nivellpot)); });
    c.same("pot", "the level", level, m.potLevel());
    c.same("pot", "the column's height", ui(w).shpMescla->heightInUnits(), float(m.potLevel()));
    c.same("pot", "the column's top", ui(w).shpMescla->topInUnits(), float(kPotBottom - m.potLevel()));
    c.same("pot", "the column's colour", ui(w).shpMescla->fillColour(), toolkit::colourValue(m.column()));
    const Rgb mixture{s.mesclavermell, s.mesclaverd, s.mesclablau};
    c.that("colour range", inRange(mixture), [&] { return QStringLiteral("the mixture ") + nameOf(mixture); });
    c.same("pot", "the mixture", toolkit::colourValue(mixture), toolkit::colourValue(m.mixture()));
    const Rgb paper{s.papervermell, s.paperverd, s.paperblau};
    c.that("colour range", inRange(paper), [&] { return QStringLiteral("the paper ") + nameOf(paper); });
    c.same("paper", "the paper", toolkit::colourValue(paper), toolkit::colourValue(m.paper()));
    c.same("paper", "the paper shape", ui(w).shpPaper->backColour(), toolkit::colourValue(m.paper()));
}

// analisi is expected to be -1 while analysing and 0 otherwise. While analysing, the button shows
// kNormalCaption. Exactly one lamp picture must show: Picture2 for direction 0 and PicAvall for
// direction 1.
void checkModes(Checks &c, bench::BenchWindow &w, const BenchModel &m)
{
    const auto &s = w.state();
    c.same("modes", "analisi", int(s.analisi), m.analysing() ? -1 : 0);
    c.same("modes", "the analysis caption", ui(w).cmdAnalisi->text(),
           inLanguage(m.analysing() ? kNormalCaption : kAnalyseCaption));
    c.same("modes", "direccio", int(s.direccio), m.direction());
    c.same("modes", "the selector", ui(w).VSllum->value(), m.selector());
    c.same("modes", "the straight lamp shown", ui(w).Picture2->isVisible(), m.direction() == 0);
    c.same("modes", "the lamp aimed down shown", ui(w).PicAvall->isVisible(), m.direction() == 1);
}

// The kept image along every line of the ray: drawn lines in their colour,
// and the places of lines not drawn black.
void checkRay(Checks &c, bench::BenchWindow &w, const BenchModel &m)
{
    const auto &picture = m.picture();
    // Reads the window's kept surface, not the screen, with the alpha byte masked off.
    const auto keptAt = [&w](QPoint probe) { return w.surface().pixel(probe).rgb() & kRgbMask; };
    for (const RayLine &line : picture) {
        c.that("colour range", inRange(line.colour),
               [&] { return QStringLiteral("a line of the ray ") + nameOf(line.colour); });
        // Each drawn line must show its own colour at each of its probes.
        for (const QPoint &probe : probesOf(line))
            c.same(
                "ray",
                [&] {
                    return QStringLiteral("the kept image at pixel (%1, %2) of the line (%3, %4)-(%5, %6)")
                        .arg(probe.x())
                        .arg(probe.y())
                        .arg(line.x1)
                        .arg(line.y1)
                        .arg(line.x2)
                        .arg(line.y2);
                },
                qRgbValue(keptAt(probe)), toolkit::colourValue(line.colour));
    }
    // Built once from BenchModel::everyLine(), the places where any line can be drawn, and reused
    // on every later check.
    static const std::vector<QPoint> everyProbe = [] {
        std::vector<QPoint> probes;
        for (const RayLine &place : BenchModel::everyLine())
            for (const QPoint &probe : probesOf(place))
                probes.push_back(probe);
        return probes;
    }();
    for (const QPoint &probe : everyProbe) {
        // A probe closer than kNearALine pixels to any drawn line is skipped, since that line's
        // pixels may cover it. Every other probe must be black.
        const bool nearDrawn = std::any_of(picture.begin(), picture.end(),
                                           [&](const RayLine &line) { return distance(probe, line) < kNearALine; });
        if (!nearDrawn)
            c.same(
                "ray",
                [&] {
                    return QStringLiteral("the kept image at pixel (%1, %2), where no line is drawn")
                        .arg(probe.x())
                        .arg(probe.y());
                },
                qRgbValue(keptAt(probe)), toolkit::colourValue(kBlackRgb));
    }
    // The ray after each slot is the light mask less what the slots block,
    // and the reflection that times the paper.
    const auto &s = w.state();
    // The reflected intensities are compared only when some light is on and the lamp is aimed
    // down.
    if (m.mask() > 0 && s.direccio == 1)
        c.same("ray", "the reflected intensities", toolkit::colourValue(Rgb{s.llumvermell, s.llumverd, s.llumblau}),
               toolkit::colourValue(m.reflected()));
}

// control indexes kClickables; an index of -1 asks for the control that stands alone.
QWidget *widgetOf(bench::BenchWindow &w, int control)
{
    return w.controls().widget(kClickables[control].name, kClickables[control].index);
}

} // namespace

// Starts the view with walkView's zoom and words, then shows it. If the window is never exposed,
// qFatal ends the run, since later clicks and pixel reads need it on screen.
BenchWalk::BenchWalk() : window_(std::make_unique<bench::BenchWindow>())
{
    toolkit::startView(*window_, testsupport::walkView().zoom, testsupport::walkView().words);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qFatal("the bench window did not show");
}

BenchWalk::~BenchWalk() = default;

// A hidden or disabled control has no point. A mouse-transparent widget is brought into view and
// its centre mapped to the window; the click counts only if the topmost child there is the client
// surface. Other controls get a free point from freePointOf. choose and applicable both call this,
// and act dereferences its result.
std::optional<QPoint> BenchWalk::clickPoint(int control) const
{
    QWidget *widget = widgetOf(*window_, control);
    if (!widget->isVisible() || !widget->isEnabled())
        return std::nullopt;
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        // Shapes and the label take no clicks: one on them reaches the
        // window's own surface, if nothing else lies over their centre.
        testsupport::bringIntoView(widget);
        const QPoint centre = widget->mapTo(window_.get(), widget->rect().center());
        if (window_->childAt(centre) == window_->client())
            return centre;
        return std::nullopt;
    }
    return testsupport::freePointOf(*window_, widget);
}

// Rechecks an action just before it is taken. A click needs a click point now and a selector part
// must exist on VSllum; drags, keys and menu choices always apply.
bool BenchWalk::applicable(const Action &action)
{
    switch (action.kind) {
    case Click: return clickPoint(action.target).has_value();
    case SelectorPart: return testsupport::hasPart(ui(*window_).VSllum, QStyle::SubControl(action.value));
    default: return true;
    }
}

// The roll runs over 84 + 13 + 3 = 100 values: 0 to 83 clicks, 84 to 96 the selector, 97 to 99 the
// menu. The click pool holds each clickable control weight times, so the draw follows the weights
// among the controls open now.
Action BenchWalk::choose(testsupport::WalkRandom &random)
{
    // A uniform integer from 0 to below - 1.
    const auto pick = [&random](int below) { return int(std::uniform_int_distribution<int>(0, below - 1)(random)); };
    const int roll = pick(kClickWeight + kSelectorWeight + kMenuWeight);
    if (roll < kClickWeight) {
        std::vector<int> open; // each control as often as its weight
        for (int control = 0; control < int(kClickables.size()); ++control)
            if (clickPoint(control))
                open.insert(open.end(), std::size_t(kClickables[std::size_t(control)].weight), control);
        return {Click, open[std::size_t(pick(int(open.size())))], 0};
    }
    if (roll < kClickWeight + kSelectorWeight) {
        switch (pick(3)) {
        case 0: {
            const auto part = kSelectorParts[std::size_t(pick(int(kSelectorParts.size())))];
            if (testsupport::hasPart(ui(*window_).VSllum, part))
                return {SelectorPart, 0, int(part)};
            // When the bar lacks the drawn part, a drag is taken instead, so drags come up more
            // often than the other two selector choices.
            [[fallthrough]];
        }
        // kDragTo - kDragFrom + 1 values, shifted to start at kDragFrom.
        case 1: return {SelectorDrag, 0, kDragFrom + pick(kDragTo - kDragFrom + 1)};
        default: return {SelectorKey, 0, int(kSelectorKeys[std::size_t(pick(int(kSelectorKeys.size())))])};
        }
    }
    return {Menu, pick(2), pick(2)};
}

// For clicks, a control from an array is named as name(index). The upper arrow and trough move the
// selector towards straight, the lower ones towards down.
QString BenchWalk::describe(const Action &action) const
{
    switch (action.kind) {
    case Click: {
        const Clickable &c = kClickables[std::size_t(action.target)];
        const QString name = c.index < 0 ? QString::fromUtf8(c.name)
                                         : QStringLiteral("%1(%2)").arg(QString::fromUtf8(c.name)).arg(c.index);
        return QStringLiteral("click %1: %2").arg(name, QString::fromUtf8(c.what));
    }
    case SelectorPart:
        switch (action.value) {
        case QStyle::SC_ScrollBarSubLine: return QStringLiteral("click VSllum: its upper arrow (straight)");
        case QStyle::SC_ScrollBarAddLine: return QStringLiteral("click VSllum: its lower arrow (down)");
        case QStyle::SC_ScrollBarSubPage: return QStringLiteral("click VSllum: the trough above its thumb");
        default: return QStringLiteral("click VSllum: the trough below its thumb");
        }
    case SelectorDrag:
        return QStringLiteral("drag the thumb of VSllum to %1/1000 of its height and let go").arg(action.value);
    case SelectorKey: return QStringLiteral("key %1 on VSllum").arg(QKeySequence(action.value).toString());
    default:
        return QStringLiteral("menu \"&Informació\" > \"%1\" by %2")
            .arg(action.target == About ? QStringLiteral("Sobre aquest programa") : QStringLiteral("Com funciona"),
                 action.value == 0 ? QStringLiteral("keyboard") : QStringLiteral("mouse"));
    }
}

// Applies the click to the model and returns the message-box texts the model expects from it.
// Controls with no model call return an empty list: no boxes, and the model is left as it was.
QStringList BenchWalk::clicked(int control)
{
    const Clickable &c = kClickables[std::size_t(control)];
    const std::string_view name = c.name;
    if (name == "cmdTinta")
        return model_.pigment(Pigment{c.index});
    if (name == "cmdLlum")
        return model_.lightOn(Light{c.index});
    if (name == "cmdLlumOff")
        return model_.lightOff(Light{c.index});
    if (name == "cmdfiltre")
        return model_.filter(Filter{c.index});
    if (name == "cmdForaFiltres")
        return model_.removeFilters();
    if (name == "cmdBuidaPot")
        return model_.emptyPot();
    if (name == "cmdPinta")
        return model_.paint();
    if (name == "cmdTorna")
        return model_.clearAll();
    if (name == "cmdBlanca")
        return model_.whiteLight();
    if (name == "cmdAnalisi")
        return model_.analyse();
    if (name == "cmdFull")
        return model_.newSheet();
    return {}; // pictures, the frame, shapes and the label do nothing
}

// The selector, 0 (straight) at the top and 1 (down) at the bottom, moves
// one step per arrow, trough click or arrow key.
QStringList BenchWalk::selectorMoved(const Action &action)
{
    // The model's value before the action; a drag is judged against it.
    const int before = model_.selector();
    int after = before;
    // Arrows and trough clicks both move one step, clamped. For example, at 1 the lower arrow
    // leaves it at 1, and the model is not told.
    if (action.kind == SelectorPart) {
        const auto part = QStyle::SubControl(action.value);
        const bool up = part == QStyle::SC_ScrollBarSubLine || part == QStyle::SC_ScrollBarSubPage;
        after = std::clamp(before + (up ? -1 : 1), kSelectorMin, kSelectorMax);
    } else if (action.kind == SelectorKey) {
        // Home and End jump to the ends; the other keys move one step.
        switch (action.value) {
        case Qt::Key_Home: after = kSelectorMin; break;
        case Qt::Key_End: after = kSelectorMax; break;
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_PageUp: after = std::max(before - 1, kSelectorMin); break;
        // Covers Down, Right and PageDown.
        default: after = std::min(before + 1, kSelectorMax); break;
        }
    } else {
        // Dropped beyond an end, the thumb goes to that end; dropped
        // elsewhere, it moves towards where it was dropped.
        const int shown = ui(*window_).VSllum->value();
        // After a drag, the model follows the value the bar shows; only the direction of the move
        // is checked.
        after = shown;
        const int grip = gripAlong_;
        // The drop point in the bar's pixels: 500 on a bar 200 pixels high gives 100, and -200
        // gives -40.
        const int drop = ui(*window_).VSllum->height() * action.value / 1000;
        // Past the top, the thumb must end at 0; past the bottom, at 1. Inside the bar, a drop
        // above the grip point must not raise the value, and a drop below it must not lower it.
        const bool fine = action.value < 0      ? shown == kSelectorMin
                          : action.value > 1000 ? shown == kSelectorMax
                          : drop < grip         ? shown <= before
                                                : shown >= before;
        if (!fine)
            fault_ = QStringLiteral("selector: dropped at %1/1000 of its height, it went from %2 to %3")
                         .arg(action.value)
                         .arg(before)
                         .arg(shown);
    }
    // The model changes, and boxes are expected, only when the value moved.
    return after == before ? QStringList{} : model_.selectorChanged(after);
}

// Runs one action inside closingBoxes, updating the model just after each action in the window so
// that the model's expected boxes match that step. The boxes met are logged to boxes_. fault_
// keeps the first fault found: a fault from the drag check comes before one from the box log.
QStringList BenchWalk::act(const Action &action)
{
    QStringList expected;
    const auto boxes = testsupport::closingBoxes(
        [&] {
            switch (action.kind) {
            case Click:
                // The point exists because applicable or choose has just found it.
                testsupport::clickAt(*window_, *clickPoint(action.target));
                expected = clicked(action.target);
                break;
            case SelectorPart:
                testsupport::clickPart(*window_, ui(*window_).VSllum, QStyle::SubControl(action.value));
                expected = selectorMoved(action);
                break;
            case SelectorDrag: {
                const int before = ui(*window_).VSllum->value();
                // The grip is recorded in the bar's own coordinates before the drag, for
                // selectorMoved to compare with the drop point.
                gripAlong_ = ui(*window_)
                                 .VSllum->mapFrom(window_.get(), testsupport::thumbGrip(*window_, ui(*window_).VSllum))
                                 .y();
                bool heldStill = true;
                // The callback runs while the thumb is held: neither the bar's value nor the
                // window's direction may change before it is let go.
                testsupport::dragThumb(*window_, ui(*window_).VSllum, action.value, [&] {
                    heldStill =
                        ui(*window_).VSllum->value() == before && window_->state().direccio == model_.direction();
                });
                expected = selectorMoved(action);
                // A fault that selectorMoved set comes first.
                if (!heldStill && fault_.isEmpty())
                    fault_ = QStringLiteral("selector: the direction changed while the thumb was held");
                break;
            }
            case SelectorKey:
                testsupport::keyOn(ui(*window_).VSllum, action.value);
                expected = selectorMoved(action);
                break;
            default:
                testsupport::chooseFromMenu(
                    *window_, ui(*window_).mnuInfo,
                    action.target == About ? ui(*window_).mnusobre : ui(*window_).mnuComFunciona,
                    action.value == 0 ? testsupport::MenuWay::Keyboard : testsupport::MenuWay::Mouse);
                expected = action.target == About ? model_.about() : model_.help();
            }
        },
        testsupport::BoxWatch{testsupport::kAtOnce, {}});
    // Logged even when the action already failed, so the summary still counts these boxes.
    const QString boxFault = boxes_.log(boxes);
    if (fault_.isEmpty())
        fault_ = boxFault;
    return expected;
}

QString BenchWalk::summary() const { return boxes_.summary(); }

// Clears the last action's fault, acts, and runs check only when the action itself went without
// fault.
QString BenchWalk::take(const Action &action)
{
    fault_.clear();
    const QStringList expected = act(action);
    return fault_.isEmpty() ? check(expected, boxes_.lastTexts()) : fault_;
}

// Compares the boxes seen with the expected ones, then the lights, filters, pot, modes, ray and
// shown words, all into one Checks, and returns its fault.
QString BenchWalk::check(const QStringList &expectedBoxes, const QStringList &seenBoxes) const
{
    Checks c;
    c.same("message boxes", "the boxes", seenBoxes, expectedBoxes);
    bench::BenchWindow &w = *window_;
    checkLights(c, w, model_);
    checkFilters(c, w, model_);
    checkPot(c, w, model_);
    checkModes(c, w, model_);
    checkRay(c, w, model_);
    testsupport::checkShownWords(c, w.words(), testsupport::walkView().words, w.client(),
                                 {ui(w).Picture1, ui(w).shpPaper, ui(w).shpMescla});
    return c.fault;
}

// Each call makes a new window and a new model, starting from the beginning.
std::unique_ptr<testsupport::WalkedProgram> newBenchWalk() { return std::make_unique<BenchWalk>(); }

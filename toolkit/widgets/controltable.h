// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"
#include "toolkit/core/units.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace toolkit {

enum class Kind { Button, PictureBox, Frame, Label, Shape, VScrollBar, HScrollBar, TextBox };

// Start state and style of a control, combined with |.
enum Style : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Graphical = 1u << 2,  // a button painted in its back colour with its picture
    Flat = 1u << 3,       // a button with a single thin edge
    FlatBorder = 1u << 4, // a picture box with a one-pixel border
    AutoSize = 1u << 5,   // a picture box or label sized to its content
    Sunken = 1u << 6,     // a label with a sunken edge
    Centred = 1u << 7,    // centred text
    OpaqueBack = 1u << 8, // a shape painted in its back colour
    SolidFill = 1u << 9,  // a shape painted in its fill colour
};

// Range, value and steps of a scroll bar.
struct Range {
    int min = 0;
    int max = 0;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
};

constexpr ColourValue kUnset = 0xFFFFFFFFu; // the kind's own default colour

// One control of a window, as laid down before any code runs.
struct ControlRow {
    const char *name;
    std::int16_t index = -1; // member of a control array, or -1
    Kind kind = Kind::Button;
    const char *container = nullptr; // the window itself when null
    Place place{};                   // in the window's units
    const char *caption = nullptr;
    const char *picture = nullptr; // resource path of a vector picture
    ColourValue back = kUnset;
    ColourValue fore = kUnset;
    ColourValue fill = kUnset;
    ColourValue border = kUnset;
    int borderWidth = 1;
    unsigned style = 0;
    Range range{};
    const char *tooltip = nullptr;
    // What a screen reader says for a control whose caption does not name
    // it (a picture, a bar, a box); captions speak for themselves.
    const char *spoken = nullptr;
    // What a screen reader adds to the name: what tells alike controls apart.
    const char *described = nullptr;
};

// "cmdTinta(7)" for a member of a control array, the plain name otherwise.
QString controlName(const char *name, int index = -1);

// The controls of a window, found by name and index.
class Controls {
public:
    QWidget *widget(const char *name, int index = -1) const;

    template <typename T>
    T *get(const char *name, int index = -1) const
    {
        return qobject_cast<T *>(widget(name, index));
    }

    // A control the code knows is there, of the kind it knows: one that is
    // not is a mistake in the program, which ends at once naming it.
    template <typename T>
    T *at(const char *name, int index = -1) const
    {
        T *found = get<T>(name, index);
        if (!found)
            missing(name, index);
        return found;
    }

    template <typename T, std::size_t N>
    std::array<T *, N> array(const char *name) const
    {
        std::array<T *, N> members{};
        for (std::size_t k = 0; k < N; ++k)
            members[k] = get<T>(name, int(k));
        return members;
    }

    // The name is the table's own text, which outlives the controls.
    void add(const char *name, int index, QWidget *widget) { byName_[{name, index}] = widget; }

private:
    [[noreturn]] static void missing(const char *name, int index);

    std::map<std::pair<std::string_view, int>, QWidget *> byName_;
};

// Builds the controls of a table on a window surface. Within one container,
// shapes and labels lie beneath every other kind, and among controls of the
// same layer the one earlier in the table lies on top. The table's texts are
// shown in the language in use, translated in the given context (the
// window's class); with none, as they stand.
Controls buildControls(std::span<const ControlRow> table, QWidget *surface, const UnitScale &scale,
                       const char *context = nullptr);

// Links the keyboard focus chain in the given order, and gives the focus to
// the first control in it that takes the focus and is not hidden.
struct TabStop {
    const char *name;
    int index = -1;
};
void setTabOrder(const Controls &controls, std::span<const TabStop> order);

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/qcolour.h"

#include "toolkit/core/numbers.h"

#include <QGuiApplication>

namespace toolkit {
namespace {

// Masks one 8-bit component after shifting.
constexpr ColourValue kComponentMask = 0xFF;

QPalette::ColorRole roleOf(ColourValue entry)
{
    // Only these five system colours have a palette role; any other entry raises InvalidCall.
    switch (static_cast<SystemColour>(entry)) {
    case SystemColour::WindowBackground: return QPalette::Base;
    case SystemColour::WindowText: return QPalette::Text;
    case SystemColour::HighlightText: return QPalette::HighlightedText;
    case SystemColour::ButtonFace: return QPalette::Button;
    case SystemColour::ButtonText: return QPalette::ButtonText;
    }
    raiseRunError(RunError::InvalidCall);
}

} // namespace

QColor toQColor(ColourValue value) { return toQColor(value, QGuiApplication::palette()); }

QColor toQColor(ColourValue value, const QPalette &palette)
{
    // The Active group is used whatever the widget's state, so a system colour looks the same in
    // every window.
    if (value & kSystemColourFlag)
        return palette.color(QPalette::Active, roleOf(value & ~kSystemColourFlag));
    // Red is the lowest byte, then green, then blue: 0x336699 gives red 0x99, green 0x66, blue
    // 0x33.
    return QColor(int(value & kComponentMask), int((value >> 8) & kComponentMask), int((value >> 16) & kComponentMask));
}

ColourValue fromQColor(const QColor &colour)
{
    // Converting first makes any colour spec give valid components; the result never has the
    // system flag.
    const QColor rgb = colour.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace toolkit

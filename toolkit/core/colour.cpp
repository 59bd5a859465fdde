#include "toolkit/core/colour.h"

#include "toolkit/core/numbers.h"

#include <QGuiApplication>

namespace toolkit {
namespace {

constexpr ColourValue kComponentMask = 0xFF;

bool isComponent(int value) { return value >= 0 && value <= 255; }

QPalette::ColorRole roleOf(ColourValue entry)
{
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

ColourValue RGB(int red, int green, int blue)
{
    if (!isComponent(red) || !isComponent(green) || !isComponent(blue))
        raiseRunError(RunError::InvalidCall);
    return static_cast<ColourValue>(red) + 256u * static_cast<ColourValue>(green)
        + 65536u * static_cast<ColourValue>(blue);
}

QColor toQColor(ColourValue value) { return toQColor(value, QGuiApplication::palette()); }

QColor toQColor(ColourValue value, const QPalette &palette)
{
    if (value & kSystemColourFlag)
        return palette.color(QPalette::Active, roleOf(value & ~kSystemColourFlag));
    return QColor(int(value & kComponentMask), int((value >> 8) & kComponentMask),
                  int((value >> 16) & kComponentMask));
}

ColourValue fromQColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

namespace toolkit {

// Place of a control in a window's own units: left, top, width, height.
struct Place {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The one conversion from a window's units to pixels. A window measures
// `unitsWide` x `unitsHigh` units over `pixelsWide` x `pixelsHigh` pixels of
// its client area; the units keep their size however large the window gets.
class UnitScale {
public:
    constexpr UnitScale(double unitsWide, double unitsHigh, double pixelsWide, double pixelsHigh)
        : xPixelsPerUnit_(pixelsWide / unitsWide), yPixelsPerUnit_(pixelsHigh / unitsHigh)
    {
    }

    int xPixels(double units) const;
    int yPixels(double units) const;

    // Left, top, width and height are each rounded on their own, the way
    // controls are placed: neighbours may overlap or part by one pixel.
    QRect toPixels(const Place &place) const;
    // A point, rounded to the nearest pixel.
    QPoint toPixels(double x, double y) const;

    double xUnits(int pixels) const { return pixels / xPixelsPerUnit_; }
    double yUnits(int pixels) const { return pixels / yPixelsPerUnit_; }

private:
    double xPixelsPerUnit_;
    double yPixelsPerUnit_;
};

// Twips: 1/1440 inch, 15 to a pixel at 96 dots per inch.
inline constexpr UnitScale kTwips{15, 15, 1, 1};

} // namespace toolkit

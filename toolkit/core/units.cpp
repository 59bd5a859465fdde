// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/units.h"

#include <cmath>

namespace toolkit {

// lrint rounds to nearest with halves to even under the default mode: with kTwips, 22.5 twips
// becomes 1.5 and then 2 pixels, and 37.5 twips becomes 2.5 and then 2 pixels.
int UnitScale::xPixels(double units) const { return int(std::lrint(units * xPixelsPerUnit_)); }
int UnitScale::yPixels(double units) const { return int(std::lrint(units * yPixelsPerUnit_)); }

QRect UnitScale::toPixels(const Place &place) const
{
    return QRect(xPixels(place.left), yPixels(place.top), xPixels(place.width), yPixels(place.height));
}

QPoint UnitScale::toPixels(double x, double y) const { return QPoint(xPixels(x), yPixels(y)); }

} // namespace toolkit

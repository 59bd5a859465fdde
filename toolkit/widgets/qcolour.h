// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include <QColor>
#include <QPalette>

namespace toolkit {

// A colour value as Qt paints it. System colours resolve against the given
// palette (by default the application's), so they follow the user's scheme.
QColor toQColor(ColourValue value);
QColor toQColor(ColourValue value, const QPalette &palette);
ColourValue fromQColor(const QColor &colour);

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

namespace toolkit {

// The classic edges of controls, in the colours of the user's scheme.
void drawRaisedEdge(QPainter &painter, const QRect &rect, const QPalette &palette);
void drawSunkenEdge(QPainter &painter, const QRect &rect, const QPalette &palette);
// A single thin line just inside the rectangle.
void drawFlatEdge(QPainter &painter, const QRect &rect, const QColor &colour);
// The dotted rectangle that marks the control holding the keyboard focus.
void drawFocusMark(QPainter &painter, const QRect &rect, const QColor &colour);
// The focus mark's colour on a back colour: black on light backs, white on
// dark ones, so that the mark always shows.
QColor focusMarkOn(const QColor &back);

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

class QScrollBar;

namespace testsupport {

// Where a part of a scroll bar lies, as its style places it.
QRect partRect(QScrollBar *bar, QStyle::SubControl part);

// The centre of a part of a scroll bar (an arrow, the trough on either side
// of the thumb, the thumb), where a person would click it.
QPoint centreOf(QScrollBar *bar, QStyle::SubControl part);

} // namespace testsupport

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tests/support/parts.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace testsupport {

QRect partRect(QScrollBar *bar, QStyle::SubControl part)
{
    // The option repeats the bar's own state, so that subControlRect places each part where the
    // style lays it out for this bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // An inverted bar swaps its ends, so the add and sub parts trade places.
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The point is in the bar's own coordinates; callers map it into the window.
QPoint centreOf(QScrollBar *bar, QStyle::SubControl part) { return partRect(bar, part).center(); }

} // namespace testsupport

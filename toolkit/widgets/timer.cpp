// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/timer.h"

namespace toolkit {

Timer::Timer(QObject *parent) : QObject(parent) { connect(&timer_, &QTimer::timeout, this, &Timer::timeout); }

void Timer::setInterval(int milliseconds)
{
    // Kept even when not positive, so interval() returns whatever was set last.
    interval_ = milliseconds;
    // Starting an already running QTimer restarts its count from now.
    if (milliseconds > 0)
        timer_.start(milliseconds);
    else
        timer_.stop();
}

} // namespace toolkit

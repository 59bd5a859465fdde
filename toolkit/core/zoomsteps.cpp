// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/core/zoomsteps.h"

#include <QStringList>

#include <algorithm>

namespace toolkit {

// upper_bound finds the first step strictly above: 125 and 130 both give 150, and anything from
// 300 up gives 300.
int zoomedIn(int percent)
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

// lower_bound finds the first step at or above, and the step before it is taken: 150 and 130 both
// give 125, and anything up to 100 gives 100.
int zoomedOut(int percent)
{
    const auto at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return at == kZoomSteps.begin() ? kZoomSteps.front() : *(at - 1);
}

std::optional<int> zoomStep(const QString &written)
{
    QString digits = written.trimmed();
    if (digits.endsWith(QLatin1Char('%')))
        digits.chop(1);
    bool isNumber = false;
    const int percent = digits.toInt(&isNumber);
    // Only the exact steps are accepted: "175" gives nothing.
    if (!isNumber || std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) == kZoomSteps.end())
        return std::nullopt;
    return percent;
}

QString zoomStepList()
{
    QStringList steps;
    for (const int step : kZoomSteps)
        steps << QString::number(step);
    return steps.join(QStringLiteral(", "));
}

} // namespace toolkit

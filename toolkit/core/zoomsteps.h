// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace toolkit {

// The sizes a window can be zoomed to, in percent of its designed size: a
// step at a time, from the normal size up to three times as large.
inline constexpr std::array kZoomSteps{100, 125, 150, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

// The next step up or down from a size, or the size itself at the end.
int zoomedIn(int percent);
int zoomedOut(int percent);

// A step as a person writes it: "150" or "150%". Nothing for anything else.
std::optional<int> zoomStep(const QString &written);

// The steps as a person types them: "100, 125, 150, 200, 250, 300".
QString zoomStepList();

} // namespace toolkit

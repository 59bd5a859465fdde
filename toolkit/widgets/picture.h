// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace toolkit {

// The natural size in pixels of a vector picture (its width and height).
QSize pictureSize(const QString &resource);

// The picture rendered at its natural size for a screen of the given pixel
// ratio, so that it stays sharp on high-density screens. Rendered once per
// ratio and kept.
QPixmap renderPicture(const QString &resource, qreal devicePixelRatio);

} // namespace toolkit

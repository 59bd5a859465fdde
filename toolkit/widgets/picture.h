// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace toolkit {

// The natural size in pixels of a vector picture (its width and height).
QSize pictureSize(const QString &resource);

// The context in which the words written in pictures are translated.
inline constexpr char kPictureWords[] = "pictures";

// The picture rendered at its natural size for a screen of the given pixel
// ratio, so that it stays sharp on high-density screens, with the words
// written in it in the language in use. Rendered once per ratio and
// language, and kept.
QPixmap renderPicture(const QString &resource, qreal devicePixelRatio);

} // namespace toolkit

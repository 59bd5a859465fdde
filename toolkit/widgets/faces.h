// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>

class QPainter;
class QWidget;

namespace toolkit {

// The key of a control's look in Qt's pixmap cache: its kind, then every
// number and text the look depends on. The numbers go in as they lie in
// memory, for a key is compared, never read.
QString faceKey(QStringView kind, std::initializer_list<quint64> numbers, std::initializer_list<QStringView> texts);

// The look kept under the key, painted the first time it is asked for at
// the widget's size and pixel ratio, so that the same look is painted once
// in the whole program.
QPixmap keptFace(const QString &key, const QWidget &widget, const std::function<void(QPainter &)> &paint);

// A pixel ratio as a number of a key.
quint64 ratioBits(qreal ratio);

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/faces.h"

#include "toolkit/core/bits.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

namespace toolkit {

// Builds cache keys from a kind, raw numbers and texts, and fetches or paints pixmaps kept under
// them; ratioBits turns a pixel ratio into one such number.
QString faceKey(QStringView kind, std::initializer_list<quint64> numbers, std::initializer_list<QStringView> texts)
{
    // A zero character ends the kind and each text, so texts "ab","c" and "a","bc" give different
    // keys.
    const QChar end(0);
    QString key = kind.toString() + end;
    // Each quint64 adds its 8 raw bytes as four QChars.
    key.append(reinterpret_cast<const QChar *>(numbers.begin()),
               qsizetype(numbers.size() * sizeof(quint64) / sizeof(QChar)));
    for (const QStringView text : texts)
        key.append(text).append(end);
    return key;
}

QPixmap keptFace(const QString &key, const QWidget &widget, const std::function<void(QPainter &)> &paint)
{
    QPixmap face;
    if (QPixmapCache::find(key, &face))
        return face;
    const qreal ratio = widget.devicePixelRatioF();
    face = QPixmap(widget.size() * ratio);
    face.setDevicePixelRatio(ratio);
    {
        QPainter painter(&face);
        paint(painter);
    }
    // The painter's scope has closed, so the pixmap is fully painted when cached.
    QPixmapCache::insert(key, face);
    return face;
}

quint64 ratioBits(qreal ratio) { return sameBits<quint64>(double(ratio)); }

} // namespace toolkit

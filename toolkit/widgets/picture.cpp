// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <utility>

namespace toolkit {

QSize pictureSize(const QString &resource)
{
    static QHash<QString, QSize> sizes;
    auto found = sizes.constFind(resource);
    if (found == sizes.constEnd())
        found = sizes.insert(resource, QSvgRenderer(resource).defaultSize());
    return *found;
}

QPixmap renderPicture(const QString &resource, qreal devicePixelRatio)
{
    // Looked up at every paint of a control with a picture: the key is the
    // resource and the ratio as they are, with nothing put together.
    static QHash<std::pair<QString, qreal>, QPixmap> rendered;
    const std::pair<QString, qreal> key(resource, devicePixelRatio);
    auto found = rendered.constFind(key);
    if (found != rendered.constEnd())
        return *found;

    const QSize logical = pictureSize(resource);
    const QSize device(int(std::ceil(logical.width() * devicePixelRatio)),
                       int(std::ceil(logical.height() * devicePixelRatio)));
    QImage image(device, QImage::Format_RGB32); // pictures have no transparent colour
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    rendered.insert(key, pixmap);
    return pixmap;
}

} // namespace toolkit

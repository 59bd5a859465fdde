// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/picture.h"

#include "toolkit/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace toolkit {
namespace {

// The font that the pictures write their words in, at a size to measure with.
QFont wordFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    return font;
}

QString escaped(const QString &word) { return word.toHtmlEscaped(); }

// One word of a picture in the language in use. A word wider than the one
// drawn is drawn smaller, in the same room.
QString translatedText(const QRegularExpressionMatch &text)
{
    const QString word = text.captured(4);
    const QString translated = QCoreApplication::translate(kPictureWords, word.toUtf8().constData());
    if (translated == word)
        return text.captured(0);
    const QFontMetricsF metrics(wordFont());
    const double ratio = metrics.horizontalAdvance(word) / metrics.horizontalAdvance(translated);
    const double size = text.captured(2).toDouble() * std::min(ratio, 1.0);
    return text.captured(1) + QString::number(size, 'g', 4) + text.captured(3) + escaped(translated) + text.captured(5);
}

// The picture's source, its words in the language in use.
QByteArray translatedSource(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression text(
        QStringLiteral(R"((<text\b[^>]*\bfont-size=")([0-9.]+)("[^>]*>)([^<]+)(</text>))"));
    QString translated;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &found : text.globalMatch(source)) {
        translated += QStringView(source).mid(done, found.capturedStart() - done);
        translated += translatedText(found);
        done = found.capturedEnd();
    }
    translated += QStringView(source).mid(done);
    return translated.toUtf8();
}

} // namespace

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
    // resource and the ratio as they are, with nothing put together. What
    // was rendered in another language goes.
    static QHash<std::pair<QString, qreal>, QPixmap> rendered;
    static unsigned renderedIn = languageGeneration();
    if (renderedIn != languageGeneration()) {
        rendered.clear();
        renderedIn = languageGeneration();
    }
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
        QSvgRenderer(translatedSource(resource)).render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    rendered.insert(key, pixmap);
    return pixmap;
}

} // namespace toolkit

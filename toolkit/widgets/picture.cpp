// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/picture.h"

#include "toolkit/core/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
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

// One <text> element of a picture's source, found by plain search: the
// pictures write each word as <text ... font-size="N" ...>word</text>.
struct TextElement {
    qsizetype start = -1; // of "<text"
    qsizetype wordStart = 0;
    qsizetype wordEnd = 0; // where "</text>" begins
    qsizetype sizeStart = 0;
    qsizetype sizeEnd = 0; // the font size's digits
};

TextElement nextText(QStringView source, qsizetype from)
{
    static constexpr QStringView kOpen = u"<text";
    static constexpr QStringView kClose = u"</text>";
    static constexpr QStringView kSize = u"font-size=\"";
    TextElement text;
    text.start = source.indexOf(kOpen, from);
    if (text.start < 0)
        return text;
    text.wordStart = source.indexOf(u'>', text.start) + 1;
    text.wordEnd = source.indexOf(kClose, text.wordStart);
    text.sizeStart = source.indexOf(kSize, text.start);
    if (text.wordStart <= 0 || text.wordEnd < 0 || text.sizeStart < 0 || text.sizeStart > text.wordStart) {
        text.start = -1; // not a picture's word as the pictures write them
        return text;
    }
    text.sizeStart += kSize.size();
    text.sizeEnd = source.indexOf(u'"', text.sizeStart);
    return text;
}

// The picture's source, its words in the language in use. A word wider
// than the one drawn is drawn smaller, in the same room.
QByteArray translatedSource(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString source = QString::fromUtf8(file.readAll());
    QString translated;
    qsizetype done = 0;
    for (TextElement text = nextText(source, 0); text.start >= 0; text = nextText(source, text.wordEnd)) {
        const QString word = source.mid(text.wordStart, text.wordEnd - text.wordStart);
        const QString inLanguage = QCoreApplication::translate(kPictureWords, word.toUtf8().constData());
        if (inLanguage == word)
            continue;
        const QFontMetricsF metrics(wordFont());
        const double narrower = std::min(metrics.horizontalAdvance(word) / metrics.horizontalAdvance(inLanguage), 1.0);
        const double size = QStringView(source).mid(text.sizeStart, text.sizeEnd - text.sizeStart).toDouble();
        translated += QStringView(source).mid(done, text.sizeStart - done);
        translated += QString::number(size * narrower, 'g', 4);
        translated += QStringView(source).mid(text.sizeEnd, text.wordStart - text.sizeEnd);
        translated += inLanguage.toHtmlEscaped();
        done = text.wordEnd;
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

#include "label.h"

#include "borders.h"

#include <QPainter>
#include <QPixmapCache>

namespace toolkit {
namespace {

constexpr int kSunkenEdge = 2;

} // namespace

// The label paints all of itself, so nothing beneath it is painted first.
Label::Label(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    caption_ = caption;
    fitToText();
    update();
}

void Label::setBackColor(ColourValue colour)
{
    backColour_ = colour;
    update();
}

void Label::setForeColor(ColourValue colour)
{
    foreColour_ = colour;
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void Label::setSunken(bool sunken)
{
    sunken_ = sunken;
    fitToText();
    update();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToText();
}

int Label::edge() const { return sunken_ ? kSunkenEdge : 0; }

void Label::fitToText()
{
    if (!autoSize_)
        return;
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption_);
    resize(text + QSize(2 * edge(), 2 * edge()));
}

// Everything the label's look depends on, as its key in Qt's pixmap cache.
QString Label::faceKey() const
{
    const QChar gap = QLatin1Char(' ');
    return QStringLiteral("toolkit::Label ") + QString::number(width()) + QLatin1Char('x')
        + QString::number(height()) + QLatin1Char('@') + QString::number(devicePixelRatioF()) + gap
        + QString::number(backColour_) + gap + QString::number(foreColour_) + gap
        + QString::number(int(alignment_)) + gap + QString::number(sunken_) + gap
        + QString::number(palette().cacheKey()) + gap + QString::number(qHash(font())) + QLatin1Char('\n')
        + caption_;
}

// The label as painted, kept in Qt's pixmap cache, so that the same label is
// laid out once in the whole program.
void Label::paintEvent(QPaintEvent *)
{
    const QString key = faceKey();
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        const qreal ratio = devicePixelRatioF();
        face = QPixmap(size() * ratio);
        face.setDevicePixelRatio(ratio);
        QPainter painter(&face);
        painter.setFont(font());
        paintFace(painter);
        painter.end();
        QPixmapCache::insert(key, face);
    }
    QPainter(this).drawPixmap(0, 0, face);
}

void Label::paintFace(QPainter &painter) const
{
    painter.fillRect(rect(), toQColor(backColour_));
    painter.setPen(toQColor(foreColour_));
    const QRect inside = rect().adjusted(edge(), edge(), -edge(), -edge());
    painter.drawText(inside, int(alignment_ | Qt::AlignTop) | Qt::TextWordWrap, caption_);
    if (sunken_)
        drawSunkenEdge(painter, rect(), palette());
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/button.h"

#include "toolkit/core/language.h"
#include "toolkit/widgets/borders.h"
#include "toolkit/widgets/faces.h"
#include "toolkit/widgets/picture.h"
#include "toolkit/widgets/qcolour.h"

#include <QEvent>
#include <QHash>
#include <QPainter>

namespace toolkit {
namespace {

constexpr int kEdge = 2;                // width of the raised edge
constexpr int kFocusInset = 3;          // the focus mark sits inside the edge
constexpr int kCaptionMargin = 2;       // room between the edge and a wrapped caption
constexpr qreal kSmallestCaption = 5.0; // points
constexpr qreal kCaptionShrinkStep = 0.5;
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// The state of a face, as bits of an index into the keys kept for it.
constexpr int kPressedBit = 1;
constexpr int kEnabledBit = 2;
constexpr int kFocusBit = 4;

// The font a caption was fitted with, by caption, font and room: the same
// button in every window fits its caption once.
QHash<QString, QFont> &fittedFonts()
{
    static QHash<QString, QFont> fonts;
    return fonts;
}

QString fitKey(const QString &caption, const QFont &font, const QRect &area)
{
    return caption + QLatin1Char('\n') + font.key() + QLatin1Char('\n') + QString::number(area.width()) +
           QLatin1Char('x') + QString::number(area.height());
}

} // namespace

Button::Button(QWidget *parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

// The face covers the whole button, so nothing beneath it is painted first.
// The style clears this when it polishes a button, so it is set after.
bool Button::event(QEvent *event)
{
    const bool handled = QAbstractButton::event(event);
    if (event->type() == QEvent::Polish)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void Button::resizeEvent(QResizeEvent *event)
{
    fitted_ = false;
    lookKey_.clear();
    QAbstractButton::resizeEvent(event);
}

void Button::changeEvent(QEvent *event)
{
    fitted_ = false; // a new font
    if (event->type() != QEvent::EnabledChange)
        lookKey_.clear();                     // a new font, palette or style
    if (event->type() == QEvent::StyleChange) // a new style has polished the button again
        setAttribute(Qt::WA_OpaquePaintEvent);
    QAbstractButton::changeEvent(event);
}

QRect Button::captionArea() const
{
    return rect().adjusted(kEdge + kCaptionMargin, kEdge, -kEdge - kCaptionMargin, -kEdge);
}

bool Button::captionFits() const
{
    const QRect area = captionArea();
    return area.contains(fontMetrics().boundingRect(area, kCaptionFlags, text()));
}

QFont Button::captionFont(const QRect &area) const
{
    if (fitted_ && fittedCaption_ == text())
        return fittedFont_;
    const QString key = fitKey(text(), font(), area);
    auto found = fittedFonts().constFind(key);
    if (found == fittedFonts().constEnd()) {
        QFont fitting = font();
        const auto fits = [&] {
            const QRect needed = QFontMetrics(fitting).boundingRect(area, kCaptionFlags, text());
            return area.contains(needed);
        };
        while (!fits() && fitting.pointSizeF() - kCaptionShrinkStep >= kSmallestCaption)
            fitting.setPointSizeF(fitting.pointSizeF() - kCaptionShrinkStep);
        found = fittedFonts().insert(key, fitting);
    }
    fittedFont_ = *found;
    fittedCaption_ = text();
    fitted_ = true;
    return fittedFont_;
}

void Button::setGraphical(bool graphical)
{
    graphical_ = graphical;
    lookKey_.clear();
    update();
}

void Button::setBackColour(ColourValue colour)
{
    backColour_ = colour;
    lookKey_.clear();
    update();
}

void Button::setPicture(const QString &resource)
{
    picture_ = resource;
    lookKey_.clear();
    update();
}

void Button::setFlat(bool flat)
{
    flat_ = flat;
    lookKey_.clear();
    update();
}

QColor Button::faceColour() const
{
    return toQColor(graphical_ ? backColour_ : systemColour(SystemColour::ButtonFace));
}

QSize Button::sizeHint() const
{
    const QSize needed = fontMetrics().size(Qt::TextShowMnemonic, text());
    return needed + QSize(4 * kEdge + 2 * kCaptionMargin, 4 * kEdge + 2 * kCaptionMargin);
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, face());
}

// Everything a face depends on, as its key among the kept faces. What
// changes only with the button's look is put together once.
QString Button::faceKey() const
{
    const qreal ratio = devicePixelRatioF();
    if (lookKey_.isEmpty() || keyedCaption_ != text() || keyedRatio_ != ratio) {
        // The font goes in by its key: its hash leaves out the point size. A
        // picture's words are in the language in use.
        lookKey_ = toolkit::faceKey(u"toolkit::Button",
                                    {quint64(width()), quint64(height()), ratioBits(ratio), quint64(flat_),
                                     quint64(faceColour().rgba()), quint64(palette().cacheKey()),
                                     quint64(picture_.isEmpty() ? 0 : languageGeneration())},
                                    {picture_, text(), font().key()});
        keyedCaption_ = text();
        keyedRatio_ = ratio;
        stateKeys_.fill(QString());
    }
    const int state = (isDown() ? kPressedBit : 0) | (isEnabled() ? kEnabledBit : 0) | (hasFocus() ? kFocusBit : 0);
    QString &key = stateKeys_[std::size_t(state)];
    if (key.isEmpty())
        key = lookKey_ + QChar(state);
    return key;
}

// The face for the button's state, painted the first time it is needed.
QPixmap Button::face() const
{
    return keptFace(faceKey(), *this, [this](QPainter &painter) { paintFace(painter); });
}

void Button::paintFace(QPainter &painter) const
{
    const QRect area = rect();
    const bool pressed = isDown();
    painter.fillRect(area, faceColour());

    // A pressed face moves one pixel down and right, as if pushed in.
    const QPoint shift = pressed ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture_.isEmpty()) {
        const QPixmap pixmap = renderPicture(picture_, devicePixelRatioF());
        const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
        const QRect place((area.width() - size.width()) / 2, (area.height() - size.height()) / 2, size.width(),
                          size.height());
        painter.drawPixmap(place.translated(shift), pixmap);
    }
    if (!text().isEmpty()) {
        const QRect textArea = captionArea().translated(shift);
        const int flags = kCaptionFlags;
        painter.setFont(captionFont(textArea));
        if (isEnabled()) {
            painter.setPen(toQColor(systemColour(SystemColour::ButtonText)));
            painter.drawText(textArea, flags, text());
        } else {
            // Disabled captions are etched: a light copy under a grey one.
            painter.setPen(palette().color(QPalette::Light));
            painter.drawText(textArea.translated(1, 1), flags, text());
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawText(textArea, flags, text());
        }
    }

    if (flat_) {
        drawFlatEdge(painter, area, palette().color(pressed ? QPalette::Dark : QPalette::Shadow));
    } else if (pressed) {
        drawFlatEdge(painter, area, palette().color(QPalette::Shadow));
        drawFlatEdge(painter, area.adjusted(1, 1, -1, -1), palette().color(QPalette::Dark));
    } else {
        drawRaisedEdge(painter, area, palette());
    }

    if (hasFocus()) {
        drawFocusMark(painter, area.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                      focusMarkOn(faceColour()));
    }
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include <QAbstractButton>
#include <QPixmap>

#include <array>

namespace toolkit {

// A command button. Its face is painted in its back colour with its picture
// centred and its caption in the system button-text colour; a standard
// button keeps the system button face. A flat button has a single thin edge.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

    // Whether the caption fits inside the button at the button's own font;
    // one that does not is painted smaller, at this size in points.
    bool captionFits() const;
    qreal captionPointSize() const { return captionFont(captionArea()).pointSizeF(); }

    void setGraphical(bool graphical);
    bool graphical() const { return graphical_; }
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }
    void setPicture(const QString &resource);
    const QString &picture() const { return picture_; }
    void setFlat(bool flat);
    bool flat() const { return flat_; }

    // The colour the face is painted in: the back colour of a graphical
    // button, the system button face otherwise.
    QColor faceColour() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The caption's font: the control's own, made smaller only when the
    // caption would not fit on the face even wrapped at its blanks.
    QFont captionFont(const QRect &area) const;
    QRect captionArea() const; // inside the edge, unpressed

    // The face as painted for the button's state. Repaints draw it again
    // instead of laying out the caption and stroking the edges each time.
    QString faceKey() const;
    QPixmap face() const;
    void paintFace(QPainter &painter) const;

    bool graphical_ = false;
    bool flat_ = false;
    ColourValue backColour_ = systemColour(SystemColour::ButtonFace);
    QString picture_;
    mutable QFont fittedFont_;
    mutable QString fittedCaption_; // setText() tells nothing: the caption is compared
    mutable bool fitted_ = false;
    // The face's key without its state, what it was put together for, and
    // the whole key for each state (pressed, enabled, focused) once built.
    mutable QString lookKey_;
    mutable QString keyedCaption_;
    mutable qreal keyedRatio_ = 0;
    mutable std::array<QString, 8> stateKeys_;
};

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include <QWidget>

class QPainter;

namespace toolkit {

// A label: its caption on its back colour, in its text colour, optionally
// with a sunken edge, optionally sized to its text. It takes no clicks.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString text() const { return caption_; }
    // Whether the caption fits inside the label, wrapped as it is painted.
    bool captionFits() const;
    void setText(const QString &caption);
    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }
    void setForeColour(ColourValue colour);
    ColourValue foreColour() const { return foreColour_; }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    void setSunken(bool sunken);
    bool sunken() const { return sunken_; }
    void setAutoSize(bool autoSize);
    bool autoSize() const { return autoSize_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString faceKey() const;
    void paintFace(QPainter &painter) const;
    void fitToText();
    int edge() const;
    QRect inside() const; // within the edge
    int textFlags() const;

    QString caption_;
    ColourValue backColour_ = systemColour(SystemColour::ButtonFace);
    ColourValue foreColour_ = systemColour(SystemColour::ButtonText);
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool sunken_ = false;
    bool autoSize_ = false;
};

} // namespace toolkit

#pragma once

#include "core/colour.h"
#include "core/units.h"

#include <QImage>
#include <QWidget>

namespace toolkit {

// A window's own surface with a kept image: lines drawn on it stay until the
// next clear, through any repaint, and lie beneath every child control.
class KeptSurface : public QWidget {
    Q_OBJECT
public:
    KeptSurface(const UnitScale &scale, QWidget *parent = nullptr);

    void setBackColor(ColourValue colour);
    ColourValue BackColor() const { return backColour_; }

    // Erases every line to the back colour; the controls stay.
    void Cls();
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    int DrawWidth() const { return drawWidth_; }
    // A solid line at the current width between two points in window units.
    void Line(float x1, float y1, float x2, float y2, ColourValue colour);

    // The kept image, at the screen's pixel ratio.
    const QImage &image() const { return image_; }
    // The colour of the kept image at a pixel of the surface.
    QColor pixel(QPoint at) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitImage();

    const UnitScale &scale_;
    ColourValue backColour_ = kBlack;
    int drawWidth_ = 1;
    QImage image_;
    QRect drawn_; // what the lines since the last clear cover, in pixels
};

} // namespace toolkit

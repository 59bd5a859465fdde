// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"
#include "toolkit/core/units.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <optional>
#include <vector>

namespace toolkit {

// A window's own surface with a kept image: lines drawn on it stay until the
// next clear, through any repaint, and lie beneath every child control.
class KeptSurface : public QWidget {
    Q_OBJECT
public:
    KeptSurface(const UnitScale &scale, QWidget *parent = nullptr);

    void setBackColour(ColourValue colour);
    ColourValue backColour() const { return backColour_; }

    // Erases every line to the back colour; the controls stay.
    void Cls();
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }
    int drawWidth() const { return drawWidth_; }
    // A solid line at the current width between two points in window units.
    void Line(float x1, float y1, float x2, float y2, ColourValue colour);

    // While a batch lives, the lines drawn share one painter and ask for
    // their repaint together when it ends, so that many lines cost little
    // more than their pixels.
    class Batch {
    public:
        explicit Batch(KeptSurface &surface);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        KeptSurface &surface_;
        bool owner_;
    };

    // The kept image, at the screen's pixel ratio.
    const QImage &image();
    // The colour of the kept image at a pixel of the surface.
    QColor pixel(QPoint at) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A line as drawn on the image, kept so that a clear fills only the
    // rectangle around it (a ray of a few thin lines spans much of the
    // window, but its lines' rectangles cover little of it), and so that
    // at another pixel ratio (a zoom) it is drawn anew, as sharp as before.
    struct DrawnLine {
        ColourValue colour;
        QRect covered; // every pixel the line's pen reached, with a margin
        QPointF from;
        QPointF to;
        int width;
    };

    enum class Making { Lazy, Now };
    void fitImage(Making making = Making::Lazy);
    void forgetLines(); // after a clear: none drawn, all kept
    void giveUpLines(); // the next clear fills drawn_
    void keep(const DrawnLine &line);
    void stroke(QPainter &painter, const DrawnLine &line) const;
    template <typename Paint>
    void onImage(Paint paint);
    void repaintLater(const QRegion &region);
    void updateUncovered(QRegion region);

    UnitScale scale_; // a copy: the caller's scale may be a temporary
    ColourValue backColour_ = kBlack;
    int drawWidth_ = 1;
    QImage image_;
    QRect drawn_;                  // what the lines since the last clear cover, in pixels
    std::vector<DrawnLine> lines_; // the lines since the last clear, while they are all kept
    bool linesKept_ = true;        // false: a clear fills drawn_ instead
    bool batching_ = false;
    std::optional<QPainter> batchPainter_; // made for the batch's first line
    QRegion batchCovered_;                 // what the batch's lines cover, repainted when it ends
};

// A window's client area that draws: the kept surface lies at its bottom
// and fills it, and the controls are built on the client, over the surface.
// Controls standing beside the surface rather than on it keep a repaint of
// the drawing from reckoning with every control, and the surface's repaint
// requests from waiting on theirs.
class DrawingClient : public QWidget {
    Q_OBJECT
public:
    DrawingClient(const UnitScale &scale, QWidget *parent = nullptr);
    KeptSurface &surface() { return *surface_; }
    const KeptSurface &surface() const { return *surface_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    KeptSurface *surface_;
};

} // namespace toolkit

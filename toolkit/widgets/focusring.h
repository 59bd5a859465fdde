// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/core/colour.h"

#include <QFocusFrame>
#include <QPointer>

namespace toolkit {

// A ring around the control that has the keyboard focus, for a pupil who
// works by keyboard: shown once the focus arrives by keyboard or a key is
// pressed, hidden again by a click or a touch, as a browser shows
// :focus-visible. It lies outside the control, over whatever is there:
// a core 2 pixels wide between two 1-pixel halos of a colour that
// contrasts with it, so that the core stands out on any colour around it,
// the control's and its neighbours' alike (a two-colour indicator). It is
// measured in the window's own pixels, so the zoom scales it too.
//
// A focus frame, which screen readers leave out, as it is no control.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    static constexpr int kHalo = 1;
    static constexpr int kCore = 2;
    static constexpr int kWidth = 2 * kHalo + kCore;

    // A ring for the controls on the client, in a core colour and a halo colour.
    FocusRing(QWidget *client, ColourValue core, ColourValue halo);
    ~FocusRing() override;

    // The control that the ring is around, while it shows.
    QWidget *around() const { return isVisible() ? target_.data() : nullptr; }
    ColourValue coreColour() const { return core_; }
    ColourValue haloColour() const { return halo_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(QWidget *focused);
    void fit();

    QWidget *client_;
    QPointer<QWidget> target_;
    ColourValue core_;
    ColourValue halo_;
    bool byKeyboard_ = false;
};

} // namespace toolkit

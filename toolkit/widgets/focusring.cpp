// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/focusring.h"

#include "toolkit/widgets/qcolour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit {
namespace {

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

FocusRing::FocusRing(QWidget *client, ColourValue core, ColourValue halo)
    : QFocusFrame(client), client_(client), core_(core), halo_(halo)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

FocusRing::~FocusRing() { qApp->removeEventFilter(this); }

// The control with the focus, when it is on the client. (The ring hears
// of its moves and changes with every other event, through the
// application's events.)
void FocusRing::follow(QWidget *focused)
{
    target_ = focused && client_->isAncestorOf(focused) ? focused : nullptr;
    fit();
}

// Around the control; where the client's edge would cut it, over the
// control's own edge instead.
void FocusRing::fit()
{
    if (!byKeyboard_ || !target_ || !target_->isVisibleTo(client_)) {
        hide();
        return;
    }
    QRect ring(target_->mapTo(client_, QPoint(0, 0)), target_->size());
    setGeometry(ring.adjusted(-kWidth, -kWidth, kWidth, kWidth) & client_->rect());
    raise();
    show();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!isModifier(static_cast<QKeyEvent *>(event)->key()) && !byKeyboard_) {
            byKeyboard_ = true;
            fit();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (byKeyboard_) {
            byKeyboard_ = false;
            fit();
        }
        break;
    // Whether the focus moved by keyboard is told by the keys and clicks
    // themselves: a control disabled by a click hands its focus on as Tab
    // would, and that shows no ring.
    case QEvent::FocusIn:
        if (watched->isWidgetType())
            follow(static_cast<QWidget *>(watched));
        break;
    case QEvent::FocusOut:
        if (watched == target_)
            follow(QApplication::focusWidget());
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == target_)
            fit();
        break;
    default: break;
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    const auto frame = [&painter](const QRect &around, int width, const QColor &colour) {
        painter.fillRect(QRect(around.left(), around.top(), around.width(), width), colour);
        painter.fillRect(QRect(around.left(), around.bottom() - width + 1, around.width(), width), colour);
        painter.fillRect(QRect(around.left(), around.top(), width, around.height()), colour);
        painter.fillRect(QRect(around.right() - width + 1, around.top(), width, around.height()), colour);
    };
    frame(outer, kHalo, toQColor(halo_));
    frame(outer.adjusted(kHalo, kHalo, -kHalo, -kHalo), kCore, toQColor(core_));
    frame(outer.adjusted(kHalo + kCore, kHalo + kCore, -kHalo - kCore, -kHalo - kCore), kHalo, toQColor(halo_));
}

} // namespace toolkit

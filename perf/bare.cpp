// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/bare.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace colourbench {
namespace {

// What Qt paints for a control: a QScrollBar by its orientation, a QLineEdit as a text box,
// anything else as plain.
ControlPlace::Kind kindOf(QWidget *control)
{
    if (auto *bar = qobject_cast<QScrollBar *>(control))
        return bar->orientation() == Qt::Horizontal ? ControlPlace::HorizontalBar : ControlPlace::VerticalBar;
    if (qobject_cast<QLineEdit *>(control))
        return ControlPlace::TextBox;
    return ControlPlace::Plain;
}

// Plain is left to the code after the switch, which gives a widget that fills its own background.
QWidget *make(ControlPlace::Kind kind, QWidget *container)
{
    switch (kind) {
    case ControlPlace::HorizontalBar: return new QScrollBar(Qt::Horizontal, container);
    case ControlPlace::VerticalBar: return new QScrollBar(Qt::Vertical, container);
    case ControlPlace::TextBox: return new QLineEdit(container);
    case ControlPlace::Plain: break;
    }
    auto *plain = new QWidget(container);
    plain->setAutoFillBackground(true);
    return plain;
}

// Depth first: each control is pushed before its children, which get its index, size - 1 after the
// push, so a container always stands before what it holds. Separate windows and objects that
// aren't widgets are skipped, and visible is the control's own hidden flag rather than isVisible,
// which stays false while the window isn't shown.
void collect(QWidget *container, int index, std::vector<ControlPlace> &places)
{
    for (QObject *child : container->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        places.push_back({index, control->geometry(), !control->isHidden(), kindOf(control)});
        collect(control, int(places.size()) - 1, places);
    }
}

} // namespace

// The controls stand on the client area, which a program's window keeps in
// a scroll area for its zoom.
std::vector<ControlPlace> controlPlaces(QMainWindow &window)
{
    std::vector<ControlPlace> places;
    // Without a scroll area the central widget itself is read.
    auto *view = qobject_cast<QScrollArea *>(window.centralWidget());
    collect(view ? view->widget() : window.centralWidget(), -1, places);
    return places;
}

BareWindow::BareWindow(QSize client, const QStringList &menuTitles)
{
    central_ = new QWidget(this);
    setCentralWidget(central_);
    for (const QString &title : menuTitles)
        menuBar()->addMenu(title)->addAction(title);
    // The window is as tall as the client area and the menu bar together.
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void BareWindow::addPlainControls(const std::vector<ControlPlace> &places)
{
    std::vector<QWidget *> made;
    // made holds one widget for each place, in the same order, so a container's index finds its
    // widget already made, as long as containers come first as controlPlaces lists them.
    for (const ControlPlace &place : places) {
        QWidget *control = make(place.kind, place.container < 0 ? central_ : made[std::size_t(place.container)]);
        control->setGeometry(place.geometry);
        control->setVisible(place.visible);
        made.push_back(control);
    }
}

QScrollBar *BareWindow::addScrollBar(const QRect &place, Qt::Orientation orientation)
{
    auto *bar = new QScrollBar(orientation, central_);
    bar->setGeometry(place);
    return bar;
}

QWidget *BareWindow::addPanel(const QRect &place)
{
    auto *panel = new QWidget(central_);
    panel->setAutoFillBackground(true);
    panel->setGeometry(place);
    return panel;
}

QPushButton *BareWindow::addButton(const QRect &place, const QString &caption)
{
    auto *button = new QPushButton(caption, central_);
    button->setGeometry(place);
    return button;
}

QAction *BareWindow::addNoticeItem(const QString &title, const QString &text)
{
    // Goes into the first menu, so the window needs at least one menu title.
    QAction *item = menuBar()->actions().first()->menu()->addAction(title);
    // Opened as Qt opens a box modal to its window, freed when closed.
    connect(item, &QAction::triggered, this, [this, title, text] {
        auto *box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, this);
        // The text is shown as written, never read as rich text.
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    return item;
}

} // namespace colourbench

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/controltable.h"

#include "toolkit/core/text.h"
#include "toolkit/widgets/accessibility.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/scrollbar.h"
#include "toolkit/widgets/shape.h"

#include <QLineEdit>

#include <functional>
#include <vector>

namespace toolkit {
namespace {

// True when any bit of the given style is set in the row's style.
bool has(const ControlRow &row, Style style) { return (row.style & style) != 0; }

// The table's texts in the language in use: translated in the window's
// context, or as they stand without one.
class Texts {
public:
    explicit Texts(const char *context) : context_(context) {}

    QString operator()(const char *utf8) const { return translated(context_, utf8); }

private:
    // The pointer is kept, not copied, so the context string must outlive the Texts object.
    const char *context_;
};

// A row with no picture gives an empty string, which the controls take as no picture.
QString resource(const char *path) { return path ? QString::fromUtf8(path) : QString(); }

// Buttons speak their caption as it changes; other captions stay as laid down.
QString spokenName(const ControlRow &row, const Texts &text)
{
    // Text given for speaking wins over the caption for every kind.
    if (row.spoken)
        return text(row.spoken);
    if (row.kind == Kind::Button)
        return {};
    // The mnemonic marker is dropped, so a caption "&Desa" is spoken as "Desa".
    return QString(text(row.caption)).remove(QLatin1Char('&'));
}

// Shapes and labels are raised first in buildControls, so every other kind ends up above them.
bool isLowLayer(Kind kind) { return kind == Kind::Shape || kind == Kind::Label; }

QWidget *makeButton(const ControlRow &row, QWidget *parent, const Texts &text)
{
    auto *button = new Button(parent);
    button->setText(text(row.caption));
    button->setGraphical(has(row, Graphical));
    button->setFlat(has(row, Flat));
    // Only a row that sets a colour overrides it; kUnset leaves the control's own default colour,
    // here the system button face.
    if (row.back != kUnset)
        button->setBackColour(row.back);
    button->setPicture(resource(row.picture));
    return button;
}

QWidget *makePictureBox(const ControlRow &row, QWidget *parent)
{
    auto *box = new PictureBox(parent);
    box->setBorder(has(row, FlatBorder));
    if (row.back != kUnset)
        box->setBackColour(row.back);
    box->setPicture(resource(row.picture));
    return box;
}

QWidget *makeFrame(const ControlRow &row, QWidget *parent, const Texts &text)
{
    auto *frame = new Frame(parent);
    frame->setText(text(row.caption));
    if (row.back != kUnset)
        frame->setBackColour(row.back);
    if (row.fore != kUnset)
        frame->setForeColour(row.fore);
    return frame;
}

QWidget *makeLabel(const ControlRow &row, QWidget *parent, const Texts &text)
{
    auto *label = new Label(parent);
    label->setText(text(row.caption));
    if (row.back != kUnset)
        label->setBackColour(row.back);
    if (row.fore != kUnset)
        label->setForeColour(row.fore);
    // Only the horizontal alignment follows the Centred bit; otherwise the caption starts at the
    // left.
    label->setAlignment(has(row, Centred) ? Qt::AlignHCenter : Qt::AlignLeft);
    label->setSunken(has(row, Sunken));
    return label;
}

QWidget *makeShape(const ControlRow &row, QWidget *parent, const UnitScale &scale)
{
    // A shape takes the scale because it places itself in units rather than pixels.
    auto *shape = new Shape(scale, parent);
    shape->setBackStyleOpaque(has(row, OpaqueBack));
    shape->setFillStyleSolid(has(row, SolidFill));
    if (row.back != kUnset)
        shape->setBackColour(row.back);
    if (row.fill != kUnset)
        shape->setFillColour(row.fill);
    if (row.border != kUnset)
        shape->setBorderColour(row.border);
    shape->setBorderWidth(row.borderWidth);
    return shape;
}

QWidget *makeScrollBar(const ControlRow &row, QWidget *parent)
{
    auto *bar = new ScrollBar(row.kind == Kind::VScrollBar ? Qt::Vertical : Qt::Horizontal, parent);
    // The range is set before the value so that the value is clamped to the row's range. A value
    // of 500 set first would be clamped to the default maximum of 99.
    bar->setRange(row.range.min, row.range.max);
    bar->setValue(row.range.value);
    bar->setSingleStep(row.range.smallChange);
    bar->setPageStep(row.range.largeChange);
    return bar;
}

QWidget *makeTextBox(const ControlRow &row, QWidget *parent, const Texts &text)
{
    auto *box = new QLineEdit(text(row.caption), parent);
    box->setAlignment(has(row, Centred) ? Qt::AlignCenter : Qt::AlignLeft);
    return box;
}

QWidget *make(const ControlRow &row, QWidget *parent, const UnitScale &scale, const Texts &text)
{
    switch (row.kind) {
    case Kind::Button: return makeButton(row, parent, text);
    case Kind::PictureBox: return makePictureBox(row, parent);
    case Kind::Frame: return makeFrame(row, parent, text);
    case Kind::Label: return makeLabel(row, parent, text);
    case Kind::Shape: return makeShape(row, parent, scale);
    case Kind::VScrollBar:
    case Kind::HScrollBar: return makeScrollBar(row, parent);
    case Kind::TextBox: return makeTextBox(row, parent, text);
    }
    return nullptr;
}

// Places a control in its container: measured from the container's inside
// corner, each of left, top, width and height rounded on its own.
void place(QWidget *widget, const ControlRow &row, QWidget *container, const UnitScale &scale)
{
    // A shape gets its place in units and is not offset by the container's inside corner here.
    if (auto *shape = qobject_cast<Shape *>(widget)) {
        shape->setPlace(row.place);
        return;
    }
    // The offset keeps controls off the container's border. If the contents rectangle starts at
    // (1,1), a control placed at (0,0) lands at pixel (1,1).
    widget->setGeometry(scale.toPixels(row.place).translated(container->contentsRect().topLeft()));
    if (has(row, AutoSize)) {
        // Only picture boxes and labels size to their contents; the bit does nothing on other
        // kinds.
        if (auto *box = qobject_cast<PictureBox *>(widget))
            box->setAutoSize(true);
        else if (auto *label = qobject_cast<Label *>(widget))
            label->setAutoSize(true);
    }
}

} // namespace

// A negative index marks a control outside any array. ("Cmd", 2) gives "Cmd(2)", and ("Cmd", -1)
// gives "Cmd".
QString controlName(const char *name, int index)
{
    const QString plain = QString::fromUtf8(name);
    return index < 0 ? plain : plain + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void Controls::missing(const char *name, int index)
{
    // qFatal ends the program; the message names the control that was asked for.
    qFatal("no control %s of the kind asked for", qPrintable(controlName(name, index)));
}

QWidget *Controls::widget(const char *name, int index) const
{
    // Looks the control up by its name and index; an unknown pair gives null.
    const auto found = byName_.find({name, index});
    return found == byName_.end() ? nullptr : found->second;
}

Controls buildControls(std::span<const ControlRow> table, QWidget *surface, const UnitScale &scale, const char *context)
{
    const Texts text(context);
    // The factory must be installed before controls are built; repeated calls do nothing more.
    installAccessibility();
    Controls controls;
    // Indexed by table position; null means that row is not built yet.
    std::vector<QWidget *> built(table.size(), nullptr);

    // Containers are built before what they contain, wherever the table lists them.
    std::function<QWidget *(std::size_t)> build = [&](std::size_t at) -> QWidget * {
        // A container listed after its contents is built once, when the first of them needs it,
        // and the same widget is returned afterwards.
        if (built[at])
            return built[at];
        const ControlRow &row = table[at];
        QWidget *container = surface;
        // Only rows without an index can be containers. With no matching row the control goes on
        // the surface, and with several matches the last one wins.
        if (row.container) {
            for (std::size_t other = 0; other < table.size(); ++other)
                if (table[other].index < 0 && qstrcmp(table[other].name, row.container) == 0)
                    container = build(other);
        }
        QWidget *widget = make(row, container, scale, text);
        const QString name = controlName(row.name, row.index);
        widget->setObjectName(name);
        place(widget, row, container, scale);
        if (row.tooltip)
            widget->setToolTip(text(row.tooltip));
        // Set after placing, so the description and visibility flags apply to the finished
        // control.
        widget->setAccessibleName(spokenName(row, text));
        widget->setAccessibleDescription(text(row.described));
        widget->setVisible(!has(row, Hidden));
        widget->setEnabled(!has(row, Disabled));
        controls.add(row.name, row.index, widget);
        built[at] = widget;
        return widget;
    };
    // Builds in table order, except that containers are pulled forward by the recursion.
    for (std::size_t at = 0; at < table.size(); ++at)
        build(at);

    // Raising from the bottom up leaves each control over those raised before it.
    for (bool lowLayer : {true, false})
        for (std::size_t at = table.size(); at-- > 0;)
            if (isLowLayer(table[at].kind) == lowLayer)
                built[at]->raise();
    return controls;
}

void setTabOrder(const Controls &controls, std::span<const TabStop> order)
{
    // Chains each stop to the next, A to B and then B to C; an order with one stop makes no pair.
    for (std::size_t at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(controls.widget(order[at - 1].name, order[at - 1].index),
                             controls.widget(order[at].name, order[at].index));
    for (const TabStop &stop : order) {
        QWidget *first = controls.widget(stop.name, stop.index);
        // isHidden checks only the control's own flag, so this works before the window is shown.
        // With no stop that qualifies, the focus is left where it is.
        if ((first->focusPolicy() & Qt::TabFocus) && !first->isHidden() && first->isEnabled()) {
            first->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace toolkit

// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/widgets/accessibility.h"

#include "toolkit/widgets/clickable.h"
#include "toolkit/widgets/frame.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/picturebox.h"
#include "toolkit/widgets/shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {
namespace {

bool standIn = false; // a test stands in for a screen reader
AccessibilityBridge *bridge = nullptr;

// What describes a control, kept as a child of it.
class Describer : public QObject {
    Q_OBJECT
public:
    Describer(QWidget *control, std::function<QString()> describe) : QObject(control), describe_(std::move(describe)) {}
    QString describe() const { return describe_(); }

private:
    std::function<QString()> describe_;
};

const Describer *describerOf(const QWidget *control)
{
    return control->findChild<const Describer *>(QString(), Qt::FindDirectChildrenOnly);
}

// A control as its kind shows it; one with a click handler can be pressed.
class ControlFace : public QAccessibleWidget {
public:
    ControlFace(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    // The click runs once the screen reader has had its answer, as a
    // click that opens a message box would otherwise hold up its call.
    void doAction(const QString &action) override
    {
        if (action == pressAction() && pressable())
            QMetaObject::invokeMethod(static_cast<Clickable *>(widget()), &Clickable::click, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            if (const Describer *describer = describerOf(widget()))
                return describer->describe();
        return QAccessibleWidget::text(kind);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction() && pressable())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    bool pressable() const
    {
        auto *clickable = qobject_cast<Clickable *>(widget());
        return clickable && clickable->isEnabled() && clickable->hasClickHandler();
    }
};

QAccessibleInterface *ifaceOf(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (qobject_cast<Label *>(object))
        return new ControlFace(widget, QAccessible::StaticText);
    if (qobject_cast<Frame *>(object))
        return new ControlFace(widget, QAccessible::Grouping);
    if (qobject_cast<PictureBox *>(object) || qobject_cast<Shape *>(object))
        return new ControlFace(widget, QAccessible::Graphic);
    if (qobject_cast<Announcer *>(object))
        return new ControlFace(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ifaceOf);
        return true;
    }();
    Q_UNUSED(installed);
}

bool screenReaderListens() { return standIn || bridge || QAccessible::isActive(); }

void setAccessibilityBridge(AccessibilityBridge *newBridge) { bridge = newBridge; }

void standInForScreenReader(bool standing) { standIn = standing; }

void describeBy(QWidget *control, std::function<QString()> describe) { new Describer(control, std::move(describe)); }

QString describedText(const QWidget *control)
{
    if (const Describer *describer = describerOf(control))
        return describer->describe();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
    return iface ? iface->text(QAccessible::Description) : QString();
}

void descriptionChanged(QWidget *control)
{
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (bridge)
        bridge->descriptionChanged(control);
}

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    installAccessibility();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification when it comes into sight; hidden
// and shown again it speaks again, even the same text. (Showing a widget has
// its window lay itself out again: a cost worth paying only for a listener.)
void Announcer::announce(const QString &text)
{
    if (!screenReaderListens())
        return;
    setAccessibleName(text);
    hide();
    show();
    if (bridge)
        bridge->announced(text);
}

} // namespace toolkit

#include "accessibility.moc"

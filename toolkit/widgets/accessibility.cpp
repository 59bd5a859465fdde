#include "accessibility.h"

#include "clickable.h"
#include "frame.h"
#include "label.h"
#include "picturebox.h"
#include "shape.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {
namespace {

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

QAccessibleInterface *faceOf(const QString &, QObject *object)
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
        QAccessible::installFactory(faceOf);
        return true;
    }();
    Q_UNUSED(installed);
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
// and shown again it speaks again, even the same text.
void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    hide();
    show();
}

} // namespace toolkit

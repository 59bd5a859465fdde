// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge from the programs to a screen reader in a browser. Qt 6.4's
// browser platform has none: its accessibility events reach no one, and a
// screen reader would see one picture. This gives each control shown an
// element of the page (pagebridge.js makes them), with what the control's
// accessible interface says on the desktop: the same role, name,
// description, value and state, so the words are the same as Orca's there.
// It keeps them in step from the toolkit's own points, since Qt sends its
// accessibility events nowhere here: the widgets' own events (shown,
// hidden, enabled, repainted, focused), the menus' highlighted items, the
// descriptions that change and the announcements. Acting on an element
// does what a screen reader's action does on the desktop.
//
// Linked into the browser's programs only (an object library: it starts
// itself with the application, though no code of the programs calls it).
#include "toolkit/widgets/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace toolkit {
namespace {

using emscripten::val;

// The page's elements for the controls: their ids, what each control is as
// an element, and the page's requests back.
class PageBridge : public QObject, public AccessibilityBridge {
public:
    PageBridge() : QObject(qApp)
    {
        installAccessibility();
        setAccessibilityBridge(this);
        qApp->installEventFilter(this);
    }
    ~PageBridge() override { setAccessibilityBridge(nullptr); }

    static PageBridge *instance;

    void descriptionChanged(QWidget *) override { syncSoon(); }
    void announced(const QString &text) override { page().call<void>("announce", text.toStdString()); }

    // The page's requests, each run once the page's event is over, on a
    // control that may be gone by then.
    void act(int id);
    void setValue(int id, double value);
    void focus(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static val page() { return val::module_property("prismariaPage"); }

    int idOf(QObject *object);
    QAccessibleInterface *ifaceOf(int id) const;
    void later(int id, std::function<void(QAccessibleInterface *)> request);

    void syncSoon();
    void sync();
    void visit(QAccessibleInterface *iface, int container, val &nodes, QSet<QObject *> &visited);
    val nodeOf(QAccessibleInterface *iface, const char *kind, int id, int container) const;
    QObject *focused() const;
    void followMenu(QObject *object);

    QHash<QObject *, int> ids_;
    QHash<int, QPointer<QObject>> objects_;
    int lastId_ = 0;
    bool syncPending_ = false;
};

PageBridge *PageBridge::instance = nullptr;

bool pressable(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// What a control is as an element of the page; none for what only holds
// others (the window's client area, a box's buttons) or is said otherwise
// (the announcer, through the live region). A picture or a frame that can be
// pressed is a button.
const char *kindOf(QAccessibleInterface *iface)
{
    switch (iface->role()) {
    case QAccessible::Window: return iface->object() && iface->object()->isWidgetType() ? "window" : nullptr;
    case QAccessible::Dialog:
    case QAccessible::AlertMessage: return "dialog";
    case QAccessible::MenuBar: return "menubar";
    case QAccessible::PopupMenu: return "menu";
    case QAccessible::MenuItem: return "menuitem";
    case QAccessible::Button: return "button";
    case QAccessible::Graphic: return pressable(iface) ? "button" : "image";
    case QAccessible::Grouping: return pressable(iface) ? "button" : "group";
    case QAccessible::StaticText: return iface->text(QAccessible::Name).isEmpty() ? nullptr : "text";
    case QAccessible::EditableText: return "textbox";
    case QAccessible::ScrollBar:
    case QAccessible::Slider: return "slider";
    default: return nullptr;
    }
}

// The kinds whose elements hold those of the controls inside them; a
// button's content is not read, so what lies on one goes beside it.
bool holdsOthers(const char *kind)
{
    for (const char *holder : {"window", "dialog", "menubar", "menu", "group"})
        if (qstrcmp(kind, holder) == 0)
            return true;
    return false;
}

int PageBridge::idOf(QObject *object)
{
    const auto found = ids_.constFind(object);
    if (found != ids_.constEnd())
        return *found;
    const int id = ++lastId_;
    ids_.insert(object, id);
    objects_.insert(id, object);
    connect(object, &QObject::destroyed, this, [this, object, id] {
        ids_.remove(object);
        objects_.remove(id);
    });
    return id;
}

QAccessibleInterface *PageBridge::ifaceOf(int id) const
{
    QObject *object = objects_.value(id);
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// Whether an open message box holds the control's window, as it holds the
// mouse and the keys: nothing behind the box is acted on.
bool heldByBox(QObject *object)
{
    QWidget *box = QApplication::activeModalWidget();
    auto *widget = qobject_cast<QWidget *>(object);
    return box && (!widget || widget->window() != box);
}

void PageBridge::later(int id, std::function<void(QAccessibleInterface *)> request)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, request = std::move(request)] {
            QAccessibleInterface *iface = ifaceOf(id);
            if (iface && !heldByBox(iface->object()))
                request(iface);
            else
                sync(); // the page's focus goes back where Qt's is
        },
        Qt::QueuedConnection);
}

// A screen reader's click: the control's first action, as on the desktop
// (a press, or opening a menu, or else taking the focus).
void PageBridge::act(int id)
{
    later(id, [](QAccessibleInterface *iface) {
        QAccessibleActionInterface *actions = iface->actionInterface();
        if (!actions || actions->actionNames().isEmpty() || iface->state().disabled)
            return;
        actions->doAction(actions->actionNames().constFirst());
    });
}

void PageBridge::setValue(int id, double value)
{
    later(id, [value](QAccessibleInterface *iface) {
        if (QAccessibleValueInterface *values = iface->valueInterface(); values && !iface->state().disabled)
            values->setCurrentValue(value);
    });
}

// The screen reader moved the page's focus to a control: Qt's follows.
void PageBridge::focus(int id)
{
    later(id, [this](QAccessibleInterface *iface) {
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && widget->isVisible() && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus) {
            widget->activateWindow();
            widget->setFocus(Qt::OtherFocusReason);
        } else {
            sync(); // the page's focus goes back where Qt's is
        }
    });
}

bool PageBridge::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::Paint: // whatever is drawn anew may read anew: a caption, a value
    case QEvent::ActionChanged:
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::WindowTitleChange:
        if (watched->isWidgetType())
            syncSoon();
        break;
    default: break;
    }
    return false;
}

void PageBridge::syncSoon()
{
    if (syncPending_)
        return;
    syncPending_ = true;
    QMetaObject::invokeMethod(this, &PageBridge::sync, Qt::QueuedConnection);
}

// Every window shown, the program's first, with its controls; then the
// focus where Qt's is. The menus come with the menu bar's items that open
// them.
void PageBridge::sync()
{
    syncPending_ = false;
    val nodes = val::array();
    QWidgetList windows = QApplication::topLevelWidgets();
    std::stable_partition(windows.begin(), windows.end(), [](QWidget *window) { return !window->parentWidget(); });
    QSet<QObject *> visited;
    for (QWidget *window : windows)
        if (window->isVisible() && !qobject_cast<QMenu *>(window))
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window))
                visit(iface, 0, nodes, visited);
    // A popup menu that no menu bar opens (a text box's edit menu) stands
    // on its own, after the windows.
    for (QWidget *window : windows)
        if (auto *menu = qobject_cast<QMenu *>(window); menu && menu->isVisible() && !visited.contains(menu))
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu))
                visit(iface, 0, nodes, visited);
    QObject *focus = focused();
    page().call<void>("sync", nodes, focus ? idOf(focus) : 0);
}

void PageBridge::visit(QAccessibleInterface *iface, int container, val &nodes, QSet<QObject *> &visited)
{
    const char *kind = kindOf(iface);
    int inner = container;
    if (kind && iface->object()) {
        visited.insert(iface->object());
        const int id = idOf(iface->object());
        nodes.call<void>("push", nodeOf(iface, kind, id, container));
        if (holdsOthers(kind))
            inner = id;
        followMenu(iface->object());
    }
    for (int k = 0; k < iface->childCount(); ++k)
        if (QAccessibleInterface *child = iface->child(k))
            visit(child, inner, nodes, visited);
}

val PageBridge::nodeOf(QAccessibleInterface *iface, const char *kind, int id, int container) const
{
    const QAccessible::State state = iface->state();
    QObject *object = iface->object();
    auto *widget = qobject_cast<QWidget *>(object);
    val node = val::object();
    node.set("id", id);
    node.set("parent", container);
    node.set("kind", kind);
    node.set("objectName", object->objectName().toStdString());
    node.set("name", iface->text(QAccessible::Name).toStdString());
    node.set("description", iface->text(QAccessible::Description).toStdString());
    node.set("value", iface->text(QAccessible::Value).toStdString());
    node.set("hidden", bool(state.invisible) || (widget && !widget->isVisible()));
    node.set("disabled", bool(state.disabled));
    node.set("focusable", bool(state.focusable));
    node.set("checkable", bool(state.checkable));
    node.set("checked", bool(state.checked));
    node.set("readOnly", bool(state.readOnly));
    if (auto *action = qobject_cast<QAction *>(object); action && action->menu()) {
        node.set("opens", true);
        node.set("expanded", action->menu()->isVisible());
    }
    if (QAccessibleValueInterface *values = iface->valueInterface()) {
        node.set("value", values->currentValue().toDouble());
        node.set("min", values->minimumValue().toDouble());
        node.set("max", values->maximumValue().toDouble());
        node.set("step", values->minimumStepSize().toDouble());
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(object))
        node.set("vertical", slider->orientation() == Qt::Vertical);
    return node;
}

// What has the keys: the highlighted item of an open menu, or of the menu
// bar while it is used from the keyboard, or else the focused control.
QObject *PageBridge::focused() const
{
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return menu->activeAction() ? static_cast<QObject *>(menu->activeAction()) : menu;
    QWidget *widget = QApplication::focusWidget();
    if (auto *bar = qobject_cast<QMenuBar *>(widget); bar && bar->activeAction())
        return bar->activeAction();
    return widget;
}

// A menu's highlighted item moves the page's focus at once.
void PageBridge::followMenu(QObject *object)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        connect(menu, &QMenu::hovered, this, &PageBridge::sync, Qt::UniqueConnection);
    else if (auto *bar = qobject_cast<QMenuBar *>(object))
        connect(bar, &QMenuBar::hovered, this, &PageBridge::sync, Qt::UniqueConnection);
}

// Runs inside the application object's constructor, before any window.
void startPageBridge() { PageBridge::instance = new PageBridge; }
Q_COREAPP_STARTUP_FUNCTION(startPageBridge)

} // namespace
} // namespace toolkit

// What the page calls back.
EMSCRIPTEN_BINDINGS(prismaria_page)
{
    emscripten::function(
        "prismariaPageAct", +[](int id) { toolkit::PageBridge::instance->act(id); });
    emscripten::function(
        "prismariaPageSetValue", +[](int id, double value) { toolkit::PageBridge::instance->setValue(id, value); });
    emscripten::function(
        "prismariaPageFocus", +[](int id) { toolkit::PageBridge::instance->focus(id); });
}

#include "app/menuaccessibility.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>

namespace {

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QWidget *owner) : m_action(action), m_owner(owner) {}

    bool isValid() const override { return m_action && m_owner; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return m_owner->window()->windowHandle(); }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu())
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // Without the mnemonic marks: "&&" reads as "&", a lone "&" not at all.
            return QString(m_action->text())
                .replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            // A disabled command's tooltip says why it is not offered.
            return !m_action->isEnabled() && m_action->toolTip() != QString(m_action->text()).remove(u'&')
                       ? m_action->toolTip()
                       : QString();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QRect bounds;
        if (const auto *bar = qobject_cast<QMenuBar *>(m_owner))
            bounds = bar->actionGeometry(m_action);
        else if (const auto *menu = qobject_cast<QMenu *>(m_owner))
            bounds = menu->actionGeometry(m_action);
        return bounds.translated(m_owner->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_owner->isVisible() || !m_action->isVisible();
        if (const auto *menu = qobject_cast<QMenu *>(m_owner))
            s.focused = menu->activeAction() == m_action;
        else if (const auto *bar = qobject_cast<QMenuBar *>(m_owner))
            s.focused = bar->activeAction() == m_action;
        // Qt reports every hidden action as disabled, though a hidden command still runs when
        // triggered; the item shows the command's state, which for these menus is enabled.
        s.disabled = m_action->isSeparator() || (m_action->isVisible() && !m_action->isEnabled());
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = m_action->menu() != nullptr;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // A hidden item cannot be chosen, so it offers nothing to do.
    QStringList actionNames() const override
    {
        if (m_action->isSeparator() || !m_action->isVisible())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &actionName) override
    {
        if (!actionNames().contains(actionName))
            return;
        if (actionName == pressAction()) {
            m_action->trigger();
        } else if (auto *bar = qobject_cast<QMenuBar *>(m_owner)) {
            bar->setActiveAction(m_action);
        } else if (auto *menu = qobject_cast<QMenu *>(m_owner)) {
            menu->setActiveAction(m_action);
        }
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

// Qt's own menu bar lists only its actions; this one lists its corner widgets after them.
class MenuBarAccessible : public QAccessibleWidget
{
public:
    explicit MenuBarAccessible(QMenuBar *bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> all = items();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(items().indexOf(child->object())) : -1;
    }

private:
    QList<QObject *> items() const
    {
        const auto *bar = static_cast<const QMenuBar *>(widget());
        QList<QObject *> all;
        for (QAction *action : bar->actions())
            all << action;
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            if (QWidget *cornerWidget = bar->cornerWidget(corner))
                all << cornerWidget;
        }
        return all;
    }
};

QAccessibleInterface *menuInterface(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<QMenuBar *>(object))
        return new MenuBarAccessible(bar);
    // A window made of a plain widget ("How to read", the practice) reads as a window named by its
    // title, as the clock's own does; Qt would read it as a nameless part of something else.
    if (auto *widget = qobject_cast<QWidget *>(object);
        widget && widget->windowType() == Qt::Window &&
        widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto *action = qobject_cast<QAction *>(object)) {
        // Each action of these menus stands in one menu or menu bar.
        for (QObject *owner : action->associatedObjects()) {
            if (qobject_cast<QMenu *>(owner) || qobject_cast<QMenuBar *>(owner))
                return new MenuItemAccessible(action, static_cast<QWidget *>(owner));
        }
    }
    return nullptr;
}

} // namespace

void installMenuAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(menuInterface), true);
}

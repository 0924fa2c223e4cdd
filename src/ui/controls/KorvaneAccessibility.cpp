// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneAccessibility.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <mutex>

namespace korvane::ui {

namespace {

constexpr char valueProperty[] = "korvaneAccessibilityValue";
constexpr char selectedProperty[] = "korvaneAccessibilitySelected";

// The actions live in a child object, so they go when the widget goes.
class AccessibleActions final : public QObject
{
public:
    AccessibleActions(QWidget *widget, std::function<void()> press, QList<KorvaneAccessibleAction> named)
        : QObject(widget)
        , press(std::move(press))
        , named(std::move(named))
    { }

    std::function<void()> press;
    QList<KorvaneAccessibleAction> named;
};

AccessibleActions *actionsOf(const QWidget *widget)
{
    // Not a Q_OBJECT, so findChild would take any child for one.
    for (QObject *child : widget->children()) {
        if (auto *actions = dynamic_cast<AccessibleActions *>(child))
            return actions;
    }
    return nullptr;
}

QAccessible::Role roleOf(QWidget *widget)
{
    if (actionsOf(widget))
        return QAccessible::Button;
    if (qobject_cast<QComboBox *>(widget))
        return QAccessible::ComboBox;
    if (qobject_cast<QAbstractSlider *>(widget))
        return QAccessible::Slider;
    if (qobject_cast<QAbstractButton *>(widget))
        return QAccessible::Button;
    if (qobject_cast<QLineEdit *>(widget))
        return QAccessible::EditableText;
    return QAccessible::Grouping;
}

class KorvaneAccessibleWidget final : public QAccessibleWidget
{
public:
    explicit KorvaneAccessibleWidget(QWidget *widget)
        : QAccessibleWidget(widget, roleOf(widget))
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->property(valueProperty).toString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->property(selectedProperty).toBool()) {
            state.selectable = true;
            state.selected = true;
        }
        return state;
    }

    // A widget with actions reads as one element: its children are not announced.
    int childCount() const override { return actionsOf(widget()) ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override
    {
        return actionsOf(widget()) ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return actionsOf(widget()) ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        const AccessibleActions *actions = actionsOf(widget());
        if (!actions)
            return QAccessibleWidget::actionNames();
        QStringList names { pressAction() };
        for (const KorvaneAccessibleAction &action : actions->named)
            names << action.first;
        return names;
    }

    void doAction(const QString &name) override
    {
        const AccessibleActions *actions = actionsOf(widget());
        if (!actions) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (name == pressAction()) {
            if (actions->press)
                actions->press();
            return;
        }
        for (const KorvaneAccessibleAction &action : actions->named) {
            if (action.first == name && action.second) {
                action.second();
                return;
            }
        }
    }
};

QAccessibleInterface *korvaneAccessibleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget
        || (!widget->property(valueProperty).isValid() && !widget->property(selectedProperty).isValid()
            && !actionsOf(widget)))
        return nullptr;
    return new KorvaneAccessibleWidget(widget);
}

// Installs the factory, and replaces an interface Qt made for @p widget before it carried
// these texts (Qt keeps the first interface it makes for a widget).
void useKorvaneInterface(QWidget *widget)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(korvaneAccessibleFactory); });
    QAccessibleInterface *existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<KorvaneAccessibleWidget *>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void setKorvaneAccessibilityValue(QWidget *widget, const QString &value)
{
    widget->setProperty(valueProperty, value);
    useKorvaneInterface(widget);
}

void setKorvaneAccessibilitySelected(QWidget *widget, bool selected)
{
    widget->setProperty(selectedProperty, selected);
    useKorvaneInterface(widget);
}

void setKorvaneAccessibilityActions(
    QWidget *widget, std::function<void()> press, QList<KorvaneAccessibleAction> named)
{
    delete actionsOf(widget);
    new AccessibleActions(widget, std::move(press), std::move(named));
    useKorvaneInterface(widget);
}

} // namespace korvane::ui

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

QAccessible::Role roleOf(QWidget *widget)
{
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
};

QAccessibleInterface *korvaneAccessibleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || (!widget->property(valueProperty).isValid() && !widget->property(selectedProperty).isValid()))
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

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/PlotSizeControl.h"
#include "model/style/LineStyle.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneBinding.h"

#include <QtCore/QList>
#include <QtWidgets/QComboBox>

#include <optional>

namespace korvane::ui {

/// One value an inspector menu offers, listed under an optional group heading.
template <typename Value> struct KorvaneInspectorChoice
{
    QString title;
    Value value;
    std::optional<QString> group;

    friend bool operator==(const KorvaneInspectorChoice &, const KorvaneInspectorChoice &) = default;
};

/// One row of an inspector menu.
struct KorvaneMenuEntry
{
    enum class Kind { separator, heading, item };

    Kind kind = Kind::item;
    QString title;
    /// The choice an item selects; -1 for headings and separators.
    int position = -1;

    friend bool operator==(const KorvaneMenuEntry &, const KorvaneMenuEntry &) = default;

    /// The rows of choices with these titles and groups: a heading before the first choice of
    /// each run of one group (a separator before it unless it opens the menu), then the items.
    static QList<KorvaneMenuEntry> entries(const QList<std::pair<QString, std::optional<QString>>> &choices);
};

/// The compact pop-up button of inspector menus: 26 points high, a monospaced 11-point font,
/// group headings that cannot be chosen.
class KorvaneInspectorPopUpButton : public QComboBox
{
    Q_OBJECT

public:
    explicit KorvaneInspectorPopUpButton(const QString &title, QWidget *parent = nullptr);

    /// Rebuilds the menu from @p entries.
    void setEntries(const QList<KorvaneMenuEntry> &entries);
    /// Selects the item of the choice at @p position; none selects no item.
    void selectPosition(std::optional<int> position);
    /// The position of the selected item; none when no item is selected.
    std::optional<int> selectedPosition() const;

    QSize sizeHint() const override { return {180, 26}; }
    QSize minimumSizeHint() const override { return {0, 26}; }

Q_SIGNALS:
    /// The user chose the item of the choice at @p position.
    void chosen(int position);
};

/// An inspector menu over values of type @p Value. The menu is rebuilt only when the choices
/// change; its accessibility value is the selected choice's title, or "Unavailable".
template <typename Value> class KorvaneInspectorMenu : public KorvaneInspectorPopUpButton
{
public:
    KorvaneInspectorMenu(const QString &title, const KorvaneBinding<Value> &selection,
        const QList<KorvaneInspectorChoice<Value>> &choices, bool identifiers = false, QWidget *parent = nullptr)
        : KorvaneInspectorPopUpButton(title, parent)
        , m_selection(selection)
        , m_identifiers(identifiers)
    {
        QObject::connect(this, &KorvaneInspectorPopUpButton::chosen, this, [this](int position) {
            if (position >= 0 && position < m_choices.size())
                m_selection.set(m_choices[position].value);
            refresh();
        });
        setChoices(selection, choices);
    }

    /// The parent's newest binding and choices.
    void setChoices(const KorvaneBinding<Value> &selection, const QList<KorvaneInspectorChoice<Value>> &choices)
    {
        m_selection = selection;
        if (choices != m_choices) {
            QList<std::pair<QString, std::optional<QString>>> titles;
            for (const KorvaneInspectorChoice<Value> &choice : choices)
                titles.append({choice.title, choice.group});
            setEntries(KorvaneMenuEntry::entries(titles));
            m_choices = choices;
        }
        refresh();
    }

    /// Selects the first choice whose value is the binding's.
    void refresh()
    {
        const std::optional<int> position = selectedChoice();
        selectPosition(position);
        setKorvaneAccessibilityValue(this, position ? m_choices[*position].title : QStringLiteral("Unavailable"));
    }

    bool identifiers() const { return m_identifiers; }

private:
    std::optional<int> selectedChoice() const
    {
        const Value selected = m_selection();
        for (qsizetype i = 0; i < m_choices.size(); ++i) {
            if (m_choices[i].value == selected)
                return static_cast<int>(i);
        }
        return std::nullopt;
    }

    KorvaneBinding<Value> m_selection;
    QList<KorvaneInspectorChoice<Value>> m_choices;
    bool m_identifiers;
};

/// A line shown in a style, or none: reading gives the style while @p visible holds, none
/// otherwise; writing none hides the line and keeps its style, writing a style shows it.
KorvaneBinding<std::optional<model::LineStyle>> lineStyleSelection(
    const KorvaneBinding<bool> &visible, const KorvaneBinding<model::LineStyle> &style);

/// @p value written on @p control's grid (lower + step × k, k rounded half away from zero),
/// kept inside its range; a step of zero or less only clamps. Reading passes through.
KorvaneBinding<double> snapped(const KorvaneBinding<double> &value, const model::PlotSizeControl &control);

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneTabSelector.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>

namespace korvane::ui {

/// One option of a view switch: its title on one line (shrinking to 85 %, then cut), on a
/// soft chip with an accent outline while selected.
class KorvaneViewSwitchButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit KorvaneViewSwitchButton(const KorvaneTabOptionLook &option, QWidget *parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    /// Usable (the switch enabled and the option too): `selectionText` when selected, else
    /// `textSecondary`; `textMuted` otherwise.
    const KorvaneDynamicColor &labelColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 22}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KorvaneTabOptionLook m_option;
    bool m_isSelected = false;
};

/// A compact segmented switch among a few options sharing the width equally, 26 points high.
class KorvaneViewSwitchView : public QWidget
{
    Q_OBJECT

public:
    explicit KorvaneViewSwitchView(const QList<KorvaneTabOptionLook> &options, QWidget *parent = nullptr);

    void setSelectedOptions(const QList<bool> &selected);
    void setOptionEnabled(int index, bool enabled);
    KorvaneViewSwitchButton *button(int index) const { return m_buttons.value(index); }
    qsizetype count() const { return m_buttons.size(); }

Q_SIGNALS:
    void optionClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<KorvaneViewSwitchButton *> m_buttons;
};

/// A view switch over values of type @p Value: a click writes the option's value to the
/// selection, or hands it to @p onSelect instead when there is one.
template <typename Value> class KorvaneViewSwitch : public KorvaneBoundChoice<KorvaneViewSwitchView, Value>
{
public:
    KorvaneViewSwitch(const QList<KorvaneTabOption<Value>> &options, const KorvaneBinding<Value> &selection,
        std::function<bool(const Value &)> optionEnabled = {}, std::function<void(const Value &)> onSelect = {},
        QWidget *parent = nullptr)
        : KorvaneBoundChoice<KorvaneViewSwitchView, Value>(
            KorvaneTabChoice<Value>(selection, options, std::move(optionEnabled), std::move(onSelect)),
            QList<KorvaneTabOptionLook>(options.begin(), options.end()), parent)
    { }
};

} // namespace korvane::ui

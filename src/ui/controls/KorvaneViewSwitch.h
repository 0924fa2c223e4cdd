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
template <typename Value> class KorvaneViewSwitch : public KorvaneViewSwitchView
{
public:
    KorvaneViewSwitch(const QList<KorvaneTabOption<Value>> &options, const KorvaneBinding<Value> &selection,
        std::function<bool(const Value &)> optionEnabled = {}, std::function<void(const Value &)> onSelect = {},
        QWidget *parent = nullptr)
        : KorvaneViewSwitchView(looks(options), parent)
        , m_options(options)
        , m_selection(selection)
        , m_optionEnabled(std::move(optionEnabled))
        , m_onSelect(std::move(onSelect))
    {
        QObject::connect(this, &KorvaneViewSwitchView::optionClicked, this, [this](int index) {
            const Value value = m_options[index].value;
            if (m_onSelect)
                m_onSelect(value);
            else
                m_selection.set(value);
            refresh();
        });
        refresh();
    }

    void refresh()
    {
        const Value selected = m_selection();
        QList<bool> flags;
        for (qsizetype i = 0; i < m_options.size(); ++i) {
            flags.append(m_options[i].value == selected);
            setOptionEnabled(static_cast<int>(i), !m_optionEnabled || m_optionEnabled(m_options[i].value));
        }
        setSelectedOptions(flags);
    }

private:
    static QList<KorvaneTabOptionLook> looks(const QList<KorvaneTabOption<Value>> &options)
    {
        return QList<KorvaneTabOptionLook>(options.begin(), options.end());
    }

    QList<KorvaneTabOption<Value>> m_options;
    KorvaneBinding<Value> m_selection;
    std::function<bool(const Value &)> m_optionEnabled;
    std::function<void(const Value &)> m_onSelect;
};

} // namespace korvane::ui

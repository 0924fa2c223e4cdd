// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorMenu.h"

#include "ui/theme/KorvaneFont.h"

#include <QtGui/QStandardItemModel>

#include <cmath>

namespace korvane::ui {

namespace {

constexpr int positionRole = Qt::UserRole + 1;

} // namespace

QList<KorvaneMenuEntry> KorvaneMenuEntry::entries(const QList<std::pair<QString, std::optional<QString>>> &choices)
{
    QList<KorvaneMenuEntry> rows;
    std::optional<QString> previousGroup;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const auto &[title, group] = choices[i];
        // A choice without a group ends the run, so a later choice of the same group gets its
        // heading again.
        if (group && group != previousGroup) {
            if (!rows.isEmpty())
                rows.append({Kind::separator, {}, -1});
            rows.append({Kind::heading, *group, -1});
        }
        rows.append({Kind::item, title, static_cast<int>(i)});
        previousGroup = group;
    }
    return rows;
}

KorvaneInspectorPopUpButton::KorvaneInspectorPopUpButton(const QString &title, QWidget *parent)
    : QComboBox(parent)
{
    setFont(KorvaneFont::monoValue());
    setAttribute(Qt::WA_MacSmallSize);
    setAccessibleName(title);
    setFixedHeight(26);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QVariant position = itemData(index, positionRole);
        if (position.isValid())
            Q_EMIT chosen(position.toInt());
    });
}

void KorvaneInspectorPopUpButton::setEntries(const QList<KorvaneMenuEntry> &entries)
{
    // A fresh model per rebuild: the menu of equal choices is never touched.
    auto *menu = new QStandardItemModel(this);
    for (const KorvaneMenuEntry &entry : entries) {
        if (entry.kind == KorvaneMenuEntry::Kind::separator) {
            auto *separator = new QStandardItem;
            separator->setData(QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
            separator->setFlags(Qt::NoItemFlags);
            menu->appendRow(separator);
            continue;
        }
        auto *item = new QStandardItem(entry.title);
        if (entry.kind == KorvaneMenuEntry::Kind::heading) {
            item->setFlags(Qt::NoItemFlags);
        } else {
            item->setData(entry.position, positionRole);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        menu->appendRow(item);
    }
    // The combo box deletes the model it owned before.
    setModel(menu);
}

void KorvaneInspectorPopUpButton::selectPosition(std::optional<int> position)
{
    const int index = position ? findData(*position, positionRole) : -1;
    if (currentIndex() != index)
        setCurrentIndex(index);
}

std::optional<int> KorvaneInspectorPopUpButton::selectedPosition() const
{
    const QVariant position = currentData(positionRole);
    if (!position.isValid())
        return std::nullopt;
    return position.toInt();
}

KorvaneBinding<std::optional<model::LineStyle>> lineStyleSelection(
    const KorvaneBinding<bool> &visible, const KorvaneBinding<model::LineStyle> &style)
{
    return {[visible, style]() -> std::optional<model::LineStyle> {
                if (visible())
                    return style();
                return std::nullopt;
            },
        [visible, style](const std::optional<model::LineStyle> &written) {
            if (!written) {
                visible.set(false);
                return;
            }
            visible.set(true);
            style.set(*written);
        }};
}

KorvaneBinding<double> snapped(const KorvaneBinding<double> &value, const model::PlotSizeControl &control)
{
    return {value.get, [value, control](const double &written) {
                double stored = written;
                // A step of zero or less cannot make a grid: the value is only kept in range.
                if (control.step > 0.0) {
                    const double k = std::round((written - control.lowerBound) / control.step);
                    stored = control.lowerBound + control.step * k;
                }
                value.set(std::min(std::max(stored, control.lowerBound), control.upperBound));
            }};
}

} // namespace korvane::ui

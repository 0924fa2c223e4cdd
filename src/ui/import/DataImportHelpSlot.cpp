// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportHelpSlot.h"

#include "ui/help/ContextualHelpIcon.h"

#include <QtWidgets/QHBoxLayout>

namespace korvane::ui {

DataImportHelpSlot::DataImportHelpSlot(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hide();
}

void DataImportHelpSlot::setDetail(const std::optional<QString> &detail)
{
    const std::optional<QString> shown = detail && !detail->trimmed().isEmpty() ? detail : std::nullopt;
    if (shown == m_detail)
        return;
    m_detail = shown;
    if (m_icon) {
        m_icon->hide();
        m_icon->deleteLater();
        m_icon = nullptr;
    }
    if (shown) {
        m_icon = new ContextualHelpIcon(m_title, *shown, this);
        layout()->addWidget(m_icon);
    }
    setVisible(shown.has_value());
}

std::optional<QString> DataImportHelpSlot::detail() const
{
    return m_detail;
}

} // namespace korvane::ui

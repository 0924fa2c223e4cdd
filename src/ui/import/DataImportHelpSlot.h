// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QWidget>

#include <optional>

namespace korvane::ui {

class ContextualHelpIcon;

/// The place of a contextual help icon beside a control that may be unavailable: the icon
/// shows the reason while there is one (not blank) and the slot is hidden otherwise.
class DataImportHelpSlot : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportHelpSlot(const QString &title, QWidget *parent = nullptr);

    void setDetail(const std::optional<QString> &detail);
    /// The detail shown, none while hidden.
    std::optional<QString> detail() const;

private:
    QString m_title;
    std::optional<QString> m_detail;
    ContextualHelpIcon *m_icon = nullptr;
};

} // namespace korvane::ui

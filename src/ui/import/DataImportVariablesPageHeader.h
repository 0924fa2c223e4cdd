// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneSurfaces.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace korvane::ui {

class KorvaneTextLabel;

/// The header row of the two variable-creation pages: a "Variables" back button on the left,
/// the page's title on the right.
class DataImportVariablesPageHeader : public KorvanePanelHeader
{
    Q_OBJECT

public:
    DataImportVariablesPageHeader(const QString &title, std::function<void()> onBack, QWidget *parent = nullptr);
    QPushButton *backButton() const { return m_back; }
    QString title() const { return m_title; }

private:
    QString m_title;
    QPushButton *m_back;
};

/// The "Min – Max" row of two rounded text fields that write the typed text through @p setMin
/// and @p setMax as it is typed; @p separator stands between them.
QWidget *dataImportBoundRow(const QString &minText, std::function<void(const QString &)> setMin,
    const QString &maxText, std::function<void(const QString &)> setMax, const QString &separator,
    const QString &objectNamePrefix);

/// The vertical scroll area of a variables-panel page, see-through and without a frame; its
/// content's column, without margins or spacing, is put in @p column.
QScrollArea *dataImportPageScrollArea(QVBoxLayout *&column);
/// @p label wrapping over as many lines as the pages' width needs.
KorvaneTextLabel *dataImportPageWrapped(KorvaneTextLabel *label);

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/theme/KorvaneColor.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

namespace korvane::ui {

/// The small "New" capsule of newly arrived files: `selectionText` on `selectionSoft`, 4 points
/// of horizontal inset.
class DataImportNewBadge : public QWidget
{
    Q_OBJECT

public:
    explicit DataImportNewBadge(const QFont &font, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// One line of text cut in its middle when it is too wide, so its beginning and end stay.
class DataImportMiddleElidedLabel : public QWidget
{
    Q_OBJECT

public:
    DataImportMiddleElidedLabel(
        const QString &text, const QFont &font, const KorvaneDynamicColor &color, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    /// The text as drawn at the present width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    const KorvaneDynamicColor *m_color;
};

} // namespace korvane::ui

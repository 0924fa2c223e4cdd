// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace korvane::state {
class AppState;
}

namespace korvane::ui {

/// What a figure's content area shows until the workspace view of its mode exists: the
/// figure's name and, under it, the titles of its layers, following the state.
class FigurePlaceholderView : public QWidget
{
    Q_OBJECT

public:
    FigurePlaceholderView(state::AppState &state, const QUuid &figureId, QWidget *parent = nullptr);

    QString figureName() const;
    QStringList layerTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    state::AppState &m_state;
    QUuid m_figureId;
    QLabel *m_name;
    QLabel *m_layers;
};

} // namespace korvane::ui

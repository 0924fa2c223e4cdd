// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtWidgets/QAbstractButton>

#include <functional>
#include <memory>

namespace korvane::ui {

struct KorvaneEditingWindowReference;

/// The small capsule icon button in a card's header: one symbol, its title as tooltip and
/// accessibility label, a muted look while disabled. A click first asks the window that holds
/// it to end any text editing, and runs the action only when the window lets the editing end.
class CardHeaderActionButton : public QAbstractButton
{
    Q_OBJECT

public:
    CardHeaderActionButton(const QString &title, const QString &systemImage, bool isDisabled,
        std::function<void()> action, QWidget *parent = nullptr);
    ~CardHeaderActionButton() override;

    QString systemImage() const { return m_systemImage; }
    /// The window the button's anchor recorded; none before it is placed in one.
    QWidget *editingWindow() const;

    QSize sizeHint() const override { return {24, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void run();

    QString m_systemImage;
    std::function<void()> m_action;
    std::shared_ptr<KorvaneEditingWindowReference> m_editingWindow;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/style/CodableColor.h"
#include "ui/controls/KorvaneBinding.h"

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

namespace korvane::ui {

class KorvaneTextLabel;

/// "#RRGGBB" of @p color's sRGB components, each held to 0...1 (NaN reads 0); opacity is not
/// shown, and a colour that cannot be converted reads as black.
QString korvaneHexText(const QColor &color);

/// A reset beside a colour well: its title, accessibility label, whether the reset state is in
/// effect already (the button is then disabled) and what it does.
struct KorvaneColorReset
{
    QString title;
    std::optional<QString> accessibilityLabel;
    bool isActive = false;
    std::function<void()> action;

    /// "Automatic": clears @p color, and is in effect while it holds no colour.
    static KorvaneColorReset clearing(const KorvaneBinding<std::optional<model::CodableColor>> &color,
        std::optional<QString> accessibilityLabel = std::nullopt);
};

/// A small colour swatch that opens a colour picker; each colour the picker reports is written
/// straight into the bound colour while the well is enabled. Disabling the well detaches the
/// picker, so later picks no longer reach the binding.
class KorvaneNativeColorWell : public QAbstractButton
{
    Q_OBJECT

public:
    KorvaneNativeColorWell(const QString &title, const KorvaneBinding<QColor> &selection, bool supportsOpacity,
        std::optional<QString> valueText = std::nullopt, QWidget *parent = nullptr);
    ~KorvaneNativeColorWell() override;

    /// Pushes the newest binding and texts into the well: its colour only when it differs.
    void refresh(const KorvaneBinding<QColor> &selection, bool supportsOpacity, std::optional<QString> valueText);
    void refresh();

    QColor color() const { return m_color; }
    /// The picker while the well is active, else none.
    QColorDialog *colorDialog() const { return m_dialog; }
    /// Opens the picker for this well.
    void activate();
    /// Closes the picker and stops listening to it.
    void deactivate();

    QSize sizeHint() const override { return {34, 18}; }

Q_SIGNALS:
    /// The user picked a colour (after it was written into the binding).
    void picked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void changed(const QColor &color);

    QString m_title;
    KorvaneBinding<QColor> m_selection;
    bool m_supportsOpacity;
    std::optional<QString> m_valueText;
    QColor m_color;
    QPointer<QColorDialog> m_dialog;
};

/// The reset button of a colour well: disabled while its reset is in effect.
class KorvaneColorResetButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KorvaneColorResetButton(const KorvaneColorReset &reset, QWidget *parent = nullptr);
    void setReset(const KorvaneColorReset &reset);

private:
    KorvaneColorReset m_reset;
};

/// A 34 × 18 well with an optional reset button beside it.
class KorvaneColorWell : public QWidget
{
    Q_OBJECT

public:
    KorvaneColorWell(const QString &title, const KorvaneBinding<QColor> &selection, bool supportsOpacity,
        std::optional<KorvaneColorReset> reset = std::nullopt, QWidget *parent = nullptr);

    KorvaneNativeColorWell *well() const { return m_well; }
    KorvaneColorResetButton *resetButton() const { return m_reset; }

private:
    KorvaneNativeColorWell *m_well;
    KorvaneColorResetButton *m_reset = nullptr;
};

/// An inspector control with a well and the colour's hexadecimal text.
class KorvaneInspectorColorField : public QWidget
{
    Q_OBJECT

public:
    KorvaneInspectorColorField(
        const QString &title, const KorvaneBinding<QColor> &color, bool supportsOpacity, QWidget *parent = nullptr);

    void refresh();
    KorvaneNativeColorWell *well() const { return m_well; }
    QString valueText() const;

private:
    KorvaneBinding<QColor> m_color;
    KorvaneNativeColorWell *m_well;
    KorvaneTextLabel *m_text;
};

/// An inspector control for a colour that may be left "Automatic" (stored as none, shown as
/// @p automatic). Picking any colour stores it; "Auto" stores none again.
class KorvaneInspectorOptionalColorField : public QWidget
{
    Q_OBJECT

public:
    KorvaneInspectorOptionalColorField(const QString &title,
        const KorvaneBinding<std::optional<model::CodableColor>> &color, const QColor &automatic,
        QWidget *parent = nullptr);

    void refresh();
    KorvaneNativeColorWell *well() const { return m_well; }
    KorvaneColorResetButton *resetButton() const { return m_reset; }
    /// "Automatic", or the hexadecimal text of the stored colour.
    QString valueText() const;
    /// The colour the well shows and writes through.
    KorvaneBinding<QColor> displayedColor() const;

private:
    QString m_title;
    KorvaneBinding<std::optional<model::CodableColor>> m_color;
    QColor m_automatic;
    KorvaneNativeColorWell *m_well;
    KorvaneTextLabel *m_text;
    KorvaneColorResetButton *m_reset;
};

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "ui/controls/KorvaneBinding.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>
#include <optional>

namespace korvane::ui {

/// The text form: a typed number is stored normalised (trimmed, "," read as "."), any other
/// text exactly as typed.
KorvaneBinding<QString> korvaneIntervalTextBinding(const KorvaneBinding<QString> &text);
/// The number form: shows the value in the plain numeric format; only a finite typed number is
/// stored, anything else leaves the value unchanged.
KorvaneBinding<QString> korvaneIntervalNumberBinding(const KorvaneBinding<double> &value);

/// The owner-guarded commit rules of an interval field. The field edits the value of one
/// object, its owner; what was typed for one owner is never written into another's.
class KorvaneIntervalTextFieldCoordinator
{
public:
    using Owner = std::function<std::optional<QUuid>()>;

    KorvaneIntervalTextFieldCoordinator(const KorvaneBinding<QString> &text, Owner owner);

    /// The newest binding and owner. Returns the text to load into the field when the owner
    /// changed or the model's text changed from outside; none keeps what the user is typing.
    std::optional<QString> update(const KorvaneBinding<QString> &text, Owner owner);
    /// Whether the field reports edits at all: only while an owner is given.
    bool isAttached() const { return m_attached; }
    /// Writes @p typed for the owner the text was loaded for; returns what the model accepted
    /// (for the field to show), or none when nothing was written.
    std::optional<QString> commit(const QString &typed);

    const KorvaneBinding<QString> &text() const { return m_text; }
    const Owner &owner() const { return m_owner; }
    std::optional<QUuid> expectedOwner() const { return m_expectedOwner; }
    QString committedText() const { return m_committedText; }

private:
    KorvaneBinding<QString> m_text;
    Owner m_owner;
    std::optional<QUuid> m_expectedOwner;
    QString m_committedText;
    bool m_attached = true;
};

/// A small text field for typed bounds and numbers. It commits on Return, when editing ends and
/// when it is removed, and only ever for the owner its text was loaded for.
class KorvaneIntervalTextField : public QLineEdit
{
    Q_OBJECT

public:
    KorvaneIntervalTextField(const QString &placeholder, const KorvaneBinding<QString> &text,
        KorvaneIntervalTextFieldCoordinator::Owner owner, std::optional<KorvaneBinding<bool>> focus = std::nullopt,
        bool rounded = true, QWidget *parent = nullptr);
    ~KorvaneIntervalTextField() override;

    /// The parent's newest binding, owner and focus binding.
    void setSource(const KorvaneBinding<QString> &text, KorvaneIntervalTextFieldCoordinator::Owner owner,
        std::optional<KorvaneBinding<bool>> focus = std::nullopt);
    /// The model or the owner may have changed.
    void refresh();

    const KorvaneIntervalTextFieldCoordinator &coordinator() const { return m_coordinator; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void commitTyped();
    void applyLook();

    KorvaneIntervalTextFieldCoordinator m_coordinator;
    std::optional<KorvaneBinding<bool>> m_focus;
    bool m_rounded;
    bool m_isEditing = false;
};

/// The window an editing-window anchor sits in. Actions that must see committed text ask it
/// to end editing first.
struct KorvaneEditingWindowReference
{
    QPointer<QWidget> window;

    /// Takes keyboard focus from the window's focused control, which commits any field being
    /// edited; false (skip the action) when there is no window.
    bool endEditing() const;
};

/// An invisible widget that records the window it is placed in; it never takes a click.
class KorvaneEditingWindowAnchor : public QWidget
{
    Q_OBJECT

public:
    explicit KorvaneEditingWindowAnchor(
        std::shared_ptr<KorvaneEditingWindowReference> reference, QWidget *parent = nullptr);

    const std::shared_ptr<KorvaneEditingWindowReference> &reference() const { return m_reference; }

protected:
    bool event(QEvent *event) override;

private:
    void recordWindow();

    std::shared_ptr<KorvaneEditingWindowReference> m_reference;
};

} // namespace korvane::ui

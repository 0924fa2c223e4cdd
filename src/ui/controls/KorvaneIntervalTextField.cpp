// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneIntervalTextField.h"

#include "model/text/FigureNumeralFormat.h"
#include "model/text/ScientificNumberFormat.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>

namespace korvane::ui {

namespace {

// Trimmed, every "," read as "."; a finite number's text, else none.
std::optional<QString> normalisedNumberText(const QString &typed)
{
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!model::FigureNumeralFormat::parseNumber(text))
        return std::nullopt;
    return text;
}

} // namespace

KorvaneBinding<QString> korvaneIntervalTextBinding(const KorvaneBinding<QString> &text)
{
    return {text.get, [text](const QString &typed) { text.set(normalisedNumberText(typed).value_or(typed)); }};
}

KorvaneBinding<QString> korvaneIntervalNumberBinding(const KorvaneBinding<double> &value)
{
    return {[value] { return model::ScientificNumberFormat {}.format(value()); },
        [value](const QString &typed) {
            if (const std::optional<QString> text = normalisedNumberText(typed))
                value.set(*model::FigureNumeralFormat::parseNumber(*text));
        }};
}

KorvaneIntervalTextFieldCoordinator::KorvaneIntervalTextFieldCoordinator(
    const KorvaneBinding<QString> &text, Owner owner)
    : m_text(text)
    , m_owner(std::move(owner))
    , m_expectedOwner(m_owner())
    , m_committedText(text())
{ }

std::optional<QString> KorvaneIntervalTextFieldCoordinator::update(const KorvaneBinding<QString> &text, Owner owner)
{
    // Without an owner the field is left alone and stops reporting edits.
    m_text = text;
    m_owner = std::move(owner);
    const std::optional<QUuid> current = m_owner();
    m_attached = current.has_value();
    if (!m_attached)
        return std::nullopt;
    const bool sameOwner = current == m_expectedOwner;
    const QString modelText = m_text();
    if (sameOwner && modelText == m_committedText)
        return std::nullopt;
    m_expectedOwner = m_owner();
    m_committedText = modelText;
    return modelText;
}

std::optional<QString> KorvaneIntervalTextFieldCoordinator::commit(const QString &typed)
{
    const std::optional<QUuid> current = m_owner();
    if (!current || current != m_expectedOwner)
        return std::nullopt;
    if (typed == m_committedText)
        return std::nullopt;
    m_text.set(typed);
    m_committedText = m_text();
    return m_committedText;
}

KorvaneIntervalTextField::KorvaneIntervalTextField(const QString &placeholder, const KorvaneBinding<QString> &text,
    KorvaneIntervalTextFieldCoordinator::Owner owner, std::optional<KorvaneBinding<bool>> focus, bool rounded,
    QWidget *parent)
    : QLineEdit(text(), parent)
    , m_coordinator(text, owner)
    , m_focus(std::move(focus))
    , m_rounded(rounded)
{
    setPlaceholderText(placeholder);
    setFixedHeight(rounded ? 22 : 18);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (!m_coordinator.isAttached())
            return;
        commitTyped();
        // Return ends editing: the focus leaves and the end of editing reports it.
        clearFocus();
    });
    setSource(text, std::move(owner), m_focus);
}

KorvaneIntervalTextField::~KorvaneIntervalTextField()
{
    // Removal commits what was typed (an unchanged text commits nothing).
    if (!m_coordinator.isAttached())
        return;
    commitTyped();
    if (m_isEditing && m_focus)
        m_focus->set(false);
}

void KorvaneIntervalTextField::setSource(const KorvaneBinding<QString> &text,
    KorvaneIntervalTextFieldCoordinator::Owner owner, std::optional<KorvaneBinding<bool>> focus)
{
    m_focus = std::move(focus);
    const std::optional<QString> load = m_coordinator.update(text, std::move(owner));
    if (!m_coordinator.isAttached())
        return;
    if (load && this->text() != *load)
        setText(*load);
    applyLook();
}

void KorvaneIntervalTextField::refresh()
{
    setSource(m_coordinator.text(), m_coordinator.owner(), m_focus);
}

void KorvaneIntervalTextField::commitTyped()
{
    if (const std::optional<QString> accepted = m_coordinator.commit(text()))
        setText(*accepted);
}

void KorvaneIntervalTextField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (!m_coordinator.isAttached())
        return;
    m_isEditing = true;
    if (m_focus)
        m_focus->set(true);
}

void KorvaneIntervalTextField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_coordinator.isAttached() || !m_isEditing)
        return;
    m_isEditing = false;
    commitTyped();
    if (m_focus)
        m_focus->set(false);
}

void KorvaneIntervalTextField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ParentChange)
        applyLook();
    QLineEdit::changeEvent(event);
}

void KorvaneIntervalTextField::applyLook()
{
    setFrame(m_rounded);
    setFont(KorvaneFont::monoValue());
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, KorvaneColor::textNSColor().resolved(appearance));
    palette.setColor(QPalette::Disabled, QPalette::Text, KorvaneColor::textMutedNSColor().resolved(appearance));
    if (!m_rounded)
        palette.setColor(QPalette::Base, Qt::transparent);
    if (palette != this->palette())
        setPalette(palette);
}

bool KorvaneEditingWindowReference::endEditing() const
{
    if (!window)
        return false;
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    return true;
}

KorvaneEditingWindowAnchor::KorvaneEditingWindowAnchor(
    std::shared_ptr<KorvaneEditingWindowReference> reference, QWidget *parent)
    : QWidget(parent)
    , m_reference(std::move(reference))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    recordWindow();
}

bool KorvaneEditingWindowAnchor::event(QEvent *event)
{
    // Shown again after an ancestor was placed in another window: that window now.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        recordWindow();
    return QWidget::event(event);
}

void KorvaneEditingWindowAnchor::recordWindow()
{
    m_reference->window = parentWidget() ? window() : nullptr;
}

} // namespace korvane::ui

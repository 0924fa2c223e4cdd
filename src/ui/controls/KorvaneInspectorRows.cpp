// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorRows.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>

namespace korvane::ui {

KorvaneInspectorStepperControlBase::KorvaneInspectorStepperControlBase(
    const QString &title, const QString &readout, std::optional<QString> prefix, QWidget *parent)
    : KorvaneInspectorControl(parent)
    , m_readout(new KorvaneTextLabel(readout, KorvaneFont::monoValue(), KorvaneColor::text()))
    , m_stepper(new KorvaneStepper(title))
{
    if (prefix)
        addWidget(korvaneInspectorControlPrefix(*prefix));
    m_readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    addWidget(m_readout, 1);
    addWidget(m_stepper);
}

void KorvaneInspectorStepperControlBase::setReadout(const QString &readout)
{
    m_readout->setText(readout);
}

namespace {

// The row's slider: announced by the accessibility title, tinted with the accent, its help
// left to the row.
KorvaneSlider::Configuration sliderConfiguration(const QString &title, const KorvaneInspectorSlider::Configuration &row)
{
    KorvaneSlider::Configuration slider;
    static_cast<KorvaneSliderValue &>(slider) = row;
    slider.accessibilityLabel = row.accessibilityTitle.value_or(title);
    slider.automationIdentifier = row.automationIdentifier;
    slider.tint = &KorvaneColor::accentNSColor();
    return slider;
}

} // namespace

KorvaneInspectorSlider::KorvaneInspectorSlider(
    const QString &title, Configuration configuration, ContextualHelpScheduling &scheduler, QWidget *parent)
    : KorvaneInspectorField(title, new QWidget, configuration.help.value_or(QString()), {}, std::nullopt, parent)
    , m_slider(new KorvaneSlider(sliderConfiguration(title, configuration), scheduler))
    , m_readout(new KorvaneTextLabel(configuration.readout, KorvaneFont::monoValue(), KorvaneColor::textSecondary()))
{
    // The help belongs to the row; the slider itself shows no tooltip.
    auto *row = new QHBoxLayout(content());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_readout->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_slider, 1, Qt::AlignVCenter);
    row->addWidget(m_readout, 0, Qt::AlignVCenter);
    setReadout(configuration.readout);
}

void KorvaneInspectorSlider::setReadout(const QString &readout)
{
    m_readout->setText(readout);
    // Never squeezed: at least 36 points, wider when the text needs it.
    m_readout->setFixedWidth(std::max(36, m_readout->sizeHint().width()));
}

void KorvaneInspectorSlider::refresh()
{
    m_slider->refresh();
}

KorvaneInspectorTextControl::KorvaneInspectorTextControl(const QString &title, const KorvaneBinding<QString> &text,
    std::optional<QString> prompt, std::optional<QString> prefix,
    const std::optional<model::AutomationIdentifier> &automationIdentifier,
    std::optional<KorvaneBinding<bool>> isFocused, QWidget *parent)
    : KorvaneInspectorControl(parent)
    , m_text(text)
    , m_isFocused(std::move(isFocused))
    , m_field(new QLineEdit)
{
    if (prefix)
        addWidget(korvaneInspectorControlPrefix(*prefix));
    m_field->setPlaceholderText(prompt.value_or(QString()));
    m_field->setAccessibleName(title);
    setAutomationIdentifier(*m_field, automationIdentifier);
    addWidget(m_field, 1);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &edited) { m_text.set(edited); });
    if (m_isFocused)
        m_field->installEventFilter(this);
    refresh();
}

void KorvaneInspectorTextControl::refresh()
{
    const QString text = m_text();
    if (m_field->text() != text)
        m_field->setText(text);
    if (m_isFocused && (*m_isFocused)() && !m_field->hasFocus())
        m_field->setFocus(Qt::OtherFocusReason);
}

bool KorvaneInspectorTextControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && m_isFocused && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_isFocused->set(event->type() == QEvent::FocusIn);
    return KorvaneInspectorControl::eventFilter(watched, event);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneColorPicker.h"

#include "render/style/PlatformColor.h"
#include "ui/controls/KorvaneAccessibility.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtCore/QThread>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QHBoxLayout>

#include <cmath>

namespace korvane::ui {

namespace {

// An inspector control in @p field holding a 26 × 18 well, its text and an optional trailing
// button, 6 points apart.
void layOutWellField(QWidget *field, KorvaneNativeColorWell *well, KorvaneTextLabel *text, QWidget *trailing)
{
    auto *control = new KorvaneInspectorControl;
    control->row()->setSpacing(6);
    well->setFixedSize(26, 18);
    control->addWidget(well);
    control->addWidget(text);
    control->addStretch();
    if (trailing)
        control->addWidget(trailing);
    auto *layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(control);
}

} // namespace

QString korvaneHexText(const QColor &color)
{
    return render::codableColor(color).toHex();
}

KorvaneColorReset KorvaneColorReset::clearing(
    const KorvaneBinding<std::optional<model::CodableColor>> &color, std::optional<QString> accessibilityLabel)
{
    return {QStringLiteral("Automatic"), std::move(accessibilityLabel), !color().has_value(),
        [color] { color.set(std::nullopt); }};
}

KorvaneNativeColorWell::KorvaneNativeColorWell(const QString &title, const KorvaneBinding<QColor> &selection,
    bool supportsOpacity, std::optional<QString> valueText, QWidget *parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_selection(selection)
    , m_supportsOpacity(supportsOpacity)
    , m_valueText(std::move(valueText))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &KorvaneNativeColorWell::activate);
    refresh();
}

KorvaneNativeColorWell::~KorvaneNativeColorWell()
{
    deactivate();
}

void KorvaneNativeColorWell::refresh(
    const KorvaneBinding<QColor> &selection, bool supportsOpacity, std::optional<QString> valueText)
{
    m_selection = selection;
    m_supportsOpacity = supportsOpacity;
    m_valueText = std::move(valueText);
    refresh();
}

void KorvaneNativeColorWell::refresh()
{
    if (m_dialog)
        m_dialog->setOption(QColorDialog::ShowAlphaChannel, m_supportsOpacity);
    if (!isEnabled())
        deactivate();
    const QColor selected = m_selection();
    if (selected != m_color) {
        m_color = selected;
        update();
    }
    setAccessibleName(m_title);
    setKorvaneAccessibilityValue(this, m_valueText.value_or(korvaneHexText(selected)));
}

void KorvaneNativeColorWell::activate()
{
    if (!isEnabled())
        return;
    if (!m_dialog) {
        m_dialog = new QColorDialog(m_color, this);
        m_dialog->setWindowFlag(Qt::Tool);
        m_dialog->setOption(QColorDialog::NoButtons);
        m_dialog->setOption(QColorDialog::ShowAlphaChannel, m_supportsOpacity);
        connect(m_dialog, &QColorDialog::currentColorChanged, this, &KorvaneNativeColorWell::changed);
    }
    m_dialog->show();
    m_dialog->raise();
}

void KorvaneNativeColorWell::deactivate()
{
    if (!m_dialog)
        return;
    QColorDialog *dialog = m_dialog;
    m_dialog = nullptr;
    dialog->disconnect(this);
    dialog->close();
    dialog->deleteLater();
}

void KorvaneNativeColorWell::changed(const QColor &color)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    if (!isEnabled())
        return;
    m_color = color;
    m_selection.set(color);
    update();
    Q_EMIT picked();
}

void KorvaneNativeColorWell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        deactivate();
    QAbstractButton::changeEvent(event);
}

void KorvaneNativeColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
    const QRectF swatch = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    if (m_color.alphaF() < 1.0) {
        // A light and dark half shows how transparent the colour is.
        painter.save();
        painter.setClipRect(swatch);
        painter.fillRect(swatch, Qt::white);
        painter.fillRect(QRectF(swatch.center().x(), swatch.top(), swatch.width() / 2, swatch.height()), Qt::black);
        painter.restore();
    }
    fillRoundedRect(painter, swatch, 3.0, m_color);
    strokeRoundedRect(painter, swatch, 3.0, KorvaneColor::fieldStroke().resolved(appearance));
}

KorvaneColorResetButton::KorvaneColorResetButton(const KorvaneColorReset &reset, QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setFont(KorvaneFont::control());
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_reset.action)
            m_reset.action();
    });
    setReset(reset);
}

void KorvaneColorResetButton::setReset(const KorvaneColorReset &reset)
{
    m_reset = reset;
    setText(reset.title);
    setEnabled(!reset.isActive);
    setAccessibleName(reset.accessibilityLabel.value_or(reset.title));
}

KorvaneColorWell::KorvaneColorWell(const QString &title, const KorvaneBinding<QColor> &selection, bool supportsOpacity,
    std::optional<KorvaneColorReset> reset, QWidget *parent)
    : QWidget(parent)
    , m_well(new KorvaneNativeColorWell(title, selection, supportsOpacity))
{
    m_well->setFixedSize(34, 18);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(m_well, 0, Qt::AlignVCenter);
    if (reset) {
        m_reset = new KorvaneColorResetButton(*reset);
        row->addWidget(m_reset, 0, Qt::AlignVCenter);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

KorvaneInspectorColorField::KorvaneInspectorColorField(
    const QString &title, const KorvaneBinding<QColor> &color, bool supportsOpacity, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_well(new KorvaneNativeColorWell(title, color, supportsOpacity))
    , m_text(new KorvaneTextLabel(QString(), KorvaneFont::monoValue(), KorvaneColor::text()))
{
    layOutWellField(this, m_well, m_text, nullptr);
    connect(m_well, &KorvaneNativeColorWell::picked, this, &KorvaneInspectorColorField::refresh);
    refresh();
}

void KorvaneInspectorColorField::refresh()
{
    m_well->refresh();
    m_text->setText(valueText());
}

QString KorvaneInspectorColorField::valueText() const
{
    return korvaneHexText(m_color());
}

KorvaneInspectorOptionalColorField::KorvaneInspectorOptionalColorField(const QString &title,
    const KorvaneBinding<std::optional<model::CodableColor>> &color, const QColor &automatic, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_color(color)
    , m_automatic(automatic)
    , m_well(new KorvaneNativeColorWell(title, displayedColor(), true, valueText()))
    , m_text(new KorvaneTextLabel(QString(), KorvaneFont::monoValue(), KorvaneColor::text()))
    , m_reset(new KorvaneColorResetButton(
          {QStringLiteral("Auto"), QStringLiteral("Use automatic ") + title.toLower(), false, [this] {
               m_color.set(std::nullopt);
               refresh();
           }}))
{
    layOutWellField(this, m_well, m_text, m_reset);
    connect(m_well, &KorvaneNativeColorWell::picked, this, &KorvaneInspectorOptionalColorField::refresh);
    refresh();
}

KorvaneBinding<QColor> KorvaneInspectorOptionalColorField::displayedColor() const
{
    const KorvaneBinding<std::optional<model::CodableColor>> color = m_color;
    const QColor automatic = m_automatic;
    return {[color, automatic] {
                const std::optional<model::CodableColor> stored = color();
                return stored ? render::toQColor(*stored) : automatic;
            },
        [color](const QColor &picked) { color.set(render::codableColor(picked)); }};
}

QString KorvaneInspectorOptionalColorField::valueText() const
{
    return m_color() ? korvaneHexText(displayedColor()()) : QStringLiteral("Automatic");
}

void KorvaneInspectorOptionalColorField::refresh()
{
    const bool isAutomatic = !m_color().has_value();
    m_well->refresh(displayedColor(), true, valueText());
    m_text->setText(valueText());
    m_text->setColors(isAutomatic ? KorvaneColor::textSecondary() : KorvaneColor::text(), KorvaneColor::textMuted());
    m_reset->setVisible(!isAutomatic);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/controls/KorvaneInspectorNumberControls.h"

#include "model/text/FigureNumeralFormat.h"

#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <limits>

namespace korvane::ui {

std::optional<qint64> KorvaneInspectorIntegerParser::parse(const QString &text, qint64 lower, qint64 upper)
{
    QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    digits.remove(QLatin1Char(','));
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : digits) {
        const qint64 digit = c.unicode() - u'0';
        // Stop before the number passes the upper bound, so nothing can overflow.
        if (upper < std::numeric_limits<qint64>::min() + digit || value > (upper - digit) / 10)
            return upper;
        value = value * 10 + digit;
    }
    if (value < lower)
        return std::nullopt;
    return std::min(value, upper);
}

KorvaneTextLabel *korvaneInspectorControlPrefix(const QString &text)
{
    auto *prefix = new KorvaneTextLabel(text, KorvaneFont::label(), KorvaneColor::textMuted());
    prefix->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return prefix;
}

KorvaneStepper::KorvaneStepper(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton)
    , m_down(new QToolButton)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(title);
    m_down->setAccessibleName(title);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setAutoRaise(true);
        button->setAutoRepeat(true);
        button->setFixedSize(13, 10);
        button->setFocusPolicy(Qt::NoFocus);
        column->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Q_EMIT stepRequested(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Q_EMIT stepRequested(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KorvaneStepper::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up) {
        Q_EMIT stepRequested(1);
        return;
    }
    if (event->key() == Qt::Key_Down) {
        Q_EMIT stepRequested(-1);
        return;
    }
    QWidget::keyPressEvent(event);
}

KorvaneInspectorIntegerFieldState::KorvaneInspectorIntegerFieldState(
    const KorvaneBinding<qint64> &value, qint64 lower, qint64 upper)
    : m_value(value)
    , m_lower(lower)
    , m_upper(upper)
    , m_text(formattedValue(value()))
{ }

QString KorvaneInspectorIntegerFieldState::formattedValue(qint64 value)
{
    // QString::number writes C digits, never the locale's grouping.
    return QString::number(value);
}

void KorvaneInspectorIntegerFieldState::setFocused(bool focused)
{
    if (focused == m_isFocused)
        return;
    m_isFocused = focused;
    if (!focused)
        commitText();
}

void KorvaneInspectorIntegerFieldState::commitText()
{
    const qint64 current = m_value();
    qint64 shown = current;
    if (const std::optional<qint64> parsed = KorvaneInspectorIntegerParser::parse(m_text, m_lower, m_upper)) {
        shown = *parsed;
        if (*parsed != current)
            m_value.set(*parsed);
    }
    m_text = formattedValue(shown);
}

void KorvaneInspectorIntegerFieldState::modelChanged()
{
    if (!m_isFocused)
        m_text = formattedValue(m_value());
}

namespace {

// The integer field: trailing-aligned text inset 8 points on a rounded `controlFill`, outlined
// in `accent` while focused. Its text takes `text` from the window's palette.
class IntegerLineEdit : public QLineEdit
{
public:
    IntegerLineEdit()
    {
        setFrame(false);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFont(KorvaneFont::monoCaption());
        setTextMargins(8, 0, 8, 0);
        setFixedHeight(26);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
            fillRoundedRect(painter, rect(), 5.0, KorvaneColor::controlFill().resolved(appearance));
            const KorvaneDynamicColor &stroke = hasFocus() ? KorvaneColor::accent() : KorvaneColor::fieldStroke();
            strokeRoundedRectInside(painter, rect(), 5.0, stroke.resolved(appearance));
        }
        QLineEdit::paintEvent(event);
    }
};

} // namespace

KorvaneInspectorIntegerControl::KorvaneInspectorIntegerControl(const QString &title,
    const KorvaneBinding<qint64> &value, qint64 lower, qint64 upper,
    const std::optional<model::AutomationIdentifier> &automationIdentifier, QWidget *parent)
    : QWidget(parent)
    , m_state(value, lower, upper)
    , m_field(new IntegerLineEdit)
{
    setAutomationIdentifier(*m_field, automationIdentifier);
    auto *row = new KorvaneInspectorField(title, m_field);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) { m_state.setText(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        m_state.setText(m_field->text());
        m_state.commitText();
        showState();
    });
    m_field->installEventFilter(this);
    showState();
}

void KorvaneInspectorIntegerControl::refresh()
{
    m_state.modelChanged();
    showState();
}

bool KorvaneInspectorIntegerControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_state.setText(m_field->text());
        m_state.setFocused(event->type() == QEvent::FocusIn);
        showState();
        m_field->update();
    }
    return QWidget::eventFilter(watched, event);
}

void KorvaneInspectorIntegerControl::showState()
{
    if (m_field->text() != m_state.text())
        m_field->setText(m_state.text());
}

KorvaneInspectorNumberControl::KorvaneInspectorNumberControl(const QString &title, const KorvaneBinding<double> &value,
    model::ScientificNumberFormat format, std::optional<QString> prefix, std::optional<QString> unit,
    std::optional<Stepper> stepper, const std::optional<model::AutomationIdentifier> &automationIdentifier,
    QWidget *parent)
    : KorvaneInspectorControl(parent)
    , m_value(value)
    , m_format(format)
    , m_range(stepper)
    , m_field(new QLineEdit)
{
    if (prefix)
        addWidget(korvaneInspectorControlPrefix(*prefix));
    m_field->setAccessibleName(title);
    setAutomationIdentifier(*m_field, automationIdentifier);
    addWidget(m_field, 1);
    if (unit) {
        auto *unitLabel = new KorvaneTextLabel(*unit, KorvaneFont::caption(), KorvaneColor::textMuted());
        unitLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        addWidget(unitLabel);
    }
    if (stepper) {
        m_stepper = new KorvaneStepper(title);
        addWidget(m_stepper);
        connect(m_stepper, &KorvaneStepper::stepRequested, this, [this](int direction) {
            m_value.set(KorvaneStepper::stepped(m_value(), direction, m_range->lower, m_range->upper, m_range->step));
            refresh();
        });
    }
    connect(m_field, &QLineEdit::editingFinished, this, &KorvaneInspectorNumberControl::commit);
    refresh();
}

void KorvaneInspectorNumberControl::refresh()
{
    if (m_field->hasFocus() && m_field->isModified())
        return;
    m_field->setText(m_format.format(m_value()));
    m_field->setModified(false);
}

void KorvaneInspectorNumberControl::commit()
{
    // A typed number is written as read, never clamped to the stepper's range; anything else
    // writes nothing. Either way the field shows the model again.
    if (m_field->isModified()) {
        if (const std::optional<double> typed = model::FigureNumeralFormat::parseNumber(m_field->text()))
            m_value.set(*typed);
    }
    m_field->setModified(false);
    m_field->setText(m_format.format(m_value()));
}

} // namespace korvane::ui

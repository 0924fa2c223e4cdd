// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/ColumnTransformPopover.h"

#include "model/expression/MathExpressionEvaluator.h"
#include "state/core/AppState.h"
#include "ui/import/ColumnToolParts.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace korvane::ui {

namespace {

using model::ColumnTransform;

} // namespace

ColumnTransformPopover::ColumnTransformPopover(state::AppState &state, model::DataColumn column,
    model::DataFile file, std::function<void()> onDismiss, QWidget *parent)
    : QFrame(parent)
    , m_state(state)
    , m_column(std::move(column))
    , m_file(std::move(file))
    , m_onDismiss(std::move(onDismiss))
{
    setObjectName(QStringLiteral("column-transform-popover"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(320);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(14);

    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    auto *glyph = new KorvaneTextLabel(QStringLiteral("\u0192"), KorvaneFont::title(), KorvaneColor::accentText());
    header->addWidget(glyph);
    auto *title = new KorvaneTextLabel(QStringLiteral("Transform \"") + m_column.name + u'"', KorvaneFont::title(),
        KorvaneColor::text());
    title->setObjectName(QStringLiteral("column-transform-title"));
    header->addWidget(title, 1);
    stack->addLayout(header);
    stack->addWidget(columnToolDivider());
    stack->addWidget(columnToolLabel(QStringLiteral("QUICK TRANSFORMS"), KorvaneFont::label(), KorvaneColor::textSecondary()));

    // Adaptive columns of at least 68 points across the 288 points inside the insets: four.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const QList<ColumnTransform> quick = quickTransforms();
    for (qsizetype i = 0; i < quick.size(); ++i) {
        const ColumnTransform transform = quick.at(i);
        auto *button = new QPushButton(transform.label());
        button->setObjectName(QStringLiteral("column-transform-quick-") + QString::number(i));
        button->setFont(KorvaneFont::control());
        button->setMinimumWidth(60);
        button->setMinimumHeight(22);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, transform] { applyQuickTransform(transform); });
        grid->addWidget(button, int(i / 4), int(i % 4));
        m_quickButtons.append(button);
    }
    stack->addLayout(grid);
    stack->addWidget(columnToolDivider());
    stack->addWidget(columnToolLabel(QStringLiteral("CUSTOM FORMULA"), KorvaneFont::label(), KorvaneColor::textSecondary()));

    auto *hint = new QLabel(QStringLiteral("Use <b>x</b> for the column values. Examples: log(x), abs(x\u22121), x^2 + 1"));
    hint->setTextFormat(Qt::RichText);
    hint->setWordWrap(true);
    hint->setFont(KorvaneFont::caption());
    QPalette hintPalette = hint->palette();
    hintPalette.setColor(QPalette::WindowText, KorvaneColor::textSecondary().resolved({}));
    hint->setPalette(hintPalette);
    stack->addWidget(hint);

    auto *formulaRow = new QHBoxLayout;
    formulaRow->setSpacing(6);
    formulaRow->addWidget(new KorvaneTextLabel(QStringLiteral("f(x) ="), KorvaneFont::monoCaption(),
        KorvaneColor::textSecondary()));
    m_formula = new QLineEdit;
    m_formula->setObjectName(QStringLiteral("column-transform-formula"));
    m_formula->setPlaceholderText(QStringLiteral("e.g.  log(x)  or  x^2 * 0.5"));
    m_formula->setFont(KorvaneFont::monoValue());
    formulaRow->addWidget(m_formula, 1);
    stack->addLayout(formulaRow);

    // A plain label, which wraps and asks for the height of its lines when the popover sizes.
    m_error = new QLabel;
    m_error->setObjectName(QStringLiteral("column-transform-error"));
    m_error->setWordWrap(true);
    m_error->setFont(KorvaneFont::caption());
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, KorvaneColor::destructive().resolved({}));
    m_error->setPalette(errorPalette);
    m_error->hide();
    stack->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setAutoDefault(false);
    m_apply = new QPushButton(QStringLiteral("Apply"));
    m_apply->setAutoDefault(false);
    m_apply->setEnabled(false);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    stack->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &ColumnTransformPopover::dismiss);
    connect(m_apply, &QPushButton::clicked, this, &ColumnTransformPopover::applyCustomFormula);
    connect(m_formula, &QLineEdit::returnPressed, this, &ColumnTransformPopover::applyCustomFormula);
    connect(m_formula, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_apply->setEnabled(!text.trimmed().isEmpty()); });
}

QList<ColumnTransform> ColumnTransformPopover::quickTransforms()
{
    using Kind = ColumnTransform::Kind;
    QList<ColumnTransform> transforms;
    for (const Kind kind : {Kind::absolute, Kind::negate, Kind::log, Kind::log10, Kind::sqrt, Kind::square,
             Kind::reciprocal})
        transforms.append(ColumnTransform {kind, QString()});
    return transforms;
}

void ColumnTransformPopover::applyQuickTransform(const ColumnTransform &transform)
{
    m_state.transformColumn(m_file.id, m_column.id, transform, &m_state.undoManager());
    dismiss();
}

void ColumnTransformPopover::applyCustomFormula()
{
    const QString trimmed = m_formula->text().trimmed();
    if (trimmed.isEmpty())
        return;
    const std::optional<model::MathExpressionEvaluator::CompiledExpression> compiled
        = model::MathExpressionEvaluator::compile(trimmed);
    // The trial at x = 1 is the whole check: it fails for other names and for values that are
    // not finite there.
    if (!compiled || !compiled->evaluate(QHash<QString, double> {{QStringLiteral("x"), 1.0}})) {
        m_formulaError = QStringLiteral("Invalid formula \u2014 check syntax. Use x for the variable.");
        showFormulaError();
        return;
    }
    m_formulaError.reset();
    showFormulaError();
    m_state.transformColumn(m_file.id, m_column.id, ColumnTransform::custom(trimmed), &m_state.undoManager());
    dismiss();
}

QString ColumnTransformPopover::customFormula() const
{
    return m_formula->text();
}

void ColumnTransformPopover::setCustomFormula(const QString &formula)
{
    m_formula->setText(formula);
}

QPushButton *ColumnTransformPopover::quickButton(const QString &label) const
{
    for (QPushButton *button : m_quickButtons) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

void ColumnTransformPopover::dismiss()
{
    if (m_onDismiss)
        m_onDismiss();
    else
        close();
}

void ColumnTransformPopover::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT closed();
}

void ColumnTransformPopover::showFormulaError()
{
    m_error->setText(m_formulaError ? QStringLiteral("\u26A0 ") + *m_formulaError : QString());
    m_error->setVisible(m_formulaError.has_value());
    adjustSize();
}

} // namespace korvane::ui

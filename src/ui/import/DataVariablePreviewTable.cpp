// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataVariablePreviewTable.h"

#include "model/text/NumberText.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/ColumnToolParts.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace korvane::ui {

DataVariablePreviewTable::DataVariablePreviewTable(state::AppState &state, qint64 previewRowCount, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_previewRowCount(previewRowCount)
{
    setObjectName(QStringLiteral("data-variable-preview"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 8, 0, 0);
    stack->setSpacing(6);

    auto *title = new QHBoxLayout;
    title->setContentsMargins(12, 0, 12, 0);
    title->addWidget(
        new KorvaneTextLabel(QStringLiteral("VARIABLE PREVIEW"), KorvaneFont::label(), KorvaneColor::textSecondary()));
    title->addStretch(1);
    m_count = new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textSecondary());
    m_count->setObjectName(QStringLiteral("data-variable-preview-count"));
    title->addWidget(m_count);
    m_copy = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-copy")), QStringLiteral("Copy"));
    m_copy->setObjectName(QStringLiteral("data-variable-preview-copy"));
    m_copy->setFont(KorvaneFont::caption());
    m_copy->setAutoDefault(false);
    title->addWidget(m_copy);
    m_close = new QPushButton(QStringLiteral("\u2715"));
    m_close->setObjectName(QStringLiteral("data-variable-preview-close"));
    m_close->setAccessibleName(QStringLiteral("Close variable preview"));
    m_close->setFlat(true);
    m_close->setAutoDefault(false);
    title->addWidget(m_close);
    stack->addLayout(title);

    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("data-variable-preview-grid"));
    m_grid->setMaximumHeight(300);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(false);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setFont(KorvaneFont::monoCaption());
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->verticalHeader()->setFixedWidth(62);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setDefaultSectionSize(110);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setFont(KorvaneFont::monoCaption());
    QPalette palette = m_grid->palette();
    QColor even = KorvaneColor::surfaceInset().resolved({});
    even.setAlphaF(0.55f * even.alphaF());
    palette.setColor(QPalette::Base, even);
    palette.setColor(QPalette::AlternateBase, Qt::transparent);
    m_grid->setPalette(palette);
    m_grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; color: %2; "
                                                             "border: none; padding: 5px 0px; }")
            .arg(KorvaneColor::accentSoft().resolved({}).name(QColor::HexArgb),
                KorvaneColor::accentText().resolved({}).name(QColor::HexArgb)));
    stack->addWidget(m_grid);

    m_more = new KorvaneTextLabel(QString(), KorvaneFont::micro(), KorvaneColor::textSecondary());
    m_more->setObjectName(QStringLiteral("data-variable-preview-more"));
    stack->addWidget(columnToolInset(m_more, QMargins(62, 6, 0, 6)));

    connect(m_copy, &QPushButton::clicked, this, [this] {
        const QList<model::Variable> variables = listedVariables(m_state);
        copyVariablesToClipboard(variables, rowTotal(variables));
    });
    connect(m_close, &QPushButton::clicked, this, [this] { m_state.previewVariableIds.set({}); });
    refresh();
}

void DataVariablePreviewTable::refresh()
{
    const QList<model::Variable> variables = listedVariables(m_state);
    const qsizetype total = rowTotal(variables);
    const qsizetype shown = std::min<qsizetype>(total, m_previewRowCount);
    m_count->setText(countText(variables.size(), total));
    m_grid->clear();
    m_grid->setColumnCount(int(variables.size()));
    m_grid->setRowCount(int(shown));
    QStringList names;
    for (const model::Variable &variable : variables)
        names.append(variable.name);
    m_grid->setHorizontalHeaderLabels(names);
    QStringList rowNumbers;
    for (qsizetype row = 0; row < shown; ++row)
        rowNumbers.append(QString::number(row + 1));
    m_grid->setVerticalHeaderLabels(rowNumbers);
    for (qsizetype column = 0; column < variables.size(); ++column) {
        for (qsizetype row = 0; row < shown; ++row)
            m_grid->setItem(int(row), int(column), new QTableWidgetItem(cellText(variables.at(column), row)));
    }
    const bool hasMore = shown < total;
    m_more->setText(hasMore ? QStringLiteral("\u2026 ") + QString::number(total - shown)
                            + QStringLiteral(" more rows not shown")
                            : QString());
    m_more->parentWidget()->setVisible(hasMore);
}

QList<model::Variable> DataVariablePreviewTable::listedVariables(const state::AppState &state)
{
    QList<model::Variable> listed;
    for (const QUuid &id : state.previewVariableIds()) {
        for (const model::Variable &variable : state.variables()) {
            if (variable.id == id) {
                listed.append(variable);
                break;
            }
        }
    }
    return listed;
}

qsizetype DataVariablePreviewTable::rowTotal(const QList<model::Variable> &variables)
{
    qsizetype total = 0;
    for (const model::Variable &variable : variables)
        total = std::max(total, variable.data().size());
    return total;
}

QString DataVariablePreviewTable::countText(qsizetype variableCount, qsizetype rowTotal)
{
    return QString::number(variableCount) + QStringLiteral(" variable") + (variableCount == 1 ? "" : "s")
        + QStringLiteral(" \u00B7 ") + QString::number(rowTotal) + QStringLiteral(" rows");
}

QString DataVariablePreviewTable::cellText(const model::Variable &variable, qsizetype row)
{
    if (row < variable.data().size() && !std::isnan(variable.data().at(row)))
        return model::formatNumber(variable.data().at(row), 'g', 6);
    return QStringLiteral("\u2014");
}

QString DataVariablePreviewTable::clipboardText(const QList<model::Variable> &variables, qsizetype rowCount)
{
    QStringList lines;
    QStringList names;
    for (const model::Variable &variable : variables)
        names.append(variable.name);
    lines.append(names.join(u'\t'));
    for (qsizetype row = 0; row < rowCount; ++row) {
        QStringList fields;
        for (const model::Variable &variable : variables) {
            const bool present = row < variable.data().size() && !std::isnan(variable.data().at(row));
            fields.append(present ? model::formatShortest(variable.data().at(row)) : QString());
        }
        lines.append(fields.join(u'\t'));
    }
    return lines.join(u'\n');
}

void DataVariablePreviewTable::copyVariablesToClipboard(const QList<model::Variable> &variables, qsizetype rowCount)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(clipboardText(variables, rowCount));
    }
}

QString DataVariablePreviewTable::countLabelText() const
{
    return m_count->text();
}

QString DataVariablePreviewTable::moreRowsText() const
{
    return m_more->parentWidget()->isVisibleTo(this) ? m_more->text() : QString();
}

} // namespace korvane::ui

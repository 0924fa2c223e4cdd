// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportFilteredExtractionPage.h"

#include "model/text/NumberText.h"
#include "state/core/AppState.h"
#include "state/imports/DataImportVariableCreationModel.h"
#include "ui/controls/KorvaneFormField.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneInspectorMenu.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportVariablesPageHeader.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korvane::ui {

using Model = state::DataImportVariableCreationModel;
using Property = Model::Property;
using state::AppStateField;

namespace {

QFont italicCaption()
{
    QFont font = KorvaneFont::caption();
    font.setItalic(true);
    return font;
}

KorvaneInspectorMenu<QString> *columnPicker(const QString &title, const QStringList &names,
    const KorvaneBinding<QString> &selection, const QString &objectName)
{
    QList<KorvaneInspectorChoice<QString>> choices {{QStringLiteral("Select..."), QString(), std::nullopt}};
    for (const QString &name : names)
        choices.append({name, name, std::nullopt});
    auto *menu = new KorvaneInspectorMenu<QString>(title, selection, choices);
    menu->setObjectName(objectName);
    return menu;
}

QTextOption fileNameWrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The previewed file's name in at most two lines, cut in the middle when longer; the whole name
// is the tooltip.
class FileNameLabel : public KorvaneTextLabel
{
public:
    explicit FileNameLabel(const QString &name)
        : KorvaneTextLabel(name, KorvaneFont::caption(), KorvaneColor::textSecondary())
        , m_name(name)
    {
        setToolTip(name);
        setWraps(true);
    }

    int heightForWidth(int width) const override
    {
        const QString shown = middleElidedInLines(m_name, font(), width, maxLines);
        return static_cast<int>(std::ceil(wrappedLineCount(shown, font(), width) * QFontMetricsF(font()).lineSpacing()));
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        KorvaneTextLabel::resizeEvent(event);
        setText(middleElidedInLines(m_name, font(), width(), maxLines));
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(currentColor());
        painter.setFont(font());
        painter.drawText(QRectF(rect()), text(), fileNameWrapping());
    }

private:
    static constexpr int maxLines = 2;
    QString m_name;
};

// One column of the checklist: its name and a mark, the whole row clickable.
class ChecklistRow : public QPushButton
{
public:
    ChecklistRow(const QString &name, bool ticked)
        : m_name(name)
        , m_ticked(ticked)
    {
        setObjectName(QStringLiteral("data-import-checklist-row"));
        setFlat(true);
        setCheckable(true);
        setChecked(ticked);
        setAccessibleName(name);
        setMinimumHeight(26);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const KorvaneColorAppearance appearance = korvaneEffectiveAppearance(this);
        painter.setFont(KorvaneFont::control());
        painter.setPen(KorvaneColor::text().resolved(appearance));
        painter.drawText(rect().adjusted(8, 0, -30, 0), Qt::AlignLeft | Qt::AlignVCenter, m_name);
        paintVariablesPanelSymbol(painter, m_ticked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
            QRectF(width() - 24, (height() - 16) / 2.0, 16, 16),
            (m_ticked ? KorvaneColor::accentText() : KorvaneColor::textMuted()).resolved(appearance));
    }

private:
    QString m_name;
    bool m_ticked;
};

} // namespace

int wrappedLineCount(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(fileNameWrapping());
    layout.beginLayout();
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1, width));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

QString middleElidedInLines(const QString &text, const QFont &font, int width, int lines)
{
    if (width <= 0 || wrappedLineCount(text, font, width) <= lines)
        return text;
    // Eliding to the length of all lines together ignores where the lines break; shorten
    // until the wrapped result fits.
    const QFontMetricsF metrics(font);
    const double step = std::max(1.0, metrics.averageCharWidth());
    for (double budget = double(width) * lines; budget > 0; budget -= step) {
        const QString shown = metrics.elidedText(text, Qt::ElideMiddle, budget);
        if (wrappedLineCount(shown, font, width) <= lines)
            return shown;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

DataImportColumnChecklist::DataImportColumnChecklist(Model &model, const QStringList &names, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_names(names)
{
    setObjectName(QStringLiteral("data-import-column-checklist"));
    setWindowTitle(QStringLiteral("Select Columns"));
    resize(400, 500);
    auto *column = new QVBoxLayout(this);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    m_rows = new QVBoxLayout(content);
    m_rows->setSpacing(2);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    auto *buttons = new QDialogButtonBox;
    QPushButton *clear = buttons->addButton(QStringLiteral("Clear All"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("data-import-checklist-clear"));
    QPushButton *done = buttons->addButton(QStringLiteral("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("data-import-checklist-done"));
    done->setDefault(true);
    column->addWidget(buttons);
    connect(clear, &QPushButton::clicked, this, [this] { m_model.setSelectedAdditionalColumns({}); });
    connect(done, &QPushButton::clicked, this, [this] { m_model.setShowColumnChecklist(false); });
    connect(this, &QDialog::rejected, this, [this] { m_model.setShowColumnChecklist(false); });
    connect(&m_model, &Model::propertyChanged, this, [this](Property property) {
        if (property == Property::selectedAdditionalColumns)
            rebuild();
    });
    rebuild();
}

void DataImportColumnChecklist::rebuild()
{
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    if (m_names.isEmpty()) {
        auto *none = new KorvaneTextLabel(
            QStringLiteral("No other columns available."), italicCaption(), KorvaneColor::textSecondary());
        none->setObjectName(QStringLiteral("data-import-checklist-empty"));
        m_rows->addWidget(none);
    } else {
        m_rows->addWidget(new KorvaneTextLabel(QStringLiteral("Select columns to extract with same filtering"),
            KorvaneFont::caption(), KorvaneColor::textSecondary()));
        const QSet<QString> ticked = m_model.selectedAdditionalColumns();
        for (const QString &name : m_names) {
            auto *row = new ChecklistRow(name, ticked.contains(name));
            connect(row, &QPushButton::clicked, this, [this, name] {
                QSet<QString> names = m_model.selectedAdditionalColumns();
                if (!names.remove(name))
                    names.insert(name);
                m_model.setSelectedAdditionalColumns(names);
            });
            m_rows->addWidget(row);
        }
    }
    m_rows->addStretch(1);
}

DataImportFilteredExtractionPage::DataImportFilteredExtractionPage(state::AppState &state, Model &model,
    std::optional<model::DataFile> previewFile, DataImportVariableCreationRunner performVariableCreation,
    std::function<void()> onBack, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_model(model)
    , m_previewFile(std::move(previewFile))
    , m_performVariableCreation(std::move(performVariableCreation))
    , m_onBack(std::move(onBack))
    , m_header(new DataImportVariablesPageHeader(QStringLiteral("Filtered extraction"), [this] {
        if (m_onBack)
            m_onBack();
    }))
{
    setObjectName(QStringLiteral("data-import-filtered-extraction-page"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(dataImportPageScrollArea(m_scrollColumn), 1);
    m_scrollColumn->addStretch(1);
    rebuild();

    connect(&m_model, &Model::propertyChanged, this, [this](Property property) {
        switch (property) {
        // Typed texts are shown by their fields already.
        case Property::filterMin:
        case Property::filterMax:
        case Property::refFilterMin:
        case Property::refFilterMax:
        case Property::selectedVariablesForAlign:
        case Property::alignEnableRefFilter:
        case Property::alignRefFilterCol:
        case Property::alignRefFilterMin:
        case Property::alignRefFilterMax:
        case Property::alignPositiveOnly:
        case Property::alignFilterMin:
        case Property::alignFilterMax:
            return;
        case Property::showColumnChecklist:
            syncChecklist();
            return;
        default:
            rebuild();
            return;
        }
    });
    connect(&m_state, &state::AppState::fieldChanged, this, [this](AppStateField field) {
        if (field == AppStateField::loadedFiles || field == AppStateField::lastSplitInfo)
            rebuild();
    });
}

std::optional<model::DataFile> DataImportFilteredExtractionPage::activePreviewFile() const
{
    return Model::activePreviewFile(m_previewFile, m_state.loadedFiles());
}

bool DataImportFilteredExtractionPage::createDisabled() const
{
    return m_model.createDisabled(activePreviewFile());
}

QString DataImportFilteredExtractionPage::moreColumnsTitle() const
{
    const qsizetype count = m_model.selectedAdditionalColumns().size();
    return count == 0 ? QStringLiteral("Select additional columns...")
                      : QString::number(count) + QStringLiteral(" additional selected");
}

void DataImportFilteredExtractionPage::rebuild()
{
    if (m_form) {
        m_form->hide();
        m_form->deleteLater();
    }
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("data-import-extraction-form"));
    auto *form = new QVBoxLayout(m_form);
    form->setContentsMargins(12, 12, 12, 12);
    form->setSpacing(9);
    Model *model = &m_model;
    const std::optional<model::DataFile> file = activePreviewFile();

    KorvaneTextLabel *fileName = nullptr;
    if (file) {
        fileName = new FileNameLabel(file->name);
    } else {
        fileName = new KorvaneTextLabel(QStringLiteral("Select one file to preview before creating variables."),
            KorvaneFont::caption(), KorvaneColor::textSecondary());
        fileName->setWraps(true);
    }
    fileName->setObjectName(QStringLiteral("data-import-extraction-file"));
    form->addWidget(new KorvaneInspectorField(QStringLiteral("File"), fileName));

    if (!file) {
        form->addWidget(new KorvaneInspectorField(QStringLiteral("Primary Column"),
            new KorvaneTextLabel(QStringLiteral("Select one file to preview."), KorvaneFont::caption(),
                KorvaneColor::textSecondary())));
    } else {
        QList<KorvaneInspectorChoice<std::optional<QUuid>>> choices {
            {QStringLiteral("Select..."), std::nullopt, std::nullopt}};
        for (const QList<model::DataColumn> *columns : {&file->columns, &file->mergedColumns}) {
            for (const model::DataColumn &column : *columns) {
                choices.append({column.name + QStringLiteral(" (") + QString::number(column.stats().validCount)
                        + QLatin1Char(')'),
                    column.id, std::nullopt});
            }
        }
        auto *primary = new KorvaneInspectorMenu<std::optional<QUuid>>(QStringLiteral("Primary Column"),
            {[model] { return model->selectedColumnId(); },
                [model](const std::optional<QUuid> &id) { model->setSelectedColumnId(id); }},
            choices);
        primary->setObjectName(QStringLiteral("data-import-extraction-primary"));
        form->addWidget(new KorvaneInspectorField(QStringLiteral("Primary Column"), primary));
    }

    auto *more = new KorvaneInspectorButton(moreColumnsTitle());
    more->setObjectName(QStringLiteral("data-import-extraction-more-columns"));
    more->setIcon(variablesPanelSymbolIcon(QStringLiteral("checklist")));
    connect(more, &QPushButton::clicked, this, [model] { model->setShowColumnChecklist(true); });
    form->addWidget(new KorvaneInspectorField(QStringLiteral("More columns"), more));

    form->addWidget(new KorvaneInspectorToggleField(QStringLiteral("Filters"), QStringLiteral("Only Positive (>0)"),
        {[model] { return model->positiveOnly(); }, [model](const bool &on) { model->setPositiveOnly(on); }}));
    form->addWidget(new KorvaneInspectorField(QStringLiteral("Value Range"),
        dataImportBoundRow(m_model.filterMin(), [model](const QString &text) { model->setFilterMin(text); },
            m_model.filterMax(), [model](const QString &text) { model->setFilterMax(text); }, QStringLiteral("\u2013"),
            QStringLiteral("data-import-extraction-range"))));
    form->addWidget(new KorvaneInspectorToggleField(QStringLiteral("Interval"),
        QStringLiteral("Filter by Interval (e.g. Time)"),
        {[model] { return model->enableRefFilter(); }, [model](const bool &on) { model->setEnableRefFilter(on); }}));
    if (m_model.enableRefFilter()) {
        form->addWidget(new KorvaneInspectorField(QStringLiteral("Ref"),
            columnPicker(QStringLiteral("Ref"), Model::columnNames(file),
                {[model] { return model->refFilterCol(); }, [model](const QString &name) { model->setRefFilterCol(name); }},
                QStringLiteral("data-import-extraction-ref"))));
        form->addWidget(new KorvaneInspectorField(QStringLiteral("Ref range"),
            dataImportBoundRow(m_model.refFilterMin(), [model](const QString &text) { model->setRefFilterMin(text); },
                m_model.refFilterMax(), [model](const QString &text) { model->setRefFilterMax(text); },
                QStringLiteral("\u2264 ref \u2264"), QStringLiteral("data-import-extraction-ref-range"))));
    }
    form->addWidget(new KorvaneInspectorToggleField(QStringLiteral("Split"), QStringLiteral("Split by Max Value"),
        {[model] { return model->useSplit(); }, [model](const bool &on) { model->setUseSplit(on); }}));
    if (m_model.useSplit())
        form->addWidget(splitRows(nullptr));

    form->addSpacing(6);
    m_create = new KorvaneActionButton(QStringLiteral("Create Variables"), true);
    m_create->setIcon(variablesPanelSymbolIcon(QStringLiteral("bolt.fill")));
    m_create->setObjectName(QStringLiteral("data-import-extraction-create"));
    m_create->setEnabled(!createDisabled());
    connect(m_create, &QPushButton::clicked, this, &DataImportFilteredExtractionPage::createVariablesUnifiedAction);
    form->addWidget(m_create);
    m_scrollColumn->insertWidget(0, m_form);
    m_form->show();
    syncChecklist();
}

QWidget *DataImportFilteredExtractionPage::splitRows(QWidget *parent)
{
    auto *rows = new QWidget(parent);
    rows->setObjectName(QStringLiteral("data-import-extraction-split-rows"));
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    Model *model = &m_model;
    const std::optional<model::DataFile> file = activePreviewFile();
    const std::optional<model::DataFile> assistant = Model::assistantFile(file, m_state.loadedFiles());
    column->addWidget(new KorvaneInspectorToggleField(QStringLiteral("Assistant"), QStringLiteral("Use Assistant/Slave File"),
        {[model] { return model->useAssistantForSplit(); },
            [model](const bool &on) { model->setUseAssistantForSplit(on); }}));
    const bool assistantMode = m_model.useAssistantForSplit();
    if (assistantMode) {
        if (!assistant) {
            auto *warning = new QWidget;
            warning->setObjectName(QStringLiteral("data-import-extraction-no-assistant"));
            auto *line = new QHBoxLayout(warning);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(4);
            line->addWidget(new VariablesPanelSymbolView(
                QStringLiteral("exclamationmark.triangle.fill"), KorvaneColor::warningText(), {12, 12}, 10));
            line->addWidget(new KorvaneTextLabel(QStringLiteral("No assistant file assigned to current file"),
                KorvaneFont::micro(), KorvaneColor::warningText()));
            line->addStretch(1);
            column->addWidget(warning);
        } else {
            column->addWidget(dataImportPageWrapped(new KorvaneInspectorNote(
                QStringLiteral("Using columns from: '") + assistant->name + QLatin1Char('\''))));
        }
    }
    column->addWidget(dataImportPageWrapped(new KorvaneInspectorNote(assistantMode
            ? QStringLiteral("Finds max of Metric in assistant file, gets critical Alpha, splits master file.")
            : QStringLiteral("Finds max of Reference, determines critical Alpha, splits data into 'Before' and 'After'."))));
    const QStringList names = Model::regularColumnNames(assistantMode ? assistant : file);
    column->addWidget(new KorvaneInspectorField(QStringLiteral("Ref (Metric)"),
        columnPicker(QStringLiteral("Ref (Metric)"), names,
            {[model] { return model->integratedSplitRefCol(); },
                [model](const QString &name) { model->setIntegratedSplitRefCol(name); }},
            QStringLiteral("data-import-extraction-split-ref"))));
    column->addWidget(new KorvaneInspectorField(QStringLiteral("Alpha (Control)"),
        columnPicker(QStringLiteral("Alpha (Control)"), names,
            {[model] { return model->integratedSplitAlphaCol(); },
                [model](const QString &name) { model->setIntegratedSplitAlphaCol(name); }},
            QStringLiteral("data-import-extraction-split-alpha"))));

    if (const std::optional<state::SplitCalculationInfo> info = m_state.lastSplitInfo()) {
        auto *box = new KorvaneSurface(KorvaneSurfaceLevel::inset, 4.0, false);
        box->setObjectName(QStringLiteral("data-import-extraction-last-split"));
        auto *lines = new QVBoxLayout(box);
        lines->setContentsMargins(6, 6, 6, 6);
        lines->setSpacing(4);
        const auto line = [&](const QString &text, const KorvaneDynamicColor &color) {
            auto *label = new KorvaneTextLabel(text, KorvaneFont::micro(), color);
            label->setWraps(true);
            return label;
        };
        const auto pair = [&](const QString &title, double value, const KorvaneDynamicColor &color) {
            auto *row = new QHBoxLayout;
            row->setSpacing(4);
            row->addWidget(line(title, KorvaneColor::textSecondary()));
            row->addWidget(line(model::formatNumber(value, 'g', 4), color));
            row->addStretch(1);
            lines->addLayout(row);
        };
        lines->addWidget(line(QStringLiteral("Last Split Calculation:"), KorvaneColor::textSecondary()));
        lines->addWidget(line(QStringLiteral("Source: ") + info->sourceFileName, KorvaneColor::textSecondary()));
        pair(QStringLiteral("Max(") + info->metricColumnName + QStringLiteral("):"), info->maxMetric,
            KorvaneColor::accentText());
        pair(QStringLiteral("Critical ") + info->alphaColumnName + QLatin1Char(':'), info->criticalValue,
            KorvaneColor::warningText());
        column->addWidget(box);
    }
    return rows;
}

void DataImportFilteredExtractionPage::syncChecklist()
{
    if (m_model.showColumnChecklist() && !m_checklist) {
        m_checklist = new DataImportColumnChecklist(m_model, m_model.checklistNames(activePreviewFile()), this);
        m_checklist->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_checklist, &QObject::destroyed, this, [this] { m_checklist = nullptr; });
        m_checklist->open();
    } else if (!m_model.showColumnChecklist() && m_checklist) {
        m_checklist->close();
        m_checklist = nullptr;
    }
}

void DataImportFilteredExtractionPage::createVariablesUnifiedAction()
{
    const std::optional<model::DataFile> file = activePreviewFile();
    if (!file) {
        m_state.errorMessage.set(QStringLiteral("Select one file to preview before creating variables."));
        return;
    }
    const std::optional<model::DataColumn> primary = m_model.selectedPrimaryColumn(file);
    if (!primary || primary->name.isEmpty())
        return;
    const QStringList columnNames = m_model.extractionColumnNames(primary->name);
    const model::BatchFilterConfig config = m_model.extractionFilterConfig();
    state::AppState *s = &m_state;
    const model::DataFile source = *file;
    const auto create = [s, source, columnNames, config] { s->createVariablesUnified({source}, columnNames, config); };
    if (m_performVariableCreation)
        m_performVariableCreation({source.id}, create);
    else
        create();
    m_model.setSelectedAdditionalColumns({});
    m_model.setSelectedColumnId(std::nullopt);
}

} // namespace korvane::ui

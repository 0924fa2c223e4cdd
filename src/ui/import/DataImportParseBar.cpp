// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/DataImportParseBar.h"

#include "model/automation/AutomationID.h"
#include "ui/controls/KorvaneInspectorControls.h"
#include "ui/controls/KorvaneInspectorNumberControls.h"
#include "ui/controls/KorvaneSurfaces.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/DataImportHelpSlot.h"
#include "ui/shared/AutomationIdentifiers.h"
#include "ui/shell/titlebar/WikiArticleTooltip.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <limits>

namespace korvane::ui {

namespace ID = model::AutomationID;

namespace {

QString wikiHelp(const QString &pageID, const QString &fallbackSummary, const QString &baseHelp)
{
    return WikiArticleTooltipModifier {pageID, fallbackSummary, baseHelp}.nativeHelpText({});
}

KorvaneTextLabel *caption(const QString &text)
{
    auto *label = new KorvaneTextLabel(text, KorvaneFont::caption(), KorvaneColor::textSecondary());
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QHBoxLayout *row(int spacing)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Gives @p identifier to the shown one of two alternative buttons only.
void nameShown(QWidget *shown, QWidget *hidden, const model::AutomationIdentifier &identifier)
{
    hidden->setObjectName(QString());
    hidden->hide();
    setAutomationIdentifier(*shown, identifier);
    shown->show();
}

} // namespace

DataImportParseBar::DataImportParseBar(DataImportParseBarActions actions, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_settings(new QWidget)
    , m_delimiter(new QComboBox)
    , m_skipRows(new QLineEdit)
    , m_stepper(new KorvaneStepper(QStringLiteral("Skip rows")))
    , m_updateInspector(new KorvaneInspectorButton(QStringLiteral("Update Preview")))
    , m_updateAction(new KorvaneActionButton(QStringLiteral("Update Preview"), false))
    , m_parserHelp(new DataImportHelpSlot(QStringLiteral("Parsing options")))
    , m_mergeMenu(new QToolButton)
    , m_mergeButton(new KorvaneInspectorButton(QStringLiteral("Merge")))
    , m_mergeHelp(new DataImportHelpSlot(QStringLiteral("Merge")))
    , m_addColumn(new KorvaneInspectorButton(QStringLiteral("+ Add Column")))
    , m_create(new KorvaneActionButton(QStringLiteral("Create Variables"), true))
    , m_createHelp(new DataImportHelpSlot(QStringLiteral("Create Variables")))
{
    setObjectName(QStringLiteral("data-import-parse-bar"));
    setFixedHeight(40);
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(12, 0, 12, 0);
    bar->setSpacing(12);

    // The parser settings.
    auto *settings = row(6);
    m_settings->setLayout(settings);
    m_settings->setFont(KorvaneFont::caption());
    settings->addWidget(caption(QStringLiteral("Delimiter")));
    m_delimiter->setObjectName(QStringLiteral("data-import-delimiter"));
    m_delimiter->setAccessibleName(QStringLiteral("Delimiter"));
    m_delimiter->setFont(KorvaneFont::monoCaption());
    m_delimiter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto &[title, value] : delimiterChoices())
        m_delimiter->addItem(title, value);
    connect(m_delimiter, &QComboBox::activated, this, [this](int index) {
        if (m_actions.setDelimiter)
            m_actions.setDelimiter(m_delimiter->itemData(index).toString());
    });
    settings->addWidget(m_delimiter);

    auto *skip = row(4);
    skip->addWidget(caption(QStringLiteral("Skip rows")));
    m_skipRows->setObjectName(QStringLiteral("data-import-skip-rows"));
    m_skipRows->setAccessibleName(QStringLiteral("Skip rows"));
    m_skipRows->setPlaceholderText(QStringLiteral("0"));
    m_skipRows->setFont(KorvaneFont::monoCaption());
    m_skipRows->setAlignment(Qt::AlignRight);
    m_skipRows->setFixedWidth(40);
    connect(m_skipRows, &QLineEdit::editingFinished, this, &DataImportParseBar::commitSkipRows);
    skip->addWidget(m_skipRows);
    connect(m_stepper, &KorvaneStepper::stepRequested, this, [this](int direction) {
        const qint64 stepped
            = KorvaneStepper::stepped(m_inputs.skipRows, direction, qint64(0), std::numeric_limits<qint64>::max(), 1);
        if (stepped != m_inputs.skipRows && m_actions.setSkipRows)
            m_actions.setSkipRows(stepped);
    });
    skip->addWidget(m_stepper);
    settings->addLayout(skip);

    auto *header = row(4);
    header->addWidget(caption(QStringLiteral("Header")));
    auto *selector = new KorvaneTabSelector<QString>(QStringLiteral("Header"),
        KorvaneBinding<QString> {[this] { return headerOption(m_inputs.hasHeader); },
            [this](const QString &value) {
                if (m_actions.setHasHeader)
                    m_actions.setHasHeader(value);
            }},
        {KorvaneTabOption<QString>(QStringLiteral("Auto"), QStringLiteral("auto")),
            KorvaneTabOption<QString>(QStringLiteral("Yes"), QStringLiteral("yes")),
            KorvaneTabOption<QString>(QStringLiteral("No"), QStringLiteral("no"))});
    selector->setObjectName(QStringLiteral("data-import-header"));
    selector->setFixedWidth(120);
    m_header = selector;
    header->addWidget(selector);
    settings->addLayout(header);

    auto *parser = row(6);
    parser->addWidget(m_settings);
    const QString updateHelp = wikiHelp(QStringLiteral("02-import-and-source-files"),
        QStringLiteral("Adjust delimiter, skipped rows, and header detection for the selected preview."),
        QStringLiteral("Update the preview with these parser options."));
    for (QPushButton *update :
        {static_cast<QPushButton *>(m_updateInspector), static_cast<QPushButton *>(m_updateAction)}) {
        update->setToolTip(updateHelp);
        connect(update, &QPushButton::clicked, this, [this] {
            if (m_actions.onUpdatePreview)
                m_actions.onUpdatePreview();
        });
        parser->addWidget(update);
    }
    parser->addWidget(m_parserHelp);
    bar->addLayout(parser);
    bar->addStretch(1);

    // The actions on the selected files.
    auto *actionGroup = row(6);
    m_mergeMenu->setText(QStringLiteral("Merge"));
    m_mergeMenu->setFont(KorvaneFont::control());
    m_mergeMenu->setPopupMode(QToolButton::MenuButtonPopup);
    auto *mergeItems = new QMenu(m_mergeMenu);
    connect(mergeItems->addAction(QStringLiteral("Merge Selected Files")), &QAction::triggered, this, [this] {
        if (m_actions.onMerge)
            m_actions.onMerge();
    });
    connect(mergeItems->addAction(QStringLiteral("Add Column from File\u2026")), &QAction::triggered, this, [this] {
        if (m_actions.onAddColumnFromFile)
            m_actions.onAddColumnFromFile();
    });
    m_mergeMenu->setMenu(mergeItems);
    // The face merges only while merging is possible; the menu stays reachable.
    connect(m_mergeMenu, &QToolButton::clicked, this, [this] {
        if (!m_inputs.mergeDisabledReason && m_actions.onMerge)
            m_actions.onMerge();
    });
    connect(m_mergeButton, &QPushButton::clicked, this, [this] {
        if (m_actions.onMerge)
            m_actions.onMerge();
    });
    for (QWidget *merge : {static_cast<QWidget *>(m_mergeMenu), static_cast<QWidget *>(m_mergeButton)}) {
        merge->setToolTip(QStringLiteral("Merge Selected Files"));
        actionGroup->addWidget(merge);
    }
    actionGroup->addWidget(m_mergeHelp);
    m_addColumn->setObjectName(QStringLiteral("data-import-add-column"));
    // The plus sign stands for the button's symbol; the button is called "Add Column".
    m_addColumn->setAccessibleName(QStringLiteral("Add Column"));
    m_addColumn->setToolTip(wikiHelp(QStringLiteral("02-import-preview-column-editing"),
        QStringLiteral("Add an editable preview column before converting parsed data into variables."),
        QStringLiteral("Add preview column")));
    connect(m_addColumn, &QPushButton::clicked, this, [this] {
        if (m_actions.onAddColumn)
            m_actions.onAddColumn();
    });
    actionGroup->addWidget(m_addColumn);
    setAutomationIdentifier(*m_create, ID::dataImportCreateVariables());
    connect(m_create, &QPushButton::clicked, this, [this] {
        if (m_actions.onCreate)
            m_actions.onCreate();
    });
    actionGroup->addWidget(m_create);
    actionGroup->addWidget(m_createHelp);
    bar->addLayout(actionGroup);

    DataImportParseBarInputs initial;
    initial.createTitle = QStringLiteral("Create Variables");
    // Differs from every real input, so the first setInputs shows everything.
    m_inputs.delimiter.clear();
    setInputs(initial);
}

DataImportParseBar::~DataImportParseBar() = default;

QString DataImportParseBar::headerOption(const QString &hasHeader)
{
    if (hasHeader == u"yes" || hasHeader == u"no")
        return hasHeader;
    return QStringLiteral("auto");
}

QList<std::pair<QString, QString>> DataImportParseBar::delimiterChoices()
{
    return {{QStringLiteral("Auto"), QStringLiteral("auto")}, {QStringLiteral("Comma"), QStringLiteral(",")},
        {QStringLiteral("Tab"), QStringLiteral("\t")}, {QStringLiteral("Space"), QStringLiteral(" ")},
        {QStringLiteral("Semicolon"), QStringLiteral(";")}};
}

void DataImportParseBar::setInputs(const DataImportParseBarInputs &inputs)
{
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    const bool parserEnabled = !inputs.parserDisabledReason;
    m_settings->setEnabled(parserEnabled);
    m_delimiter->setCurrentIndex(std::max(0, m_delimiter->findData(inputs.delimiter)));
    showSkipRows();
    static_cast<KorvaneTabSelector<QString> *>(m_header)->refresh();
    const bool pending = inputs.isPreviewDirty && parserEnabled;
    if (pending)
        nameShown(m_updateAction, m_updateInspector, ID::dataImportUpdatePreview());
    else
        nameShown(m_updateInspector, m_updateAction, ID::dataImportUpdatePreview());
    m_updateInspector->setEnabled(parserEnabled);
    m_updateAction->setEnabled(parserEnabled);
    m_parserHelp->setDetail(inputs.parserDisabledReason);

    // Basic and assistant modes offer a plain button and no "Add Column from File…".
    if (inputs.isAdvancedMode)
        nameShown(m_mergeMenu, m_mergeButton, ID::dataImportMerge());
    else
        nameShown(m_mergeButton, m_mergeMenu, ID::dataImportMerge());
    m_mergeButton->setEnabled(!inputs.mergeDisabledReason);
    const QList<QAction *> mergeItems = m_mergeMenu->menu()->actions();
    mergeItems.at(0)->setEnabled(!inputs.mergeDisabledReason);
    mergeItems.at(1)->setEnabled(inputs.canAddColumnFromFile && m_actions.onAddColumnFromFile);
    m_mergeHelp->setDetail(inputs.mergeDisabledReason);

    m_addColumn->setEnabled(inputs.canAddColumn);
    m_create->setText(inputs.createTitle);
    m_create->setEnabled(inputs.createEnabled);
    m_create->setToolTip(wikiHelp(QStringLiteral("03-variables-and-derived-data"),
        QStringLiteral("Create variables from parsed columns and inspect generated or derived data."),
        inputs.createHelp));
    m_create->updateGeometry();
    m_createHelp->setDetail(inputs.createDisabledReason);
}

QWidget *DataImportParseBar::headerSelector() const
{
    return m_header;
}

QPushButton *DataImportParseBar::updatePreviewButton() const
{
    return isUpdatePreviewPending() ? static_cast<QPushButton *>(m_updateAction) : m_updateInspector;
}

bool DataImportParseBar::isUpdatePreviewPending() const
{
    return !m_updateAction->isHidden();
}

QWidget *DataImportParseBar::mergeControl() const
{
    return m_inputs.isAdvancedMode ? static_cast<QWidget *>(m_mergeMenu) : m_mergeButton;
}

QPushButton *DataImportParseBar::addColumnButton() const
{
    return m_addColumn;
}

std::optional<QString> DataImportParseBar::parserHelp() const
{
    return m_parserHelp->detail();
}

std::optional<QString> DataImportParseBar::mergeHelp() const
{
    return m_mergeHelp->detail();
}

std::optional<QString> DataImportParseBar::createHelpDetail() const
{
    return m_createHelp->detail();
}

void DataImportParseBar::commitSkipRows()
{
    // The user's locale reads the number; whatever integer it reads is written as it is.
    bool ok = false;
    const qint64 value = QLocale().toLongLong(m_skipRows->text().trimmed(), &ok);
    if (ok && value != m_inputs.skipRows && m_actions.setSkipRows)
        m_actions.setSkipRows(value);
    else
        m_skipRows->setText(QLocale().toString(m_inputs.skipRows));
}

void DataImportParseBar::showSkipRows()
{
    const QString text = QLocale().toString(m_inputs.skipRows);
    if (m_skipRows->text() != text && !m_skipRows->hasFocus())
        m_skipRows->setText(text);
}

void DataImportParseBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KorvanePanelHeader::paint(
        painter, rect(), KorvanePanelHeader::Kind::section, false, true, korvaneEffectiveAppearance(this));
}

} // namespace korvane::ui

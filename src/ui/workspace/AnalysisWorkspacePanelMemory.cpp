// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/workspace/AnalysisWorkspacePanelMemory.h"

#include "model/coding/Json.h"
#include "ui/shared/WindowSceneStorage.h"

namespace korvane::ui {

namespace {

/// Stores @p value in @p member and signals, unless they are equal.
template <typename T, typename Signal>
void assign(AnalysisWorkspacePanelMemoryRecord *record, T &member, const T &value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(record->*changed)();
}

} // namespace

AnalysisWorkspacePanelMemoryRecord::AnalysisWorkspacePanelMemoryRecord(QObject *parent)
    : QObject(parent)
{ }

void AnalysisWorkspacePanelMemoryRecord::setOpenSection(const QString &section)
{
    assign(this, m_openSection, section, &AnalysisWorkspacePanelMemoryRecord::openSectionChanged);
}

void AnalysisWorkspacePanelMemoryRecord::setLeftPanelChoice(std::optional<bool> choice)
{
    assign(this, m_leftPanelChoice, choice, &AnalysisWorkspacePanelMemoryRecord::leftPanelChoiceChanged);
}

void AnalysisWorkspacePanelMemoryRecord::setRightPanelCollapsed(bool collapsed)
{
    assign(this, m_isRightPanelCollapsed, collapsed, &AnalysisWorkspacePanelMemoryRecord::rightPanelCollapsedChanged);
}

void AnalysisWorkspacePanelMemoryRecord::setResultBlockExpansion(const QHash<QString, bool> &expansion)
{
    assign(this, m_resultBlockExpansion, expansion, &AnalysisWorkspacePanelMemoryRecord::resultBlockExpansionChanged);
}

AnalysisWorkspacePanelMemory::AnalysisWorkspacePanelMemory() = default;
AnalysisWorkspacePanelMemory::~AnalysisWorkspacePanelMemory() = default;

AnalysisWorkspacePanelMemory &AnalysisWorkspacePanelMemory::shared()
{
    // Process-wide by design: panels shown again, in any window, open as they were left.
    static AnalysisWorkspacePanelMemory memory;
    return memory;
}

QString AnalysisWorkspacePanelMemory::key(const QUuid &workspaceId, model::AnalysisWorkspaceMode mode)
{
    return QStringLiteral("korvane.2b.panels.") + model::uuidText(workspaceId) + u'.' + model::storedText(mode);
}

AnalysisWorkspacePanelMemory::Record &AnalysisWorkspacePanelMemory::record(const QString &key)
{
    std::shared_ptr<Record> &stored = m_records[key];
    if (!stored)
        stored = std::make_shared<Record>();
    return *stored;
}

bool AnalysisWorkspacePanelMemory::isResultBlockExpanded(const QString &id, bool defaultExpanded, const QString &key)
{
    return record(key).resultBlockExpansion().value(id, defaultExpanded);
}

void AnalysisWorkspacePanelMemory::setResultBlockExpanded(bool expanded, const QString &id, const QString &key)
{
    Record &stored = record(key);
    QHash<QString, bool> expansion = stored.resultBlockExpansion();
    expansion.insert(id, expanded);
    stored.setResultBlockExpansion(expansion);
}

void AnalysisWorkspacePanelMemory::setLeftPanelExpanded(bool expanded, const QString &key)
{
    record(key).setLeftPanelChoice(expanded);
}

void AnalysisWorkspacePanelMemory::setRightPanelExpanded(bool expanded, const QString &key)
{
    record(key).setRightPanelCollapsed(!expanded);
}

QString rawValue(XYInspectorEditorKind kind)
{
    switch (kind) {
    case XYInspectorEditorKind::xy:
        return QStringLiteral("xy");
    case XYInspectorEditorKind::xyAddedSeries:
        return QStringLiteral("xy-added-series");
    case XYInspectorEditorKind::fit:
        return QStringLiteral("fit");
    case XYInspectorEditorKind::es:
        return QStringLiteral("es");
    case XYInspectorEditorKind::ccdf:
        return QStringLiteral("ccdf");
    case XYInspectorEditorKind::histogram:
        return QStringLiteral("histogram");
    case XYInspectorEditorKind::animatedLine:
        return QStringLiteral("animated-line");
    case XYInspectorEditorKind::auc:
        return QStringLiteral("auc");
    case XYInspectorEditorKind::xmin:
        return QStringLiteral("xmin");
    case XYInspectorEditorKind::fss:
        return QStringLiteral("fss");
    case XYInspectorEditorKind::psd:
        return QStringLiteral("psd");
    case XYInspectorEditorKind::peakFit:
        return QStringLiteral("peak-fit");
    }
    return {};
}

XYInspectorSectionMemory::XYInspectorSectionMemory(
    WindowSceneStorage &storage, const QUuid &figureID, XYInspectorEditorKind kind, QStringList available)
    : m_storage(storage)
    , m_key(QStringLiteral("korvane.2b.inspector.") + model::uuidText(figureID) + u'.' + rawValue(kind)
          + QStringLiteral(".section"))
    , m_available(std::move(available))
{ }

FigureInspectorSectionSelection XYInspectorSectionMemory::selection() const
{
    return selection(m_available, m_storage.value(m_key));
}

void XYInspectorSectionMemory::setSelection(const FigureInspectorSectionSelection &selection)
{
    m_storage.setValue(m_key, storedText(selection));
}

FigureInspectorSectionSelection XYInspectorSectionMemory::selection(const QStringList &available, const QString &stored)
{
    FigureInspectorSectionSelection made {available, std::nullopt};
    if (available.isEmpty() || stored == collapsed)
        return made;
    // An empty text and a title no longer offered both open the first section.
    made.openSection = available.contains(stored) ? stored : available.first();
    return made;
}

QString XYInspectorSectionMemory::storedText(const FigureInspectorSectionSelection &selection)
{
    return selection.openSection.value_or(collapsed);
}

} // namespace korvane::ui

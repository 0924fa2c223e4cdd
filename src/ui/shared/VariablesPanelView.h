// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/CategoricalVariable.h"
#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "model/figure/FigureInputUsage.h"
#include "model/figure/VariablesPanelScope.h"
#include "ui/shared/VariablesPanelRules.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QSet>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace korvane::ui {

class VariablesPanelScopeSwitch;
class VariablesPanelSectionHeader;

/// A host's selection query and row callbacks. A callback left empty removes its control from
/// every row of that kind.
struct VariablesPanelRowActions
{
    std::function<VariablesPanelSelectionState(const QUuid &)> selectionState;
    std::function<void(const model::Variable &)> onVariableTap;
    std::function<void(const QUuid &, const QString &)> onVariableRename;
    std::function<void(const model::Variable &)> onVariableDelete;
    std::function<void(const model::Variable &)> onVariableRefresh;
    std::function<void(const QUuid &, const QString &)> onCategoricalRename;
    std::function<void(const model::CategoricalVariable &)> onCategoricalDelete;
    std::function<void(const model::DerivedFunction &)> onDerivedFunctionRefresh;
    std::function<void(const model::DerivedFunction &)> onDerivedFunctionDelete;
};

/// A header drag: where it started and where the pointer is, in global coordinates.
struct VariablesPanelDrag
{
    QPointF startLocation;
    QPointF location;
    QPointF translation() const { return location - startLocation; }
};

/// Everything a host hands the variables panel; it is read again on every setInputs().
struct VariablesPanelInputs
{
    QList<model::Variable> variables;
    QList<model::DerivedFunction> derivedFunctions;
    QList<model::CategoricalVariable> categoricalVariables;
    std::optional<QSet<QUuid>> figureVariableIDs;
    std::optional<QSet<model::FigureInputID>> figureInputIDs;
    /// Extra content under each listed item (where a figure uses it); none leaves it out.
    std::function<QWidget *(const model::FigureInputID &)> inputUseRows;
    model::VariablesPanelScope scope = model::VariablesPanelScope::all;
    VariablesPanelRowActions rowActions;
    bool isScopeEditable = false;
    std::optional<QString> scopeLockedTooltip;
    std::function<void(model::VariablesPanelScope)> onScopeChange;
    bool isPinned = true;
    bool isPinControlVisible = false;
    std::function<void()> onPinToggle;
    std::function<void(const VariablesPanelDrag &)> onHeaderDragChanged;
    std::function<void(const VariablesPanelDrag &)> onHeaderDragEnded;
    bool showsHeader = true;
    bool showsTitle = true;
    bool usesScrollView = true;
    std::function<QSet<model::VariablesPanelSectionID>()> collapsedSectionIDs;
    std::function<void(model::VariablesPanelSectionID, bool)> onSectionCollapsedChange;
};

/// The list of a workspace's numeric variables (by role), derived functions and text variables,
/// optionally narrowed to one figure's inputs. Passive: it shows what its host hands it and
/// reports through the host's callbacks; the only state it keeps is an open rename.
class VariablesPanelView : public QWidget
{
    Q_OBJECT

public:
    explicit VariablesPanelView(VariablesPanelInputs inputs, QWidget *parent = nullptr);
    ~VariablesPanelView() override;

    /// New inputs from the host: the panel is built again from them (an open rename stays open).
    void setInputs(VariablesPanelInputs inputs);
    const VariablesPanelInputs &inputs() const { return m_inputs; }

    /// The scope shown (figure-only only with a figure set present).
    model::VariablesPanelScope effectiveScope() const;

    // The rename state.
    std::optional<QUuid> editingNumericVariableId() const { return m_editingNumericVariableId; }
    std::optional<QUuid> editingCategoricalVariableId() const { return m_editingCategoricalVariableId; }
    QString editingName() const { return m_editingName; }
    void startNumericRename(const model::Variable &variable);
    void startCategoricalRename(const model::CategoricalVariable &variable);
    void commitRename();
    void cancelRename();

    VariablesPanelScopeSwitch *scopeSwitch() const { return m_scopeSwitch; }
    QList<VariablesPanelSectionHeader *> sectionHeaders() const;
    VariablesPanelSectionHeader *sectionHeader(model::VariablesPanelSectionID section) const;
    /// The refresh-all button of the derived variables, when shown.
    QWidget *refreshAllButton() const { return m_refreshAll; }
    /// Default: the platform's animation setting (`Qt::UI_General` off asks for reduced motion).
    /// With reduced motion a toggled section's rows appear and go without fading.
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    QWidget *buildHeader();
    QWidget *buildSections();
    void addSection(QVBoxLayout *column, model::VariablesPanelSectionID section, int count, QWidget *trailing,
        const std::function<void(QVBoxLayout *)> &addRows);
    void toggleSection(model::VariablesPanelSectionID section);
    void focusRenameField();

    /// A toggled section whose rows fade once the host's collapsed set has followed.
    struct SectionFade
    {
        model::VariablesPanelSectionID section;
        bool collapsing = false;
        /// What the rows looked like, drawn while they fade out.
        QPixmap rows;
    };

    VariablesPanelInputs m_inputs;
    std::optional<SectionFade> m_pendingFade;
    QHash<model::VariablesPanelSectionID, QWidget *> m_sectionBodies;
    bool m_reduceMotion;
    std::optional<QUuid> m_editingNumericVariableId;
    std::optional<QUuid> m_editingCategoricalVariableId;
    QString m_editingName;
    QWidget *m_content = nullptr;
    QWidget *m_header = nullptr;
    VariablesPanelScopeSwitch *m_scopeSwitch = nullptr;
    QWidget *m_refreshAll = nullptr;
    QVBoxLayout *m_column;
    std::optional<QPointF> m_dragStart;
    bool m_dragging = false;
    /// A rename just started: its field opens with the name selected.
    bool m_selectsRenameText = false;
};

} // namespace korvane::ui

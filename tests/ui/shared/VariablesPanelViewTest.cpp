// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariablesPanelView.h"

#include "ui/controls/KorvaneTextLabel.h"
#include "ui/shared/VariablesPanelRows.h"
#include "ui/shared/VariablesPanelScopeSwitch.h"

#include "common/TestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtTest/QTest>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>
#include <limits>

namespace korvane::test {
namespace {

using model::VariablesPanelScope;
using model::VariablesPanelSectionID;
using ui::VariablesPanelSelectionState;
namespace Rules = ui::VariablesPanelRules;
using Role = model::Variable::Role;

model::Variable variable(const char *name, Role role = Role::imported, QList<double> values = {1, 2})
{
    model::Variable made;
    made.name = QString::fromUtf8(name);
    made.role = role;
    made.setData(values);
    return made;
}

model::CategoricalVariable categorical(const char *name)
{
    model::CategoricalVariable made;
    made.name = QString::fromUtf8(name);
    made.values = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("a")};
    return made;
}

model::DerivedFunction derivedFunction(const char *name)
{
    model::DerivedFunction made;
    made.name = QString::fromUtf8(name);
    made.kind = model::DerivedFunction::Kind::powerLaw;
    return made;
}

QStringList names(const auto &items)
{
    QStringList all;
    for (const auto &item : items)
        all.append(item.name);
    return all;
}

// A host that records what the panel reports.
struct Host
{
    ui::VariablesPanelInputs inputs()
    {
        ui::VariablesPanelInputs made;
        made.variables = variables;
        made.derivedFunctions = functions;
        made.categoricalVariables = categoricals;
        made.rowActions.selectionState = [this](const QUuid &id) {
            return marked.contains(id) ? VariablesPanelSelectionState::export_ : VariablesPanelSelectionState::none;
        };
        made.rowActions.onVariableTap = [this](const model::Variable &v) { calls.append("tap " + v.name); };
        made.rowActions.onVariableRename
            = [this](const QUuid &, const QString &name) { calls.append("rename " + name); };
        made.rowActions.onCategoricalRename
            = [this](const QUuid &, const QString &name) { calls.append("rename text " + name); };
        made.rowActions.onVariableRefresh = [this](const model::Variable &v) { calls.append("refresh " + v.name); };
        made.rowActions.onDerivedFunctionDelete
            = [this](const model::DerivedFunction &f) { calls.append("delete " + f.name); };
        made.collapsedSectionIDs = [this] { return collapsed; };
        made.onSectionCollapsedChange = [this](VariablesPanelSectionID section, bool isCollapsed) {
            calls.append(QStringLiteral("collapse ") + model::storedText(section) + (isCollapsed ? " on" : " off"));
        };
        return made;
    }

    QList<model::Variable> variables;
    QList<model::DerivedFunction> functions;
    QList<model::CategoricalVariable> categoricals;
    QSet<QUuid> marked;
    QSet<VariablesPanelSectionID> collapsed;
    QStringList calls;
};

template <typename Row> QList<Row *> rows(const ui::VariablesPanelView &panel)
{
    QList<Row *> shown;
    for (Row *row : panel.findChildren<Row *>()) {
        if (row->isVisibleTo(&panel))
            shown.append(row);
    }
    return shown;
}

TEST(VariablesPanelRules, ListsAreSortedByNameAsFileBrowsersDo)
{
    model::Variable first = variable("a");
    model::Variable second = variable("a");
    const QList<model::Variable> sorted = Rules::visibleVariables(
        {variable("x10"), variable("Y"), second, variable("x2"), variable("b"), first, variable("X1"), variable("x02")},
        VariablesPanelScope::all, {});
    EXPECT_EQ(names(sorted), QStringList({"a", "a", "b", "X1", "x2", "x02", "x10", "Y"}));
    EXPECT_EQ(sorted[0].id, second.id) << "equal names keep the state's order";
}

TEST(VariablesPanelRules, TheFigureScopeListsTheFiguresInputs)
{
    const model::Variable a = variable("a");
    const model::Variable b = variable("b");
    const model::DerivedFunction f = derivedFunction("f");
    const model::DerivedFunction g = derivedFunction("g");
    const model::CategoricalVariable c = categorical("c");
    using Kind = model::FigureInputID::Kind;
    struct Case
    {
        const char *name;
        VariablesPanelScope scope;
        Rules::FigureSets sets;
        QStringList listed;
        VariablesPanelScope effective;
    };
    const Case cases[] = {
        {"input ids", VariablesPanelScope::figureOnly,
            {QSet<model::FigureInputID> {{Kind::numeric, a.id}, {Kind::function, f.id}}, QSet<QUuid> {b.id}},
            {"a", "f"}, VariablesPanelScope::figureOnly},
        {"variable ids admit no function", VariablesPanelScope::figureOnly, {std::nullopt, QSet<QUuid> {b.id, c.id}},
            {"b", "c"}, VariablesPanelScope::figureOnly},
        {"no figure set lists everything", VariablesPanelScope::figureOnly, {}, {"a", "b", "f", "g", "c"},
            VariablesPanelScope::all},
        {"scope all", VariablesPanelScope::all, {std::nullopt, QSet<QUuid> {}}, {"a", "b", "f", "g", "c"},
            VariablesPanelScope::all},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const QStringList listed = names(Rules::visibleVariables({a, b}, row.scope, row.sets))
            + names(Rules::visibleDerivedFunctions({f, g}, row.scope, row.sets))
            + names(Rules::visibleCategoricalVariables({c}, row.scope, row.sets));
        EXPECT_EQ(listed, row.listed);
        EXPECT_EQ(Rules::effectiveScope(row.scope, row.sets), row.effective);
    }
}

TEST(VariablesPanelRules, RowTexts)
{
    model::Variable values = variable("v", Role::imported, QList<double>(1000, 1.0));
    QList<double> data = values.data();
    data[3] = data[4] = data[5] = std::numeric_limits<double>::quiet_NaN();
    data[0] = 0.000123456;
    data[1] = 1234567;
    values.setData(data);
    values.source = QStringLiteral("s.csv");
    EXPECT_EQ(Rules::variableDetailsLine(values), QStringLiteral("Double \u2022 997 valid / 1000 values \u2022 s.csv"));
    EXPECT_EQ(Rules::rangeTexts(values), std::pair(QStringLiteral("0.000123"), QStringLiteral("1.23e+06")));
    EXPECT_FALSE(Rules::rangeTexts(variable("nan", Role::user, {std::nan("")})));
    EXPECT_EQ(Rules::rangeTexts(variable("inf", Role::user, {1, -std::numeric_limits<double>::infinity()}))->first,
        QStringLiteral("-inf"));

    model::ImportedMergeOrigin origin;
    origin.columnName = QStringLiteral("T");
    origin.sourceFileNames = {QStringLiteral("a.csv"), QStringLiteral("b.csv")};
    EXPECT_EQ(Rules::mergeText(origin), QStringLiteral("This variable was created by merging T from a.csv, b.csv"));
    origin.sourceFileNames.clear();
    EXPECT_EQ(Rules::mergeText(origin), QStringLiteral("This variable was created by merging T from "));

    EXPECT_EQ(Rules::categoricalCountsLine(categorical("c")),
        QStringLiteral("String \u2022 2 non-empty / 3 values \u2022 1 unique"));
    EXPECT_EQ(Rules::functionDetailsLine(derivedFunction("f")), QStringLiteral("domain: auto | no parameters"));
    EXPECT_EQ(Rules::staleHelp(std::nullopt), QStringLiteral("Source analysis changed. Refresh this output."));
    EXPECT_EQ(Rules::staleHelp(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(Rules::committedName(QStringLiteral("  new\n")), QStringLiteral("new"));
    EXPECT_FALSE(Rules::committedName(QStringLiteral("  ")));

    const struct
    {
        VariablesPanelSectionID section;
        const char *all;
        const char *figure;
    } messages[] = {
        {VariablesPanelSectionID::importedData, "No imported variables yet.", "No imported variables in this figure."},
        {VariablesPanelSectionID::userData, "No user variables yet.", "No user variables in this figure."},
        {VariablesPanelSectionID::derivedData, "No derived variables yet.", "No derived variables in this figure."},
        {VariablesPanelSectionID::derivedFunctions, "No derived functions yet.",
            "No derived functions in this figure scope."},
        {VariablesPanelSectionID::textCategories, "No text or categorical variables yet.",
            "No text or categorical variables in this figure."},
    };
    for (const auto &row : messages) {
        EXPECT_EQ(Rules::emptySectionMessage(row.section, false), QString::fromUtf8(row.all));
        EXPECT_EQ(Rules::emptySectionMessage(row.section, true), QString::fromUtf8(row.figure));
    }
}

TEST(VariablesPanelView, SectionsShowTheirRowsCountsAndToggles)
{
    Host host;
    host.variables = {variable("b"), variable("a"), variable("d", Role::derived)};
    host.functions = {derivedFunction("Power law")};
    host.collapsed = {VariablesPanelSectionID::derivedFunctions};
    ui::VariablesPanelView panel(host.inputs());
    panel.resize(300, 800);
    panel.show();

    ui::VariablesPanelSectionHeader *imported = panel.sectionHeader(VariablesPanelSectionID::importedData);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->titleText(), QStringLiteral("IMPORTED VARIABLES"));
    EXPECT_EQ(imported->chevronSymbol(), QStringLiteral("chevron.down"));
    EXPECT_EQ(imported->toolTip(), QStringLiteral("Collapse Imported Variables"));
    EXPECT_EQ(imported->count(), 2);
    ui::VariablesPanelSectionHeader *functions = panel.sectionHeader(VariablesPanelSectionID::derivedFunctions);
    EXPECT_EQ(functions->chevronSymbol(), QStringLiteral("chevron.right"));
    EXPECT_EQ(functions->toolTip(), QStringLiteral("Expand Derived Functions"));
    EXPECT_EQ(functions->count(), 1);
    EXPECT_EQ(panel.sectionHeader(VariablesPanelSectionID::userData)->count(), 0);
    EXPECT_TRUE(rows<ui::VariablesPanelDerivedFunctionRow>(panel).isEmpty()) << "a collapsed section shows no rows";

    const QList<ui::VariablesPanelVariableRow *> shown = rows<ui::VariablesPanelVariableRow>(panel);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0]->variable().name, QStringLiteral("a"));

    QTest::mouseClick(functions, Qt::LeftButton);
    QTest::mouseClick(shown[1], Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({"collapse derivedFunctions off", "tap b"}));
}

TEST(VariablesPanelView, RenameCommitsATrimmedNameAndEscapeCancels)
{
    Host host;
    host.variables = {variable("x")};
    host.categoricals = {categorical("c")};
    ui::VariablesPanelView panel(host.inputs());
    panel.resize(300, 800);
    panel.show();
    panel.activateWindow();

    panel.startNumericRename(host.variables[0]);
    panel.startCategoricalRename(host.categoricals[0]);
    EXPECT_FALSE(panel.editingNumericVariableId());
    EXPECT_EQ(panel.editingCategoricalVariableId(), host.categoricals[0].id);
    EXPECT_EQ(panel.editingName(), QStringLiteral("c"));

    panel.startNumericRename(host.variables[0]);
    QList<ui::VariablesPanelVariableRow *> shown = rows<ui::VariablesPanelVariableRow>(panel);
    ASSERT_NE(shown[0]->renameField(), nullptr);
    shown[0]->renameField()->clear();
    QTest::keyClicks(shown[0]->renameField(), QStringLiteral("  y "));
    QTest::keyClick(shown[0]->renameField(), Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList({"rename y"}));
    EXPECT_FALSE(panel.editingNumericVariableId());

    // Spaces only send nothing; Escape closes without sending.
    panel.startNumericRename(host.variables[0]);
    shown = rows<ui::VariablesPanelVariableRow>(panel);
    shown[0]->renameField()->clear();
    QTest::keyClicks(shown[0]->renameField(), QStringLiteral("   "));
    QTest::keyClick(shown[0]->renameField(), Qt::Key_Return);
    panel.startNumericRename(host.variables[0]);
    QTest::keyClick(rows<ui::VariablesPanelVariableRow>(panel)[0]->renameField(), Qt::Key_Escape);
    EXPECT_EQ(host.calls, QStringList({"rename y"}));
    EXPECT_FALSE(panel.editingNumericVariableId());
    QCoreApplication::processEvents();
    EXPECT_EQ(host.calls, QStringList({"rename y"})) << "the removed field commits nothing";
}

TEST(VariablesPanelView, AnOpenRenameSurvivesNewInputsWithWhatWasTyped)
{
    Host host;
    host.variables = {variable("x")};
    ui::VariablesPanelView panel(host.inputs());
    panel.show();
    panel.startNumericRename(host.variables[0]);
    QTest::keyClicks(rows<ui::VariablesPanelVariableRow>(panel)[0]->renameField(), QStringLiteral("ab"));
    panel.setInputs(host.inputs());
    ui::VariablesPanelRenameField *field = rows<ui::VariablesPanelVariableRow>(panel)[0]->renameField();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("c"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList({"rename abc"}));
}

TEST(VariablesPanelView, TheScopeSwitchIsLockedWithoutAFigure)
{
    Host host;
    ui::VariablesPanelInputs inputs = host.inputs();
    VariablesPanelScope stored = VariablesPanelScope::all;
    inputs.isScopeEditable = true;
    inputs.onScopeChange = [&](VariablesPanelScope scope) { stored = scope; };
    inputs.scopeLockedTooltip = QStringLiteral("Open a figure first.");
    ui::VariablesPanelView locked(inputs);
    locked.show();
    ui::VariablesPanelScopeSwitch *lockedSwitch = locked.scopeSwitch();
    ASSERT_NE(lockedSwitch, nullptr);
    EXPECT_FALSE(lockedSwitch->toggle()->isEnabled());
    EXPECT_DOUBLE_EQ(lockedSwitch->drawnOpacity(), 0.55);
    EXPECT_TRUE(lockedSwitch->hasHelpIcon());
    lockedSwitch->toggle()->click();
    EXPECT_EQ(stored, VariablesPanelScope::all);

    inputs.scopeLockedTooltip = QStringLiteral("  ");
    EXPECT_FALSE(ui::VariablesPanelView(inputs).scopeSwitch()->hasHelpIcon()) << "a blank tooltip shows no help";

    inputs.figureVariableIDs = QSet<QUuid> {};
    ui::VariablesPanelView editable(inputs);
    editable.show();
    EXPECT_TRUE(editable.scopeSwitch()->toggle()->isEnabled());
    EXPECT_DOUBLE_EQ(editable.scopeSwitch()->drawnOpacity(), 1.0);
    EXPECT_FALSE(editable.scopeSwitch()->hasHelpIcon());
    editable.scopeSwitch()->toggle()->click();
    EXPECT_EQ(stored, VariablesPanelScope::figureOnly);

    // A narrow header keeps the switch and drops the captions.
    editable.scopeSwitch()->resize(30, 20);
    EXPECT_FALSE(editable.scopeSwitch()->showsCaptions());
    editable.scopeSwitch()->resize(200, 20);
    EXPECT_TRUE(editable.scopeSwitch()->showsCaptions());
}

TEST(VariablesPanelView, RefreshAllRefreshesTheStaleDerivedVariablesInNameOrder)
{
    Host host;
    model::Variable stale1 = variable("d2", Role::derived);
    model::Variable fresh = variable("d1", Role::derived);
    model::Variable stale2 = variable("d10", Role::derived);
    stale1.isStale = stale2.isStale = true;
    host.variables = {stale2, fresh, stale1};
    ui::VariablesPanelView panel(host.inputs());
    ASSERT_NE(panel.refreshAllButton(), nullptr);
    static_cast<QAbstractButton *>(panel.refreshAllButton())->click();
    EXPECT_EQ(host.calls, QStringList({"refresh d2", "refresh d10"}));

    ui::VariablesPanelInputs withoutRefresh = host.inputs();
    withoutRefresh.rowActions.onVariableRefresh = nullptr;
    panel.setInputs(withoutRefresh);
    EXPECT_EQ(panel.refreshAllButton(), nullptr);
}

TEST(VariablesPanelView, RowsShowTheirMarksAndTheHostsActions)
{
    Host host;
    model::Variable marked = variable("m");
    marked.isStale = true;
    host.variables = {marked};
    host.marked = {marked.id};
    host.functions = {derivedFunction("f")};
    ui::VariablesPanelInputs inputs = host.inputs();
    inputs.rowActions.onVariableDelete = nullptr;
    ui::VariablesPanelView panel(inputs);
    panel.show();

    ui::VariablesPanelVariableRow *row = rows<ui::VariablesPanelVariableRow>(panel).value(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->selectionState(), VariablesPanelSelectionState::export_);
    EXPECT_NE(row->findChild<QWidget *>(QStringLiteral("variables-panel-selection-mark")), nullptr);
    EXPECT_EQ(row->findChild<QWidget *>(QStringLiteral("variables-panel-delete")), nullptr) << "no delete callback";
    EXPECT_NE(row->findChild<QWidget *>(QStringLiteral("variables-panel-rename")), nullptr);
    EXPECT_NE(row->findChild<QWidget *>(QStringLiteral("variables-panel-refresh")), nullptr) << "stale";
    EXPECT_NE(row->findChild<ui::VariablesPanelStaleBadge *>(), nullptr);

    // The function's delete asks first; Cancel calls nothing, Delete Function calls once.
    ui::VariablesPanelDerivedFunctionRow *functionRow = rows<ui::VariablesPanelDerivedFunctionRow>(panel).value(0);
    ASSERT_NE(functionRow, nullptr);
    auto *remove = functionRow->findChild<QAbstractButton *>(QStringLiteral("variables-panel-delete"));
    for (const QString &choice : {QStringLiteral("Cancel"), QStringLiteral("Delete Function")}) {
        remove->click();
        QMessageBox *confirmation = functionRow->confirmation();
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(confirmation->text(), QStringLiteral("Delete f?"));
        for (QAbstractButton *button : confirmation->buttons()) {
            if (button->text() == choice)
                button->click();
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(functionRow->isConfirmingDelete());
    }
    EXPECT_EQ(host.calls, QStringList({"delete f"}));
}

TEST(VariablesPanelView, TheStaleBadgeHelpsOnlyWithAText)
{
    EXPECT_EQ(ui::VariablesPanelStaleBadge(std::nullopt).help(),
        QStringLiteral("Source analysis changed. Refresh this output."));
    EXPECT_EQ(ui::VariablesPanelStaleBadge(QStringLiteral("input changed")).help(), QStringLiteral("input changed"));
    EXPECT_FALSE(ui::VariablesPanelStaleBadge(QStringLiteral("   ")).help());
}

TEST(VariablesPanelView, AToggleReportsAtOnceAndTheRowsFade)
{
    Host host;
    host.functions = {derivedFunction("f"), derivedFunction("g")};
    host.collapsed = {VariablesPanelSectionID::derivedFunctions};
    ui::VariablesPanelView panel(host.inputs());
    panel.setReduceMotion(false);
    // A host that follows at once, as the application state does.
    std::function<ui::VariablesPanelInputs()> follow = [&] {
        ui::VariablesPanelInputs inputs = host.inputs();
        inputs.onSectionCollapsedChange = [&](VariablesPanelSectionID section, bool isCollapsed) {
            host.calls.append(QStringLiteral("collapse ") + model::storedText(section) + (isCollapsed ? " on" : " off"));
            if (isCollapsed)
                host.collapsed.insert(section);
            else
                host.collapsed.remove(section);
            panel.setInputs(follow());
        };
        return inputs;
    };
    panel.setInputs(follow());
    panel.resize(300, 800);
    panel.show();
    const auto toggle = [&] {
        QTest::mouseClick(panel.sectionHeader(VariablesPanelSectionID::derivedFunctions), Qt::LeftButton);
    };

    toggle();
    EXPECT_EQ(host.calls, QStringList({"collapse derivedFunctions off"}));
    QList<ui::VariablesPanelDerivedFunctionRow *> shown = rows<ui::VariablesPanelDerivedFunctionRow>(panel);
    ASSERT_EQ(shown.size(), 2) << "expanded rows exist at once";
    QPointer<QWidget> body = shown[0]->parentWidget();
    auto *fadeIn = qobject_cast<QGraphicsOpacityEffect *>(body->graphicsEffect());
    ASSERT_NE(fadeIn, nullptr);
    EXPECT_LT(fadeIn->opacity(), 1.0);
    auto *fadeInAnimation = fadeIn->findChild<QPropertyAnimation *>();
    ASSERT_NE(fadeInAnimation, nullptr);
    EXPECT_EQ(fadeInAnimation->duration(), 160);
    EXPECT_EQ(fadeInAnimation->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_TRUE(QTest::qWaitFor([&] { return body && body->graphicsEffect() == nullptr; }, 5000))
        << "the fade ends fully opaque and leaves the rows drawn plainly";

    toggle();
    EXPECT_EQ(host.calls.last(), QStringLiteral("collapse derivedFunctions on"));
    EXPECT_TRUE(rows<ui::VariablesPanelDerivedFunctionRow>(panel).isEmpty()) << "collapsed rows go at once";
    auto *fadingRows = panel.findChild<QWidget *>(QStringLiteral("variables-panel-fading-rows"));
    ASSERT_NE(fadingRows, nullptr) << "what the rows looked like fades out";
    auto *fadeOut = fadingRows->graphicsEffect()->findChild<QPropertyAnimation *>();
    ASSERT_NE(fadeOut, nullptr);
    EXPECT_EQ(fadeOut->endValue().toDouble(), 0.0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !panel.findChild<QWidget *>(QStringLiteral("variables-panel-fading-rows")); }, 5000));

    // With reduced motion nothing fades.
    panel.setReduceMotion(true);
    toggle();
    shown = rows<ui::VariablesPanelDerivedFunctionRow>(panel);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->parentWidget()->graphicsEffect(), nullptr);
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/data/DerivedFunction.h"
#include "model/data/Variable.h"
#include "ui/controls/KorvaneInspectorMenu.h"

#include <QtCore/QHash>
#include <map>
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::ui {

/// A variable as menus list it: its id and name.
struct VariableMenuOption
{
    QUuid id;
    QString name;

    friend bool operator==(const VariableMenuOption &, const VariableMenuOption &) = default;
};

size_t qHash(const VariableMenuOption &option, size_t seed = 0) noexcept;

/// One option per variable, in list order.
QList<VariableMenuOption> menuOptions(const QList<model::Variable> &variables);

/// The entries of the variable and y-source pickers of the figure inspectors, built once per
/// placeholder text. A y-source value is "var:" or "fn:" and the upper-case id; "" is none.
class VariableSourceChoices
{
public:
    VariableSourceChoices(QList<VariableMenuOption> options, QList<model::DerivedFunction> functions);

    /// The placeholder (no variable), then every variable.
    const QList<KorvaneInspectorChoice<std::optional<QUuid>>> &optionalVariable(const QString &placeholder);
    /// The placeholder (""), the variables under "Variables", the functions under
    /// "Derived Functions" as "f(x): <name>".
    const QList<KorvaneInspectorChoice<QString>> &ySource(const QString &placeholder);

    const QList<VariableMenuOption> &options() const { return m_options; }
    const QList<model::DerivedFunction> &functions() const { return m_functions; }

    /// The variable or function a y-source value names; none for anything else.
    struct YSource
    {
        enum class Kind { variable, function };
        Kind kind;
        QUuid id;
    };
    static std::optional<YSource> parseYSource(const QString &value);

private:
    QList<VariableMenuOption> m_options;
    QList<model::DerivedFunction> m_functions;
    // Node-based, so the lists handed out stay where they are as more are cached.
    std::map<QString, QList<KorvaneInspectorChoice<std::optional<QUuid>>>> m_variableChoices;
    std::map<QString, QList<KorvaneInspectorChoice<QString>>> m_sourceChoices;
};

} // namespace korvane::ui

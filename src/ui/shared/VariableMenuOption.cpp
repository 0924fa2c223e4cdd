// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/shared/VariableMenuOption.h"

#include "model/coding/Json.h"

namespace korvane::ui {

size_t qHash(const VariableMenuOption &option, size_t seed) noexcept
{
    return qHashMulti(seed, option.id, option.name);
}

QList<VariableMenuOption> menuOptions(const QList<model::Variable> &variables)
{
    QList<VariableMenuOption> options;
    options.reserve(variables.size());
    for (const model::Variable &variable : variables)
        options.append({variable.id, variable.name});
    return options;
}

VariableSourceChoices::VariableSourceChoices(QList<VariableMenuOption> options, QList<model::DerivedFunction> functions)
    : m_options(std::move(options))
    , m_functions(std::move(functions))
{ }

const QList<KorvaneInspectorChoice<std::optional<QUuid>>> &VariableSourceChoices::optionalVariable(
    const QString &placeholder)
{
    if (const auto cached = m_variableChoices.find(placeholder); cached != m_variableChoices.end())
        return cached->second;
    QList<KorvaneInspectorChoice<std::optional<QUuid>>> choices {{placeholder, std::nullopt, std::nullopt}};
    for (const VariableMenuOption &option : m_options)
        choices.append({option.name, option.id, std::nullopt});
    return m_variableChoices.emplace(placeholder, std::move(choices)).first->second;
}

const QList<KorvaneInspectorChoice<QString>> &VariableSourceChoices::ySource(const QString &placeholder)
{
    if (const auto cached = m_sourceChoices.find(placeholder); cached != m_sourceChoices.end())
        return cached->second;
    QList<KorvaneInspectorChoice<QString>> choices {{placeholder, QString(), std::nullopt}};
    for (const VariableMenuOption &option : m_options)
        choices.append({option.name, QStringLiteral("var:") + model::uuidText(option.id), QStringLiteral("Variables")});
    for (const model::DerivedFunction &function : m_functions) {
        choices.append({QStringLiteral("f(x): ") + function.name, QStringLiteral("fn:") + model::uuidText(function.id),
            QStringLiteral("Derived Functions")});
    }
    return m_sourceChoices.emplace(placeholder, std::move(choices)).first->second;
}

std::optional<VariableSourceChoices::YSource> VariableSourceChoices::parseYSource(const QString &value)
{
    const auto parse = [&](QLatin1StringView prefix, YSource::Kind kind) -> std::optional<YSource> {
        if (!value.startsWith(prefix))
            return std::nullopt;
        if (const std::optional<QUuid> id = model::uuidFromText(QStringView(value).mid(prefix.size())))
            return YSource {kind, *id};
        return std::nullopt;
    };
    if (const auto function = parse(QLatin1StringView("fn:"), YSource::Kind::function))
        return function;
    return parse(QLatin1StringView("var:"), YSource::Kind::variable);
}

} // namespace korvane::ui

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/coding/StoredEnum.h"
#include "model/data/ImportedMergeOrigin.h"
#include "model/data/SeriesStatistics.h"
#include "model/data/VariableProvenance.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// A named numeric series, the input of every plot and analysis. Its statistics always
/// describe the current data. Identified, compared and hashed by `id` alone.
class Variable
{
public:
    enum class Role { imported, user, derived };

    /// The value a stored variable without any keys reads as: a new id, "Unnamed Variable",
    /// source "Unknown", role user, made now.
    Variable();

    QUuid id;
    QString name;
    /// Where the values came from, in words; also what role and provenance are inferred from.
    QString source;
    Role role = Role::user;
    std::optional<VariableProvenance> provenance;
    std::optional<ImportedMergeOrigin> importMergeOrigin;
    QDateTime createdAt;
    bool isStale = false;
    std::optional<QString> staleReason;
    std::optional<QUuid> parentFileId;
    std::optional<QString> parentColumnName;
    /// For each value, the row of the source file it was taken from.
    std::optional<QList<qint64>> originalIndices;

    const QList<double> &data() const { return m_data; }
    /// Replaces the values and recomputes stats() in the same step.
    void setData(QList<double> data);
    const VariableStats &stats() const { return m_stats; }

    /// The provenance line of the variables panel: the provenance's detail or the source,
    /// with " | stale" and the reason for a stale variable.
    QString provenanceDetail() const;

    /// The role of a variable that has none stored: imported for a merge origin or parent file,
    /// by the provenance's kinds where they decide, else by keywords of the source text.
    static Role inferredRole(const QString &source, const std::optional<QUuid> &parentFileId,
        const std::optional<VariableProvenance> &provenance,
        const std::optional<ImportedMergeOrigin> &importMergeOrigin);
    /// The provenance of a variable that has none stored: a legacy provenance for a derived
    /// role, none otherwise.
    static std::optional<VariableProvenance> inferredProvenance(const QString &source, Role role);
    static VariableStats makeStats(const QList<double> &values) { return makeVariableStats(values); }

    friend bool operator==(const Variable &a, const Variable &b) { return a.id == b.id; }

private:
    QList<double> m_data;
    VariableStats m_stats;
};

inline size_t qHash(const Variable &variable, size_t seed = 0) noexcept
{
    return qHash(variable.id, seed);
}

template <> struct StoredEnum<Variable::Role>
{
    static constexpr const char *name = "Variable.Role";
    static constexpr EnumText<Variable::Role> texts[] = {
        {Variable::Role::imported, "imported"},
        {Variable::Role::user, "user"},
        {Variable::Role::derived, "derived"},
    };
};

void encode(Json &out, const Variable &value);
/// Every key is optional; a missing role and provenance are inferred from the other fields.
void decode(const Json &in, Variable &value);

} // namespace korvane::model

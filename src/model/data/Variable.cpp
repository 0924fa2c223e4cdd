// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/data/Variable.h"

#include "model/coding/Json.h"

namespace korvane::model {

namespace {

// The words that mark a source text as describing a derived series, in the order tried.
constexpr const char *derivedKeywords[]
    = {"fit", "pdf", "xmin", "derived", "split", "aligned", "fss", "moment", "scaling", "auc", "cdf"};

QString normalizedSource(const QString &source)
{
    return source.trimmed().toLower();
}

} // namespace

Variable::Variable()
    : id(QUuid::createUuid())
    , name(QStringLiteral("Unnamed Variable"))
    , source(QStringLiteral("Unknown"))
    , createdAt(QDateTime::currentDateTimeUtc())
{ }

void Variable::setData(QList<double> data)
{
    m_stats = makeStats(data);
    m_data = std::move(data);
}

QString Variable::provenanceDetail() const
{
    QString text = provenance ? provenance->detail() : source;
    if (!isStale)
        return text;
    text += QStringLiteral(" | stale");
    const QString reason = staleReason.value_or(QString()).trimmed();
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    return text;
}

Variable::Role Variable::inferredRole(const QString &source, const std::optional<QUuid> &parentFileId,
    const std::optional<VariableProvenance> &provenance, const std::optional<ImportedMergeOrigin> &importMergeOrigin)
{
    using SourceKind = VariableProvenance::SourceKind;
    if (importMergeOrigin || parentFileId)
        return Role::imported;
    if (provenance) {
        switch (provenance->sourceKind) {
        case SourceKind::importedFile:
            return Role::imported;
        case SourceKind::manualEntry:
        case SourceKind::aiAssistant:
        case SourceKind::unknown:
            if (provenance->outputKind != VariableProvenance::OutputKind::unknown)
                return Role::derived;
            break; // the source text decides
        default:
            return Role::derived;
        }
    }
    const QString text = normalizedSource(source);
    for (const char *keyword : derivedKeywords) {
        if (text.contains(QLatin1String(keyword)))
            return Role::derived;
    }
    return Role::user;
}

std::optional<VariableProvenance> Variable::inferredProvenance(const QString &source, Role role)
{
    using OutputKind = VariableProvenance::OutputKind;
    if (role != Role::derived)
        return std::nullopt;
    const QString text = normalizedSource(source);
    OutputKind output = OutputKind::unknown;
    if (text.contains(QLatin1String("pdf fit")))
        output = OutputKind::fitResult;
    else if (text.contains(QLatin1String("pdf")))
        output = OutputKind::unknown;
    else if (text.contains(QLatin1String("xmin")))
        output = OutputKind::xminCandidates;

    VariableProvenance provenance;
    provenance.sourceKind = VariableProvenance::SourceKind::legacyDerived;
    provenance.sourceName = source; // as stored, untrimmed
    provenance.outputKind = output;
    provenance.refreshable = false;
    return provenance;
}

void encode(Json &out, const Variable &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("name", value.name);
    encoder.put("data", value.data());
    encoder.put("source", value.source);
    encoder.put("role", value.role);
    encoder.putIfPresent("provenance", value.provenance);
    encoder.putIfPresent("importMergeOrigin", value.importMergeOrigin);
    encoder.put("createdAt", value.createdAt);
    encoder.put("isStale", value.isStale);
    encoder.putIfPresent("staleReason", value.staleReason);
    encoder.putIfPresent("parentFileId", value.parentFileId);
    encoder.putIfPresent("parentColumnName", value.parentColumnName);
    encoder.putIfPresent("originalIndices", value.originalIndices);
    out = encoder.take();
}

void decode(const Json &in, Variable &value)
{
    const KeyedDecoder decoder(in, "Variable");
    Variable result;
    decoder.read("id", result.id);
    decoder.read("name", result.name);
    result.setData(decoder.value("data", QList<double>()));
    decoder.read("source", result.source);
    // Role inference needs these three, so they are read before the role is settled.
    result.parentFileId = decoder.optional<QUuid>("parentFileId");
    result.importMergeOrigin = decoder.optional<ImportedMergeOrigin>("importMergeOrigin");
    result.provenance = decoder.optional<VariableProvenance>("provenance");
    const std::optional<Variable::Role> role = decoder.optional<Variable::Role>("role");
    result.role = role
        ? *role
        : Variable::inferredRole(result.source, result.parentFileId, result.provenance, result.importMergeOrigin);
    if (!result.provenance)
        result.provenance = Variable::inferredProvenance(result.source, result.role);
    decoder.read("createdAt", result.createdAt);
    decoder.read("isStale", result.isStale);
    result.staleReason = decoder.optional<QString>("staleReason");
    result.parentColumnName = decoder.optional<QString>("parentColumnName");
    result.originalIndices = decoder.optional<QList<qint64>>("originalIndices");
    value = std::move(result);
}

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedOutputLookup_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

#include "model/results/SpectrogramResult.h"

namespace korvane::state {

std::optional<XYZVariableNames> AppState::exportSpectrogramVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(heatMapCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::HeatMapCard card = heatMapCards()[index];
    const auto found = spectrogramResults().constFind(cardId);
    if (card.purpose != model::HeatMapCardPurpose::spectrogram || found == spectrogramResults().cend()
        || found->frequencies.isEmpty() || found->timeCenters.isEmpty()
        || found->gridValues.size() != found->frequencies.size()) {
        errorMessage.set(QStringLiteral("Run the spectrogram before exporting variables."));
        return std::nullopt;
    }
    const model::SpectrogramResult result = *found;

    // One row per cell, frequency-major; a row whose length is not the time axis's is skipped.
    QList<double> times, frequencies, values;
    for (qsizetype row = 0; row < result.frequencies.size(); ++row) {
        const QList<double> &cells = result.gridValues[row];
        if (cells.size() != result.timeCenters.size())
            continue;
        times.append(result.timeCenters);
        frequencies.append(QList<double>(cells.size(), result.frequencies[row]));
        values.append(cells);
    }
    if (values.isEmpty()) {
        errorMessage.set(QStringLiteral("Spectrogram grid is empty."));
        return std::nullopt;
    }

    const QString tag = cardTag(card.id);
    const XYZVariableNames names {QStringLiteral("spectrogram_t_") + tag, QStringLiteral("spectrogram_f_") + tag,
        QStringLiteral("spectrogram_z_") + tag};
    const QString source = QStringLiteral("Derived: Spectrogram");
    const QList<QUuid> inputs = card.referencedVariableIDs();
    using Output = model::VariableProvenance::OutputKind;
    auto provenance = [&](Output output) {
        return model::VariableProvenance {model::VariableProvenance::SourceKind::dataOperation, card.id,
            QStringLiteral("Spectrogram"), output, QStringLiteral("Export spectrogram grid"), inputs, false};
    };
    const QUuid tId = upsertFitVariable(
        card.exportedBinnedXVariableId, names.x, times, source, provenance(Output::spectrogramTime));
    const QUuid fId = upsertFitVariable(
        card.exportedBinnedYVariableId, names.y, frequencies, source, provenance(Output::spectrogramFrequency));
    const QUuid zId = upsertFitVariable(
        card.exportedBinnedZVariableId, names.z, values, source, provenance(Output::spectrogramPower));
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedXVariableId, tId);
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedYVariableId, fId);
    storeCardField(heatMapCards, index, &model::HeatMapCard::exportedBinnedZVariableId, zId);
    markProjectUnsaved();
    return XYZVariableNames {storedName(variables(), tId, names.x), storedName(variables(), fId, names.y),
        storedName(variables(), zId, names.z)};
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/core/AppState.h"
#include "state/derived/DerivedFunctionBuilding_p.h"
#include "state/derived/DerivedOutputNaming_p.h"

namespace korvane::state {

namespace {

using Output = model::VariableProvenance::OutputKind;

/// What the PDF variables take from whichever fit is stored for the card.
struct StoredPDFFit
{
    QString variableName;
    QList<double> centers;
    QList<double> densities;
    /// None for a custom-formula fit, which keeps no edges.
    std::optional<QList<double>> edges;
    /// In log10 coordinates, as the result gives them.
    model::PlotPoints fitLine;
    model::DerivedFunction function;
};

template <typename Result> StoredPDFFit storedPDFFit(const Result &result, const model::FitCard &card)
{
    return {result.variableName, result.centers, result.densities, result.edges, result.fitLine(100),
        AppState::derivedFunction(result, card)};
}

StoredPDFFit storedPDFFit(const model::BinFitCustomResult &result, const model::FitCard &card)
{
    return {result.variableName, result.centers, result.densities, std::nullopt, result.fitLine(),
        AppState::derivedFunction(result, card)};
}

} // namespace

std::optional<PDFCardVariableNames> AppState::exportPDFCardVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(analysisFitCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const model::FitCard card = analysisFitCards()[index];
    std::optional<StoredPDFFit> fit;
    if (const auto power = analysisFitResults().constFind(cardId); power != analysisFitResults().cend())
        fit = storedPDFFit(*power, card);
    else if (const auto truncated = analysisTruncatedResults().constFind(cardId);
             truncated != analysisTruncatedResults().cend())
        fit = storedPDFFit(*truncated, card);
    else if (const auto custom = binFitCustomResults().constFind(cardId); custom != binFitCustomResults().cend())
        fit = storedPDFFit(*custom, card);
    if (!fit)
        return std::nullopt;

    storeCardFunction(*this, analysisFitCards, index, fit->function);

    const QString ending = variableBase(fit->variableName) + QLatin1Char('_') + cardTag(cardId);
    auto provenance = [&](Output output) { return pdfCardProvenance(card, fit->variableName, output); };
    const QString binsSource = QStringLiteral("Derived: PDF card");
    PDFCardVariableNames names {
        QStringLiteral("pdf_centers_") + ending, QStringLiteral("pdf_densities_") + ending, std::nullopt, std::nullopt};
    const QUuid centersId
        = upsertFitVariable(card.sVarId, names.centersName, fit->centers, binsSource, provenance(Output::pdfCenters));
    const QUuid densitiesId = upsertFitVariable(
        card.psVarId, names.densitiesName, fit->densities, binsSource, provenance(Output::pdfDensities));
    storeCardField(analysisFitCards, index, &model::FitCard::sVarId, centersId);
    storeCardField(analysisFitCards, index, &model::FitCard::psVarId, densitiesId);

    if (fit->edges && fit->edges->size() == fit->centers.size() + 1) {
        QList<double> widths;
        for (qsizetype bin = 0; bin < fit->centers.size(); ++bin)
            widths.append((*fit->edges)[bin + 1] - (*fit->edges)[bin]);
        const QUuid widthsId = upsertFitVariable(
            card.dxVarId, QStringLiteral("pdf_dx_") + ending, widths, binsSource, provenance(Output::pdfBinWidths));
        storeCardField(analysisFitCards, index, &model::FitCard::dxVarId, widthsId);
        analysisFitCards.edit([&](QList<model::FitCard> &cards) { cards[index].edges = *fit->edges; });
    }

    if (!fit->fitLine.isEmpty()) {
        QList<double> xs, ys;
        for (const model::PlotPoint &point : fit->fitLine) {
            xs.append(point.x);
            ys.append(point.y);
        }
        const QString lineSource = QStringLiteral("Derived: PDF fit line");
        names.fitXName = QStringLiteral("pdf_fit_x_") + ending;
        names.fitYName = QStringLiteral("pdf_fit_y_") + ending;
        const QUuid fitXId
            = upsertFitVariable(card.fitXVarId, *names.fitXName, xs, lineSource, provenance(Output::pdfFitX));
        storeCardField(analysisFitCards, index, &model::FitCard::fitXVarId, fitXId);
        const QUuid fitYId
            = upsertFitVariable(card.fitYVarId, *names.fitYName, ys, lineSource, provenance(Output::pdfFitY));
        storeCardField(analysisFitCards, index, &model::FitCard::fitYVarId, fitYId);
    }
    return names;
}

std::optional<XminDiagnosticVariableNames> AppState::exportXminDiagnosticVariables(const QUuid &cardId)
{
    const qsizetype index = indexOfId(xminDiagnosticCards(), cardId);
    if (index < 0)
        return std::nullopt;
    const auto result = xminDiagnosticResults().constFind(cardId);
    if (result == xminDiagnosticResults().cend())
        return std::nullopt;
    const model::XminDiagnosticCard card = xminDiagnosticCards()[index];
    const QString ending = variableBase(result->variableName) + QLatin1Char('_') + cardTag(cardId);
    const XminDiagnosticVariableNames names {
        QStringLiteral("xmin_candidates_") + ending, QStringLiteral("xmin_D_") + ending};
    const QString source = QStringLiteral("Derived: Xmin diagnostic");
    const QUuid xminId = upsertFitVariable(card.exportedXminVariableId, names.xminName, result->xmins, source,
        xminDiagnosticProvenance(card, *result, Output::xminCandidates));
    const QUuid distanceId = upsertFitVariable(card.exportedDVariableId, names.dName, result->Ds, source,
        xminDiagnosticProvenance(card, *result, Output::xminDistance));
    storeCardField(xminDiagnosticCards, index, &model::XminDiagnosticCard::exportedXminVariableId, xminId);
    storeCardField(xminDiagnosticCards, index, &model::XminDiagnosticCard::exportedDVariableId, distanceId);
    return names;
}

} // namespace korvane::state

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The peak-fit card's operations: its inputs read, its peaks detected as seeds, and the seeds
// fitted as components on a baseline. Both runs answer true or false and keep their failure
// text on the card as well.
#include "state/core/AppState.h"
#include "state/runs/AnalysisRunFrame_p.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <algorithm>

namespace korvane::state {

namespace {

using python::PythonCallError;

const model::PeakFitCard *peakFitCardWithId(const QList<model::PeakFitCard> &cards, const QUuid &id)
{
    const auto found
        = std::find_if(cards.cbegin(), cards.cend(), [&](const model::PeakFitCard &card) { return card.id == id; });
    return found == cards.cend() ? nullptr : &*found;
}

const model::Variable *peakVariableWithId(const QList<model::Variable> &variables, const QUuid &id)
{
    const auto found = std::find_if(
        variables.cbegin(), variables.cend(), [&](const model::Variable &variable) { return variable.id == id; });
    return found == variables.cend() ? nullptr : &*found;
}

/// The shape a card's shape mode gives every seed; mixed gives none (each seed keeps its own).
std::optional<model::PeakComponentShape> uniformShape(model::PeakShapeMode mode)
{
    switch (mode) {
    case model::PeakShapeMode::gaussian:
        return model::PeakComponentShape::gaussian;
    case model::PeakShapeMode::lorentzian:
        return model::PeakComponentShape::lorentzian;
    case model::PeakShapeMode::voigt:
        return model::PeakComponentShape::voigt;
    case model::PeakShapeMode::mixed:
        break;
    }
    return std::nullopt;
}

/// The seeds a deconvolution fits: copies of the enabled ones, in the shape of the card's mode.
QList<model::PeakSeed> fitSeedsOf(const model::PeakFitCard &card)
{
    QList<model::PeakSeed> seeds;
    const std::optional<model::PeakComponentShape> shape = uniformShape(card.shapeMode);
    for (model::PeakSeed seed : card.seeds) {
        if (!seed.isEnabled)
            continue;
        if (shape)
            seed.shape = *shape;
        seeds.append(seed);
    }
    return seeds;
}

/// One seed per detected candidate, in the engine's order.
QList<model::PeakSeed> seedsOf(const QList<model::DetectedPeakCandidate> &candidates, model::PeakShapeMode mode)
{
    QList<model::PeakSeed> seeds;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        model::PeakSeed seed;
        seed.id = QUuid::createUuid();
        seed.label = QStringLiteral("Peak ") + QString::number(i + 1);
        seed.shape = uniformShape(mode).value_or(model::PeakComponentShape::gaussian);
        seed.center = candidates[i].center;
        seed.amplitude = candidates[i].height;
        seed.fwhmGuess = candidates[i].fwhmEstimate;
        seed.lockCenter = false;
        seed.centerBoundsHalfWidth.reset();
        seed.isEnabled = true;
        seeds.append(seed);
    }
    return seeds;
}

/// A failure of the card's peak operations: shown on the card, and behind @p prefix in the
/// state's error slot.
void reportPeakFailure(AppState &state, const QUuid &cardId, const QString &prefix, const QString &message)
{
    state.peakFitErrorByCardId.edit([&](AppState::ByCard<QString> &errors) { errors[cardId] = message; });
    state.errorMessage.set(prefix + message);
}

/// The card's inputs; none once the reason they do not resolve is reported.
std::optional<ResolvedPeakFitInputs> peakInputsOrReport(AppState &state, const QUuid &cardId, const QString &prefix)
{
    PeakFitInputsResolution resolved = state.resolvePeakFitInputs(cardId);
    if (const auto *invalid = std::get_if<PeakFitValidationError>(&resolved)) {
        reportPeakFailure(state, cardId, prefix, invalid->message);
        return std::nullopt;
    }
    return std::get<ResolvedPeakFitInputs>(std::move(resolved));
}

} // namespace

PeakFitInputsResolution AppState::resolvePeakFitInputs(const QUuid &cardId) const
{
    auto invalid = [](const char *message) { return PeakFitValidationError {QString::fromUtf8(message)}; };
    const model::PeakFitCard *card = peakFitCardWithId(peakFitCards(), cardId);
    if (!card)
        return invalid("Peak deconvolution card could not be found.");
    const model::Variable *y = card->yVariableId ? peakVariableWithId(variables(), *card->yVariableId) : nullptr;
    if (!y)
        return invalid("Assign a Y variable before detecting or fitting peaks.");
    if (y->data().isEmpty())
        return invalid("Selected Y variable is empty.");

    ResolvedPeakFitInputs inputs {*card, std::nullopt, *y, {}, std::nullopt, std::nullopt};
    if (card->xVariableId) {
        const model::Variable *x = peakVariableWithId(variables(), *card->xVariableId);
        if (!x)
            return invalid("Selected X variable could not be found.");
        if (x->data().size() != y->data().size())
            return invalid("X and Y variables must have equal length.");
        inputs.xVariable = *x;
        inputs.xValues = x->data();
    } else {
        inputs.xValues.reserve(y->data().size());
        for (qsizetype i = 0; i < y->data().size(); ++i)
            inputs.xValues.append(double(i));
    }

    const model::PeakFitCard::ParsedOptionalDouble lower
        = model::PeakFitCard::parseOptionalDouble(card->xMinText, QStringLiteral("Fit X min"));
    if (lower.error)
        return PeakFitValidationError {*lower.error};
    const model::PeakFitCard::ParsedOptionalDouble upper
        = model::PeakFitCard::parseOptionalDouble(card->xMaxText, QStringLiteral("Fit X max"));
    if (upper.error)
        return PeakFitValidationError {*upper.error};
    if (lower.value && upper.value && *upper.value <= *lower.value)
        return invalid("Fit X max must exceed fit X min.");
    inputs.xMin = lower.value;
    inputs.xMax = upper.value;
    return inputs;
}

PeakDetectionParametersResolution AppState::resolvePeakDetectionParameters(const model::PeakFitCard &card)
{
    using Card = model::PeakFitCard;
    ResolvedPeakDetectionParameters parameters;
    std::optional<QString> error;
    // Each read stops at the first error.
    auto read = [&](std::optional<double> &target, const QString &text, const char *label, bool mustBePositive,
                    bool allowZero) {
        if (error)
            return;
        const Card::ParsedOptionalDouble parsed
            = Card::parseOptionalDouble(text, QString::fromUtf8(label), mustBePositive, allowZero);
        error = parsed.error;
        target = parsed.value;
    };
    read(parameters.prominence, card.prominenceText, "Prominence", true, true);
    read(parameters.minWidth, card.minWidthText, "Min width", true, false);
    read(parameters.maxWidth, card.maxWidthText, "Max width", true, false);
    if (!error && parameters.minWidth && parameters.maxWidth && *parameters.maxWidth < *parameters.minWidth)
        error = QStringLiteral("Max width must be greater than or equal to min width.");
    read(parameters.minDistance, card.minDistanceText, "Min distance", true, false);
    read(parameters.heightThreshold, card.heightThresholdText, "Height threshold", false, false);
    if (error)
        return PeakFitValidationError {*error};
    return parameters;
}

void AppState::detectPeaksForCard(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    const QString prefix = QStringLiteral("Peak detection failed: ");
    const std::optional<ResolvedPeakFitInputs> resolved = peakInputsOrReport(*this, cardId, prefix);
    if (!resolved) {
        done(false);
        return;
    }
    const ResolvedPeakFitInputs inputs = *resolved;
    const PeakDetectionParametersResolution thresholds = resolvePeakDetectionParameters(inputs.card);
    if (const auto *invalid = std::get_if<PeakFitValidationError>(&thresholds)) {
        reportPeakFailure(*this, cardId, prefix, invalid->message);
        done(false);
        return;
    }
    const ResolvedPeakDetectionParameters parameters = std::get<ResolvedPeakDetectionParameters>(thresholds);

    detectingPeakCardIds.edit([&](QSet<QUuid> &ids) { ids.insert(cardId); });
    peakFitErrorByCardId.edit([&](ByCard<QString> &errors) { errors.remove(cardId); });
    errorMessage.set(std::nullopt);
    // A set, not a counter: the first detection of the card to end takes it out.
    auto end = [this, cardId, done](bool replaced) {
        detectingPeakCardIds.edit([&](QSet<QUuid> &ids) { ids.remove(cardId); });
        done(replaced);
    };
    auto failed = [this, cardId, prefix, end](const PythonCallError &error) {
        reportPeakFailure(*this, cardId, prefix, error.description());
        end(false);
    };
    if (task.isCancelled()) {
        failed(cancelledBeforeEngine());
        return;
    }
    callEngine<QList<model::DetectedPeakCandidate>>(
        *this, task,
        [inputs, parameters](python::PythonEngine &engine, QObject *context, auto answer) {
            const model::PeakFitCard &card = inputs.card;
            return engine.detectPeaks(inputs.xValues, inputs.yVariable.data(), inputs.xMin, inputs.xMax, card.polarity,
                card.baselineMode, parameters.prominence, parameters.minWidth, parameters.maxWidth,
                parameters.minDistance, parameters.heightThreshold, std::max(card.maxPeaks, 1), context,
                std::move(answer));
        },
        [this, cardId, end, failed](python::PythonOutcome<QList<model::DetectedPeakCandidate>> outcome) {
            if (!outcome.isSuccess()) {
                failed(outcome.error());
                return;
            }
            bool replaced = false;
            // Only the seeds change; edits made to the card meanwhile stay, and the new seeds
            // take the shape mode the card has now.
            peakFitCards.edit([&](QList<model::PeakFitCard> &cards) {
                for (model::PeakFitCard &card : cards) {
                    if (card.id == cardId && !replaced) {
                        card.seeds = seedsOf(outcome.value(), card.shapeMode);
                        replaced = true;
                    }
                }
            });
            if (!replaced) {
                end(false);
                return;
            }
            peakFitErrorByCardId.edit([&](ByCard<QString> &errors) { errors.remove(cardId); });
            analysisCardsRenderVersion.bump();
            markProjectUnsaved();
            end(true);
        });
}

void AppState::runPeakDeconvolution(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    const QString prefix = QStringLiteral("Peak deconvolution failed: ");
    const std::optional<ResolvedPeakFitInputs> resolved = peakInputsOrReport(*this, cardId, prefix);
    if (!resolved) {
        done(false);
        return;
    }
    const ResolvedPeakFitInputs inputs = *resolved;

    auto fit = [this, cardId, prefix, inputs, done, task] {
        const model::PeakFitCard *current = peakFitCardWithId(peakFitCards(), cardId);
        if (!current) {
            done(false);
            return;
        }
        const model::PeakFitCard card = *current;
        const QList<model::PeakSeed> seeds = fitSeedsOf(card);
        if (seeds.isEmpty()) {
            reportPeakFailure(
                *this, cardId, prefix, QStringLiteral("Enable or add at least one peak seed before fitting."));
            done(false);
            return;
        }

        fittingPeakCardIds.edit([&](QSet<QUuid> &ids) { ids.insert(cardId); });
        peakFitErrorByCardId.edit([&](ByCard<QString> &errors) { errors.remove(cardId); });
        isLoading.set(true);
        errorMessage.set(std::nullopt);
        auto end = [this, cardId, done](bool stored) {
            fittingPeakCardIds.edit([&](QSet<QUuid> &ids) { ids.remove(cardId); });
            isLoading.set(false);
            done(stored);
        };
        auto failed = [this, cardId, prefix, end](const PythonCallError &error) {
            reportPeakFailure(*this, cardId, prefix, error.description());
            end(false);
        };
        if (task.isCancelled()) {
            failed(cancelledBeforeEngine());
            return;
        }
        callEngine<model::PeakDeconvolutionResult>(
            *this, task,
            [inputs, seeds, card](python::PythonEngine &engine, QObject *context, auto answer) {
                return engine.fitMultiPeakDeconvolution(inputs.xValues, inputs.yVariable.data(), seeds, inputs.xMin,
                    inputs.xMax, card.polarity, card.baselineMode, context, std::move(answer));
            },
            [this, cardId, inputs, seeds, card, end, failed](
                python::PythonOutcome<model::PeakDeconvolutionResult> outcome) {
                if (!outcome.isSuccess()) {
                    failed(outcome.error());
                    return;
                }
                // A card deleted while the engine worked takes no result, stale marks or trace
                // under its dead id.
                if (!peakFitCardWithId(peakFitCards(), cardId)) {
                    end(false);
                    return;
                }
                const model::PeakDeconvolutionResult &result = outcome.value();
                peakDeconvolutionResults.edit(
                    [&](ByCard<model::PeakDeconvolutionResult> &results) { results[cardId] = result; });
                peakFitErrorByCardId.edit([&](ByCard<QString> &errors) { errors.remove(cardId); });
                analysisCardsRenderVersion.bump();
                markDerivedOutputsStale(cardId, QStringLiteral("Source peak deconvolution fit was recomputed"));
                recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::peakDeconvolution(
                    card, inputs.xVariable, inputs.yVariable, seeds, result));
                end(true);
            });
    };

    if (!inputs.card.seeds.isEmpty()) {
        fit();
        return;
    }
    // Seeds first; a failed detection has written its own failure.
    detectPeaksForCard(
        cardId,
        [fit, done](bool detected) {
            if (detected)
                fit();
            else
                done(false);
        },
        task);
}

} // namespace korvane::state

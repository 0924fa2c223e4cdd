// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The power spectral density of a PSD card and the spectrogram of a heat-map card. Both read
// their card's typed settings, store their result and trace it, and answer true or false.
#include "state/core/AppState.h"
#include "state/runs/AnalysisModuleText.h"
#include "state/runs/AnalysisRunFrame_p.h"
#include "state/runs/TypedInteger.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include "model/cards/TypedNumber.h"

#include <algorithm>

namespace korvane::state {

namespace {

using python::PythonCallError;

const model::Variable *variableWithId(const QList<model::Variable> &variables, const std::optional<QUuid> &id)
{
    if (!id)
        return nullptr;
    const auto found = std::find_if(
        variables.cbegin(), variables.cend(), [&](const model::Variable &variable) { return variable.id == *id; });
    return found == variables.cend() ? nullptr : &*found;
}

/// A typed number with "," read as "." that must be finite.
std::optional<double> spectralNumber(QStringView trimmed)
{
    return model::finiteNumber(trimmed, model::DecimalComma::accepted);
}

/// The sampling rate of a signal without time values: 1 Hz for an empty text, else a finite
/// number above 0; none for any other text.
std::optional<double> typedSamplingRate(const QString &text)
{
    const QStringView trimmed = model::trimmedTypedText(text);
    if (trimmed.isEmpty())
        return 1.0;
    const std::optional<double> rate = spectralNumber(trimmed);
    return rate && *rate > 0.0 ? rate : std::nullopt;
}

/// A typed segment length: absent for an empty text, else an integer of at least @p minimum;
/// false when the text is neither.
bool readSegmentLength(const QString &text, qint64 minimum, std::optional<qint64> &length)
{
    length.reset();
    if (model::trimmedTypedText(text).isEmpty())
        return true;
    const std::optional<qint64> typed = typedInteger(text);
    if (!typed || *typed < minimum)
        return false;
    length = typed;
    return true;
}

const QString samplingRateMessage = QStringLiteral("Sampling rate must be a positive finite number.");

/// The colour-bar titles a spectrogram may replace: the empty text, "Z" and its own three.
bool isDefaultSpectrogramLegendTitle(const QString &title)
{
    static const QStringList defaults {QString(), QStringLiteral("Z"), QStringLiteral("Power (dB re max)"),
        QStringLiteral("log\u2081\u2080 PSD"), QStringLiteral("PSD")};
    return defaults.contains(title);
}

QString spectrogramLegendTitle(model::SpectrogramScaleMode mode)
{
    switch (mode) {
    case model::SpectrogramScaleMode::decibels:
        break;
    case model::SpectrogramScaleMode::log10Power:
        return QStringLiteral("log\u2081\u2080 PSD");
    case model::SpectrogramScaleMode::linearPower:
        return QStringLiteral("PSD");
    }
    return QStringLiteral("Power (dB re max)");
}

} // namespace

void AppState::runPSDFit(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    const QString prefix = QStringLiteral("PSD fit failed: ");
    auto reject = [&](const QString &message) {
        psdErrorByCardId.edit([&](ByCard<QString> &errors) { errors[cardId] = message; });
        errorMessage.set(prefix + message);
        done(false);
    };

    const auto found = std::find_if(
        psdCards().cbegin(), psdCards().cend(), [&](const model::PSDCard &card) { return card.id == cardId; });
    const model::Variable *signalFound
        = found == psdCards().cend() ? nullptr : variableWithId(variables(), found->variableId);
    if (!signalFound) {
        // Shown on the card only.
        psdErrorByCardId.edit([&](ByCard<QString> &errors) {
            errors[cardId] = QStringLiteral("Assign a signal variable before running PSD.");
        });
        done(false);
        return;
    }
    // Copies: the card as it was when the run started goes into the trace.
    const model::PSDCard card = *found;
    const model::Variable signal = *signalFound;
    std::optional<model::Variable> time;
    if (card.timeVariableId) {
        const model::Variable *timeFound = variableWithId(variables(), card.timeVariableId);
        if (!timeFound) {
            reject(QStringLiteral("Assigned time variable is missing."));
            return;
        }
        time = *timeFound;
    }
    // Time values make the sampling rate unused, however it reads.
    const std::optional<double> samplingRate = time ? 1.0 : typedSamplingRate(card.samplingRateText);
    if (!samplingRate) {
        reject(samplingRateMessage);
        return;
    }
    std::optional<qint64> nperseg;
    if (!readSegmentLength(card.npersegText, 16, nperseg)) {
        reject(QStringLiteral("Segment length (nperseg) must be an integer \u2265 16."));
        return;
    }
    using Bound = model::PSDCard::FrequencyBoundParseResult;
    const Bound lower = model::PSDCard::parseNaturalFrequencyBound(card.fitFMinText, card.displaySpace, false);
    if (lower.kind == Bound::Kind::error) {
        reject(lower.message);
        return;
    }
    const Bound upper = model::PSDCard::parseNaturalFrequencyBound(card.fitFMaxText, card.displaySpace, true);
    if (upper.kind == Bound::Kind::error) {
        reject(upper.message);
        return;
    }
    const auto hertz = [](const Bound &bound) {
        return bound.kind == Bound::Kind::frequency ? std::optional<double>(bound.hertz) : std::nullopt;
    };
    const std::optional<double> fitFMin = hertz(lower);
    const std::optional<double> fitFMax = hertz(upper);
    if (fitFMin && fitFMax && !(*fitFMax > *fitFMin)) {
        reject(card.displaySpace == model::PSDDisplaySpace::log10Log10
                ? QStringLiteral("Fit log\u2081\u2080 f_max must exceed log\u2081\u2080 f_min.")
                : QStringLiteral("Fit f_max must exceed fit f_min."));
        return;
    }

    fittingPSDCardIds.edit([&](QSet<QUuid> &ids) { ids.insert(cardId); });
    psdErrorByCardId.edit([&](ByCard<QString> &errors) { errors.remove(cardId); });
    isLoading.set(true);
    errorMessage.set(std::nullopt);
    auto end = [this, cardId] {
        fittingPSDCardIds.edit([&](QSet<QUuid> &ids) { ids.remove(cardId); });
        isLoading.set(false);
    };
    auto failed = [this, cardId, prefix, end, done](const PythonCallError &error) {
        psdErrorByCardId.edit([&](ByCard<QString> &errors) { errors[cardId] = error.description(); });
        errorMessage.set(prefix + error.description());
        end();
        done(false);
    };
    if (task.isCancelled()) {
        failed(cancelledBeforeEngine());
        return;
    }
    callEngine<model::PSDResult>(
        *this, task,
        [=, y = signal.data(), t = time ? std::optional<QList<double>>(time->data()) : std::nullopt](
            python::PythonEngine &engine, QObject *context, auto answer) {
            return engine.computePSD(y, t, *samplingRate, analysisModuleText(card.method),
                analysisModuleText(card.window), nperseg, card.overlapFraction, analysisModuleText(card.detrend),
                analysisModuleText(card.scaling), fitFMin, fitFMax, card.logBinBeforeFit,
                std::clamp<qint64>(card.logBinCount, 5, 200), true, context, std::move(answer));
        },
        [=, this](python::PythonOutcome<model::PSDResult> outcome) {
            if (!outcome.isSuccess()) {
                failed(outcome.error());
                return;
            }
            const model::PSDResult &result = outcome.value();
            psdResults.edit([&](ByCard<model::PSDResult> &results) { results[cardId] = result; });
            analysisCardsRenderVersion.bump();
            markDerivedOutputsStale(cardId, QStringLiteral("Source PSD analysis was recomputed"));
            recordPythonExecutionTrace(PythonExecutionTraceEntryFactory::psd(card, signal, time, result));
            end();
            done(true);
        });
}

void AppState::runSpectrogram(const QUuid &cardId, std::function<void(bool)> done, const AnalysisRunTask &task)
{
    // Validation failures show their message alone and change nothing else.
    auto reject = [&](const QString &message) {
        errorMessage.set(message);
        done(false);
    };
    const auto found = std::find_if(heatMapCards().cbegin(), heatMapCards().cend(),
        [&](const model::HeatMapCard &card) { return card.id == cardId; });
    if (found == heatMapCards().cend() || found->purpose != model::HeatMapCardPurpose::spectrogram
        || !found->spectrogramConfig) {
        reject(QStringLiteral("Spectrogram card is missing configuration."));
        return;
    }
    const model::SpectrogramConfig config = *found->spectrogramConfig;
    const model::Variable *signalFound = variableWithId(variables(), config.signalVariableId);
    if (!signalFound) {
        reject(QStringLiteral("Select a signal variable before computing the spectrogram."));
        return;
    }
    const model::Variable signal = *signalFound;
    std::optional<model::Variable> time;
    if (config.timeVariableId) {
        const model::Variable *timeFound = variableWithId(variables(), config.timeVariableId);
        if (!timeFound) {
            reject(QStringLiteral("Selected time variable could not be found."));
            return;
        }
        time = *timeFound;
    }
    const std::optional<double> samplingRate = time ? 1.0 : typedSamplingRate(config.samplingRateText);
    if (!samplingRate) {
        reject(samplingRateMessage);
        return;
    }
    std::optional<qint64> nperseg;
    if (!readSegmentLength(config.npersegText, 4, nperseg)) {
        reject(QStringLiteral("Segment length (nperseg) must be an integer \u2265 4."));
        return;
    }
    std::optional<double> fMin;
    if (const QStringView text = model::trimmedTypedText(config.freqMinText); !text.isEmpty()) {
        fMin = spectralNumber(text);
        if (!fMin || !(*fMin >= 0.0)) {
            reject(QStringLiteral("Min frequency must be a finite number \u2265 0."));
            return;
        }
    }
    std::optional<double> fMax;
    if (const QStringView text = model::trimmedTypedText(config.freqMaxText); !text.isEmpty()) {
        fMax = spectralNumber(text);
        if (!fMax || !(*fMax > 0.0)) {
            reject(QStringLiteral("Max frequency must be a positive finite number."));
            return;
        }
    }
    if (fMin && fMax && !(*fMax > *fMin)) {
        reject(QStringLiteral("Max frequency must exceed min frequency."));
        return;
    }

    isLoading.set(true);
    errorMessage.set(std::nullopt);
    auto failed = [this, done](const PythonCallError &error) {
        errorMessage.set(QStringLiteral("Spectrogram failed: ") + error.description());
        isLoading.set(false);
        done(false);
    };
    if (task.isCancelled()) {
        failed(cancelledBeforeEngine());
        return;
    }
    callEngine<model::SpectrogramResult>(
        *this, task,
        [=, y = signal.data(), t = time ? std::optional<QList<double>>(time->data()) : std::nullopt](
            python::PythonEngine &engine, QObject *context, auto answer) {
            return engine.computeSpectrogram(y, t, *samplingRate, config.window, nperseg, config.overlapFraction,
                std::max(config.nfftPaddingFactor, 1), config.detrend, config.scaleMode, config.dynamicRangeDb, fMin,
                fMax, context, std::move(answer));
        },
        [=, this](python::PythonOutcome<model::SpectrogramResult> outcome) {
            if (!outcome.isSuccess()) {
                failed(outcome.error());
                return;
            }
            // The card may have been deleted while the engine worked: the result is dropped.
            const qsizetype index = [&] {
                const auto &cards = heatMapCards();
                const auto again = std::find_if(
                    cards.cbegin(), cards.cend(), [&](const model::HeatMapCard &card) { return card.id == cardId; });
                return again == cards.cend() ? qsizetype(-1) : qsizetype(again - cards.cbegin());
            }();
            if (index < 0) {
                isLoading.set(false);
                done(false);
                return;
            }
            const model::SpectrogramResult &result = outcome.value();
            spectrogramResults.edit([&](ByCard<model::SpectrogramResult> &results) { results[cardId] = result; });
            heatMapCards.edit([&](QList<model::HeatMapCard> &cards) {
                model::HeatMapCard &card = cards[index];
                card.hasRun = true;
                card.runToken = QUuid::createUuid();
                if (isDefaultSpectrogramLegendTitle(card.legendTitle))
                    card.legendTitle = spectrogramLegendTitle(config.scaleMode);
                if (card.xAxisLabel.isEmpty() || card.xAxisLabel == QLatin1String("X"))
                    card.xAxisLabel = time ? time->name : QStringLiteral("Time");
                if (card.yAxisLabel.isEmpty() || card.yAxisLabel == QLatin1String("Y"))
                    card.yAxisLabel = QStringLiteral("Frequency");
            });
            analysisCardsRenderVersion.bump();
            recordPythonExecutionTrace(
                PythonExecutionTraceEntryFactory::spectrogram(heatMapCards()[index], signal, time, result));
            isLoading.set(false);
            done(true);
        });
}

} // namespace korvane::state

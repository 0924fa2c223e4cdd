// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// The PSD and spectrogram runs: their checks in order with their messages, the settings the
// engine receives, and what a run stores on its card.
#include "AnalysisRunTestSupport.h"

#include "model/coding/Json.h"

namespace korvane::test {
namespace {

using Field = state::AppStateField;

const QString psdAnswer
    = QStringLiteral("{'frequencies': [1.0, 2.0], 'power': [4.0, 1.0], 'log10_frequencies': [0.0, 0.301], "
                     "'log10_power': [0.602, 0.0], 'sampling_rate': 1.0, 'nperseg': 16, 'noverlap': 8, 'alpha': 1.5, "
                     "'r_squared': 0.9}");
const QString spectrogramAnswer = QStringLiteral(
    "{'time_centers': [0.5, 1.5], 'frequencies': [0.0, 10.0, 20.0], 'scale_mode': 'log10', "
    "'colorbar_label': 'log PSD', 'sampling_rate': 40.0, 'nperseg': 16, 'noverlap': 8, 'nfft': 32, "
    "'nyquist_frequency': 20.0, 'frequency_resolution': 1.25, 'time_resolution': 0.2, 'dynamic_range_db': 60, "
    "'grid_values': [], 'warnings': []}");

QList<double> ramp(qsizetype n)
{
    QList<double> values;
    for (qsizetype i = 0; i < n; ++i)
        values.append(double(i));
    return values;
}

class SpectralRunsTest : public AnalysisRunTest
{
protected:
    void SetUp() override
    {
        AnalysisRunTest::SetUp();
        appState.variables.set({signal, time});
        scriptAnswer(engine, "compute_psd_and_power_law", psdAnswer);
        scriptAnswer(engine, "compute_spectrogram", spectrogramAnswer);
        psdCard.variableId = signal.id;
        heatMap.purpose = model::HeatMapCardPurpose::spectrogram;
        heatMap.spectrogramConfig = model::SpectrogramConfig();
        heatMap.spectrogramConfig->signalVariableId = signal.id;
    }

    bool runPSD()
    {
        appState.psdCards.set({psdCard});
        return finishBool([&](auto done) { appState.runPSDFit(psdCard.id, done); });
    }

    bool runSpectrogram()
    {
        appState.heatMapCards.set({heatMap});
        return finishBool([&](auto done) { appState.runSpectrogram(heatMap.id, done); });
    }

    /// The call the engine received last, or empty.
    QString lastCall() { return recordedCalls(engine).value(0); }

    const model::Variable signal = runVariable("aaaa0001", "Signal", ramp(32));
    const model::Variable time = runVariable("aaaa0002", "Elapsed", ramp(32));
    model::PSDCard psdCard;
    model::HeatMapCard heatMap;
};

} // namespace

TEST_F(SpectralRunsTest, PSDChecksItsCardInOrder)
{
    using Space = model::PSDDisplaySpace;
    const struct
    {
        std::function<void(model::PSDCard &)> edit;
        const char *message;
    } cases[] = {
        {[&](model::PSDCard &card) { card.timeVariableId = QUuid::createUuid(); },
            "Assigned time variable is missing."},
        {[](model::PSDCard &card) { card.samplingRateText = QStringLiteral("0"); },
            "Sampling rate must be a positive finite number."},
        {[](model::PSDCard &card) { card.samplingRateText = QStringLiteral("-3"); },
            "Sampling rate must be a positive finite number."},
        {[](model::PSDCard &card) { card.samplingRateText = QStringLiteral("inf"); },
            "Sampling rate must be a positive finite number."},
        {[](model::PSDCard &card) { card.npersegText = QStringLiteral("15"); },
            "Segment length (nperseg) must be an integer \u2265 16."},
        {[](model::PSDCard &card) { card.npersegText = QStringLiteral("16.0"); },
            "Segment length (nperseg) must be an integer \u2265 16."},
        {[](model::PSDCard &card) { card.fitFMinText = QStringLiteral("low"); },
            "Fit log\u2081\u2080 f_min must be a finite number."},
        {[](model::PSDCard &card) { card.fitFMinText = card.fitFMaxText = QStringLiteral("2"); },
            "Fit log\u2081\u2080 f_max must exceed log\u2081\u2080 f_min."},
        {[](model::PSDCard &card) {
             card.displaySpace = Space::linear;
             card.fitFMinText = QStringLiteral("0");
         },
            "Fit f_min must be a positive finite frequency."},
        {[](model::PSDCard &card) {
             card.displaySpace = Space::linear;
             card.fitFMinText = QStringLiteral("5");
             card.fitFMaxText = QStringLiteral("3");
         },
            "Fit f_max must exceed fit f_min."},
    };
    for (const auto &[edit, message] : cases) {
        SCOPED_TRACE(message);
        psdCard = model::PSDCard();
        psdCard.variableId = signal.id;
        edit(psdCard);
        appState.isLoading.set(false);
        FieldRecorder fields(appState);
        EXPECT_FALSE(runPSD());
        EXPECT_EQ(appState.psdErrorByCardId().value(psdCard.id), QString::fromUtf8(message));
        EXPECT_EQ(appState.errorMessage(), QStringLiteral("PSD fit failed: ") + QString::fromUtf8(message));
        EXPECT_EQ(fields.count(Field::isLoading), 0);
        EXPECT_EQ(fields.count(Field::fittingPSDCardIds), 0);
    }
    EXPECT_TRUE(recordedCalls(engine).isEmpty());

    // Without a card or its signal, the text goes on the card alone.
    appState.errorMessage.set(QStringLiteral("An older error"));
    const QUuid missing = QUuid::createUuid();
    EXPECT_FALSE(finishBool([&](auto done) { appState.runPSDFit(missing, done); }));
    EXPECT_EQ(
        appState.psdErrorByCardId().value(missing), QStringLiteral("Assign a signal variable before running PSD."));
    psdCard = model::PSDCard();
    EXPECT_FALSE(runPSD());
    EXPECT_EQ(
        appState.psdErrorByCardId().value(psdCard.id), QStringLiteral("Assign a signal variable before running PSD."));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("An older error"));
}

TEST_F(SpectralRunsTest, PSDSendsTheResolvedSettings)
{
    const struct
    {
        std::function<void(model::PSDCard &)> edit;
        const char *sent;
    } cases[] = {
        {[](model::PSDCard &) {},
            "sampling_rate=1.0, method='welch', window='hann', nperseg=None, overlap_fraction=0.5, detrend='constant', "
            "scaling='density', fit_f_min=None, fit_f_max=None, log_bin_before_fit=True, log_bin_count=30, "
            "enable_fit=True)"},
        {[](model::PSDCard &card) { card.samplingRateText = QStringLiteral(" 2,5 "); }, "sampling_rate=2.5,"},
        {[](model::PSDCard &card) { card.samplingRateText = QStringLiteral("\n"); }, "sampling_rate=1.0,"},
        // Time values make the typed rate unused, however it reads.
        {[&](model::PSDCard &card) {
             card.timeVariableId = time.id;
             card.samplingRateText = QStringLiteral("abc");
         },
            "t_vals=ndarray[float64 read-only](0.0, 1.0, "},
        {[](model::PSDCard &card) { card.npersegText = QStringLiteral("16"); }, "nperseg=16,"},
        {[](model::PSDCard &card) { card.logBinCount = 0; }, "log_bin_count=5,"},
        {[](model::PSDCard &card) { card.logBinCount = 1000; }, "log_bin_count=200,"},
        {[](model::PSDCard &card) {
             card.fitFMinText = QStringLiteral("0");
             card.fitFMaxText = QStringLiteral("2");
         },
            "fit_f_min=1.0, fit_f_max=100.0,"},
        {[](model::PSDCard &card) {
             card.displaySpace = model::PSDDisplaySpace::linear;
             card.fitFMinText = QStringLiteral("3");
         },
            "fit_f_min=3.0, fit_f_max=None,"},
        {[](model::PSDCard &card) {
             card.method = model::PSDMethod::periodogram;
             card.window = model::SpectralWindow::blackman;
             card.detrend = model::PSDDetrend::none;
             card.scaling = model::PSDScaling::spectrum;
             card.logBinBeforeFit = false;
         },
            "method='periodogram', window='blackman', nperseg=None, overlap_fraction=0.5, detrend='none', "
            "scaling='spectrum', fit_f_min=None, fit_f_max=None, log_bin_before_fit=False,"},
    };
    for (const auto &[edit, sent] : cases) {
        SCOPED_TRACE(sent);
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_psd_and_power_law", psdAnswer);
        psdCard = model::PSDCard();
        psdCard.variableId = signal.id;
        edit(psdCard);
        EXPECT_TRUE(runPSD());
        EXPECT_TRUE(lastCall().contains(QLatin1String(sent))) << lastCall().toStdString();
    }
}

TEST_F(SpectralRunsTest, APSDRunStoresMarksAndTraces)
{
    model::Variable exported = runVariable("eeee0001", "PSD power", {1});
    exported.role = model::Variable::Role::derived;
    model::VariableProvenance provenance;
    provenance.sourceId = psdCard.id;
    provenance.refreshable = true;
    exported.provenance = provenance;
    appState.variables.set({signal, time, exported});
    appState.psdErrorByCardId.set({{psdCard.id, QStringLiteral("An older failure")}});
    const qint64 render = appState.analysisCardsRenderVersion();
    const qint64 revision = appState.analysisResultsRevision();

    // Busy while the engine works.
    scriptAnswer(engine, "compute_psd_and_power_law",
        QStringLiteral("[time.sleep(0.2), ") + psdAnswer + QStringLiteral("][-1]"));
    appState.psdCards.set({psdCard});
    std::optional<bool> stored;
    appState.runPSDFit(psdCard.id, [&](bool answer) { stored = answer; });
    EXPECT_TRUE(appState.fittingPSDCardIds().contains(psdCard.id));
    EXPECT_TRUE(appState.isLoading());
    EXPECT_FALSE(appState.psdErrorByCardId().contains(psdCard.id));
    ASSERT_TRUE(waitFor([&] { return stored.has_value(); }));
    EXPECT_TRUE(*stored);

    EXPECT_FALSE(appState.isLoading());
    EXPECT_TRUE(appState.fittingPSDCardIds().isEmpty());
    EXPECT_EQ(appState.psdResults().value(psdCard.id).alpha, 1.5);
    EXPECT_EQ(appState.analysisCardsRenderVersion(), render + 1);
    EXPECT_EQ(appState.analysisResultsRevision(), revision + 1);
    EXPECT_EQ(appState.variables()[2].staleReason, QStringLiteral("Source PSD analysis was recomputed"));
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().first().replacementKey,
        QStringLiteral("card:") + model::uuidText(psdCard.id) + QStringLiteral(":psd"));

    // A failure keeps the stored result and shows its text on the card.
    scriptAnswer(engine, "compute_psd_and_power_law", QStringLiteral("ValueError('Signal too short')"));
    EXPECT_FALSE(runPSD());
    EXPECT_EQ(appState.psdResults().value(psdCard.id).alpha, 1.5);
    EXPECT_EQ(appState.psdErrorByCardId().value(psdCard.id), QStringLiteral("Signal too short"));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("PSD fit failed: Signal too short"));
    EXPECT_TRUE(appState.fittingPSDCardIds().isEmpty());
    EXPECT_FALSE(appState.isLoading());
}

TEST_F(SpectralRunsTest, SpectrogramChecksItsConfigurationInOrder)
{
    const struct
    {
        std::function<void(model::HeatMapCard &)> edit;
        const char *message;
    } cases[] = {
        {[](model::HeatMapCard &card) { card.purpose = model::HeatMapCardPurpose::scalarField; },
            "Spectrogram card is missing configuration."},
        {[](model::HeatMapCard &card) { card.purpose = model::HeatMapCardPurpose::jointDensity; },
            "Spectrogram card is missing configuration."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig.reset(); },
            "Spectrogram card is missing configuration."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->signalVariableId.reset(); },
            "Select a signal variable before computing the spectrogram."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->timeVariableId = QUuid::createUuid(); },
            "Selected time variable could not be found."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->samplingRateText = QStringLiteral("nan"); },
            "Sampling rate must be a positive finite number."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->npersegText = QStringLiteral("3"); },
            "Segment length (nperseg) must be an integer \u2265 4."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->npersegText = QStringLiteral("4.5"); },
            "Segment length (nperseg) must be an integer \u2265 4."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->freqMinText = QStringLiteral("-1"); },
            "Min frequency must be a finite number \u2265 0."},
        {[](model::HeatMapCard &card) { card.spectrogramConfig->freqMaxText = QStringLiteral("0"); },
            "Max frequency must be a positive finite number."},
        {[](model::HeatMapCard &card) {
             card.spectrogramConfig->freqMinText = QStringLiteral("5");
             card.spectrogramConfig->freqMaxText = QStringLiteral("5");
         },
            "Max frequency must exceed min frequency."},
    };
    for (const auto &[edit, message] : cases) {
        SCOPED_TRACE(message);
        heatMap.spectrogramConfig = model::SpectrogramConfig();
        heatMap.spectrogramConfig->signalVariableId = signal.id;
        heatMap.purpose = model::HeatMapCardPurpose::spectrogram;
        edit(heatMap);
        FieldRecorder fields(appState);
        EXPECT_FALSE(runSpectrogram());
        EXPECT_EQ(appState.errorMessage(), QString::fromUtf8(message));
        EXPECT_EQ(fields.count(Field::isLoading), 0);
    }
    EXPECT_TRUE(recordedCalls(engine).isEmpty());
    EXPECT_FALSE(finishBool([&](auto done) { appState.runSpectrogram(QUuid::createUuid(), done); }));
    EXPECT_EQ(appState.errorMessage(), QStringLiteral("Spectrogram card is missing configuration."));
}

TEST_F(SpectralRunsTest, SpectrogramSendsItsSettings)
{
    const struct
    {
        std::function<void(model::SpectrogramConfig &)> edit;
        const char *sent;
    } cases[] = {
        {[](model::SpectrogramConfig &) {},
            "t_vals=None, sampling_rate=1.0, window='hann', nperseg=None, overlap_fraction=0.75, "
            "nfft_padding_factor=1, detrend='constant', scale_mode='decibels', dynamic_range_db=80.0, f_min=None, "
            "f_max=None)"},
        {[&](model::SpectrogramConfig &config) {
             config.timeVariableId = time.id;
             config.samplingRateText = QStringLiteral("not a rate");
         },
            "t_vals=ndarray[float64 read-only](0.0, 1.0, "},
        {[](model::SpectrogramConfig &config) { config.samplingRateText = QStringLiteral(" 2,5 "); },
            "sampling_rate=2.5,"},
        {[](model::SpectrogramConfig &config) { config.npersegText = QStringLiteral("4"); }, "nperseg=4,"},
        {[](model::SpectrogramConfig &config) { config.nfftPaddingFactor = 0; }, "nfft_padding_factor=1,"},
        {[](model::SpectrogramConfig &config) { config.nfftPaddingFactor = -2; }, "nfft_padding_factor=1,"},
        {[](model::SpectrogramConfig &config) { config.nfftPaddingFactor = 4; }, "nfft_padding_factor=4,"},
        {[](model::SpectrogramConfig &config) {
             config.freqMinText = QStringLiteral("0");
             config.freqMaxText = QStringLiteral("12,5");
         },
            "f_min=0.0, f_max=12.5)"},
        {[](model::SpectrogramConfig &config) {
             config.window = model::SpectralWindow::boxcar;
             config.detrend = model::PSDDetrend::linear;
             config.scaleMode = model::SpectrogramScaleMode::linearPower;
         },
            "window='boxcar', nperseg=None, overlap_fraction=0.75, nfft_padding_factor=1, detrend='linear', "
            "scale_mode='linear',"},
    };
    for (const auto &[edit, sent] : cases) {
        SCOPED_TRACE(sent);
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_spectrogram", spectrogramAnswer);
        heatMap.spectrogramConfig = model::SpectrogramConfig();
        heatMap.spectrogramConfig->signalVariableId = signal.id;
        edit(*heatMap.spectrogramConfig);
        EXPECT_TRUE(runSpectrogram());
        EXPECT_TRUE(lastCall().contains(QLatin1String(sent))) << lastCall().toStdString();
    }
}

TEST_F(SpectralRunsTest, ASpectrogramAdaptsItsCardsDefaultTitles)
{
    const struct
    {
        model::SpectrogramScaleMode mode;
        bool withTime;
        const char *legend;
        const char *xLabel;
        const char *yLabel;
        const char *legendAfter;
        const char *xLabelAfter;
        const char *yLabelAfter;
    } cases[] = {
        {model::SpectrogramScaleMode::log10Power, false, "Z", "X", "Y", "log\u2081\u2080 PSD", "Time", "Frequency"},
        {model::SpectrogramScaleMode::linearPower, true, "Power (dB re max)", "", "", "PSD", "Elapsed", "Frequency"},
        {model::SpectrogramScaleMode::decibels, false, "", "x", "Y ", "Power (dB re max)", "x", "Y "},
        {model::SpectrogramScaleMode::decibels, true, "My power", "Time (s)", "Hz", "My power", "Time (s)", "Hz"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.legendAfter);
        heatMap.spectrogramConfig->scaleMode = row.mode;
        heatMap.spectrogramConfig->timeVariableId = row.withTime ? std::optional(time.id) : std::nullopt;
        heatMap.legendTitle = QString::fromUtf8(row.legend);
        heatMap.xAxisLabel = QString::fromUtf8(row.xLabel);
        heatMap.yAxisLabel = QString::fromUtf8(row.yLabel);
        heatMap.hasRun = false;
        const QUuid token = heatMap.runToken;
        ASSERT_TRUE(runSpectrogram());
        const model::HeatMapCard &card = appState.heatMapCards().first();
        EXPECT_EQ(card.legendTitle, QString::fromUtf8(row.legendAfter));
        EXPECT_EQ(card.xAxisLabel, QString::fromUtf8(row.xLabelAfter));
        EXPECT_EQ(card.yAxisLabel, QString::fromUtf8(row.yLabelAfter));
        EXPECT_TRUE(card.hasRun);
        EXPECT_NE(card.runToken, token);
    }
    EXPECT_EQ(appState.spectrogramResults().value(heatMap.id).nfft, 32);
    EXPECT_FALSE(appState.isLoading());
    EXPECT_FALSE(appState.errorMessage().has_value());
    ASSERT_EQ(appState.pythonExecutionTraceEntries().size(), 1);
    EXPECT_EQ(appState.pythonExecutionTraceEntries().first().title, QStringLiteral("Spectrogram (STFT)"));
}

TEST_F(SpectralRunsTest, SpectrogramFailuresAndALateResult)
{
    // Too few samples for the engine.
    appState.variables.set({runVariable("aaaa0003", "Short", ramp(8))});
    heatMap.spectrogramConfig->signalVariableId = appState.variables().first().id;
    EXPECT_FALSE(runSpectrogram());
    EXPECT_EQ(appState.errorMessage(),
        QStringLiteral("Spectrogram failed: Spectrogram requires at least 16 signal samples."));
    EXPECT_FALSE(appState.isLoading());

    // The card is deleted while the engine works: the result is dropped without a word.
    appState.variables.set({signal});
    heatMap.spectrogramConfig->signalVariableId = signal.id;
    appState.heatMapCards.set({heatMap});
    scriptAnswer(engine, "compute_spectrogram",
        QStringLiteral("[time.sleep(0.2), ") + spectrogramAnswer + QStringLiteral("][-1]"));
    std::optional<bool> stored;
    appState.runSpectrogram(heatMap.id, [&](bool answer) { stored = answer; });
    appState.heatMapCards.set({});
    ASSERT_TRUE(waitFor([&] { return stored.has_value(); }));
    EXPECT_FALSE(*stored);
    EXPECT_TRUE(appState.spectrogramResults().isEmpty());
    EXPECT_FALSE(appState.errorMessage().has_value());
    EXPECT_FALSE(appState.isLoading());
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

} // namespace korvane::test

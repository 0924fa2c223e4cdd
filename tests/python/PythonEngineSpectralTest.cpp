// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
// Power spectra and spectrograms: the texts and values passed, the reading of the answers with
// their fallbacks, and the spectral failures.
#include "AnalysisTestSupport.h"

#include <QtCore/QRandomGenerator>

#include <cmath>
#include <numbers>

namespace korvane::test {
namespace {

using python::PythonEngineError;
using python::PythonOutcome;
using Case = PythonEngineError::Case;

const QString psdRequired
    = QStringLiteral("'frequencies': [1.0, 2.0], 'power': [4.0, 1.0], 'log10_frequencies': [0.0, 0.301], "
                     "'log10_power': [0.602, 0.0], 'sampling_rate': 100, 'nperseg': 256, 'noverlap': np.int32(128)");
const QString spectrogramRequired = QStringLiteral(
    "'time_centers': [0.5, 1.5], 'frequencies': [0.0, 10.0, 20.0], 'scale_mode': 'log10', "
    "'colorbar_label': 'log PSD', 'sampling_rate': 40.0, 'nperseg': 16, 'noverlap': 8, 'nfft': 32, "
    "'nyquist_frequency': 20.0, 'frequency_resolution': 1.25, 'time_resolution': 0.2, 'dynamic_range_db': 60");

class PythonEngineSpectralTest : public AnalysisTest
{
protected:
    PythonOutcome<model::PSDResult> psd(const QList<double> &signal = {1, 2, 3},
        std::optional<QList<double>> times = std::nullopt, qint64 logBinCount = 30)
    {
        return runOperation<model::PSDResult>([&](auto done) {
            return engine.computePSD(signal, times, 100.0, QStringLiteral("welch"), QStringLiteral("hann"),
                std::nullopt, 0.5, QStringLiteral("linear"), QStringLiteral("density"), 0.5, std::nullopt, true,
                logBinCount, true, &engine, done);
        });
    }

    PythonOutcome<model::SpectrogramResult> spectrogram(qsizetype samples,
        model::SpectralWindow window = model::SpectralWindow::flattop,
        model::SpectrogramScaleMode mode = model::SpectrogramScaleMode::log10Power)
    {
        QList<double> signal(samples);
        for (qsizetype index = 0; index < samples; ++index)
            signal[index] = std::sin(0.3 * double(index));
        return runOperation<model::SpectrogramResult>([&](auto done) {
            return engine.computeSpectrogram(signal, std::nullopt, 40.0, window, 16, 0.5, 2, model::PSDDetrend::none,
                mode, 60.0, std::nullopt, 15.0, &engine, done);
        });
    }
};

TEST_F(PythonEngineSpectralTest, PSDPassesItsFourteenArgumentsAndReadsTheFit)
{
    scriptAnswer(engine, "compute_psd_and_power_law",
        QStringLiteral("{") + psdRequired
            + QStringLiteral(", 'method': 'welch', 'window': 'hann', 'detrend': 'linear', 'scaling': 'density', "
                             "'alpha': 1.9, 'alpha_error': 0.1, 'log10_a': 0.5, 'log10_a_error': math.inf, "
                             "'r_squared': 0.98, 'n_fit_points': 12, 'fit_f_min': 0.5, 'fit_f_max': math.inf, "
                             "'fit_frequencies': [1.0], 'fit_power': [4.0], 'fit_log10_frequencies': [0.0], "
                             "'fit_log10_power': [0.6], 'log_binned_fit_frequencies': [1.0], "
                             "'log_binned_fit_power': [4.0], 'dc_power': 7.0, 'fit_warning': 'few points'}"));
    const auto outcome = psd({1, 2, 3}, QList<double> {0, 1, 2});
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    EXPECT_EQ(recordedCalls(engine),
        QStringList {QStringLiteral(
            "compute_psd_and_power_law(y_vals=ndarray[float64 read-only](1.0, 2.0, 3.0), "
            "t_vals=ndarray[float64 read-only](0.0, 1.0, 2.0), sampling_rate=100.0, method='welch', window='hann', "
            "nperseg=None, overlap_fraction=0.5, detrend='linear', scaling='density', fit_f_min=0.5, fit_f_max=None, "
            "log_bin_before_fit=True, log_bin_count=30, enable_fit=True)")});

    const model::PSDResult &result = outcome.value();
    EXPECT_FALSE(result.id.isNull());
    EXPECT_EQ(result.samplingRate, 100.0);
    EXPECT_EQ(result.nperseg, 256);
    EXPECT_EQ(result.noverlap, 128);
    EXPECT_EQ(result.alpha, 1.9);
    EXPECT_FALSE(result.log10AError.has_value()); // infinite
    EXPECT_EQ(result.fitFMin, 0.5);
    EXPECT_FALSE(result.fitFMax.has_value());
    EXPECT_EQ(result.nFitPoints, 12);
    EXPECT_EQ(result.fitLog10Power, QList<double> {0.6});
    EXPECT_EQ(result.dcPower, 7.0);
    EXPECT_EQ(result.fitWarning, QStringLiteral("few points"));
}

TEST_F(PythonEngineSpectralTest, PSDFallbacks)
{
    scriptAnswer(engine, "compute_psd_and_power_law",
        QStringLiteral("{") + psdRequired
            + QStringLiteral(", 'method': None, 'window': 3, 'alpha': math.nan, 'n_fit_points': 12.0, "
                             "'fit_frequencies': None, 'fit_warning': 5, 'dc_power': None}"));
    const auto outcome = psd();
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
    const model::PSDResult &result = outcome.value();
    EXPECT_EQ(result.method, QStringLiteral("welch"));
    EXPECT_EQ(result.window, QStringLiteral("hann"));
    EXPECT_EQ(result.detrend, QStringLiteral("linear"));
    EXPECT_EQ(result.scaling, QStringLiteral("density"));
    EXPECT_FALSE(result.alpha.has_value());
    EXPECT_EQ(result.nFitPoints, 0);
    EXPECT_TRUE(result.fitFrequencies.isEmpty());
    EXPECT_TRUE(result.logBinnedFitPower.isEmpty());
    EXPECT_FALSE(result.fitWarning.has_value());
    EXPECT_FALSE(result.dcPower.has_value());

    // The bin count reaches the module limited to 5...200; no time array passes None.
    for (const auto &[count, passed] : {std::pair {3, 5}, std::pair {1000, 200}, std::pair {40, 40}}) {
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_psd_and_power_law", QStringLiteral("{") + psdRequired + QLatin1Char('}'));
        ASSERT_TRUE(psd({1}, std::nullopt, count).isSuccess());
        const QString call = recordedCalls(engine).value(0);
        EXPECT_TRUE(call.contains(QStringLiteral("log_bin_count=") + QString::number(passed) + QLatin1Char(',')))
            << call.toStdString();
        EXPECT_TRUE(call.contains(QStringLiteral("t_vals=None,")));
    }
}

TEST_F(PythonEngineSpectralTest, PSDFailures)
{
    struct Row
    {
        QString answer;
        Case error;
        QString description;
    };
    const QString conversion = QStringLiteral("Failed to convert Python results to app types.");
    const Row rows[] = {
        {QStringLiteral("ValueError('The signal is too short for a PSD.\\nUse more samples.')"), Case::spectralFailed,
            QStringLiteral("The signal is too short for a PSD.\nUse more samples.")},
        {QStringLiteral("None"), Case::spectralFailed, QStringLiteral("PSD calculation returned no result.")},
        {QStringLiteral("{")
                + QString(psdRequired).replace(QStringLiteral("'nperseg': 256"), QStringLiteral("'nperseg': 256.0"))
                + QLatin1Char('}'),
            Case::conversionFailed, conversion},
        {QStringLiteral("{") + QString(psdRequired).replace(QStringLiteral("'power': [4.0, 1.0], "), QString())
                + QLatin1Char('}'),
            Case::conversionFailed, conversion},
        {QStringLiteral("{") + QString(psdRequired).replace(QStringLiteral("100"), QStringLiteral("None"))
                + QLatin1Char('}'),
            Case::conversionFailed, conversion},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "compute_psd_and_power_law", row.answer);
        const auto outcome = psd();
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.answer.toStdString();
        if (!outcome.isSuccess()) {
            EXPECT_EQ(outcome.error().description(), row.description);
        }
    }
}

TEST_F(PythonEngineSpectralTest, SpectrogramNeedsSixteenSamples)
{
    scriptAnswer(engine, "compute_spectrogram",
        QStringLiteral("{") + spectrogramRequired + QStringLiteral(", 'grid_values': [], 'warnings': ['short']}"));
    const auto tooShort = spectrogram(15);
    ASSERT_TRUE(failedWith(tooShort, Case::spectralFailed));
    EXPECT_EQ(tooShort.error().description(), QStringLiteral("Spectrogram requires at least 16 signal samples."));
    EXPECT_EQ(callFake(engine, "_call_names"), QStringLiteral("[]"));

    const auto enough = spectrogram(16);
    ASSERT_TRUE(enough.isSuccess()) << enough.error().what();
    EXPECT_TRUE(enough.value().gridValues.isEmpty());
    EXPECT_EQ(enough.value().warnings, QStringList {QStringLiteral("short")});
    const QString call = recordedCalls(engine).value(0);
    EXPECT_TRUE(call.endsWith(
        QStringLiteral("t_vals=None, sampling_rate=40.0, window='flattop', nperseg=16, overlap_fraction=0.5, "
                       "nfft_padding_factor=2, detrend='none', scale_mode='log10', dynamic_range_db=60.0, f_min=None, "
                       "f_max=15.0)")))
        << call.toStdString();
    EXPECT_TRUE(call.startsWith(QStringLiteral("compute_spectrogram(y_vals=ndarray[float64 read-only](0.0, ")));
}

TEST_F(PythonEngineSpectralTest, SpectrogramReadsItsGridRowByRow)
{
    const std::pair<model::SpectralWindow, const char *> windows[]
        = {{model::SpectralWindow::hann, "hann"}, {model::SpectralWindow::hamming, "hamming"},
            {model::SpectralWindow::blackman, "blackman"}, {model::SpectralWindow::boxcar, "boxcar"}};
    const std::pair<model::SpectrogramScaleMode, const char *> modes[]
        = {{model::SpectrogramScaleMode::decibels, "decibels"}, {model::SpectrogramScaleMode::log10Power, "log10"},
            {model::SpectrogramScaleMode::linearPower, "linear"}};
    for (int index = 0; index < 3; ++index) {
        resetFakeModule(engine);
        scriptAnswer(engine, "compute_spectrogram",
            QStringLiteral("{") + spectrogramRequired
                + QStringLiteral(", 'grid_values': np.array([[1.0, 2.0], [3.0, 4.0], [5.0, 6.0]]), "
                                 "'warnings': None}"));
        const auto outcome = spectrogram(20, windows[index].first, modes[index].first);
        ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
        const QString call = recordedCalls(engine).value(0);
        EXPECT_TRUE(call.contains(QStringLiteral("window='") + QLatin1String(windows[index].second)));
        EXPECT_TRUE(call.contains(QStringLiteral("scale_mode='") + QLatin1String(modes[index].second)));
        const model::SpectrogramResult &result = outcome.value();
        EXPECT_EQ(result.gridValues, (QList<QList<double>> {{1, 2}, {3, 4}, {5, 6}}));
        EXPECT_EQ(result.nfft, 32);
        EXPECT_EQ(result.dynamicRangeDb, 60.0);
        EXPECT_EQ(result.scaleMode, QStringLiteral("log10"));
        EXPECT_TRUE(result.warnings.isEmpty());
        EXPECT_FALSE(result.id.isNull());
    }
}

TEST_F(PythonEngineSpectralTest, SpectrogramFailures)
{
    struct Row
    {
        QString answer;
        Case error;
        QString description;
    };
    const QString conversion = QStringLiteral("Failed to convert Python results to app types.");
    const Row rows[] = {
        {QStringLiteral("ValueError('The window is longer than the signal.\\nShorten it.')"), Case::spectralFailed,
            QStringLiteral("ValueError: The window is longer than the signal.")},
        {QStringLiteral("None"), Case::spectralFailed, QStringLiteral("Spectrogram computation returned no result.")},
        {QStringLiteral("{") + spectrogramRequired + QStringLiteral(", 'grid_values': None}"), Case::conversionFailed,
            conversion},
        {QStringLiteral("{") + spectrogramRequired + QStringLiteral("}"), Case::conversionFailed, conversion},
        {QStringLiteral("{") + spectrogramRequired + QStringLiteral(", 'grid_values': [[1.0], ['x']]}"),
            Case::conversionFailed, conversion},
        {QStringLiteral("{") + spectrogramRequired + QStringLiteral(", 'grid_values': 5}"), Case::conversionFailed,
            conversion},
        {QStringLiteral("{")
                + QString(spectrogramRequired).replace(QStringLiteral("'nfft': 32"), QStringLiteral("'nfft': 32.0"))
                + QStringLiteral(", 'grid_values': []}"),
            Case::conversionFailed, conversion},
    };
    for (const Row &row : rows) {
        scriptAnswer(engine, "compute_spectrogram", row.answer);
        const auto outcome = spectrogram(16);
        EXPECT_TRUE(failedWith(outcome, row.error)) << row.answer.toStdString();
        if (!outcome.isSuccess()) {
            EXPECT_EQ(outcome.error().description(), row.description);
        }
    }
}

TEST_F(PythonEngineSpectralTest, RealModuleMeasuresNoiseExponents)
{
    useRealMathLogic(engine);
    // White noise from a fixed seed, and its running sum (Brownian noise).
    QRandomGenerator random(5);
    QList<double> white(8192);
    QList<double> brownian(8192);
    double sum = 0.0;
    for (qsizetype index = 0; index < white.size(); ++index) {
        white[index] = random.generateDouble() - 0.5;
        sum += white[index];
        brownian[index] = sum;
    }
    for (const auto &[signal, exponent] : {std::pair {white, 0.0}, std::pair {brownian, 2.0}}) {
        const auto outcome = runOperation<model::PSDResult>([&](auto done) {
            return engine.computePSD(signal, std::nullopt, 1.0, QStringLiteral("welch"), QStringLiteral("hann"),
                qint64(1024), 0.5, QStringLiteral("constant"), QStringLiteral("density"), std::nullopt, 0.1, true, 30,
                true, &engine, done);
        });
        ASSERT_TRUE(outcome.isSuccess()) << outcome.error().what();
        ASSERT_TRUE(outcome.value().alpha.has_value());
        EXPECT_NEAR(*outcome.value().alpha, exponent, 0.3);
        EXPECT_EQ(outcome.value().nperseg, 1024);
        EXPECT_TRUE(outcome.value().hasValidFit());
    }

    QList<double> tone(400);
    for (qsizetype index = 0; index < tone.size(); ++index)
        tone[index] = std::sin(2.0 * std::numbers::pi * 5.0 * double(index) / 50.0);
    const auto grid = runOperation<model::SpectrogramResult>([&](auto done) {
        return engine.computeSpectrogram(tone, std::nullopt, 50.0, model::SpectralWindow::hann, qint64(64), 0.5, 1,
            model::PSDDetrend::constant, model::SpectrogramScaleMode::decibels, 80.0, std::nullopt, std::nullopt,
            &engine, done);
    });
    ASSERT_TRUE(grid.isSuccess()) << grid.error().what();
    const model::SpectrogramResult &result = grid.value();
    ASSERT_EQ(result.gridValues.size(), result.frequencies.size());
    ASSERT_FALSE(result.gridValues.isEmpty());
    EXPECT_EQ(result.gridValues.first().size(), result.timeCenters.size());
    // The loudest row is the tone's.
    qsizetype loudest = 0;
    for (qsizetype row = 0; row < result.gridValues.size(); ++row) {
        if (result.gridValues[row].value(0) > result.gridValues[loudest].value(0))
            loudest = row;
    }
    EXPECT_NEAR(result.frequencies[loudest], 5.0, 50.0 / 64.0);
}

} // namespace
} // namespace korvane::test

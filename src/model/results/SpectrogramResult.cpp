// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/results/SpectrogramResult.h"

#include "model/coding/Json.h"
#include "model/results/CNumberFormat.h"
#include "model/results/NumericEquality.h"

namespace korvane::model {

QString SpectrogramResult::signatureToken() const
{
    const QChar colon = QLatin1Char(':');
    return uuidText(id) + colon + formatShortest(referenceSeconds(computedAt)) + colon
        + QString::number(frequencies.size()) + QLatin1Char('x') + QString::number(timeCenters.size()) + colon
        + scaleMode + colon + formatNumber(samplingRate, 'g', 6);
}

bool operator==(const SpectrogramResult &a, const SpectrogramResult &b)
{
    return a.id == b.id && numericallyEqual(a.timeCenters, b.timeCenters)
        && numericallyEqual(a.frequencies, b.frequencies) && numericallyEqual(a.gridValues, b.gridValues)
        && a.scaleMode == b.scaleMode && a.colorbarLabel == b.colorbarLabel && a.samplingRate == b.samplingRate
        && a.nperseg == b.nperseg && a.noverlap == b.noverlap && a.nfft == b.nfft
        && a.nyquistFrequency == b.nyquistFrequency && a.frequencyResolution == b.frequencyResolution
        && a.timeResolution == b.timeResolution && a.dynamicRangeDb == b.dynamicRangeDb && a.warnings == b.warnings
        && a.computedAt == b.computedAt;
}

void encode(Json &out, const SpectrogramResult &value)
{
    KeyedEncoder encoder;
    encoder.put("id", value.id);
    encoder.put("timeCenters", value.timeCenters);
    encoder.put("frequencies", value.frequencies);
    encoder.put("gridValues", value.gridValues);
    encoder.put("scaleMode", value.scaleMode);
    encoder.put("colorbarLabel", value.colorbarLabel);
    encoder.put("samplingRate", value.samplingRate);
    encoder.put("nperseg", value.nperseg);
    encoder.put("noverlap", value.noverlap);
    encoder.put("nfft", value.nfft);
    encoder.put("nyquistFrequency", value.nyquistFrequency);
    encoder.put("frequencyResolution", value.frequencyResolution);
    encoder.put("timeResolution", value.timeResolution);
    encoder.put("dynamicRangeDb", value.dynamicRangeDb);
    encoder.put("warnings", value.warnings);
    encoder.put("computedAt", value.computedAt);
    out = encoder.take();
}

void decode(const Json &in, SpectrogramResult &value)
{
    const KeyedDecoder decoder(in, "SpectrogramResult");
    value.id = decoder.value<QUuid>("id", QUuid::createUuid());
    value.timeCenters = decoder.required<QList<double>>("timeCenters");
    value.frequencies = decoder.required<QList<double>>("frequencies");
    value.gridValues = decoder.required<QList<QList<double>>>("gridValues");
    value.scaleMode = decoder.required<QString>("scaleMode");
    value.colorbarLabel = decoder.required<QString>("colorbarLabel");
    value.samplingRate = decoder.required<double>("samplingRate");
    value.nperseg = decoder.required<qint64>("nperseg");
    value.noverlap = decoder.required<qint64>("noverlap");
    value.nfft = decoder.required<qint64>("nfft");
    value.nyquistFrequency = decoder.required<double>("nyquistFrequency");
    value.frequencyResolution = decoder.required<double>("frequencyResolution");
    value.timeResolution = decoder.required<double>("timeResolution");
    value.dynamicRangeDb = decoder.required<double>("dynamicRangeDb");
    value.warnings = decoder.value<QStringList>("warnings", {});
    value.computedAt = decoder.value<QDateTime>("computedAt", QDateTime::currentDateTimeUtc());
}

} // namespace korvane::model

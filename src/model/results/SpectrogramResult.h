// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

namespace korvane::model {

/// The time-frequency grid of one signal: gridValues[i][j] is the value at frequencies[i] and
/// timeCenters[j].
struct SpectrogramResult
{
    QUuid id = QUuid::createUuid();
    QList<double> timeCenters;
    QList<double> frequencies;
    QList<QList<double>> gridValues;
    QString scaleMode;
    QString colorbarLabel;
    double samplingRate = 0.0;
    qint64 nperseg = 0;
    qint64 noverlap = 0;
    qint64 nfft = 0;
    double nyquistFrequency = 0.0;
    double frequencyResolution = 0.0;
    double timeResolution = 0.0;
    double dynamicRangeDb = 0.0;
    QStringList warnings;
    QDateTime computedAt = QDateTime::currentDateTimeUtc();

    /// Identifies the content for render caches: id, time, grid size, scale mode and sampling
    /// rate (not the grid values).
    QString signatureToken() const;

    /// Every field equal, doubles compared as numbers (a NaN makes records unequal).
    friend bool operator==(const SpectrogramResult &a, const SpectrogramResult &b);
};

void encode(Json &out, const SpectrogramResult &value);
void decode(const Json &in, SpectrogramResult &value);

} // namespace korvane::model

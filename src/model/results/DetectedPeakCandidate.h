// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QUuid>

namespace korvane::model {

/// One peak found by automatic peak detection; every field is required when read.
struct DetectedPeakCandidate
{
    QUuid id = QUuid::createUuid();
    qint64 index = 0;
    double center = 0.0;
    double height = 0.0;
    double rawY = 0.0;
    double prominence = 0.0;
    double fwhmEstimate = 0.0;
    double areaEstimate = 0.0;

    friend bool operator==(const DetectedPeakCandidate &, const DetectedPeakCandidate &) = default;
};

/// Takes in every field in order; -0.0 hashes like 0.0.
size_t qHash(const DetectedPeakCandidate &candidate, size_t seed = 0) noexcept;

void encode(Json &out, const DetectedPeakCandidate &value);
void decode(const Json &in, DetectedPeakCandidate &value);

} // namespace korvane::model

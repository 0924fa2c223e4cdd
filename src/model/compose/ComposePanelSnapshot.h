// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/coding/JsonFwd.h"
#include "model/compose/ComposeAnimatedFrameReference.h"
#include "model/compose/ComposeSnapshotExportConfig.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

namespace korvane::model {

/// The cached raster of a panel's content, kept in the document: the encoded image with its
/// sizes, the figure and settings it was rendered from, when, and for animated sources the
/// frame it captured.
struct ComposePanelSnapshot
{
    /// PNG or JPEG bytes as the raster encoder wrote them.
    QByteArray imageData;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// The size in points the image stands for.
    double pointWidth = 0.0;
    double pointHeight = 0.0;
    /// Pixels per point the image was rendered at.
    double rendererScale = 0.0;
    QUuid sourceFigureId;
    /// The source's name when the image was made.
    QString sourceDisplayName;
    ComposeSnapshotExportConfig exportConfig;
    QDateTime createdAt;
    std::optional<ComposeAnimatedParticleFrameReference> animatedParticleFrameReference;
    std::optional<ComposeAnimatedFieldFrameReference> animatedFieldFrameReference;
    std::optional<ComposeAnimatedFieldFrameReference> animatedSurfaceFrameReference;

    friend bool operator==(const ComposePanelSnapshot &, const ComposePanelSnapshot &) = default;
};

size_t qHash(const ComposePanelSnapshot &snapshot, size_t seed = 0) noexcept;

/// The thirteen keys in field order: the first ten required, the frame references left out
/// when absent. The image is Base64 text, the date seconds since 2001.
void encode(Json &out, const ComposePanelSnapshot &value);
void decode(const Json &in, ComposePanelSnapshot &value);

} // namespace korvane::model

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/compose/ComposePanel.h"

#include "model/animation/AnimationTestSupport.h"
#include "model/charts/ChartsTestSupport.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace korvane::test {

/// A field frame reference over a variable-backed source, frame @p frame.
inline model::ComposeAnimatedFieldFrameReference fieldFrame(int frame, double time)
{
    using S = model::AnimatedFieldSource;
    return {testId(70), S::VariableWideCoordinates {testId(71), testId(72), {{testId(73), time, testId(74), {}}}},
        frame, time};
}

/// A snapshot with bytes that are not text, a date with milliseconds and no frame references.
inline model::ComposePanelSnapshot sampleSnapshot()
{
    model::ComposePanelSnapshot snapshot;
    snapshot.imageData = QByteArray::fromHex("89504e470d0a1a0a00ff80");
    snapshot.pixelWidth = 1200;
    snapshot.pixelHeight = 900;
    snapshot.pointWidth = 360.0;
    snapshot.pointHeight = 270.0;
    snapshot.rendererScale = 10.0 / 3.0;
    snapshot.sourceFigureId = testId(60);
    snapshot.sourceDisplayName = QStringLiteral("Figure — 1");
    snapshot.exportConfig.customDPI = QStringLiteral("240");
    snapshot.exportConfig.appearanceMode = model::ExportAppearanceMode::dark;
    snapshot.createdAt = QDateTime(QDate(2025, 3, 14), QTime(15, 9, 26, 535), QTimeZone::utc());
    return snapshot;
}

} // namespace korvane::test

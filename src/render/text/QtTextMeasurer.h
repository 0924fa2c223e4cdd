// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/text/TextMeasurer.h"

#include <QtGui/QFont>

class QPaintDevice;

namespace korvane::render {

/// Measures with Qt's fonts: the system font, or its fixed-pitch design, at a whole pixel size,
/// on the device given (the screen when none), so a layout matches what a painter on that
/// device draws.
class QtTextMeasurer final : public model::TextMeasurer
{
public:
    explicit QtTextMeasurer(const QPaintDevice *device = nullptr);

    double width(const QString &text, const model::TextFont &font) const override;
    double lineHeight(const model::TextFont &font) const override;
    QString plainTeXText(const QString &source) const override;
    bool usesStructuredTeXLayout(const QString &source) const override;
    QSizeF structuredTeXSize(const QString &source, const model::TextFont &font, bool inFont) const override;

    /// The Qt font drawing @p font.
    static QFont qFont(const model::TextFont &font);
    static QFont::Weight qWeight(model::TextWeight weight);

private:
    const QPaintDevice *m_device = nullptr;
};

/// Makes the Qt measurer the one every model layout uses by default; called once at start-up.
void registerTextMeasurer();

} // namespace korvane::render

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include "model/figure/FigureCatalogInput.h"
#include "model/style/CodableColor.h"
#include "model/style/NamedColor.h"

#include "common/ModelTestSupport.h"

#include <QtCore/QStringList>

namespace korvane::test {

/// A card reference of @p kind to the card numbered @p n.
inline model::AnalysisCardRef ref(model::AnalysisCardKind kind, int n)
{
    return {kind, testId(n)};
}

/// A figure holding @p entries as its primary cards and @p supplemental as its other cards.
inline model::Figure figureWith(
    const QUuid &id, const QList<model::FigureCardRef> &entries, const QList<model::AnalysisCardRef> &supplemental = {})
{
    model::Figure figure;
    figure.id = id;
    figure.name = QStringLiteral("Figure");
    for (const model::FigureCardRef &entry : entries)
        figure.cardEntries.push_back({QUuid::createUuid(), entry, true});
    QList<model::AnalysisFigureCardEntry> others;
    for (const model::AnalysisCardRef &card : supplemental)
        others.push_back(model::AnalysisFigureCardEntry(card));
    figure.supplementalCardEntries = others;
    return figure;
}

/// A variable named @p name with the id numbered @p n.
inline model::Variable variable(int n, const QString &name)
{
    model::Variable result;
    result.id = testId(n);
    result.name = name;
    return result;
}

/// The "#RRGGBB" texts of @p colors, for comparing colour lists.
inline QStringList hexes(const QList<model::CodableColor> &colors)
{
    QStringList texts;
    for (const model::CodableColor &color : colors)
        texts.push_back(color.toHex());
    return texts;
}

inline QString hexOf(model::NamedColor name)
{
    return model::namedColor(name).toHex();
}

} // namespace korvane::test

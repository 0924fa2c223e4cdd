// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/compose/ComposeAutoArrangeLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvane::model::ComposeAutoArrangeLayout {

namespace {

double atLeastOne(double length)
{
    return length < 1.0 ? 1.0 : length;
}

// NaN becomes 0 too.
double notNegative(double length)
{
    return length > 0.0 ? length : 0.0;
}

// The distance, on a log scale, to the nearer of a landscape sheet of 25:18 and a portrait
// sheet of 18:25.
double aspectPenalty(double aspect)
{
    const double landscape = std::fabs(std::log(aspect / 1.3888888888888888));
    const double portrait = std::fabs(std::log(aspect / 0.72));
    return landscape < portrait ? landscape : portrait;
}

} // namespace

QList<std::pair<int, int>> gridOptions(int panelCount)
{
    QList<std::pair<int, int>> options;
    for (int columns = 1; columns <= panelCount; ++columns) {
        if (panelCount % columns == 0)
            options.append({columns, panelCount / columns});
    }
    return options;
}

Candidate candidate(const QList<ComposePanel> &orderedPanels, int columnCount, double margin, double gap)
{
    const int count = static_cast<int>(orderedPanels.size());
    const int columns = columnCount;
    const int rows = (count + columns - 1) / columns;
    QList<double> columnWidths(columns, 0.0);
    QList<double> rowHeights(rows, 0.0);
    for (int i = 0; i < count; ++i) {
        const ComposePanel &panel = orderedPanels[i];
        columnWidths[i % columns] = std::max(columnWidths[i % columns], atLeastOne(panel.canvasWidth));
        rowHeights[i / columns] = std::max(rowHeights[i / columns], atLeastOne(panel.canvasHeight));
    }

    QList<double> columnX(columns, margin);
    for (int j = 1; j < columns; ++j)
        columnX[j] = columnX[j - 1] + gap + columnWidths[j - 1];
    QList<double> rowY(rows, margin);
    for (int k = 1; k < rows; ++k)
        rowY[k] = rowY[k - 1] + gap + rowHeights[k - 1];

    Candidate result;
    result.columns = columns;
    result.rows = rows;
    for (int i = 0; i < count; ++i)
        result.panelOrigins.insert(orderedPanels[i].id, QPointF(columnX[i % columns], rowY[i / columns]));
    const double width
        = gap * (columns - 1) + (2.0 * margin + std::accumulate(columnWidths.cbegin(), columnWidths.cend(), 0.0));
    const double height
        = gap * (rows - 1) + (2.0 * margin + std::accumulate(rowHeights.cbegin(), rowHeights.cend(), 0.0));
    result.paperSize = QSizeF(width, height);

    const double area = width * height;
    const double penalty = aspectPenalty(width / std::max(height, 1.0));
    result.score = std::abs(columns - rows) * area * 0.01 + (area + area * penalty * 0.08);
    return result;
}

std::optional<Result> fitPaperPreservingPanelSizes(
    const QList<ComposePanel> &panels, double margin, double gap, std::optional<int> columnCount)
{
    // Exact coordinates, not the row threshold of the automatic labels.
    QList<ComposePanel> ordered = panels;
    std::stable_sort(ordered.begin(), ordered.end(), [](const ComposePanel &a, const ComposePanel &b) {
        return a.canvasY != b.canvasY ? a.canvasY < b.canvasY : a.canvasX < b.canvasX;
    });
    if (ordered.isEmpty())
        return std::nullopt;
    margin = notNegative(margin);
    gap = notNegative(gap);

    const int count = static_cast<int>(ordered.size());
    const int first = columnCount ? std::clamp(*columnCount, 1, count) : 1;
    const int last = columnCount ? first : count;
    std::optional<Candidate> best;
    for (int columns = first; columns <= last; ++columns) {
        Candidate trial = candidate(ordered, columns, margin, gap);
        // On equal scores the earlier count, with fewer columns, wins.
        if (!best || trial.score < best->score)
            best = std::move(trial);
    }

    Result result {best->paperSize, best->panelOrigins, best->columns, best->rows, {}};
    result.panelOrder.reserve(count);
    for (const ComposePanel &panel : ordered)
        result.panelOrder.append(panel.id);
    return result;
}

} // namespace korvane::model::ComposeAutoArrangeLayout

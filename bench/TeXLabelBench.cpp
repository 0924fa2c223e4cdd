// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "render/tex/TeXLabelView.h"
#include "render/tex/TeXRenderer.h"

#include <benchmark/benchmark.h>

#include <QtGui/QGuiApplication>

using namespace korvane::render;

namespace {

// A figure label as axis titles and legends write it; a counter makes each text new, so the
// memo never answers and every iteration parses.
QString label(std::int64_t i)
{
    return QStringLiteral("$\\frac{dN}{dS} \\propto S^{-\\tau_{") + QString::number(i)
        + QStringLiteral("}} e^{-S/S_c}, \\sum_{i=1}^{N} x_i^2$");
}

void application()
{
    static int argc = 1;
    static char name[] = "TeXLabelBench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void BM_TeXPlainText(benchmark::State &state)
{
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TeXRenderer::render(label(i++)).constData());
}

void BM_TeXParseAndMeasure(benchmark::State &state)
{
    application();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    std::int64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TeXRenderer::layoutSize(label(i++), 12, QFont::Normal, font));
}

} // namespace

BENCHMARK(BM_TeXPlainText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeXParseAndMeasure)->Unit(benchmark::kMicrosecond);

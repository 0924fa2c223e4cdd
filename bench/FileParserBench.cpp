// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Parses generated numeric CSV files (8 columns, mixed signs, magnitudes and exponents, a
// header line) of about 10 MB and 200 MB. The files are made in a temporary folder at start;
// with KORVANE_BENCH_KEEP_FILES set the folder is kept and printed, so other readers (pandas)
// can be timed on the very same files.
#include "io/FileParser.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

using korvane::io::FileParser;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    static const bool announced = [] {
        if (qEnvironmentVariableIsSet("KORVANE_BENCH_KEEP_FILES")) {
            dir.setAutoRemove(false);
            std::fprintf(stderr, "benchmark files in %s\n", qPrintable(dir.path()));
        }
        return true;
    }();
    Q_UNUSED(announced);
    return dir;
}

// Writes a file of about `megabytes` MB once and gives its path.
QString numericCsv(int megabytes)
{
    static std::map<int, QString> made;
    if (auto found = made.find(megabytes); found != made.end())
        return found->second;

    const QString path = folder().filePath(QStringLiteral("numeric-%1MB.csv").arg(megabytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QRandomGenerator random(2024);
    const qint64 target = qint64(megabytes) * 1'000'000;
    QByteArray block = "c0,c1,c2,c3,c4,c5,c6,c7\n";
    qint64 written = 0;
    char number[64];
    while (written < target) {
        for (int column = 0; column < 8; ++column) {
            const double magnitude = std::pow(10.0, random.bounded(-8, 9));
            const double value = (random.generateDouble() - 0.5) * magnitude;
            const auto format = column % 2 == 0 ? std::chars_format::scientific : std::chars_format::general;
            const int precision = 4 + random.bounded(10);
            char *end = std::to_chars(number, number + sizeof number, value, format, precision).ptr;
            block.append(number, end - number);
            block.append(column == 7 ? '\n' : ',');
        }
        if (block.size() > (1 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    written += file.write(block);
    made.emplace(megabytes, path);
    return path;
}

void BM_ParseNumericCsv(benchmark::State &state)
{
    const QString path = numericCsv(int(state.range(0)));
    const QUrl url = QUrl::fromLocalFile(path);
    const FileParser parser;
    const FileParser::Configuration configuration; // "auto", no skipped rows, "#", header auto
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto table = parser.parse(url, configuration);
        rows = table.columns.first().values.size();
        benchmark::DoNotOptimize(table.columns.constData());
    }
    const qint64 bytes = QFile(path).size();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["rows"] = double(rows);
    state.counters["MB"] = double(bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_ParseNumericCsv)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ParseNumericCsv)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

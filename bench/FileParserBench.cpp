// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
//
// Parses generated numeric CSV files (8 columns, mixed signs, magnitudes and exponents, a
// header line) of about 10 MB and 200 MB, the 200 MB one also with a row of "NA" near the top
// and as a decimal-comma copy (";" between fields, "," before decimals, read with a German
// locale), and a file of one 10 MB line of commas, which is refused. The files are made in a
// temporary folder at start; with KORVANE_BENCH_KEEP_FILES set the folder is kept and printed,
// so other readers can be timed on the very same files (bench/pandas_read_bench.py times pandas'
// C reader). Times are wall-clock times: large tables are parsed on several threads.
#include "io/FileParser.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

using korvane::io::FileParser;
using korvane::io::FileParserError;

namespace {

enum class Variant { plain, missingWord, decimalComma };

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

void openForWriting(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Writes a file of about `megabytes` MB once and gives its path. The variants hold the same
// numbers.
QString numericCsv(int megabytes, Variant variant = Variant::plain)
{
    static std::map<std::pair<int, Variant>, QString> made;
    if (auto found = made.find({megabytes, variant}); found != made.end())
        return found->second;

    static const char *const suffixes[] = {"", "-na", "-comma"};
    const QString path
        = folder().filePath(QStringLiteral("numeric-%1MB%2.csv").arg(megabytes).arg(suffixes[int(variant)]));
    QFile file(path);
    openForWriting(file);
    QRandomGenerator random(2024);
    const qint64 target = qint64(megabytes) * 1'000'000;
    const char delimiter = variant == Variant::decimalComma ? ';' : ',';
    QByteArray block = "c0,c1,c2,c3,c4,c5,c6,c7\n";
    if (variant == Variant::decimalComma)
        block.replace(',', ';');
    qint64 written = 0;
    qint64 rows = 0;
    char number[64];
    while (written < target) {
        if (variant == Variant::missingWord && rows++ == 10)
            block += "NA,NA,NA,NA,NA,NA,NA,NA\n";
        for (int column = 0; column < 8; ++column) {
            const double magnitude = std::pow(10.0, random.bounded(-8, 9));
            const double value = (random.generateDouble() - 0.5) * magnitude;
            const auto format = column % 2 == 0 ? std::chars_format::scientific : std::chars_format::general;
            const int precision = 4 + random.bounded(10);
            char *end = std::to_chars(number, number + sizeof number, value, format, precision).ptr;
            if (variant == Variant::decimalComma)
                std::replace(number, end, '.', ',');
            block.append(number, end - number);
            block.append(column == 7 ? '\n' : delimiter);
        }
        if (block.size() > (1 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    written += file.write(block);
    made.emplace(std::pair(megabytes, variant), path);
    return path;
}

QString longLineCsv()
{
    static const QString path = [] {
        const QString made = folder().filePath(QStringLiteral("long-line-10MB.csv"));
        QFile file(made);
        openForWriting(file);
        file.write(QByteArray(10'000'000, ',') + '\n');
        return made;
    }();
    return path;
}

// A line of /proc/self/status in MB, e.g. "VmHWM" (the peak resident size) or "VmRSS".
double residentMegabytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() * 1024 / 1e6;
    }
    return 0;
}

// Starts the peak resident size afresh at the present size.
void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// Besides the time: the peak resident size of the process during a parse ("peakMB"), what the
// parse added to the size before it ("parseMB"), the largest over the iterations, and the size
// of the numbers of the resulting columns ("columnsMB"). A parse that fails counts as well.
void parseRepeatedly(benchmark::State &state, const QString &path, const FileParser &parser,
    const FileParser::Configuration &configuration)
{
    const QUrl url = QUrl::fromLocalFile(path);
    qsizetype rows = 0;
    qsizetype cells = 0;
    double peak = 0;
    double added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakMemory();
        const double before = residentMegabytes("VmRSS");
        state.ResumeTiming();
        try {
            const auto table = parser.parse(url, configuration);
            rows = table.columns.first().values.size();
            cells = rows * table.columns.size();
            benchmark::DoNotOptimize(table.columns.constData());
            state.PauseTiming();
        } catch (const FileParserError &) {
            state.PauseTiming();
        }
        peak = std::max(peak, residentMegabytes("VmHWM"));
        added = std::max(added, residentMegabytes("VmHWM") - before);
        state.ResumeTiming();
    }
    const qint64 bytes = QFile(path).size();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["rows"] = double(rows);
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["columnsMB"] = double(cells) * sizeof(double) / 1e6;
    state.counters["peakMB"] = peak;
    state.counters["parseMB"] = added;
}

void BM_ParseNumericCsv(benchmark::State &state)
{
    // "auto", no skipped rows, "#", header auto: what every file import uses.
    parseRepeatedly(state, numericCsv(int(state.range(0))), FileParser(), FileParser::Configuration());
}

void BM_ParseNumericCsvWithMissingWord(benchmark::State &state)
{
    parseRepeatedly(
        state, numericCsv(int(state.range(0)), Variant::missingWord), FileParser(), FileParser::Configuration());
}

void BM_ParseDecimalCommaCsv(benchmark::State &state)
{
    FileParser::Configuration configuration;
    configuration.delimiter = QStringLiteral(";");
    parseRepeatedly(state, numericCsv(int(state.range(0)), Variant::decimalComma),
        FileParser(QLocale(QLocale::German, QLocale::Germany)), configuration);
}

// The table would have ten million columns: the parse fails with a message.
void BM_RefuseLongLine(benchmark::State &state)
{
    parseRepeatedly(state, longLineCsv(), FileParser(), FileParser::Configuration());
}

} // namespace

BENCHMARK(BM_ParseNumericCsv)->Arg(10)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_ParseNumericCsv)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ParseNumericCsvWithMissingWord)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ParseDecimalCommaCsv)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RefuseLongLine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

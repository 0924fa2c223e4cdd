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

#include "NumericTableFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using korvane::io::FileParser;
using korvane::io::FileParserError;
using namespace korvane::bench;

namespace {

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
BENCHMARK(BM_ParseNumericCsv)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ParseNumericCsv)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ParseNumericCsvWithMissingWord)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ParseDecimalCommaCsv)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RefuseLongLine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

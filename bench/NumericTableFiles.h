// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

// The generated table files that the parser and import benchmarks read, and the process's
// resident memory. Files are made once per process in a temporary folder; with
// KORVANE_BENCH_KEEP_FILES set the folder is kept and printed, so other readers can be timed on
// the very same files.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace korvane::bench {

enum class Variant { plain, missingWord, decimalComma };

inline QTemporaryDir &folder()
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

inline void openForWriting(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// Writes a file of about `megabytes` MB once and gives its path. The variants hold the same
// numbers.
inline QString numericCsv(int megabytes, Variant variant = Variant::plain)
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

// A text-heavy table of about `megabytes` MB, as exported from a spreadsheet or a database: an
// id, two quoted text columns (a short label from a small set, a longer note) and three
// numeric columns with "NA" for some missing numbers. Made once per process.
inline QString mixedTextCsv(int megabytes)
{
    static std::map<int, QString> made;
    if (auto found = made.find(megabytes); found != made.end())
        return found->second;
    const QString path = folder().filePath(QStringLiteral("mixed-text-%1MB.csv").arg(megabytes));
    QFile file(path);
    openForWriting(file);
    QRandomGenerator random(2026);
    static const char *const labels[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    static const char *const words[] = {"ok", "check", "noisy", "drift", "stable", "retry", "calibrated", "spike"};
    const qint64 target = qint64(megabytes) * 1'000'000;
    QByteArray block = "id,label,temperature,pressure,note,flow\n";
    qint64 written = 0;
    char number[64];
    for (qint64 row = 0; written < target; ++row) {
        block += QByteArray::number(row);
        block += ",\"";
        block += labels[random.bounded(8)];
        block += ' ';
        block += QByteArray::number(random.bounded(100));
        block += "\",";
        for (int column = 0; column < 2; ++column) {
            if (random.bounded(20) == 0) {
                block += "NA";
            } else {
                const double value = (random.generateDouble() - 0.3) * 400.0;
                block.append(number,
                    std::to_chars(
                        number, number + sizeof number, value, std::chars_format::fixed, 1 + random.bounded(4))
                            .ptr
                        - number);
            }
            block += ',';
        }
        block += '"';
        block += words[random.bounded(8)];
        block += ' ';
        block += QByteArray::number(random.bounded(10'000));
        block += ' ';
        block += words[random.bounded(8)];
        block += "\",";
        if (random.bounded(10) == 0)
            block += "NA";
        else
            block += QByteArray::number(random.bounded(100'000));
        block += '\n';
        if (block.size() > (1 << 20)) {
            written += file.write(block);
            block.clear();
        }
    }
    written += file.write(block);
    made.emplace(megabytes, path);
    return path;
}

inline QString longLineCsv()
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
inline double residentMegabytes(const QByteArray &key)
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
inline void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace korvane::bench

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/CellTexts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace korvane::io {

QString CellTexts::at(qsizetype i) const
{
    const std::string_view text = view(i);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void CellTexts::append(const CellTexts &other)
{
    const qsizetype offset = m_utf8.size();
    m_utf8.append(other.m_utf8);
    for (const qsizetype end : other.m_ends)
        m_ends.append(offset + end);
}

namespace {

// Cells per thread at least, and threads at most, for the conversion to strings.
constexpr qsizetype cellsPerThread = 1 << 16;
constexpr unsigned maxThreads = 8;
// Texts up to this long are looked up among the ones seen before in the same slice.
constexpr std::size_t sharedTextBytes = 64;
constexpr std::size_t sharedTextsAtMost = 4096;

} // namespace

// Texts repeat a lot in real tables (labels, units, "NA"): within a slice each short text is
// made once and shared by every cell that repeats it, which saves the allocation and most of
// the memory. A slice whose texts seldom repeat stops looking after a while.
void CellTexts::convert(qsizetype begin, qsizetype end, QString *out) const
{
    std::unordered_map<std::string_view, QString> seen;
    bool sharing = true;
    qsizetype lookups = 0;
    qsizetype hits = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const std::string_view text = view(i);
        if (!sharing || text.size() > sharedTextBytes) {
            out[i] = QString::fromUtf8(text.data(), qsizetype(text.size()));
            continue;
        }
        ++lookups;
        if (const auto found = seen.find(text); found != seen.end()) {
            out[i] = found->second;
            ++hits;
        } else {
            out[i] = QString::fromUtf8(text.data(), qsizetype(text.size()));
            if (seen.size() < sharedTextsAtMost)
                seen.emplace(text, out[i]);
        }
        if (lookups == 8192 && hits < lookups / 4)
            sharing = false;
    }
}

QStringList CellTexts::toStringList() const
{
    const qsizetype count = size();
    QStringList texts(count);
    QString *out = texts.data();
    const qsizetype threads = std::min<qsizetype>(
        {qsizetype(std::max(1u, std::thread::hardware_concurrency())), maxThreads, count / cellsPerThread});
    if (threads < 2) {
        convert(0, count, out);
        return texts;
    }
    // Each thread fills its own range of the list, which is allocated and detached already.
    std::vector<std::thread> workers;
    const qsizetype slice = (count + threads - 1) / threads;
    qsizetype next = 0;
    for (qsizetype t = 1; t < threads; ++t) {
        const qsizetype begin = next;
        next = std::min(count, begin + slice);
        try {
            workers.emplace_back([this, begin, end = next, out] { convert(begin, end, out); });
        } catch (const std::system_error &) {
            next = begin; // no more threads to be had: this thread does the rest
            break;
        }
    }
    convert(next, count, out);
    for (std::thread &worker : workers)
        worker.join();
    return texts;
}

} // namespace korvane::io

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <string_view>

namespace korvane::io {

/// The texts of a column's cells, kept compactly: one UTF-8 buffer and where each text ends.
/// A text becomes a QString only when asked for, so a table of millions of short texts costs
/// little more than its bytes.
class CellTexts
{
public:
    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    /// Bytes of text held, all cells together.
    qsizetype byteCount() const { return m_utf8.size(); }

    /// The UTF-8 text of cell @p i.
    std::string_view view(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_utf8.constData() + begin, std::size_t(m_ends[i] - begin));
    }
    /// The text of cell @p i; bytes that are not UTF-8 become U+FFFD.
    QString at(qsizetype i) const;
    /// Every cell's text, converted on several threads when there are many; cells with the same
    /// short text may share one string.
    QStringList toStringList() const;

    void append(std::string_view text)
    {
        m_utf8.append(text.data(), qsizetype(text.size()));
        m_ends.append(m_utf8.size());
    }
    /// Appends all cells of @p other.
    void append(const CellTexts &other);
    /// Empties the cells but keeps the room they took.
    void clear()
    {
        m_utf8.resize(0);
        m_ends.resize(0);
    }
    void reserve(qsizetype cells, qsizetype bytes)
    {
        m_ends.reserve(cells);
        m_utf8.reserve(bytes);
    }

    friend bool operator==(const CellTexts &, const CellTexts &) = default;

private:
    // Converts cells [begin, end) into out[begin, end).
    void convert(qsizetype begin, qsizetype end, QString *out) const;

    QByteArray m_utf8;
    QList<qsizetype> m_ends;
};

} // namespace korvane::io

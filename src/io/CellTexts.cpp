// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "io/CellTexts.h"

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

QStringList CellTexts::toStringList() const
{
    QStringList texts;
    texts.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        texts.append(at(i));
    return texts;
}

} // namespace korvane::io

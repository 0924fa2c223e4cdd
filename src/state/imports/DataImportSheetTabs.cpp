// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportSheetTabs.h"

#include "state/imports/DataImportSheetState.h"
#include "state/trace/PythonExecutionTraceEntryFactory.h"

#include <QtCore/QSet>
#include <QtCore/QTextBoundaryFinder>

#include <algorithm>

namespace korvane::state {

namespace {

const QString ellipsis = QStringLiteral("\u2026");

// The user-perceived characters of a text.
QStringList graphemes(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        characters.append(text.mid(start, end - start));
        start = end;
    }
    return characters;
}

qsizetype characterCount(const QString &text)
{
    return graphemes(text).size();
}

QString joined(const QStringList &parts, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from; i < to; ++i)
        text += parts.at(i);
    return text;
}

// A character's class for tokens, read from its first code point.
enum class CharacterKind { letter, number, other };

CharacterKind kind(const QString &character)
{
    const char32_t codePoint = character.toUcs4().value(0);
    if (QChar::isLetter(codePoint))
        return CharacterKind::letter;
    if (QChar::isNumber(codePoint))
        return CharacterKind::number;
    return CharacterKind::other;
}

bool continuesToken(const QString &previous, const QString &next)
{
    const CharacterKind before = kind(previous);
    const CharacterKind after = kind(next);
    if (before == CharacterKind::number)
        return after == CharacterKind::number;
    if (before != CharacterKind::letter || after != CharacterKind::letter)
        return false;
    return !(QChar::isLower(previous.toUcs4().value(0)) && QChar::isUpper(next.toUcs4().value(0)));
}

DataImportTabName wholeName(const QString &name)
{
    return {name, {}, name, {}};
}

QList<DataImportSheetTab> tabsOf(const QList<DataImportFileTreeNode> &nodes, bool isNew)
{
    QStringList fileNames;
    for (const DataImportFileTreeNode &node : nodes)
        fileNames.append(node.file.name);
    const QList<DataImportTabName> titles = DataImportTabNaming::names(fileNames);
    QList<DataImportSheetTab> tabs;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const model::DataFile &file = nodes.at(i).file;
        tabs.append({file.id, file, isNew, nodes.at(i).children.size(), titles.at(i),
            DataImportSheetTabs::rowCount(file), DataImportSheetTabs::columnCount(file)});
    }
    return tabs;
}

} // namespace

DataImportSheetTabs DataImportSheetTabs::make(
    const DataImportFileTreeSnapshot &snapshot, const DataImportSheetState &state)
{
    const QList<QUuid> newRootIDs = state.allNewRootIDs(snapshot);
    const QSet<QUuid> newIDs(newRootIDs.cbegin(), newRootIDs.cend());
    QList<DataImportFileTreeNode> earlierNodes;
    QList<DataImportFileTreeNode> newNodes;
    for (const DataImportFileTreeNode &root : snapshot.roots)
        (newIDs.contains(root.id()) ? newNodes : earlierNodes).append(root);
    return {tabsOf(earlierNodes, false), tabsOf(newNodes, true)};
}

qint64 DataImportSheetTabs::rowCount(const model::DataFile &file)
{
    // The trace counts a file's rows by the same rule.
    return PythonExecutionTraceEntryFactory::rowCount(file);
}

qint64 DataImportSheetTabs::columnCount(const model::DataFile &file)
{
    return file.columns.size() + file.mergedColumns.size();
}

QList<QUuid> DataImportSheetTabs::orderedTabIDs() const
{
    QList<QUuid> ids;
    for (const DataImportSheetTab &tab : earlier + newTabs)
        ids.append(tab.id);
    return ids;
}

namespace DataImportTabNaming {

QStringList tokens(const QString &name)
{
    QStringList made;
    const QStringList characters = graphemes(name);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (i > 0 && continuesToken(characters.at(i - 1), characters.at(i)))
            made.last() += characters.at(i);
        else
            made.append(characters.at(i));
    }
    return made;
}

std::optional<std::pair<qsizetype, qsizetype>> commonSplit(
    const QList<QStringList> &tokenLists, const QStringList &fullNames)
{
    if (tokenLists.size() < 2)
        return std::nullopt;
    const qsizetype minTokens
        = std::min_element(tokenLists.cbegin(), tokenLists.cend(), [](const QStringList &a, const QStringList &b) {
              return a.size() < b.size();
          })->size();
    if (minTokens < 2)
        return std::nullopt;
    const QStringList &first = tokenLists.first();
    const auto allEqual = [&](auto tokenAt) {
        return std::all_of(tokenLists.cbegin(), tokenLists.cend(),
            [&](const QStringList &list) { return tokenAt(list) == tokenAt(first); });
    };
    qsizetype prefix = 0;
    while (prefix < minTokens - 1 && allEqual([&](const QStringList &list) { return list.at(prefix); }))
        ++prefix;
    qsizetype suffix = 0;
    if (prefix < minTokens - 1) {
        while (prefix + suffix < minTokens - 1
            && allEqual([&](const QStringList &list) { return list.at(list.size() - 1 - suffix); }))
            ++suffix;
    }
    const qsizetype shared
        = characterCount(joined(first, 0, prefix)) + characterCount(joined(first, first.size() - suffix, first.size()));
    qsizetype minLength = 0;
    for (qsizetype i = 0; i < fullNames.size(); ++i) {
        const qsizetype length = characterCount(fullNames.at(i));
        minLength = i == 0 ? length : std::min(minLength, length);
    }
    if (shared >= 3 && double(shared) >= double(minLength) * 0.3333333333333333 - 1e-9)
        return std::pair(prefix, suffix);
    return std::nullopt;
}

QList<DataImportTabName> names(const QStringList &names)
{
    QList<DataImportTabName> titles;
    QList<QStringList> tokenLists;
    for (const QString &name : names)
        tokenLists.append(tokens(name));
    qsizetype runStart = 0;
    const auto closeRun = [&](qsizetype end) {
        const QList<QStringList> run = tokenLists.mid(runStart, end - runStart);
        const QStringList runNames = names.mid(runStart, end - runStart);
        const auto split = run.size() >= 2 ? commonSplit(run, runNames) : std::nullopt;
        for (qsizetype i = 0; i < run.size(); ++i) {
            if (!split) {
                titles.append(wholeName(runNames.at(i)));
                continue;
            }
            const auto [prefix, suffix] = *split;
            const QStringList &parts = run.at(i);
            const qsizetype count = parts.size();
            QString leading = joined(parts, 0, prefix);
            QString trailing = joined(parts, count - suffix, count);
            if (const QStringList characters = graphemes(leading); characters.size() > 8)
                leading = ellipsis + joined(characters, characters.size() - 8, characters.size());
            if (const QStringList characters = graphemes(trailing); characters.size() > 6)
                trailing = joined(characters, 0, 6) + ellipsis;
            titles.append({runNames.at(i), leading, joined(parts, prefix, count - suffix), trailing});
        }
        runStart = end;
    };
    for (qsizetype end = 1; end < names.size(); ++end) {
        if (runStart < end
            && !commonSplit(tokenLists.mid(runStart, end - runStart + 1), names.mid(runStart, end - runStart + 1)))
            closeRun(end);
    }
    closeRun(names.size());
    return titles;
}

DataImportTabName fitted(const DataImportTabName &name, double availableWidth, const Measure &measure)
{
    const auto fits = [&](const QString &text) { return measure(text) <= availableWidth; };
    if (fits(name.leadingContext + name.distinguishing + name.trailingContext))
        return name;
    if (!name.trailingContext.isEmpty()) {
        QStringList trailing = graphemes(name.trailingContext);
        if (trailing.last() == ellipsis)
            trailing.removeLast();
        for (qsizetype keep = trailing.size() - 1; keep >= 0; --keep) {
            const QString candidate = keep == 0 ? QString() : joined(trailing, 0, keep) + ellipsis;
            if (fits(name.leadingContext + name.distinguishing + candidate))
                return {name.fullName, name.leadingContext, name.distinguishing, candidate};
        }
    }
    QStringList leading = graphemes(name.leadingContext);
    if (!leading.isEmpty() && leading.first() == ellipsis)
        leading.removeFirst();
    for (qsizetype keep = leading.size() - 1; keep >= 0; --keep) {
        const QString candidate
            = keep == 0 ? QString() : ellipsis + joined(leading, leading.size() - keep, leading.size());
        if (fits(candidate + name.distinguishing))
            return {name.fullName, candidate, name.distinguishing, {}};
    }
    return {name.fullName, {}, name.distinguishing, {}};
}

} // namespace DataImportTabNaming

} // namespace korvane::state

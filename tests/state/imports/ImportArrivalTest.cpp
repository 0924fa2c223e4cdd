// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "state/imports/DataImportFileTreeBuilder.h"

#include "state/imports/ImportTestSupport.h"

#include <QtCore/QPromise>

#include <stdexcept>

namespace korvane::test {
namespace {

using state::AppStateTab;
using state::DataImportFileTreeNode;
using state::DataImportSheetState;
using state::DataImportFileTreeBuilder::snapshot;

// A tree in one line: "C(A B)" for C over A and B; trees separated by blanks.
QString drawn(const DataImportFileTreeNode &node)
{
    QString text = node.file.name;
    if (!node.children.isEmpty()) {
        QStringList children;
        for (const DataImportFileTreeNode &child : node.children)
            children.append(drawn(child));
        text += QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return text;
}

QString drawn(const QList<model::DataFile> &files)
{
    QStringList trees;
    for (const DataImportFileTreeNode &root : snapshot(files).roots)
        trees.append(drawn(root));
    return trees.join(QLatin1Char(' '));
}

TEST(DataImportFileTreeBuilder, PutsCombinedFilesOverTheirLoadedInputs)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile e = dataFile(QStringLiteral("E"));
    const model::DataFile c = dataFile(QStringLiteral("C"), {}, {a.id, b.id});
    const model::DataFile d = dataFile(QStringLiteral("D"), {}, {b.id, e.id});
    const model::DataFile outer = dataFile(QStringLiteral("O"), {}, {c.id, e.id});
    const model::DataFile orphan = dataFile(QStringLiteral("M"), {}, {QUuid::createUuid()});
    model::DataFile first = dataFile(QStringLiteral("P"));
    const model::DataFile second = dataFile(QStringLiteral("Q"), {}, {first.id});
    first.combinedInputFileIDs = {second.id};

    const struct
    {
        const char *what;
        QList<model::DataFile> files;
        const char *expected;
    } cases[] = {
        {"no files", {}, ""},
        {"single files", {a, b, e}, "A B E"},
        {"a merge over its inputs", {a, b, c}, "C(A B)"},
        {"an input under two merges", {a, b, e, c, d}, "C(A B) D(B E)"},
        {"a merge over a merge", {a, b, e, c, outer}, "O(C(A B) E)"},
        {"inputs no longer loaded", {orphan}, "M"},
        {"files that list each other", {first, second}, ""},
    };
    for (const auto &test : cases)
        EXPECT_EQ(drawn(test.files), QString::fromUtf8(test.expected)) << test.what;

    const state::DataImportFileTreeSnapshot tree = snapshot({a, b, e, c, outer});
    EXPECT_EQ(tree.selectableIDs, QSet<QUuid>({outer.id}));
    const DataImportFileTreeNode &inner = tree.roots.first().children.first();
    EXPECT_EQ(inner.depth, 1);
    EXPECT_FALSE(inner.isSelectable);
    EXPECT_EQ(inner.children.first().depth, 2);
    EXPECT_EQ(DataImportSheetState::leafIDs(tree.roots.first()), QList<QUuid>({a.id, b.id, e.id}));
}

// Each merge takes the two latest merged files: drawn out in full the tree would have as many
// nodes as the Fibonacci numbers (some 10^8 at forty merges).
TEST(DataImportFileTreeBuilder, ShowsLongChainsOfMergesOfMerges)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
    QList<model::DataFile> files {a, b, c, dataFile(QStringLiteral("M1"), {}, {a.id, b.id})};
    files.append(dataFile(QStringLiteral("M2"), {}, {files.last().id, c.id}));
    for (int merge = 3; merge <= 40; ++merge) {
        files.append(dataFile(QStringLiteral("M") + QString::number(merge), {},
            {files.at(files.size() - 1).id, files.at(files.size() - 2).id}));
    }
    EXPECT_EQ(drawn(files.first(7)), QStringLiteral("M4(M3(M2(M1(A B) C) M1(A B)) M2(M1(A B) C))"));

    const state::DataImportFileTreeSnapshot tree = snapshot(files);
    EXPECT_EQ(tree.selectableIDs, QSet<QUuid>({files.last().id}));
    EXPECT_EQ(state::DataImportFileTreeBuilder::topLevelIDs(files), tree.selectableIDs);
    ASSERT_EQ(tree.roots.size(), 1);
    const DataImportFileTreeNode &root = tree.roots.first();
    EXPECT_EQ(root.children.size(), 2);
    EXPECT_EQ(root.children.at(1).children.first().depth, 2);
    EXPECT_EQ(DataImportSheetState::leafIDs(root), QList<QUuid>({a.id, b.id, c.id}));

    DataImportSheetState sheet;
    sheet.arrivedFileIDs = {a.id, b.id, c.id};
    EXPECT_TRUE(sheet.isNew(root));
    sheet.arrivedFileIDs.remove(c.id);
    EXPECT_FALSE(sheet.isNew(root));
}

class ImportArrivalTest : public AppStateTest
{
protected:
    const DataImportSheetState &sheet() const { return appState.importSheet(); }

    // An arrival whose body adds the files and, when given, runs @p nested inside it.
    QFuture<void> arrival(std::optional<AppStateTab> returnTab, const QList<model::DataFile> &files,
        const std::function<void()> &nested = {})
    {
        return appState.performImportArrival(returnTab, [&, files] {
            appState.appendImportedFiles(files);
            if (nested)
                nested();
            return QtFuture::makeReadyFuture();
        });
    }
};

TEST_F(ImportArrivalTest, SelectsArrivedFilesAndMarksThemNewOnceTheWorkspaceHadFiles)
{
    const model::DataFile first = dataFile(QStringLiteral("first"));
    arrival(std::nullopt, {first});
    EXPECT_TRUE(sheet().arrivedFileIDs.isEmpty()) << "the first files of an empty page are not new";
    EXPECT_EQ(sheet().selectedFileIDs, QSet<QUuid>({first.id}));
    EXPECT_EQ(sheet().selectionAnchorID, first.id);
    EXPECT_EQ(sheet().arrivalSequence, 1);
    EXPECT_EQ(appState.currentFile()->id, first.id);

    const model::DataFile second = dataFile(QStringLiteral("second"));
    const model::DataFile third = dataFile(QStringLiteral("third"));
    arrival(std::nullopt, {second, third});
    EXPECT_EQ(sheet().arrivedFileIDs, QSet<QUuid>({second.id, third.id}));
    EXPECT_EQ(sheet().latestArrivalFileIDs, QList<QUuid>({second.id, third.id}));
    EXPECT_EQ(sheet().selectedFileIDs, QSet<QUuid>({second.id, third.id}));
    EXPECT_EQ(appState.currentFile()->id, second.id) << "the first selected file in loaded order";
    EXPECT_TRUE(sheet().openArrivals.isEmpty());
    EXPECT_EQ(names(appState.loadedFiles()), QStringList({"first", "second", "third"}));
}

TEST_F(ImportArrivalTest, AppendingWithoutAnArrivalRunsOneOfItsOwn)
{
    appState.appendImportedFiles({dataFile(QStringLiteral("pasted"))});
    EXPECT_EQ(sheet().arrivalSequence, 1);
    EXPECT_TRUE(sheet().openArrivals.isEmpty());
    EXPECT_EQ(sheet().returnTab, std::nullopt);
    EXPECT_EQ(appState.currentFile()->name, "pasted");
}

TEST_F(ImportArrivalTest, NestedArrivalsJoinTheOpenOneAndOnlyGiveItAFirstReturnTab)
{
    const model::DataFile file = dataFile(QStringLiteral("file"));
    arrival(std::nullopt, {}, [&] {
        EXPECT_EQ(sheet().openArrivals.size(), 1);
        arrival(AppStateTab::heatMap, {file});
        arrival(AppStateTab::charts, {});
        EXPECT_EQ(sheet().openArrivals.size(), 1) << "nothing new opens inside an arrival";
    });
    EXPECT_EQ(sheet().returnTab, AppStateTab::heatMap);
    EXPECT_EQ(sheet().latestArrivalFileIDs, QList<QUuid>({file.id}));
    EXPECT_EQ(sheet().arrivalSequence, 1);
}

TEST_F(ImportArrivalTest, AFailingBodyClosesItsArrivalAndPassesTheFailureOn)
{
    const model::DataFile loaded = dataFile(QStringLiteral("loaded"));
    arrival(std::nullopt, {loaded});
    const DataImportSheetState before = sheet();

    const QFuture<void> outcome = appState.performImportArrival(AppStateTab::compose, [] {
        QPromise<void> failing;
        failing.start();
        failing.setException(std::make_exception_ptr(std::runtime_error("refused")));
        failing.finish();
        return failing.future();
    });
    EXPECT_TRUE(failed(outcome));
    EXPECT_EQ(sheet(), before) << "no arrival left open, selection and return tab unchanged";
}

TEST_F(ImportArrivalTest, WorkThatOutlivesAResetLeavesTheNewPageStateAlone)
{
    // The reset comes while the parse waits for a thread.
    HeldThreadPool pool;
    const QFuture<void> outcome
        = appState.importChosenFiles({importFixture(QStringLiteral("a.csv"))}, AppStateTab::plot3D);
    appState.importSheet.set(DataImportSheetState());
    const QUuid freshScope = sheet().scopeGeneration;
    pool.release();

    ASSERT_TRUE(finishes(outcome));
    EXPECT_EQ(names(appState.loadedFiles()), QStringList({"a"})) << "the file still arrives";
    EXPECT_EQ(sheet().scopeGeneration, freshScope);
    EXPECT_TRUE(sheet().openArrivals.isEmpty());
    EXPECT_EQ(sheet().returnTab, std::nullopt) << "the stale arrival's return tab never reaches the new page";
    EXPECT_EQ(sheet().arrivalSequence, 1) << "the file came through an arrival of its own";
    EXPECT_EQ(sheet().selectedFileIDs, QSet<QUuid>({appState.loadedFiles().first().id}));
}

TEST_F(ImportArrivalTest, TheCurrentFileFollowsTheSelectionInLoadedOrder)
{
    const model::DataFile a = dataFile(QStringLiteral("A"));
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
    appState.loadedFiles.set({a, b, c});
    appState.currentFile.set(a);
    DataImportSheetState selected = sheet();
    selected.selectedFileIDs = {c.id, b.id};
    appState.importSheet.set(selected);

    arrival(std::nullopt, {});
    EXPECT_EQ(appState.currentFile()->id, b.id);
    EXPECT_EQ(sheet().selectedFileIDs, QSet<QUuid>({c.id, b.id})) << "an arrival without files keeps the selection";
}

} // namespace
} // namespace korvane::test

// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "model/animation/AnimatedFieldFrameProviderError.h"

#include "state/imports/ImportTestSupport.h"

namespace korvane::test {
namespace {

class LoadedFileMaintenanceTest : public AppStateTest
{
protected:
    const model::DataFile a = dataFile(QStringLiteral("A"), {numericColumn(QStringLiteral("x"), {1})});
    const model::DataFile b = dataFile(QStringLiteral("B"));
    const model::DataFile c = dataFile(QStringLiteral("C"));
};

TEST_F(LoadedFileMaintenanceTest, FindsFilesByIdAndByTheIdsOfTheirColumns)
{
    model::DataFile withMerged = b;
    withMerged.mergedColumns = {numericColumn(QStringLiteral("x"), {2})};
    appState.loadedFiles.set({a, withMerged});
    EXPECT_FALSE(appState.loadedFile(std::optional<QUuid>()));
    EXPECT_EQ(appState.loadedFile(b.id)->id, b.id);
    EXPECT_FALSE(appState.loadedFile(c.id));
    EXPECT_EQ(appState.loadedFile(withMerged.mergedColumns.first())->id, b.id);
    EXPECT_FALSE(appState.loadedFile(numericColumn(QStringLiteral("x"), {1}))) << "ids, never names";
}

TEST_F(LoadedFileMaintenanceTest, DerivedAnimationFilesGetAFreeNumberedName)
{
    const struct
    {
        QStringList loaded;
        const char *name;
        const char *expected;
    } cases[] = {
        {{"pos.csv", "pos 2.csv"}, "pos.csv", "pos 3.csv"},
        {{"table"}, "table", "table 2"},
        {{"a.long.csv"}, "a.long.csv", "a.long 2.csv"},
        {{"Pos.csv"}, "pos.csv", "pos.csv"},
    };
    for (const auto &test : cases) {
        QList<model::DataFile> loaded {a};
        for (const QString &name : test.loaded)
            loaded.append(dataFile(name));
        appState.loadedFiles.set(loaded);
        const model::DataFile derived = dataFile(QString::fromUtf8(test.name), {}, {a.id});
        const model::DataFile registered = appState.registerDerivedAnimationFile(derived);
        EXPECT_EQ(registered.name, QString::fromUtf8(test.expected));
        EXPECT_EQ(registered.id, derived.id);
        EXPECT_EQ(appState.loadedFiles().last().name, registered.name);
        EXPECT_EQ(appState.currentFile()->name, registered.name);
    }
    EXPECT_EQ(appState.dataVersion(), 4);
}

TEST_F(LoadedFileMaintenanceTest, ADerivedFileNeedsItsSourceLoaded)
{
    appState.loadedFiles.set({b});
    for (const QList<QUuid> &inputs : {QList<QUuid>(), QList<QUuid>({a.id, b.id})}) {
        try {
            appState.registerDerivedAnimationFile(dataFile(QStringLiteral("long.csv"), {}, inputs));
            ADD_FAILURE() << "registered without its source";
        } catch (const model::AnimatedFieldFrameProviderError &error) {
            EXPECT_EQ(error.errorCase(), model::AnimatedFieldFrameProviderError::Case::missingLoadedFile);
            EXPECT_EQ(error.errorDescription(), "The loaded file used by this field animation is missing.");
        }
    }
    EXPECT_EQ(appState.loadedFiles().size(), 1);
    EXPECT_EQ(appState.dataVersion(), 0);
}

TEST_F(LoadedFileMaintenanceTest, RemovingAFileMovesTheCurrentFileOnlyWhenItWasThatFile)
{
    const struct
    {
        const char *what;
        std::optional<model::DataFile> current;
        model::DataFile removed;
        std::optional<QString> expected;
    } cases[] = {
        {"the current file", b, b, QStringLiteral("A")},
        {"another file", c, b, QStringLiteral("C")},
        {"with no current file", std::nullopt, a, std::nullopt},
    };
    for (const auto &test : cases) {
        appState.loadedFiles.set({a, b, c});
        appState.currentFile.set(test.current);
        appState.removeFile(test.removed);
        EXPECT_EQ(appState.loadedFiles().size(), 2) << test.what;
        EXPECT_EQ(appState.currentFile() ? std::optional(appState.currentFile()->name) : std::nullopt, test.expected)
            << test.what;
    }

    appState.loadedFiles.set({a});
    appState.currentFile.set(a);
    model::Variable fromA = variable("x");
    fromA.parentFileId = a.id;
    appState.variables.set({fromA});
    appState.removeFile(a);
    EXPECT_TRUE(appState.loadedFiles().isEmpty());
    EXPECT_EQ(appState.currentFile(), std::nullopt);
    EXPECT_EQ(appState.variables().first().parentFileId, a.id) << "variables stay with their parent's id";
    EXPECT_EQ(appState.dataVersion(), 0);
}

TEST_F(LoadedFileMaintenanceTest, RenamingChangesOnlyTheLoadedEntry)
{
    appState.loadedFiles.set({a, b});
    appState.currentFile.set(a);
    appState.renameFileById(a.id.toString(QUuid::WithoutBraces), QStringLiteral("B"));
    appState.renameFileById(QStringLiteral("not an id"), QStringLiteral("never"));
    appState.renameFileById(QUuid::createUuid().toString(), QStringLiteral("never"));
    EXPECT_EQ(names(appState.loadedFiles()), QStringList({"B", "B"})) << "a duplicate name is accepted";
    EXPECT_EQ(appState.currentFile()->name, "A") << "the current file's copy is not refreshed";
    EXPECT_TRUE(appState.pythonExecutionTraceEntries().isEmpty());
}

TEST_F(LoadedFileMaintenanceTest, AnAssistantFileReachesTheCurrentFileAtOnce)
{
    appState.loadedFiles.set({a, b});
    appState.currentFile.set(a);
    appState.setAssistantFile(a.id, c.id);
    EXPECT_EQ(appState.loadedFiles().first().assistantFileId, c.id) << "stored without looking it up";
    EXPECT_EQ(appState.currentFile()->assistantFileId, c.id);

    appState.setAssistantFile(b.id, a.id);
    EXPECT_EQ(appState.loadedFiles().last().assistantFileId, a.id);
    EXPECT_EQ(appState.currentFile()->assistantFileId, c.id);

    appState.setAssistantFile(a.id, std::nullopt);
    EXPECT_EQ(appState.currentFile()->assistantFileId, std::nullopt);
}

} // namespace
} // namespace korvane::test
